// The main menu's pages, level page, settings and the way back from Info.
#include <gtest/gtest.h>

#include "shell/help_texts.h"
#include "shell/menu.h"
#include "support/game_fixture.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

// Each bank gets one level under a different number: classic 1 is "Eins", own 2 is "Zwei". The
// same number in the other bank stays blank, so a test can tell from name and button which bank
// was loaded.
class Menu : public ::testing::Test {
protected:
    void SetUp() override {
        Bytes data = blankDataFile();
        putLevel(data, kClassicBank, 1, recordOf("Eins", {"_kbx"}));
        putLevel(data, kOwnBank, 2, recordOf("Zwei", {"_kbx"}));
        // The data file has to be in the folder before the start, because the start-up ends the
        // program without one.
        f.install(data);
        f.start();
    }
    MenuWindow& menu() { return f.app->Form2; }
    // The position in the result is the index of the page button, so it lines up with the kPage
    // constants: settings 0, saved games 1, levels 2, rules 3.
    std::vector<bool> boldPages() {
        std::vector<bool> bold;
        for (const auto& button : menu().Command6) bold.push_back(button.font.bold);
        return bold;
    }
    std::vector<bool> shownPages() {
        return {menu().Frame1[0].visible, menu().Frame1[1].visible, menu().Frame1[2].visible,
                menu().Frame1[3].visible};
    }
    // GoogleTest builds a new fixture object for each test, so a page or setting changed in one
    // test does not reach the next.
    GameFixture f;
};

// The menu's bold font reaches its labels and buttons; the page buttons
// mark the page shown, and the comment and the rules text are regular.
TEST_F(Menu, LabelsAndButtonsTakeTheMenusBoldFont) {
    // A control of another kind gives null from both casts and is passed over. The names are
    // gathered in the order of controls(), which the expected list has to follow.
    std::vector<std::string> regular;
    for (const Control* control : menu().controls()) {
        const auto* label = dynamic_cast<const Label*>(control);
        const auto* button = dynamic_cast<const CommandButton*>(control);
        if ((label != nullptr && !label->font.bold) || (button != nullptr && !button->font.bold)) {
            regular.push_back(control->name);
        }
    }
    // Command6(2) is missing from the list because its page, the levels, is the one shown after
    // the start, and so its button is bold.
    EXPECT_EQ(regular, (std::vector<std::string>{"Command6(0)", "Command6(1)", "Command6(3)", "Command6(4)",
                                                 "Command6(5)", "Label4", "Label5"}));
}

TEST_F(Menu, PageButtonsShowOnePageAndMarkItsButton) {
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true, false}));
    menu().Command6[kPageSettings].click();
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(boldPages(), (std::vector<bool>{true, false, false, false, false, false}));
    menu().Command6[kPageSavedGames].click();
    // The saved games are the exception to one frame at a time: frame 1 appears beside the level
    // frame 2, which stays visible.
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, true, false}));
    menu().Command6[kPageRules].click();
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(boldPages(), (std::vector<bool>{false, false, false, true, false, false}));
}

TEST_F(Menu, RulesPagesCycleAndAlwaysStartAtTheFirst) {
    menu().Command6[kPageRules].click();
    std::vector<std::string> markers;
    // The caption is read before the click, so the fourth reading is the first page again. The
    // fourth click then leaves page 2 showing, which makes the next click on the rules button a
    // real test of the return to page 1.
    for (int k = 0; k < 4; ++k) {
        markers.push_back(menu().Label5.caption.substr(0, 5));
        menu().Command5.click();
    }
    EXPECT_EQ(markers, (std::vector<std::string>{"SPIEL", "TASTA", "HINWE", "SPIEL"}));
    menu().Command6[kPageRules].click();
    EXPECT_EQ(menu().Label5.caption, rulesPage(1));
    EXPECT_EQ(rulesPage(1).substr(0, 13), "SPIELREGELN\r\r");
    EXPECT_NE(rulesPage(1).find("\rF: 12       - Anzahl der Bodenplatten, die Sie mitführen.\r"), std::string::npos);
    EXPECT_EQ(rulesPage(2).back(), '\r');
    EXPECT_EQ(rulesPage(3), "HINWEIS\r\rAlle weiteren Informationen entnehmen Sie bitte der\r"
                            "beiliegenden Textdatei ANLEITNG.WRI, die Sie mit\rWordPad öffnen können.");
}

