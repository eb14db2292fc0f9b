// One window of the game as a Qt top-level widget with a child widget for
// every control.
#pragma once

#include <QAbstractButton>
#include <QWidget>
#include <functional>
#include <map>

#include "platform/form.h"
#include "qt/uncover_watch.h"

namespace talvenmoor {

class FormWidget : public QWidget {
    Q_OBJECT
public:
    using Dispatch = std::function<void(const std::function<void()>&)>;
    // A window with an owner is a tool window of it, outside the task bar.
    FormWidget(Form& form, Dispatch dispatch, QWidget* owner = nullptr);

    void sync();
    Form& form() { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build(Control& control, QWidget* parent);
    void clickOnToggle(QAbstractButton& button, std::function<bool(bool)> differs, std::function<void()> click);
    void syncControl(Control& control, QWidget& widget);
    QSize clientSize() const;

    Form& form_;
    Dispatch dispatch_;
    QWidget* owner_;
    std::map<Control*, QWidget*> widgets_;
    QPoint placed_{-1, -1};
    unsigned raisedAt_ = 0;  // the form's show count when it last came to the front
    UncoverWatch uncoverWatch_;
};

}  // namespace talvenmoor
