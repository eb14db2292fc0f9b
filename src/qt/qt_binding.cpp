// The windows, the board timer and the end of the program on Qt.
#include "qt/qt_binding.h"

#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <utility>

#include "qt/form_widget.h"

namespace talvenmoor {

QtBinding::QtBinding(App& app) : app_(app) {
    const auto dispatch = [this](const std::function<void()>& input) { this->dispatch(input); };
    // Owners first, so that the windows they own find them.
    std::vector<Form*> windows = app_.windows();
    std::stable_partition(windows.begin(), windows.end(), [](const Form* form) { return form->owner == nullptr; });
    for (Form* form : windows) {
        if (form == &app_.Form5) continue;  // the sprite store is never shown
        forms_.push_back(std::make_unique<FormWidget>(*form, dispatch, form->owner ? widgetOf(*form->owner) : nullptr));
    }
    app_.onEnd = [] { QCoreApplication::exit(0); };
    boardTimer_.setInterval(app_.Form1.Timer1.interval);
    connect(&boardTimer_, &QTimer::timeout, this, [this] { this->dispatch([this] { app_.Form1.Timer1.tick(); }); });
    boardTimer_.start();
    menuTimer_.setInterval(app_.Form3.Timer1.interval);
    connect(&menuTimer_, &QTimer::timeout, this, [this] { this->dispatch([this] { app_.Form3.Timer1.tick(); }); });
    menuTimer_.start();
}

QtBinding::~QtBinding() {
    app_.onEnd = nullptr;
    // Owned windows first, before the window they belong to.
    while (!forms_.empty()) forms_.pop_back();
}

void QtBinding::dispatch(const std::function<void()>& input) {
    if (app_.ended() || handling_) return;
    handling_ = true;
    input();
    handling_ = false;
    if (pending_) {
        const std::function<void()> next = std::exchange(pending_, nullptr);
        dispatch(next);
        return;
    }
    if (!app_.ended()) syncAll();
}

void QtBinding::interrupt(const std::function<void()>& input) {
    if (!handling_) {
        dispatch(input);
        return;
    }
    pending_ = input;
    closeBoxes();
}

// Rejecting a box answers it with its escape button (Cancel, No), or OK
// where that is the only one.
void QtBinding::closeBoxes() {
    if (!pending_) return;
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    QTimer::singleShot(50, this, [this] { closeBoxes(); });
}

void QtBinding::syncAll() {
    for (auto& form : forms_) form->sync();
}

QWidget* QtBinding::widgetOf(const Form& form) const {
    for (const auto& widget : forms_) {
        if (&widget->form() == &form) return widget.get();
    }
    return nullptr;
}

}  // namespace talvenmoor