TEST_F(Menu, SavedGamesPageNarrowsTheLevelRowAndTheScrollBarLeadsBack) {
    menu().Command6[kPageSavedGames].click();
    EXPECT_EQ(menu().Label4.place.width, kNarrowWidth);
    EXPECT_EQ(menu().HScroll1.place.width, kNarrowWidth);
    // One leading space, then the name filled up to 43 characters: "Eins" has 4, so 39 spaces
    // follow.
    EXPECT_EQ(menu().Label4.caption, " Eins" + std::string(39, ' '));
    // Moving the scroll bar is enough to leave the saved games: the row widens, the frame goes and
    // the bold mark moves to the levels. Form3's scroll bar takes over the value 2.
    menu().HScroll1.setValue(2);
    EXPECT_EQ(menu().Label4.place.width, kFullWidth);
    EXPECT_FALSE(menu().Frame1[kPageSavedGames].visible);
    EXPECT_TRUE(menu().Command6[kPageLevels].font.bold);
    EXPECT_FALSE(menu().Command6[kPageSavedGames].font.bold);
    EXPECT_EQ(f.app->Form3.HScroll1.value(), 2);
}

TEST_F(Menu, BankOptionsChooseTheBankAndLoadItsLevel) {
    // Level 2 exists in the own bank alone, so choosing a bank must reload the level under the
    // unchanged number for the caption and the play button to come out right.
    menu().HScroll1.setValue(2);
    menu().Option1[1].click();
    EXPECT_EQ(f.app->bankOffset, kOwnBank);
    EXPECT_EQ(menu().Label4.caption.substr(0, 5), " Zwei");
    EXPECT_TRUE(menu().Command1[1].enabled);
    menu().Option1[0].click();
    EXPECT_EQ(f.app->bankOffset, kClassicBank);
    EXPECT_FALSE(menu().Command1[0].enabled) << "classic level 2 is empty";
}

TEST_F(Menu, PreviewClickEnablesPlayEvenForAnEmptyLevel) {
    menu().HScroll1.setValue(5);
    EXPECT_FALSE(menu().Command1[0].enabled);
    // The handler is called directly. Level 5 was never put into the data file, so its play button
    // is off until this click.
    menu().Picture1.onClick();
    EXPECT_TRUE(menu().Command1[0].enabled);
}

TEST_F(Menu, InfoAndOkAlwaysLandOnTheLevelPage) {
    menu().Command6[kPageSavedGames].click();
    // The caption that a loaded slot would leave is set by hand, so that the check at the end
    // shows it being put back.
    menu().Command1[0].caption = "Spiel fortsetzen";
    menu().Command6[kPageInfo].click();
    EXPECT_TRUE(f.app->Form4.visible);
    EXPECT_FALSE(menu().visible);
    // Opening Info does not touch the menu's marks: the saved games are still bold here. The
    // change to the level page comes with the OK click.
    EXPECT_EQ(boldPages()[kPageSavedGames], true);
    f.app->Form4.Command1.click();
    EXPECT_TRUE(menu().visible);
    EXPECT_FALSE(f.app->Form4.visible);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(boldPages(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(menu().Label4.place.width, kFullWidth);
    EXPECT_EQ(menu().Command1[0].caption, "Talvenmoor spielen");
    EXPECT_EQ(menu().Label9.caption, " Video");
}

TEST_F(Menu, SettingsDriveTheBoardAndTheRecorder) {
    menu().Check1.click();
    EXPECT_FALSE(f.app->Form1.Picture1.autoRedraw());
    // Recording is on after the start, so the first click switches it off and the second on again.
    menu().Check3.click();
    EXPECT_EQ(f.app->playState, kNoRecording);
    menu().Check3.click();
    EXPECT_EQ(f.app->playState, kRecording);
    menu().Option2[2].click();
    EXPECT_EQ(f.app->Form1.Image1[0].place.height, 285);
    menu().Option2[0].click();
    EXPECT_EQ(f.app->Form1.Image1[0].place.height, 585);
}

TEST_F(Menu, InfoButtonTurnsBoldUnderTheMouse) {
    InfoWindow& info = f.app->Form4;
    info.Command1.mouseMove();
    EXPECT_TRUE(info.Command1.font.bold);
    // The button loses its bold font when the window under it reports a mouse move; the test sends
    // no separate event for leaving the button.
    info.mouseMove();
    EXPECT_FALSE(info.Command1.font.bold);
}

}  // namespace
}  // namespace talvenmoor::testing
