// talvenmoor-tool among hostile files: a scratch name that is a link to a
// file elsewhere, a folder or a pipe named as a file, an oversize input, a
// render killed on the way, and names that merely hold two dots.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/scratch_file.h"
#include "storage/data_file.h"
#include "support/fakes.h"
#include "support/play_helpers.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kShippedLevels = fs::path(SOURCE_DIR) / "data" / "levels";
const Bytes kVictimBytes = toCp1252("not the tool's");

std::string tool() { return (fs::path(CONTENT_DIR).parent_path() / "talvenmoor-tool").string(); }

// A video of many steps to and fro, long enough to take a while to draw.
Bytes longVideo() {
    const Grid level = levelRows({"k____x", "_____b"});
    Bytes video(level.begin(), level.end());
    video.push_back(0);
    for (int k = 0; k < 3000; ++k) video.push_back(k % 2 == 0 ? 39 : 37);
    return video;
}

// Whatever the tool writes over the link's name, the linked file stays.
TEST(ToolAmongHostileFiles, AScratchNameThatIsALinkIsNeverWrittenThrough) {
    TempFolder temp;
    fs::create_directory(temp.path() / "elsewhere");
    temp.writeFile("elsewhere/victim", kVictimBytes);
    temp.writeFile("KURZ.KAV", longVideo());
    for (const char* out : {"NEU.DAT", "FILM.gif"}) {
        fs::create_symlink(temp.path() / "elsewhere" / "victim", temp.path() / scratchNameOf(out));
    }
    fs::create_hard_link(temp.path() / "elsewhere" / "victim", temp.path() / "HART.DAT~");
    const ToolRun packed = runTool({"pack", kShippedLevels.string(), (temp.path() / "NEU.DAT").string()});
    const ToolRun hard = runTool({"pack", kShippedLevels.string(), (temp.path() / "HART.DAT").string()});
    const ToolRun rendered =
        runTool({"render", (temp.path() / "KURZ.KAV").string(), (temp.path() / "FILM.gif").string()});
    for (const ToolRun* run : {&packed, &hard, &rendered}) EXPECT_EQ(run->status, 0) << run->errors;
    EXPECT_EQ(temp.readFile("elsewhere/victim"), kVictimBytes);
    for (const char* out : {"NEU.DAT", "HART.DAT", "FILM.gif"}) {
        EXPECT_EQ(fs::symlink_status(temp.path() / out).type(), fs::file_type::regular) << out;
        EXPECT_GT(fs::file_size(temp.path() / out), 1000u) << out;
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp.path() / scratchNameOf(out)))) << out;
    }
}

TEST(ToolAmongHostileFiles, TellsWhatLiesThereAndWaitsOnNoPipe) {
    TempFolder temp;
    fs::create_directory(temp.path() / "ORDNER.KAV");
    ASSERT_EQ(mkfifo((temp.path() / "ROHR.KAV").c_str(), 0644), 0);
    // An oversize standard-level file, sparse so that it costs no disk.
    temp.writeFile("RIESIG.xsb", {});
    fs::resize_file(temp.path() / "RIESIG.xsb", (std::uintmax_t{64} << 20) + 1);
    temp.writeFile(kDataFileName, blankDataFile());
    const std::string in = temp.path().string() + "/";
    struct Case {
        std::vector<std::string> arguments;
        std::string told;
    };
    const Case cases[] = {
        {{"replay", in + "ORDNER.KAV"}, in + "ORDNER.KAV: is a directory, not a file\n"},
        {{"replay", in + "ROHR.KAV"}, in + "ROHR.KAV: is no plain file\n"},
        {{"replay", in + "FEHLT.KAV"}, in + "FEHLT.KAV: no such file\n"},
        {{"unpack", in + "ORDNER.KAV", in + "levels"}, in + "ORDNER.KAV: is a directory, not a file\n"},
        {{"import", in + "RIESIG.xsb", in + kDataFileName, "1"},
         in + "RIESIG.xsb: the file has 67108865 bytes, more than 67108864\n"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, 1) << c.told;
        EXPECT_EQ(run.errors, "talvenmoor-tool: " + c.told);
    }
}

// Two dots inside a name stay in the folder like any other name.
TEST(ToolAmongHostileFiles, NamesWithTwoDotsInsideAreFiles) {
    TempFolder temp;
    const std::string packed = (temp.path() / "weird..name.DAT").string();
    EXPECT_EQ(runTool({"pack", kShippedLevels.string(), packed}).status, 0);
    EXPECT_EQ(runTool({"unpack", packed, (temp.path() / "a..b").string()}).status, 0);
    EXPECT_TRUE(temp.has("a..b/classic-01.txt"));
}

// A render killed on the way leaves no scratch file behind for good: at
// most the next render's own, which that render clears away.
TEST(ToolAmongHostileFiles, AKilledRenderLeavesNoScratchFile) {
    TempFolder temp;
    temp.writeFile("LANG.KAV", longVideo());
    const std::string video = (temp.path() / "LANG.KAV").string();
    const std::string out = (temp.path() / "A.gif").string();
    for (int round = 0; round < 6; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            execl(tool().c_str(), "talvenmoor-tool", "render", video.c_str(), out.c_str(), nullptr);
            std::_Exit(127);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + 60 * round));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_EQ(runTool({"render", video, out}).status, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(temp.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"A.gif", "LANG.KAV"}));
}

}  // namespace
}  // namespace talvenmoor::testing
