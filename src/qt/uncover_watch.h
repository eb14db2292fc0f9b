// Tells when the window system brings back a window that it had taken off
// the screen (minimised, on another workspace): that is the uncovering after
// which a picture without automatic redraw is blank. The game's own showing
// of a window is none, and neither is a repaint for any other reason, such
// as a change of focus.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace talvenmoor {

class UncoverWatch : public QObject {
public:
    UncoverWatch(QWidget& window, std::function<void()> onUncovered);
    // The game is about to show the window: its coming on the screen is no
    // uncovering.
    void gameShows();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    std::function<void()> onUncovered_;
    bool watching_ = false;
    bool exposed_ = false;
    bool gameShowing_ = false;
};

}  // namespace talvenmoor
