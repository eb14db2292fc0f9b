// Drawing picture boxes.
#include "qt/picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/geometry.h"
#include "qt/sprite_pixmaps.h"

namespace talvenmoor {

PictureWidget::PictureWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::sync() {
    if (box_.revision() == shownRevision_) return;
    repaintRequested_ = true;
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    if (!repaintRequested_) box_.expose();
    repaintRequested_ = false;
    shownRevision_ = box_.revision();
    QPainter painter(this);
    painter.fillRect(rect(), box_.windowBackground ? palette().window() : QBrush(Qt::black));
    // A bordered box draws inside its border.
    const int origin = box_.bordered ? 2 : 0;
    if (!box_.picture.empty()) painter.drawPixmap(origin, origin, pixmapFor(box_.picture.id));
    for (const DrawnPicture& drawn : box_.drawing()) {
        painter.drawPixmap(origin + pixels(drawn.left), origin + pixels(drawn.top), pixmapFor(drawn.picture.id));
    }
    if (box_.bordered) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

}  // namespace talvenmoor
