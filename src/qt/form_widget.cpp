// Building a window's widgets from its controls and keeping them current.
#include "qt/form_widget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include "qt/fonts.h"
#include "qt/key_codes.h"
#include "qt/picture_widget.h"
#include "qt/sprite_pixmaps.h"

namespace talvenmoor {

namespace {
// Room taken by a window's border and title bar, which the game's window
// sizes include.
constexpr int kBorderPixels = 6;
constexpr int kTitlePixels = 25;

QString qText(const std::string& text) { return QString::fromStdString(text).replace(QChar('\r'), QChar('\n')); }

QRect pixelRect(const Rect& place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}
}  // namespace

FormWidget::FormWidget(Form& form, Dispatch dispatch, QWidget* owner)
    : form_(form),
      dispatch_(std::move(dispatch)),
      owner_(owner),
      uncoverWatch_(*this, [this] {
          dispatch_([this] {
              for (Control* control : form_.controls()) {
                  if (auto* box = dynamic_cast<PictureBox*>(control)) box->expose();
              }
          });
      }) {
    setWindowFlags((owner != nullptr ? Qt::Tool : Qt::Window) | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QString::fromStdString(form.name));
    setMouseTracking(true);
    if (form.keyPreview) setFocusPolicy(Qt::StrongFocus);
    setFont(gameFont({!form.toolWindow, 8.25, false}));
    // Frames first, so that controls inside them find their parent widget.
    for (Control* control : form.controls()) {
        if (dynamic_cast<Frame*>(control) != nullptr && control->parent == nullptr) widgets_[control] = build(*control, this);
    }
    for (Control* control : form.controls()) {
        if (dynamic_cast<Frame*>(control) != nullptr && control->parent != nullptr) {
            widgets_[control] = build(*control, widgets_.at(control->parent));
        }
    }
    for (Control* control : form.controls()) {
        if (widgets_.count(control) != 0) continue;
        QWidget* parent = control->parent != nullptr ? widgets_.at(control->parent) : this;
        widgets_[control] = build(*control, parent);
    }
    // A frame inside a frame is a panel laid over its parent's controls.
    for (Control* control : form.controls()) {
        if (dynamic_cast<Frame*>(control) != nullptr && control->parent != nullptr) widgets_.at(control)->raise();
    }
    sync();
}

QWidget* FormWidget::build(Control& control, QWidget* parent) {
    QWidget* widget = nullptr;
    if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        auto* push = new QPushButton(parent);
        push->setFocusPolicy(form_.keyPreview ? Qt::NoFocus : Qt::StrongFocus);
        connect(push, &QPushButton::clicked, this, [this, button] { dispatch_([button] { button->click(); }); });
        push->setMouseTracking(true);
        push->installEventFilter(this);
        widget = push;
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        auto* box = new QCheckBox(parent);
        connect(box, &QCheckBox::clicked, this, [this, check] { dispatch_([check] { check->click(); }); });
        clickOnToggle(*box, [check](bool on) { return (check->value() != 0) != on; }, [check] { check->click(); });
        widget = box;
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        // Auto-exclusive, as radio buttons are, so that assistive tools
        // announce them as such; the game keeps the selection all the same.
        auto* radio = new QRadioButton(parent);
        connect(radio, &QRadioButton::clicked, this, [this, option] { dispatch_([option] { option->click(); }); });
        clickOnToggle(*radio, [option](bool on) { return on && !option->value(); }, [option] { option->click(); });
        widget = radio;
    } else if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        auto* scroll = new QScrollBar(Qt::Horizontal, parent);
        connect(scroll, &QScrollBar::valueChanged, this,
                [this, bar](int value) { dispatch_([bar, value] { bar->setValue(value); }); });
        widget = scroll;
    } else if (auto* text = dynamic_cast<TextBox*>(&control)) {
        auto* edit = new QLineEdit(parent);
        connect(edit, &QLineEdit::textEdited, this,
                [this, text](const QString& value) { dispatch_([text, value] { text->type(value.toStdString()); }); });
        widget = edit;
    } else if (auto* files = dynamic_cast<FileListBox*>(&control)) {
        auto* list = new QListWidget(parent);
        connect(list, &QListWidget::currentRowChanged, this,
                [this, files](int row) { dispatch_([files, row] { files->select(row); }); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, files, list](QListWidgetItem* item) {
            const int row = list->row(item);
            dispatch_([files, row] { files->doubleClick(row); });
        });
        widget = list;
    } else if (auto* box = dynamic_cast<PictureBox*>(&control)) {
        auto* picture = new PictureWidget(*box, parent);
        connect(picture, &PictureWidget::clicked, this, [this, box] {
            dispatch_([box] {
                if (box->enabled && box->onClick) box->onClick();
            });
        });
        connect(picture, &PictureWidget::mouseDown, this,
                [this, box](MouseEvent event) { dispatch_([box, event] { box->mouseDown(event); }); });
        connect(picture, &PictureWidget::mouseMoved, this,
                [this, box](MouseEvent event) { dispatch_([box, event] { box->mouseMove(event); }); });
        widget = picture;
    } else if (dynamic_cast<Image*>(&control) != nullptr || dynamic_cast<Label*>(&control) != nullptr) {
        auto* label = new QLabel(parent);
        label->installEventFilter(this);
        widget = label;
    } else if (dynamic_cast<Frame*>(&control) != nullptr) {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        frame->setAutoFillBackground(true);
        widget = frame;
    }
    widget->setObjectName(QString::fromStdString(control.name));
    return widget;
}

