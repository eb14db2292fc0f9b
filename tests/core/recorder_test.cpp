// The elapsed-time rule shared by saved games and open videos.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/recorder.h"
#include "support/game_fixture.h"

namespace talvenmoor {
namespace {

struct ElapsedCase {
    std::string clock;    // the title line the save dialog took over
    std::string carried;  // the bare "hh:mm:ss" of a continued game
    std::string stored;
};

TEST(Recorder, ElapsedTimeToStore) {
    const ElapsedCase cases[] = {
        {"00:12:34    F: 0", "", "00:12:34"},
        {"00:59:50", "01:00:15", "02:00:05"},
        {"00:00:40", "00:59:30", "01:00:10"},
        {"00:15:30", "00:50:00", "01:05:30"},
        {"01:00:00", "99:00:00", "99:99:99"},
        {"00:15:30", "99:99:99", "99:99:99"},
        {"Talvenmoor", "", "99:99:99"},
    };
    testing::GameFixture f;
    for (const ElapsedCase& c : cases) {
        f.app->Form1.Label1[0].caption = c.clock;
        f.app->carriedTime = c.carried;
        const ElapsedTime time = elapsedToStore(*f.app);
        EXPECT_EQ(hmsText(time.hours, time.minutes, time.seconds), c.stored) << c.clock << " + " << c.carried;
    }
}

TEST(Recorder, VideoNamesThatStayInTheFolder) {
    EXPECT_EQ(videoFileName("ABC"), "ABC.KAV");
    EXPECT_EQ(videoFileName("mein.1"), "mein.1.KAV");
    for (const std::string refused : {"", "   ", "..", "a.", "x/y", "x\\y", "C:x", "a\tb"}) {
        EXPECT_EQ(videoFileName(refused), "") << refused;
    }
}

}  // namespace
}  // namespace talvenmoor
