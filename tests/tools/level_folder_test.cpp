// Packing level sources into the data file and unpacking it again: the
// shipped folder, the places of the records, and the files that are refused.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "storage/level_sources.h"
#include "support/fakes.h"

namespace talvenmoor {
namespace {

const std::filesystem::path kShippedLevels = std::filesystem::path(SOURCE_DIR) / "data" / "levels";

// Unwraps a result inside an expression. A Problem is recorded as a failure without ending the
// test, and the caller goes on with an empty T, so one bad step can bring further failures after
// it; the first one reported is the cause.
template <class T>
T valueOf(Checked<T> checked) {
    if (const auto* problem = std::get_if<Problem>(&checked)) {
        ADD_FAILURE() << problem->text();
        return T{};
    }
    return std::get<T>(std::move(checked));
}

std::string levelSource(const std::string& comment, char fill) {
    std::string text = "comment: \"" + comment + "\"\ntiles: 1\ncheese: 2\nprotected: 3\nbest: 4 5 6\nspare: 8\nboard:\n";
    for (int row = 0; row < kBoardSide; ++row) text += std::string(kBoardSide, fill) + "\n";
    return text;
}

// In this order the fields give the settings bytes 1 1 1 0 1 1 0 0 0 0.
const std::string kHeader = "auto-redraw: 1\nsound: 1\nclassic-bank: 1\nown-bank: 0\nlevel: 1\n"
                            "large: 1\nmedium: 0\nsmall: 0\nplay-count: 0 0\n";

TEST(LevelFolder, ShippedSourcesComeBackByteForByte) {
    const Bytes packed = valueOf(packSources(valueOf(readSourceFolder(kShippedLevels))));
    // The smallest size means that the shipped header has no extra bytes, as each would make the
    // file one byte longer.
    EXPECT_EQ(packed.size(), static_cast<std::size_t>(kSmallestDataFile));
    // Compares packed bytes, not source texts: a solution has no place in a record, so unpacking
    // cannot bring it back.
    EXPECT_EQ(valueOf(packSources(valueOf(unpackSources(packed)))), packed);
    // The build packed the same file with the tool.
    EXPECT_EQ(valueOf(readFileBytes(std::filesystem::path(CONTENT_DIR) / kDataFileName)), packed);
}

TEST(LevelFolder, EveryShippedLevelComesWithASolution) {
    for (const auto& [name, text] : valueOf(readSourceFolder(kShippedLevels))) {
        // The header has fields of its own and would be refused as a level.
        if (name == kHeaderFileName) continue;
        EXPECT_FALSE(valueOf(parseLevelText(text)).solution.empty()) << name;
    }
}

TEST(LevelFolder, PutsEachRecordInItsPlace) {
    struct Placed {
        std::string file;
        std::size_t firstByte;  // 1-based file position of record byte 1
    };
    // First and last record of each bank. With 10 settings bytes and 450 bytes a record, classic
    // 50 starts at 11 + 49 × 450 = 22061, and own 1 at 11 + 50 × 450 = 22511.
    const std::vector<Placed> places = {{"classic-01.txt", 11}, {"classic-50.txt", 22061}, {"own-01.txt", 22511},
                                        {"own-50.txt", 44561}};
    SourceFiles files = {{kHeaderFileName, kHeader}};
    // Each comment is its file's name, so two records in each other's place would not match. The
    // fill '_' has code 1, which leaves no zero byte among the cells.
    for (const auto& place : places) files[place.file] = levelSource(place.file, '_');
    const Bytes packed = valueOf(packSources(files));
    ASSERT_EQ(packed.size(), 45010u);
    EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 10), (Bytes{1, 1, 1, 0, 1, 1, 0, 0, 0, 0}));
    std::size_t recordBytes = 0;
    for (const auto& place : places) {
        const Bytes expected = valueOf(parseLevelText(files[place.file])).record.encode();
        const auto start = packed.begin() + static_cast<std::ptrdiff_t>(place.firstByte - 1);
        EXPECT_EQ(Bytes(start, start + kRecordLength), expected) << place.file;
        recordBytes += kRecordLength;
    }
    // Everything else is empty slots.
    const auto nonZero = static_cast<std::size_t>(
        std::count_if(packed.begin() + 10, packed.end(), [](std::uint8_t byte) { return byte != 0; }));
    // Holds because a record made by levelSource has no zero byte: its comment is padded with
    // blanks, and its fields and cells are above 0. Four records give 1800; a fill of '.' would
    // break this count.
    EXPECT_EQ(nonZero, recordBytes);
    EXPECT_EQ(packed.back(), 3);  // the protect flag of own level 50
}

