// The game's pictures as Qt images, made once from the drawn artwork.
#pragma once

#include <QImage>
#include <QPixmap>

namespace talvenmoor {

// The picture of an id as an image; a null image for an id that names none.
QImage imageFor(int pictureId);
// The same as a pixmap, made on first use and kept for the whole run.
const QPixmap& pixmapFor(int pictureId);

}  // namespace talvenmoor
