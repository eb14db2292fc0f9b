// Byte access to a real temporary folder.
#include <gtest/gtest.h>

#include "platform/work_folder.h"
#include "support/fakes.h"

namespace talvenmoor::testing {
namespace {

TEST(WorkFolder, WritesAndReadsAtOneBasedPositions) {
    TempFolder temp;
    WorkFolder folder(temp.path());
    EXPECT_TRUE(folder.open("A.BIN"));
    EXPECT_EQ(folder.length("A.BIN"), 0);
    EXPECT_TRUE(folder.write("A.BIN", 3, {7, 8}));
    EXPECT_EQ(temp.readFile("A.BIN"), (Bytes{0, 0, 7, 8}));
    EXPECT_TRUE(folder.write("A.BIN", 1, {1}));
    EXPECT_TRUE(folder.append("A.BIN", {9}));
    EXPECT_EQ(temp.readFile("A.BIN"), (Bytes{1, 0, 7, 8, 9}));
    EXPECT_EQ(folder.readAt("A.BIN", 4, 1), Bytes{8});
    EXPECT_EQ(folder.readAt("A.BIN", 4, 9), (Bytes{8, 9}));
    EXPECT_TRUE(folder.readAt("A.BIN", 6, 1).empty());
    EXPECT_EQ(folder.length("MISSING"), 0);
    EXPECT_FALSE(folder.read("MISSING").has_value());
}

TEST(WorkFolder, RefusesNamesThatLeaveTheFolder) {
    for (const char* name : {"", "..", "../X.KAV", "a/b", "a\\b", "..KAV", "C:X", "tab\tname"}) {
        EXPECT_FALSE(WorkFolder::isPlainName(name)) << name;
    }
    TempFolder temp;
    WorkFolder folder(temp.path() / "inner");
    std::filesystem::create_directory(temp.path() / "inner");
    EXPECT_FALSE(folder.open("../ESCAPE.KAV"));
    EXPECT_FALSE(temp.has("ESCAPE.KAV"));
    EXPECT_TRUE(WorkFolder::isPlainName("Mein Film.KAV"));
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
    EXPECT_EQ(folder.list("*.KAV"), (std::vector<std::string>{"a.kav", "b.KAV"}));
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
    EXPECT_TRUE(folder.open("KEEP"));
    EXPECT_EQ(temp.readFile("KEEP"), Bytes{5});
    EXPECT_FALSE(temp.has("NEW"));
}

}  // namespace
}  // namespace talvenmoor::testing
