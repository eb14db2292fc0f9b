// "Testen" plays the editor's board as it stands, stored or not, with the
// clock and the cheese of a game; ESC or solving it comes back to the
// editor with the board, the menu's fields and the undo list as they were,
// and no best time, recording or save dialog.
#include <gtest/gtest.h>

#include "app/app.h"
#include "core/keys.h"
#include "editor/editor_fixture.h"
#include "storage/video_files.h"

namespace talvenmoor {
namespace {

using namespace testing;
using namespace key_code;

constexpr int kZ = 90;

LevelRecord stored() {
    LevelRecord record = recordOf("gespeichert", {"k_bx", "____", "___c"});
    record.cheeseUnit = 1;
    record.bestSeconds = 40;
    return record;
}

struct Trial : ::testing::Test {
    Trial() {
        app.Form2.Check3.setValue(1);  // the recorder is on
        e.openMenu();
        const int w = app.Form1.Image1[0].place.height;
        app.Form1.Image1[16].click();
        app.Form1.Picture1.mouseDown({1, w, 2 * w});  // ice, not stored
        app.Form1.Picture1.mouseMove({0, w, 2 * w});
        menu.Text1.type("neu");
        menu.vscroll1.setValue(3);
        menu.VScroll2.setValue(2);
        board = app.LevelGrid;
        title = app.Form1.caption;
        file = e.file();
    }

    void key(int code) {
        app.Form1.keyDown(code);
        app.Form1.keyUp(code);
    }

    // Everything the editor had before "Testen".
    void expectEditorAsItWas() {
        EXPECT_EQ(app.appMode, kModeStopped);
        EXPECT_TRUE(menu.visible);
        EXPECT_TRUE(app.Form1.visible);
        EXPECT_FALSE(app.Form7.visible);
        EXPECT_EQ(app.LevelGrid, board);
        EXPECT_EQ(menu.Text1.text, "neu");
        EXPECT_EQ(menu.vscroll1.value(), 3);
        EXPECT_EQ(menu.VScroll2.value(), 2);
        EXPECT_EQ(app.Form1.caption, title);
        EXPECT_TRUE(app.Form1.Image1[19].visible);
        const int w = app.Form1.Image1[0].place.height;
        EXPECT_EQ(app.Form1.Picture1.at(w, 2 * w), app.Form1.Image1[16].picture());
        EXPECT_EQ(e.file(), file) << "no best time, nothing stored";
        EXPECT_FALSE(e.game.temp.has(kRecordingBuffer));
    }

    EditorFixture e{ownLevels({stored()})};
    App& app = e.app();
    EditorMenuWindow& menu = app.Form3;
    Grid board;
    std::string title;
    Bytes file;
};

TEST_F(Trial, PlaysTheBoardAsItStandsAndEscGoesBack) {
    ASSERT_EQ(title, "Talvenmoor - Editor - Level 01 *");
    menu.Command2.click();
    EXPECT_FALSE(menu.visible);
    EXPECT_EQ(app.appMode, kModeMenu);
    EXPECT_EQ(app.playState, kNoRecording);
    EXPECT_FALSE(app.Form1.Image1[0].visible) << "the play layout";
    EXPECT_EQ(app.carriedTiles, 3);
    EXPECT_EQ(app.cheeseCountdown, 7);
    EXPECT_EQ(app.PlayGrid[41], levelToPlay(level_code::kIce)) << "the unsaved ice is on the played board";

    key(kRight);
    EXPECT_EQ(app.playerCell, 1);
    e.game.clock.advance(3);
    app.Form1.Timer1.tick();
    EXPECT_EQ(app.Form1.caption.substr(0, 8), "00:00:03");
    EXPECT_EQ(app.cheeseCountdown, 6) << "the cheese counts down as in play";
    app.Form1.Picture1.mouseDown({2, 0, 0});
    EXPECT_EQ(app.LevelGrid, board) << "the mouse does not clear in play";
    app.Form1.controlKeyDown(kZ);
    EXPECT_EQ(app.playerCell, 0) << "Ctrl+Z takes back the game's key";
    EXPECT_EQ(app.LevelGrid, board);

    key(kEscape);
    expectEditorAsItWas();
    EXPECT_TRUE(e.game.messages.shown.empty());
    // The undo list is the editor's still: the ice goes.
    app.Form1.controlKeyDown(kZ);
    EXPECT_EQ(app.LevelGrid, levelRows({"k_bx", "____", "___c"}));
}

TEST_F(Trial, SolvingGoesBackWithoutABestTime) {
    menu.Command2.click();
    key(kRight);
    key(kRight);
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{"Gratulation!"});
    expectEditorAsItWas();
    // Again, and restarted with U: from the editor's board, not the file.
    menu.Command2.click();
    key(kRight);
    key(kU);
    EXPECT_EQ(app.PlayGrid[41], levelToPlay(level_code::kIce));
    EXPECT_EQ(app.PlayGrid[0], levelToPlay(level_code::kKa));
    EXPECT_EQ(app.Form1.caption, "Talvenmoor          ");
    key(kEscape);
    expectEditorAsItWas();
}

TEST_F(Trial, NeedsExactlyOneBall) {
    const int w = app.Form1.Image1[0].place.height;
    app.Form1.Image1[5].click();
    app.Form1.Picture1.mouseDown({1, 3 * w, w});
    menu.Command2.click();
    EXPECT_EQ(e.game.messages.texts(),
              std::vector<std::string>{"kann Level nicht testen! Sie benötigen exakt einen Ball!\rSie haben 2 Bälle!"});
    EXPECT_EQ(app.appMode, kModeStopped);
    EXPECT_TRUE(menu.visible);
}

}  // namespace
}  // namespace talvenmoor
