// Binds the game's windows to real Qt widgets. The game's controls stay the
// truth: user input is handed to them, and after every event the widgets
// are brought up to date from them.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "app/app.h"

class QWidget;

namespace talvenmoor {

class FormWidget;

class QtBinding : public QObject {
    Q_OBJECT
public:
    explicit QtBinding(App& app);
    ~QtBinding() override;

    // Runs a piece of game input, then shows its outcome. Input that arrives
    // while a handler runs (in the event loop of a modal message box: the
    // board timer above all) is dropped, so no tick falls into a handler.
    void dispatch(const std::function<void()>& input);
    // Runs input that must not be dropped, a shut-down asked for from
    // outside: at once, or, while a handler waits on a message box, as soon
    // as that handler has returned, the box (and any after it) answered
    // with its safe button.
    void interrupt(const std::function<void()>& input);
    // Brings every window up to date with the game.
    void syncAll();
    QWidget* widgetOf(const Form& form) const;

private:
    App& app_;
    std::vector<std::unique_ptr<FormWidget>> forms_;
    QTimer boardTimer_;
    QTimer menuTimer_;
    bool handling_ = false;
    std::function<void()> pending_;

    void closeBoxes();
};

}  // namespace talvenmoor
