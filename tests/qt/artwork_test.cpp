// The drawn artwork: every picture has its size, no two sprites of a set look
// alike, the colours that tell the subjects apart are where they belong, and
// a contact sheet of everything is written for looking at.
#include <gtest/gtest.h>

#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/picture_ids.h"
#include "qt/sprite_pixmaps.h"

namespace talvenmoor {
namespace {

// A run of consecutive picture ids, from firstId up to but not including firstId + count, all
// square with the same side.
struct PictureSet {
    int firstId;
    int count;
    int side;  // pixels
};

constexpr PictureSet kSets[] = {
    {kLargeBase, kSpritesPerSet, 39}, {kMediumBase, kSpritesPerSet, 29}, {kSmallBase, kSpritesPerSet, 19},
    {kMiniBase, kMiniCount, 6},       {kInfoPictureId, 1, 121},
};
// Takes the first three entries by position, so the board sets must stay at the front of kSets.
// The subject tests rely on these three sharing one order of subjects.
constexpr PictureSet kBoardSets[] = {kSets[0], kSets[1], kSets[2]};

using ColourTest = std::function<bool(const QColor&)>;
// The colour ranges are loose and may overlap: (240, 160, 40) passes as yellow, orange and brown
// alike. A match therefore only means something together with the place or the share of the
// picture being tested.
const ColourTest kYellow = [](const QColor& c) { return c.red() > 200 && c.green() > 150 && c.blue() < c.green() - 60; };
const ColourTest kRed = [](const QColor& c) { return c.red() > 160 && c.green() < 80 && c.blue() < 80; };
const ColourTest kGreen = [](const QColor& c) { return c.green() > c.red() + 30 && c.green() > c.blue() + 30; };
const ColourTest kOrange = [](const QColor& c) {
    return c.red() > 170 && c.green() > 70 && c.green() < 210 && c.blue() < 110 && c.red() > c.green() + 40;
};
const ColourTest kDark = [](const QColor& c) { return std::max({c.red(), c.green(), c.blue()}) < 70; };
const ColourTest kBrown = [](const QColor& c) { return c.red() > c.green() && c.green() > c.blue() && c.red() - c.blue() > 50; };
const ColourTest kBlue = [](const QColor& c) { return c.blue() > c.red() + 60; };
const ColourTest kCyan = [](const QColor& c) { return c.red() < 90 && c.green() > 150 && c.blue() > 200; };
// The channels may differ by at most 15, and the limits on red keep near-black and near-white out.
const ColourTest kGrey = [](const QColor& c) {
    return std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 16 && c.red() > 70 &&
           c.red() < 230;
};

// Fraction of the pixels that pass, from 0 to 1. The count is made a double before dividing, since
// whole-number division would give 0 for anything short of a full match.
double share(const QImage& image, const ColourTest& test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
    }
    return double(count) / (image.width() * image.height());
}

// The pixel at a fraction of the way across and down the picture.
QColor colourAt(const QImage& image, double u, double v) {
    // Rounds down: 0.5 of 39 pixels is 19.5, so column 19, the exact middle. Both fractions must
    // stay below 1, because 1 itself would land one pixel outside the picture.
    return image.pixelColor(int(u * image.width()), int(v * image.height()));
}

TEST(Artwork, EveryPictureHasItsSizeAndUnknownIdsHaveNone) {
    for (const PictureSet& set : kSets) {
        for (int id = set.firstId; id < set.firstId + set.count; ++id) {
            const QImage image = imageFor(id);
            EXPECT_EQ(image.size(), QSize(set.side, set.side)) << "picture " << id;
        }
    }
    // These ids sit just outside the valid runs, where an off-by-one in the lookup would show.
    for (int id : {-1, kStoreSize, kMiniBase - 1, kMiniBase + kMiniCount, kInfoPictureId + 1}) {
        EXPECT_TRUE(imageFor(id).isNull()) << "picture " << id;
    }
}

TEST(Artwork, PixmapsAreMadeOnceFromTheImages) {
    const QPixmap& pixmap = pixmapFor(kInfoPictureId);
    // Comparing addresses, not contents, proves that the second call returns the stored pixmap
    // instead of making another.
    EXPECT_EQ(&pixmap, &pixmapFor(kInfoPictureId));
    // The pixmap may hold its pixels in another format, and images of different formats compare
    // unequal even when they look the same, hence the conversion.
    EXPECT_EQ(pixmap.toImage().convertToFormat(QImage::Format_ARGB32), imageFor(kInfoPictureId));
    EXPECT_TRUE(pixmapFor(kStoreSize).isNull());
}

TEST(Artwork, NoTwoPicturesOfASetAreAlike) {
    for (const PictureSet& set : kSets) {
        std::vector<QImage> images;
        for (int id = set.firstId; id < set.firstId + set.count; ++id) images.push_back(imageFor(id));
        for (std::size_t a = 0; a < images.size(); ++a) {
            // Starting at a + 1 visits each pair once and never compares a picture with itself; a
            // set of one picture has no pairs.
            for (std::size_t b = a + 1; b < images.size(); ++b) {
                EXPECT_NE(images[a], images[b]) << set.firstId + int(a) << " and " << set.firstId + int(b);
            }
        }
    }
}

TEST(Artwork, SubjectsShowTheirColours) {
    struct Case {
        const char* what;
        // Offset from a set's firstId, so one case covers the same subject in all three board
        // sizes.
        int subject;
        std::function<bool(const QImage&)> holds;
    };
    const auto mostly = [](const ColourTest& test, double atLeast) {
        // The colour test is captured by value because the returned function is called after this
        // one has ended.
        return [test, atLeast](const QImage& image) { return share(image, test) >= atLeast; };
    };
    const auto centre = [](const ColourTest& test) {
        return [test](const QImage& image) { return test(colourAt(image, 0.5, 0.5)); };
    };
    const Case cases[] = {
        {"void is dark", 0, mostly(kDark, 0.9)},
        {"target has red at its centre", 2, centre(kRed)},
        {"box is wooden", 3, mostly(kBrown, 0.6)},
        {"box on a target shows red in its corners", 4, [](const QImage& image) {
             // Two opposite corners are sampled a little way in: at 39 pixels these are (5, 5) and
             // (33, 33), at 19 pixels (2, 2) and (16, 16).
             return kRed(colourAt(image, 0.13, 0.13)) && kRed(colourAt(image, 0.86, 0.86));
         }},
        {"Ka is yellow", 5, centre(kYellow)},
        {"Ka on a target is yellow over red", 6, [](const QImage& image) {
             return kYellow(colourAt(image, 0.5, 0.5)) && kRed(colourAt(image, 0.14, 0.86));
         }},
        {"last crumbling stage is mostly hole", 10, mostly(kDark, 0.45)},
        {"ice is a grey floor tile", 16, mostly(kGrey, 0.6)},
        {"ice has cyan sparkles", 16, mostly(kCyan, 0.05)},
        {"cheese is green", 17, mostly(kGreen, 0.7)},
        {"barrier is orange", 19, mostly(kOrange, 0.9)},
    };
    for (const PictureSet& set : kBoardSets) {
        for (const Case& c : cases) EXPECT_TRUE(c.holds(imageFor(set.firstId + c.subject))) << c.what << ", " << set.side << " px";
    }
    // The minis have their own numbering: Ka is 4 here but 5 in the board sets. With only 36
    // pixels in a mini, the shares below need at least 26 green and 33 orange ones.
    EXPECT_TRUE(kYellow(imageFor(kMiniBase + 4).pixelColor(2, 2))) << "mini Ka";
    EXPECT_GE(share(imageFor(kMiniBase + 9), kGreen), 0.7) << "mini cheese";
    EXPECT_GE(share(imageFor(kMiniBase + 8), kOrange), 0.9) << "mini barrier";
}

TEST(Artwork, OneWayArrowsPointTheirWay) {
    // A point beside the arrow's head and its mirror image beside the shaft, for up,
    // right, down and left: only the head is wide enough to reach the first.
    struct Way {
        int subject;
        double headU, headV, tailU, tailV;
    };
    // Each row is the one before turned a quarter clockwise, (u, v) becoming (1 - v, u): the head
    // point (0.27, 0.42) of up gives (0.58, 0.27) for right. A new row should keep to this.
    const Way ways[] = {{12, 0.27, 0.42, 0.27, 0.6}, {13, 0.58, 0.27, 0.4, 0.27},
                        {14, 0.73, 0.58, 0.73, 0.4}, {15, 0.42, 0.73, 0.6, 0.73}};
    for (const PictureSet& set : kBoardSets) {
        for (const Way& way : ways) {
            const QImage image = imageFor(set.firstId + way.subject);
            EXPECT_TRUE(kBlue(colourAt(image, way.headU, way.headV))) << way.subject << ", " << set.side << " px";
            // Without this second check an all-blue tile would pass; an arrow drawn the wrong way
            // round fails both.
            EXPECT_FALSE(kBlue(colourAt(image, way.tailU, way.tailV))) << way.subject << ", " << set.side << " px";
        }
    }
}

// One row per board set, then the minis four times enlarged and at their
// own size, then the info picture; and the same sheet three times enlarged,
// where the small sprites can be judged.
TEST(Artwork, WritesAContactSheet) {
    constexpr int gap = 6;
    // The height comes to 322: a gap of 6, three rows of 45, two mini rows of 30 and the info
    // picture's 121, which ends exactly at the lower edge. A row added below must be added here
    // too.
    QImage sheet(gap + kSpritesPerSet * (39 + gap), 3 * (39 + gap) + 2 * (24 + gap) + 121 + gap, QImage::Format_ARGB32);
    sheet.fill(QColor(236, 236, 240));
    QPainter painter(&sheet);
    int top = gap;
    for (const PictureSet& set : kBoardSets) {
        // Smaller sprites keep the 39-pixel column step, so the same subject stands in one column
        // in every size.
        for (int k = 0; k < set.count; ++k) painter.drawImage(gap + k * (39 + gap), top, imageFor(set.firstId + k));
        top += 39 + gap;
    }
    for (int k = 0; k < kMiniCount; ++k) {
        painter.drawImage(QRect(gap + k * (24 + gap), top, 24, 24), imageFor(kMiniBase + k));
        painter.drawImage(gap + k * (24 + gap), top + 24 + gap, imageFor(kMiniBase + k));
    }
    top += 2 * (24 + gap);
    painter.drawImage(gap, top, imageFor(kInfoPictureId));
    // Drawing has to be finished before the sheet is saved and scaled.
    painter.end();

    const std::filesystem::path folder = std::filesystem::path(CONTENT_DIR).parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(sheet.save(QString::fromStdString((folder / "artwork.png").string())));
    // Scaling defaults to the fast, unsmoothed method, so each pixel becomes a sharp 3 by 3 block.
    EXPECT_TRUE(sheet.scaled(sheet.size() * 3).save(QString::fromStdString((folder / "artwork_x3.png").string())));
}

}  // namespace
}  // namespace talvenmoor