void FormWidget::clickOnToggle(QAbstractButton& button, std::function<bool(bool)> differs,
                               std::function<void()> click) {
    // A mouse click toggles the button and then clicks it, which the game
    // hears; an assistive tool's toggle action only toggles it. What the
    // click left different from the game once the event is over came from
    // such a toggle, and reaches the game as the click it stands for.
    connect(&button, &QAbstractButton::toggled, this, [this, &button, differs, click](bool on) {
        QTimer::singleShot(0, this, [this, &button, differs, click, on] {
            if (button.isChecked() == on && differs(on)) dispatch_(click);
        });
    });
}

void FormWidget::syncControl(Control& control, QWidget& widget) {
    const QSignalBlocker blocker(&widget);
    widget.setGeometry(pixelRect(control.place));
    widget.setVisible(control.visible);
    widget.setEnabled(control.enabled);
    widget.setAccessibleName(QString::fromStdString(control.spokenName()));
    widget.setToolTip(QString::fromStdString(control.toolTip));
    if (auto* button = dynamic_cast<CommandButton*>(&control)) {
        auto& push = static_cast<QPushButton&>(widget);
        push.setText(qText(button->caption));
        push.setFont(gameFont(button->font));
    } else if (auto* check = dynamic_cast<CheckBox*>(&control)) {
        auto& box = static_cast<QCheckBox&>(widget);
        box.setText(qText(check->caption));
        box.setChecked(check->value() != 0);
    } else if (auto* option = dynamic_cast<OptionButton*>(&control)) {
        auto& radio = static_cast<QRadioButton&>(widget);
        radio.setText(qText(option->caption));
        // An auto-exclusive button cannot be cleared on its own, yet the
        // game may leave a group with none selected.
        radio.setAutoExclusive(false);
        radio.setChecked(option->value());
        radio.setAutoExclusive(true);
    } else if (auto* bar = dynamic_cast<ScrollBar*>(&control)) {
        auto& scroll = static_cast<QScrollBar&>(widget);
        scroll.setRange(bar->min, bar->max);
        scroll.setPageStep(bar->largeChange);
        scroll.setSingleStep(bar->smallChange);
        scroll.setValue(bar->value());
    } else if (auto* text = dynamic_cast<TextBox*>(&control)) {
        auto& edit = static_cast<QLineEdit&>(widget);
        // The line edit's own default is its limit for "none".
        edit.setMaxLength(text->maxLength == 0 ? 32767 : static_cast<int>(text->maxLength));
        const QString value = QString::fromStdString(text->text);
        if (edit.text() != value) edit.setText(value);
    } else if (auto* files = dynamic_cast<FileListBox*>(&control)) {
        auto& list = static_cast<QListWidget&>(widget);
        QStringList names;
        for (const auto& name : files->items()) names << QString::fromStdString(name);
        QStringList shown;
        for (int row = 0; row < list.count(); ++row) shown << list.item(row)->text();
        if (shown != names) {
            list.clear();
            list.addItems(names);
        }
        list.setCurrentRow(files->selectedIndex());
    } else if (dynamic_cast<PictureBox*>(&control) != nullptr) {
        static_cast<PictureWidget&>(widget).sync();
    } else if (auto* image = dynamic_cast<Image*>(&control)) {
        auto& label = static_cast<QLabel&>(widget);
        // A window's pictures are drawn when it is first shown, which keeps
        // the hidden windows' artwork out of the start-up.
        if (!image->picture().empty() && form_.visible) label.setPixmap(pixmapFor(image->picture().id));
    } else if (auto* caption = dynamic_cast<Label*>(&control)) {
        auto& label = static_cast<QLabel&>(widget);
        label.setText(qText(caption->caption));
        label.setFont(gameFont(caption->font));
        label.setFrameStyle(caption->bordered ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        label.setAlignment((caption->centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                           (caption->place.height > 400 ? Qt::AlignTop : Qt::AlignVCenter));
        label.setWordWrap(caption->place.height > 400);
        label.setAutoFillBackground(caption->windowBackground);
    }
}

QSize FormWidget::clientSize() const {
    int width = pixels(form_.place.width) - kBorderPixels;
    int height = pixels(form_.place.height) - kTitlePixels;
    // Grow when the controls need more room than the border leaves. A control
    // that starts beyond the right edge is parked out of sight on purpose.
    for (Control* control : form_.controls()) {
        if (control->parent != nullptr || !control->visible) continue;
        const Rect& place = control->place;
        if (pixels(place.left) >= width) continue;
        if (pixels(place.left + place.width) > width) width = pixels(place.left + place.width) + 4;
        if (pixels(place.top + place.height) > height) height = pixels(place.top + place.height) + 6;
    }
    return {std::max(1, width), std::max(1, height)};
}

void FormWidget::sync() {
    setWindowTitle(QString::fromStdString(form_.caption));
    for (auto& [control, widget] : widgets_) syncControl(*control, *widget);
    setFixedSize(clientSize());
    // Placed only when the game moves the window, so that the player can
    // move it too.
    const QPoint place(pixels(form_.place.left), pixels(form_.place.top));
    if (place != placed_) {
        move(place);
        placed_ = place;
    }
    setEnabled(form_.enabled);
    if (form_.visible && !isVisible() && owner_ != nullptr) {
        // Owned through the window system only: as a child widget the window
        // would be disabled with its owner, and the board is disabled while
        // the save dialog is open.
        owner_->winId();
        winId();
        windowHandle()->setTransientParent(owner_->windowHandle());
    }
    if (form_.visible && !isVisible()) uncoverWatch_.gameShows();
    if (form_.visible != isVisible()) setVisible(form_.visible);
    if (form_.visible && form_.showCount() != raisedAt_) {
        raise();
        activateWindow();
    }
    raisedAt_ = form_.showCount();
}

void FormWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    dispatch_([this] { form_.requestClose(); });
}

void FormWidget::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Where the player moved the window is where the game finds it, so that
    // the editor menu opens beside the board wherever the board is. Taken
    // over at once rather than as input, which is dropped while a handler
    // runs and would move the window back.
    placed_ = pos();
    form_.place.left = placed_.x() * kTwipsPerPixel;
    form_.place.top = placed_.y() * kTwipsPerPixel;
}