TEST(LevelFolder, ExtraHeaderBytesMoveTheBanksAndComeBack) {
    const SourceFiles files = {{kHeaderFileName, kHeader + "extra: 9 8 7\n"}, {"classic-01.txt", levelSource("A", 'x')}};
    const Bytes packed = valueOf(packSources(files));
    // Three extra bytes follow the 10 settings bytes, so the first record, and with it the 'A' of
    // its comment, moves from byte 11 to byte 14.
    ASSERT_EQ(packed.size(), 45013u);
    EXPECT_EQ(Bytes(packed.begin() + 10, packed.begin() + 14), (Bytes{9, 8, 7, 'A'}));
    // The whole map has to match, so the 99 empty slots must not turn into files.
    EXPECT_EQ(valueOf(unpackSources(packed)), files);
}

TEST(LevelFolder, NamesTheFileAndLineOfABadSource) {
    struct Bad {
        SourceFiles files;
        std::string text;
    };
    std::string shortRow = levelSource("", '_');
    shortRow.erase(shortRow.find("_\n"), 1);
    const std::vector<Bad> cases = {
        {{{kHeaderFileName, kHeader}, {"own-07.txt", shortRow}},
         "own-07.txt:8: the row has 19 characters; it needs 20"},
        {{{kHeaderFileName, "sound: 2\n"}}, "header.txt: 'auto-redraw:' is missing"},
        {{{"classic-01.txt", levelSource("", '_')}}, "header.txt: the file is missing"},
        {{{kHeaderFileName, kHeader}, {"classic-51.txt", ""}},
         "classic-51.txt: not a level source (header.txt, classic-01.txt .. own-50.txt)"},
    };
    for (const auto& bad : cases) {
        const auto packed = packSources(bad.files);
        ASSERT_TRUE(std::holds_alternative<Problem>(packed)) << bad.text;
        EXPECT_EQ(std::get<Problem>(packed).text(), bad.text);
    }
}

TEST(LevelFolder, RefusesToUnpackWhatIsNoDataFile) {
    Bytes withBadCell(kSmallestDataFile, 0);
    // Record bytes are numbered from 1, hence the - 1 to get an offset. Level codes run from 0 to
    // 19, so 20 is the first value that is none.
    withBadCell[recordStart(2, kSettingsBytes, kOwnBank) + record_byte::kCells - 1] = 20;
    const std::vector<std::pair<Bytes, std::string>> cases = {
        {Bytes(kSmallestDataFile - 1, 0), "the file has 45009 bytes; a data file has at least 45010"},
        {withBadCell, "own level 2: row 1, column 1 holds 20, which is no level code"},
    };
    for (const auto& [file, message] : cases) {
        const auto unpacked = unpackSources(file);
        ASSERT_TRUE(std::holds_alternative<Problem>(unpacked)) << message;
        EXPECT_EQ(std::get<Problem>(unpacked).message, message);
    }
}

TEST(LevelFolder, UnpacksOnlyIntoAFolderWithoutSources) {
    testing::TempFolder folder;
    const SourceFiles files = {{kHeaderFileName, kHeader}, {"own-02.txt", levelSource("B", '.')}};
    // No value means success. The order matters: this call creates the folder and its sources,
    // which are the reason the second call is refused.
    EXPECT_FALSE(writeSourceFolder(files, folder.path() / "levels").has_value());
    EXPECT_EQ(valueOf(readSourceFolder(folder.path() / "levels")), files);
    EXPECT_TRUE(writeSourceFolder(files, folder.path() / "levels").has_value());
}

// The command line front end: its exit status for good and bad calls.
TEST(LevelFolder, ToolTellsFailureByItsExitStatus) {
    testing::TempFolder folder;
    folder.writeFile("short.DAT", Bytes(100, 0));
    const std::string tool = (std::filesystem::path(CONTENT_DIR).parent_path() / "talvenmoor-tool").string();
    // Begins with a blank and ends with a slash, so adding a name makes one complete further
    // argument.
    const std::string in = " " + folder.path().string() + "/";
    // The calls run in this order on one folder: the fifth writes the T.DAT that the sixth
    // unpacks. The third fails for its missing second argument, hence 2 and not 1.
    const std::vector<std::pair<std::string, int>> calls = {
        {"", 2},
        {" dance", 2},
        {" pack" + in + "nowhere", 2},
        {" unpack" + in + "short.DAT" + in + "out", 1},
        {" pack " + kShippedLevels.string() + in + "T.DAT", 0},
        {" unpack" + in + "T.DAT" + in + "levels", 0},
    };
    for (const auto& [arguments, status] : calls) {
        // The result is a wait status, from which WEXITSTATUS takes the exit code. Discarding the
        // error output keeps the expected complaints out of the test log.
        const int result = std::system((tool + arguments + " 2>/dev/null").c_str());
        EXPECT_EQ(WEXITSTATUS(result), status) << arguments;
    }
    EXPECT_TRUE(folder.has("levels/classic-01.txt"));
}

}  // namespace
}  // namespace talvenmoor
