// Paints a picture box of the game: its own picture and everything drawn on
// it, in pixels.
#pragma once

#include <QWidget>

#include "platform/controls.h"

namespace talvenmoor {

class PictureWidget : public QWidget {
    Q_OBJECT
public:
    PictureWidget(PictureBox& box, QWidget* parent);
    // Schedules a repaint when the game changed what the box shows.
    void sync();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

signals:
    void clicked();
    // Position in twips; a press gives its button, a move the buttons held.
    void mouseDown(talvenmoor::MouseEvent event);
    void mouseMoved(talvenmoor::MouseEvent event);

private:
    PictureBox& box_;
    unsigned shownRevision_ = 0;
};

}  // namespace talvenmoor