void FormWidget::keyPressEvent(QKeyEvent* event) {
    const int code = gameKeyCode(*event);
    if (code == 0) return QWidget::keyPressEvent(event);
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier)) {
        dispatch_([this, code] { form_.controlShiftKeyDown(code); });
    } else if (modifiers & Qt::ControlModifier) {
        dispatch_([this, code] { form_.controlKeyDown(code); });
    } else {
        dispatch_([this, code] { form_.keyDown(code); });
    }
}

void FormWidget::keyReleaseEvent(QKeyEvent* event) {
    // A held key repeats its presses only; the release comes once at the end.
    if (event->isAutoRepeat()) return;
    const int code = gameKeyCode(*event);
    if (code == 0) return QWidget::keyReleaseEvent(event);
    dispatch_([this, code] { form_.keyUp(code); });
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
    // Only the bare window surface: a move over a control that the control
    // leaves unhandled comes up to the window as well.
    if (childAt(event->position().toPoint()) != nullptr) return;
    dispatch_([this] { form_.mouseMove(); });
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    for (auto& [control, widget] : widgets_) {
        if (widget != watched) continue;
        if (event->type() == QEvent::MouseMove) {
            if (auto* button = dynamic_cast<CommandButton*>(control)) dispatch_([button] { button->mouseMove(); });
        } else if (event->type() == QEvent::MouseButtonPress) {
            if (auto* image = dynamic_cast<Image*>(control)) dispatch_([image] { image->click(); });
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace talvenmoor
