// Byte access to a real temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "platform/work_folder.h"
#include "support/fakes.h"

namespace talvenmoor::testing {
namespace {

TEST(WorkFolder, WritesAndReadsAtOneBasedPositions) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    EXPECT_TRUE(folder.open("A.BIN"));
    EXPECT_EQ(folder.length("A.BIN"), 0);
    EXPECT_EQ(folder.knownLength("A.BIN"), 0);
    EXPECT_TRUE(folder.append("A.BIN", 0, {0, 0, 0, 0}));
    EXPECT_TRUE(folder.write("A.BIN", 3, {7, 8}));
    EXPECT_TRUE(folder.write("A.BIN", 1, {1}));
    EXPECT_TRUE(folder.append("A.BIN", 4, {9}));
    EXPECT_EQ(temp.readFile("A.BIN"), (Bytes{1, 0, 7, 8, 9}));
    EXPECT_EQ(folder.readAt("A.BIN", 4, 1), Bytes{8});
    EXPECT_EQ(folder.readAt("A.BIN", 4, 9), (Bytes{8, 9}));
    EXPECT_TRUE(folder.readAt("A.BIN", 6, 1).empty());
    EXPECT_EQ(folder.length("MISSING"), 0);
    EXPECT_FALSE(folder.knownLength("MISSING").has_value());
    EXPECT_FALSE(folder.read("MISSING").has_value());
}

// In-place writes never lengthen or create a file, and an append goes only
// to a file of the length its writer expects: a file cut, deleted or
// replaced behind the game's back is not patched up.
TEST(WorkFolder, WritesOnlyOverWhatIsThere) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    temp.writeFile("A.BIN", {1, 2, 3});
    EXPECT_FALSE(folder.write("A.BIN", 3, {7, 8}));
    EXPECT_FALSE(folder.write("A.BIN", 0, {7}));
    EXPECT_FALSE(folder.append("A.BIN", 2, {9}));
    EXPECT_FALSE(folder.append("A.BIN", 4, {9}));
    EXPECT_EQ(temp.readFile("A.BIN"), (Bytes{1, 2, 3}));
    EXPECT_FALSE(folder.write("GONE", 1, {1}));
    EXPECT_FALSE(folder.append("GONE", 0, {1}));
    EXPECT_FALSE(temp.has("GONE"));
}

TEST(WorkFolder, ReplaceWritesBesideTheOldFileAndKeepsItOnFailure) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    EXPECT_TRUE(folder.replace("S.KAS", {1, 2, 3}));
    EXPECT_TRUE(folder.replace("S.KAS", {4}));
    EXPECT_EQ(temp.readFile("S.KAS"), Bytes{4});
    EXPECT_EQ(folder.list("*"), std::vector<std::string>{"S.KAS"});
    // The scratch copy cannot be made where a folder of its name stands.
    std::filesystem::create_directory(temp.path() / "S.KAS~");
    EXPECT_FALSE(folder.replace("S.KAS", {5, 6}));
    EXPECT_EQ(folder.lastFailure(), "ein Ordner dieses Namens ist im Weg");
    EXPECT_EQ(temp.readFile("S.KAS"), Bytes{4});
    EXPECT_FALSE(folder.replace("../S.KAS", {5}));
    // What a replacement cut short by a crash leaves is cleared away.
    std::filesystem::remove(temp.path() / "S.KAS~");
    temp.writeFile("S.KAS~", {9, 9});
    folder.dropScratch("S.KAS");
    EXPECT_EQ(folder.list("*"), std::vector<std::string>{"S.KAS"});
}

TEST(WorkFolder, ReadsNoMoreThanItsLimitAndOnlyPlainFiles) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    temp.writeFile("V.KAV", Bytes(10, 7));
    EXPECT_EQ(folder.read("V.KAV", 10), Bytes(10, 7));
    EXPECT_FALSE(folder.read("V.KAV", 9).has_value());
    // A folder or a pipe in place of a file is no file: never read, never
    // waited on, never deleted.
    std::filesystem::create_directory(temp.path() / "D.KAV");
    ASSERT_EQ(mkfifo((temp.path() / "P.KAV").c_str(), 0644), 0);
    for (const char* name : {"D.KAV", "P.KAV"}) {
        EXPECT_FALSE(folder.exists(name)) << name;
        EXPECT_FALSE(folder.knownLength(name).has_value()) << name;
        EXPECT_FALSE(folder.read(name).has_value()) << name;
        EXPECT_TRUE(folder.readAt(name, 1, 5).empty()) << name;
        EXPECT_FALSE(folder.open(name)) << name;
    }
    EXPECT_FALSE(folder.remove("D.KAV"));
    EXPECT_TRUE(std::filesystem::is_directory(temp.path() / "D.KAV"));
}

