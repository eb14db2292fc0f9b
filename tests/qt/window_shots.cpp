// The shared helpers of the window tests.
#include "qt/window_shots.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <filesystem>
#include <stdexcept>

#include "storage/data_file.h"
#include "storage/level_sources.h"

namespace talvenmoor::testing {

namespace {
QString shotPath(const std::string& name) {
    // mkpath also makes missing parent folders and succeeds when the folder exists, so every shot
    // can call it.
    QDir().mkpath(SCREENSHOT_DIR);
    return QString::fromStdString(std::string(SCREENSHOT_DIR) + "/" + name + ".png");
}
}  // namespace

Bytes shippedDataFile() {
    const std::filesystem::path shipped = std::filesystem::path(CONTENT_DIR) / kDataFileName;
    auto data = readFileBytes(shipped);
    // The result holds either a Problem or the bytes. Once the Problem is ruled out, the std::get
    // below cannot throw.
    if (const auto* problem = std::get_if<Problem>(&data)) {
        throw std::runtime_error(shipped.string() + ": " + problem->message);
    }
    return std::get<Bytes>(std::move(data));
}

// ASSERT_TRUE returns from this function only, so after a failed save the calling test is marked
// as failed but runs on.
void saveShot(QWidget& window, const std::string& name) { ASSERT_TRUE(window.grab().save(shotPath(name))); }

void saveScreenShot(const std::vector<QWidget*>& windows, QSize screen, const std::string& name) {
    QImage picture(screen, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the background must be filled before anything is
    // drawn.
    picture.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&picture);
    // Later windows are drawn over earlier ones, so the list runs from the back to the front.
    for (QWidget* window : windows) painter.drawPixmap(window->frameGeometry().topLeft(), window->grab());
    // Painting has to be finished before the image is saved.
    painter.end();
    ASSERT_TRUE(picture.save(shotPath(name)));
}

}  // namespace talvenmoor::testing
