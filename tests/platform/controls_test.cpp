// The controls raise their events inside the call that changes them.
#include <gtest/gtest.h>

#include "platform/controls.h"

namespace talvenmoor {
namespace {

// A handler that reads bar.value() must see the new value, so the value is stored before onChange
// runs. The second 7 changes nothing and is silent. 0 is raised to min 1 and 99 lowered to max 50,
// giving three events for four calls.
TEST(Controls, ScrollBarClampsAndRunsItsHandlerInsideTheAssignment) {
    ScrollBar bar("HScroll1");
    bar.min = 1;
    bar.max = 50;
    std::vector<int> seen;
    bar.onChange = [&] { seen.push_back(bar.value()); };
    bar.setValue(7);
    bar.setValue(7);
    bar.setValue(0);
    bar.setValue(99);
    EXPECT_EQ(seen, (std::vector<int>{7, 1, 50}));
}

// Assignment and click share one handler: the first setValue(1) raises it, the repeat does not,
// and the click turns 1 back to 0 for the second event. Once disabled, the box ignores clicks.
TEST(Controls, CheckBoxClickRunsOnChangeOnly) {
    CheckBox box("Check1");
    int clicks = 0;
    box.onClick = [&] { ++clicks; };
    box.setValue(1);
    box.setValue(1);
    box.click();
    EXPECT_EQ(box.value(), 0);
    EXPECT_EQ(clicks, 2);
    box.enabled = false;
    box.click();
    EXPECT_EQ(clicks, 2);
}

TEST(Controls, OptionButtonsOfAGroupExcludeEachOther) {
    OptionButton a("Option1(0)"), b("Option1(1)");
    std::vector<OptionButton*> group = {&a, &b};
    // The buttons find each other through this one vector, so it has to exist whenever a value is
    // set.
    a.group = b.group = &group;
    int bClicks = 0;
    b.onClick = [&] { ++bClicks; };
    a.setValue(true);
    b.setValue(true);
    EXPECT_FALSE(a.value());
    EXPECT_TRUE(b.value());
    // Clearing leaves the group with nothing selected and raises no click.
    b.setValue(false);
    EXPECT_FALSE(b.value());
    EXPECT_EQ(bClicks, 1);
}

TEST(Controls, PictureBoxKeepsItsDrawingOnlyWithAutomaticRedraw) {
    PictureBox box("Picture1");
    const Picture sprite{3, 585, 585};
    box.draw(sprite, 585, 0);
    // Drawing at an occupied position replaces the earlier picture, so repeated drawing does not
    // lengthen the list.
    box.draw({5, 585, 585}, 585, 0);
    ASSERT_EQ(box.drawing().size(), 1u);
    EXPECT_EQ(box.at(585, 0)->id, 5);
    box.expose();
    EXPECT_EQ(box.drawing().size(), 1u);
    box.setAutoRedraw(false);
    box.expose();
    EXPECT_TRUE(box.drawing().empty());
}

TEST(Controls, FileListSelectionAndDoubleClick) {
    FileListBox list("File1");
    list.lister = [](const std::string& pattern) {
        return pattern == "*.KAV" ? std::vector<std::string>{"A.KAV", "B.KAV"} : std::vector<std::string>{};
    };
    std::vector<std::string> events;
    list.onClick = [&] { events.push_back("click " + list.selectedFile()); };
    list.onDblClick = [&] { events.push_back("double " + list.selectedFile()); };
    list.setPattern("*.KAV");
    list.doubleClick(1);
    // Row 1 is already selected by now, so only the double click is reported.
    list.doubleClick(1);
    EXPECT_EQ(events, (std::vector<std::string>{"click B.KAV", "double B.KAV", "double B.KAV"}));
    // No file matches, so the list refills empty and the selection falls back to -1.
    list.setPattern("hg.klio");
    EXPECT_EQ(list.selectedIndex(), -1);
}

}  // namespace
}  // namespace talvenmoor
