// Drawing picture boxes.
#include "qt/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/geometry.h"
#include "qt/sprite_pixmaps.h"

namespace talvenmoor {

namespace {
// The game's button numbers: 1 left, 2 right, 4 middle, summed when several are held.
int gameButtons(Qt::MouseButtons buttons) {
    // Left and middle held together give 1 + 4 = 5.
    return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
           (buttons & Qt::MiddleButton ? 4 : 0);
}

MouseEvent gameMouseEvent(const QMouseEvent& event, Qt::MouseButtons buttons) {
    const QPoint at = event.position().toPoint();
    return {gameButtons(buttons), at.x() * kTwipsPerPixel, at.y() * kTwipsPerPixel};
}
}  // namespace

PictureWidget::PictureWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    // Qt no longer clears the background before a paint, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);  // the editor follows the mouse with no button held
}

// Only update() is called here; shownRevision_ moves on in paintEvent. Until that paint comes,
// further calls ask again, and Qt merges the requests into one.
void PictureWidget::sync() {
    if (box_.revision() == shownRevision_) return;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    shownRevision_ = box_.revision();
    QPainter painter(this);
    painter.fillRect(rect(), box_.windowBackground ? palette().window() : QBrush(Qt::black));
    // A bordered box draws inside its border.
    const int origin = box_.bordered ? 2 : 0;
    if (!box_.picture.empty()) painter.drawPixmap(origin, origin, pixmapFor(box_.picture.id));
    // Drawn in list order, so a later picture covers an earlier one, and all of them cover the
    // box's own picture.
    for (const DrawnPicture& drawn : box_.drawing()) {
        painter.drawPixmap(origin + pixels(drawn.left), origin + pixels(drawn.top), pixmapFor(drawn.picture.id));
    }
    if (box_.bordered) {
        painter.setPen(palette().color(QPalette::Dark));
        // A one-pixel pen draws the right and bottom lines at x + width and y + height; without
        // the -1 they would fall outside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    // A left press emits clicked first, then mouseDown; other buttons emit mouseDown alone.
    if (event->button() == Qt::LeftButton) emit clicked();
    emit mouseDown(gameMouseEvent(*event, event->button()));
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(gameMouseEvent(*event, event->buttons())); }

}  // namespace talvenmoor