// The lock is held by an open file: a second holder in the same folder is
// refused until the first goes, and a read-only folder without the lock
// file cannot be claimed but is free.
TEST(WorkFolder, OneClaimOnAFolderAtATime) {
    using Claim = WorkFolder::Claim;
    TempFolder temp;
    auto first = std::make_unique<WorkFolder>(temp.path());
    WorkFolder second(temp.path());
    EXPECT_EQ(first->claim("L.LCK"), Claim::Ours);
    EXPECT_EQ(second.claim("L.LCK"), Claim::Theirs);
    first.reset();
    EXPECT_EQ(second.claim("L.LCK"), Claim::Ours);
    TempFolder cd;
    WorkFolder readOnly(cd.path(), WorkFolder::Access::ReadOnly);
    EXPECT_EQ(readOnly.claim("L.LCK"), Claim::Ours);
    EXPECT_FALSE(cd.has("L.LCK"));
}

TEST(WorkFolder, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"", ".", "..", "../X.KAV", "a/b", "a\\b", "C:X", "tab\tname"}) {
        EXPECT_FALSE(WorkFolder::isPlainName(name)) << name;
    }
    TempFolder temp;
    WorkFolder folder(temp.path() / "inner");
    std::filesystem::create_directory(temp.path() / "inner");
    EXPECT_FALSE(folder.open("../ESCAPE.KAV"));
    EXPECT_FALSE(temp.has("ESCAPE.KAV"));
    // Two dots inside a name lead nowhere.
    for (const char* name : {"Mein Film.KAV", "weird..name.DAT", "..KAV", "A.."}) {
        EXPECT_TRUE(WorkFolder::isPlainName(name)) << name;
    }
}

TEST(WorkFolder, RenameReplacesTheTargetOnlyWhenItSucceeds) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    temp.writeFile("NEW", {1});
    temp.writeFile("OLD", {2});
    EXPECT_TRUE(folder.rename("NEW", "OLD"));
    EXPECT_EQ(temp.readFile("OLD"), Bytes{1});
    EXPECT_FALSE(temp.has("NEW"));
    temp.writeFile("NEW", {3});
    EXPECT_FALSE(folder.rename("NEW", "../OLD"));
    EXPECT_FALSE(folder.rename("GONE", "OLD"));
    EXPECT_EQ(temp.readFile("OLD"), Bytes{1});
    EXPECT_EQ(temp.readFile("NEW"), Bytes{3});
}

TEST(WorkFolder, ListsByPatternWithoutCase) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    for (const char* name : {"b.KAV", "a.kav", "c.KAS", "KAVIDEO~.TMP"}) temp.writeFile(name, {});
    // Names the folder refuses to open are not listed: they could be
    // neither shown nor deleted.
    for (const char* name : {"x:y.KAV", "t\tab.KAV", "b\\s.KAV"}) temp.writeFile(name, {});
    temp.writeFile("a..b.KAV", {});
    EXPECT_EQ(folder.list("*.KAV"), (std::vector<std::string>{"a..b.KAV", "a.kav", "b.KAV"}));
    EXPECT_TRUE(folder.list("hg.klio").empty());
}

TEST(WorkFolder, ReadOnlyFolderRefusesEveryChange) {
    TempFolder temp;
    temp.writeFile("KEEP", {5});
    WorkFolder folder(temp.path(), WorkFolder::Access::ReadOnly);
    EXPECT_FALSE(folder.open("NEW"));
    EXPECT_FALSE(folder.write("KEEP", 1, {6}));
    EXPECT_FALSE(folder.remove("KEEP"));
    EXPECT_FALSE(folder.rename("KEEP", "OTHER"));
    EXPECT_FALSE(folder.replace("KEEP", {6}));
    EXPECT_TRUE(folder.open("KEEP"));
    EXPECT_EQ(temp.readFile("KEEP"), Bytes{5});
    EXPECT_FALSE(temp.has("NEW"));
}

}  // namespace
}  // namespace talvenmoor::testing
