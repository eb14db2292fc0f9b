// QMessageBox with the game's texts, icons and buttons.
#include "qt/qt_message_boxes.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>

namespace talvenmoor {

namespace {
QMessageBox::Icon iconOf(Icon icon) {
    switch (icon) {
        case Icon::Stop: return QMessageBox::Critical;
        case Icon::Question: return QMessageBox::Question;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A box opened while a scroll bar's arrow is held takes the mouse, and the
// button's release goes to the box: the scroll bar would go on stepping
// through the box's event loop and after it, asking again and again. Held
// controls are let go of before the box opens.
void letGoOfHeldSliders() {
    for (QWidget* widget : QApplication::allWidgets()) {
        auto* slider = qobject_cast<QAbstractSlider*>(widget);
        if (slider == nullptr || !slider->isVisible()) continue;
        const QPointF outside(-1, -1);
        QMouseEvent release(QEvent::MouseButtonRelease, outside, slider->mapToGlobal(outside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
    }
}
}  // namespace

Answer QtMessageBoxes::ask(const Message& message) {
    if (beforeShowing) beforeShowing();
    letGoOfHeldSliders();
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(message.title));
    box.setText(QString::fromStdString(message.text).replace(QChar('\r'), QChar('\n')));
    box.setIcon(iconOf(message.icon));
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (message.buttons) {
        case Buttons::Ok: first = box.addButton("OK", QMessageBox::AcceptRole); break;
        case Buttons::OkCancel:
            first = box.addButton("OK", QMessageBox::AcceptRole);
            second = box.addButton("Abbrechen", QMessageBox::RejectRole);
            break;
        case Buttons::YesNo:
            first = box.addButton("Ja", QMessageBox::YesRole);
            second = box.addButton("Nein", QMessageBox::NoRole);
            break;
    }
    box.setDefaultButton(message.secondIsDefault && second != nullptr ? second : first);
    if (second != nullptr) box.setEscapeButton(second);
    // The box belongs to the window it speaks for, through the window system
    // only: as a child widget it would take on that window's font.
    if (QWidget* owner = QApplication::activeWindow(); owner != nullptr && owner->isVisible()) {
        box.winId();
        box.windowHandle()->setTransientParent(owner->windowHandle());
    }
    box.exec();
    const bool firstChosen = box.clickedButton() == first || (second == nullptr);
    switch (message.buttons) {
        case Buttons::Ok: return Answer::Ok;
        case Buttons::OkCancel: return firstChosen ? Answer::Ok : Answer::Cancel;
        case Buttons::YesNo: return firstChosen ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

}  // namespace talvenmoor
