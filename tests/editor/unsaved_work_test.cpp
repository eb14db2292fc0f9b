// The editor asks "Änderungen verwerfen?" before an action drops work that
// is not stored, and only then; "Nein" keeps everything as it was, "Ja"
// goes on. Storing over another level asks first as well.
#include <gtest/gtest.h>

#include <functional>

#include "app/app.h"
#include "editor/editor_fixture.h"
#include "editor/editor_menu.h"

namespace talvenmoor {
namespace {

using namespace testing;

// Indexes for clickMenu, which is why they have gaps.
enum Button { kLoad = 0, kStore = 1, kMenu = 5 };
constexpr const char* kDiscard = "Änderungen verwerfen?";

// The tile count of 4 gives the tests a value to tell apart: 5 counts as an edit, and a copied
// level must arrive with 4.
LevelRecord first() {
    LevelRecord record = recordOf("alt", {"k_bx"});
    record.tileCount = 4;
    return record;
}

// The same pieces as first() moved one cell to the right, so cell 0 tells which of the two boards
// is loaded or stored.
LevelRecord second() { return recordOf("zweiter", {"_k_bx"}); }

// The editor on own level 1 with the editor menu open.
struct Session {
    // The body runs after the members below are initialized, so e is ready here. Session is not
    // itself a test fixture, so one test can build many of them, each with its own file and
    // messages.
    Session() { e.openMenu(); }

    EditorFixture e{ownLevels({first(), second()})};
    App& app = e.app();

    // The palette click comes first because a press paints the picked sprite, and that pick stays
    // behind for a later Fill. Cell 45 is column 5, row 2.
    void paintCell(int cell, int code) {
        const int w = app.Form1.Image1[0].place.height;
        app.Form1.Image1[static_cast<std::size_t>(code)].click();
        app.Form1.Picture1.mouseDown({1, cell % 20 * w, cell / 20 * w});
    }

    // What any of the actions below could change, down to drawing the
    // board or the map again.
    struct Seen {
        Grid board;
        std::string comment;
        int tiles, cheeseUnit, menuLevel, pageLevel;
        bool boardShown, menuShown, pageShown, ended;
        // Revision counters reveal a redraw even when it produces the same picture.
        unsigned boardDrawn, mapDrawn;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    Seen seen() {
        // Filled by position, so the order must match the members of Seen. Swapping two of the
        // four scroll bar values would still compile.
        return {app.LevelGrid,
                app.Form3.Text1.text,
                app.Form3.vscroll1.value(),
                app.Form3.VScroll2.value(),
                app.Form3.HScroll1.value(),
                app.Form2.HScroll1.value(),
                app.Form1.visible,
                app.Form3.visible,
                app.Form2.visible,
                app.ended(),
                app.Form1.Picture1.revision(),
                app.Form3.Picture1.revision()};
    }
};

// The flags tell which kind of unsaved work the action would lose: painting on the board, or the
// comment, tiles and time unit in the menu.
struct Action {
    const char* name;
    std::function<void(EditorFixture&)> run;
    bool dropsBoard;
    bool dropsMenuFields;
};

// Loading replaces the board but keeps edited menu fields; changing the level number does the
// reverse. Leaving for the menu or closing a window loses both. A new action needs both flags set
// to match what it drops, since the expected question is computed from them.
const std::vector<Action> kActions = {
    {"Menü", [](EditorFixture& e) { e.clickMenu(kMenu); }, true, true},
    {"laden", [](EditorFixture& e) { e.clickMenu(kLoad); }, true, false},
    {"Fill", [](EditorFixture& e) { e.app().Form1.Command2[1].click(); }, true, false},
    {"Level-Nummer", [](EditorFixture& e) { e.app().Form3.HScroll1.setValue(2); }, false, true},
    {"map click", [](EditorFixture& e) { e.app().Form3.Picture1.onClick(); }, false, true},
    {"closing the board", [](EditorFixture& e) { e.app().Form1.requestClose(); }, true, true},
    {"closing the editor menu", [](EditorFixture& e) { e.app().Form3.requestClose(); }, true, true},
};

struct Unsaved : ::testing::Test, Session {};

TEST(UnsavedWork, AsksOnlyWhenTheActionDropsUnsavedWorkAndNeinKeepsIt) {
    enum Work { kNothing, kBoard, kComment, kTiles, kCheeseUnit };
    for (const Work work : {kNothing, kBoard, kComment, kTiles, kCheeseUnit}) {
        for (const Action& action : kActions) {
            SCOPED_TRACE(std::string(action.name) + " with work " + std::to_string(work));
            // A fresh session for each pair, since an action that goes through may end the program
            // or leave the editor.
            Session fresh;
            App& a = fresh.app;
            if (work == kBoard) fresh.paintCell(45, 16);
            if (work == kComment) a.Form3.Text1.type("alt, neu");
            if (work == kTiles) a.Form3.vscroll1.setValue(5);
            if (work == kCheeseUnit) a.Form3.VScroll2.setValue(3);
            const Session::Seen before = fresh.seen();
            // Queued even where no question is expected; a needless question then shows up in the
            // list of messages.
            fresh.e.game.messages.answers = {Answer::No};
            action.run(fresh.e);
            const bool menuField = work == kComment || work == kTiles || work == kCheeseUnit;
            // A painted board with "laden" is lost and must ask; a typed comment with "laden" is
            // not, since that action leaves the menu fields alone.
            const bool lost = (work == kBoard && action.dropsBoard) || (menuField && action.dropsMenuFields);
            if (lost) {
                ASSERT_EQ(fresh.e.game.messages.texts(), std::vector<std::string>{kDiscard});
                const Message& question = fresh.e.game.messages.shown[0];
                EXPECT_EQ(question.buttons, Buttons::YesNo);
                EXPECT_TRUE(question.secondIsDefault);
                EXPECT_EQ(question.icon, Icon::Question);
                // "Nein" must leave even the drawing counters unchanged, so the question has to
                // come before the action touches or redraws anything.
                EXPECT_TRUE(fresh.seen() == before);
                EXPECT_EQ(a.Form3.Label1.caption, " 01");
            } else {
                EXPECT_TRUE(fresh.e.game.messages.shown.empty());
                // Without a question the action must have had some visible effect; otherwise one
                // that does nothing would pass.
                EXPECT_FALSE(fresh.seen() == before);
            }
        }
    }
}

TEST(UnsavedWork, JaGoesOnAsWithoutWork) {
    struct Case {
        const char* name;
        std::function<void(Session&)> run;
        std::function<void(App&)> check;
        int questions;  // one for each action that drops unsaved work
    };
    const Case cases[] = {
        {"laden of level 2",
         [](Session& s) {
             s.app.Form3.HScroll1.setValue(2);  // drops the comment
             s.e.clickMenu(kLoad);              // drops the board
         },
         [](App& app) {
             EXPECT_EQ(app.LevelGrid, levelRows({"_k_bx"}));
             EXPECT_EQ(app.Form3.Text1.text, "zweiter");
         },
         2},
        {"Fill", [](Session& s) { s.app.Form1.Command2[1].click(); }, [](App& app) { EXPECT_EQ(app.LevelGrid[399], 16); },
         1},
        {"Menü", [](Session& s) { s.e.clickMenu(kMenu); },
         [](App& app) {
             EXPECT_TRUE(app.Form2.visible);
             EXPECT_FALSE(app.Form1.visible);
             EXPECT_EQ(app.LevelGrid, levelRows({"k_bx"}));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.paintCell(45, 16);
        s.app.Form3.Text1.type("alt, neu");
        // Two answers cover the longest case. "Menü" drops the board and the comment together and
        // still asks once, while "laden" of level 2 takes two actions and so two questions.
        s.e.game.messages.answers = {Answer::Yes, Answer::Yes};
        c.run(s);
        EXPECT_EQ(s.e.game.messages.texts(), std::vector<std::string>(static_cast<std::size_t>(c.questions), kDiscard));
        c.check(s.app);
    }
}

TEST_F(Unsaved, ClosingWithJaEndsTheProgram) {
    paintCell(45, 16);
    e.game.messages.answers = {Answer::Yes};
    app.Form1.requestClose();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{kDiscard});
}

TEST_F(Unsaved, StoredWorkIsNotAskedAbout) {
    paintCell(45, 16);
    app.Form3.Text1.type("alt, neu");
    e.clickMenu(kStore);
    // Storing into the level the board came from gives neither a question nor a notice.
    ASSERT_TRUE(e.game.messages.shown.empty());
    app.Form1.Command2[1].click();  // a fill is undone by a load of the stored level
    e.game.messages.answers = {Answer::Yes};
    e.clickMenu(kLoad);
    EXPECT_EQ(app.LevelGrid[45], 16);
    // Forgets the question asked by the load, so the check below sees only what "Menü" shows.
    e.game.messages.shown.clear();
    e.clickMenu(kMenu);
    EXPECT_TRUE(e.game.messages.shown.empty());
    EXPECT_TRUE(app.Form2.visible);
}

TEST_F(Unsaved, DiskKeepsUnsavedMenuFields) {
    app.Form3.Text1.type("alt, neu");
    // This button only hides the menu, unlike closing its window, which drops the fields. Opening
    // it again must not refill them from the file.
    e.clickMenu(4);  // "schließen"
    e.openMenu();
    EXPECT_EQ(app.Form3.Text1.text, "alt, neu");
    EXPECT_TRUE(app.Form3.visible);
}

// The title names the level "speichern" writes, the level the board came
// from when that is another, and a mark while storing would change the file.
TEST_F(Unsaved, TitleNamesTheLevelThatIsStored) {
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 01");
    // Board and number now disagree: "speichern" would write level 1's board into level 2, hence
    // both the copy note and the mark. Loading makes them agree again.
    app.Form3.HScroll1.setValue(2);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02 (Kopie von Level 01) *");
    e.clickMenu(kLoad);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02");
    app.Form3.Text1.type("zweiter, neu");
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02 *");
    // Typing the stored text back removes the mark, as undoing the paint does below. The mark
    // follows from comparing with what is stored, not from a flag set by the first edit.
    app.Form3.Text1.type("zweiter");
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02");
    paintCell(45, 16);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02 *");
    app.Form1.controlKeyDown(90);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02");
    app.Form3.vscroll1.setValue(9);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02 *");
    app.Form3.HScroll1.setValue(3);
    // The tile count of 9 is not stored, so leaving level 2 asks first and needs this "Ja".
    // Storing then makes level 3 the board's own level, and copy note and mark both go.
    e.game.messages.answers = {Answer::Yes};
    app.Form3.HScroll1.setValue(3);
    e.clickMenu(kStore);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 03");
}

TEST_F(Unsaved, StoringOverAnotherLevelAsks) {
    const Bytes data = e.file();
    app.Form3.HScroll1.setValue(2);
    e.game.messages.answers = {Answer::No};
    e.clickMenu(kStore);
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{"Level 02 überschreiben?"});
    EXPECT_TRUE(e.game.messages.shown[0].secondIsDefault);
    // After "Nein" the whole file is compared, so a partial write would show, and the title still
    // calls the board a copy.
    EXPECT_EQ(e.file(), data);
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02 (Kopie von Level 01) *");

    e.game.messages.answers = {Answer::Yes};
    e.clickMenu(kStore);
    app.Form3.Picture1.onClick();
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 02");
    // Level 2 began as "_k_bx", with its k on the second cell. Finding the k on the first cell
    // proves that level 1's board replaced it.
    EXPECT_EQ(e.file()[22960 + 49], 5);  // own level 2's first cell: Ka

    // Storing into the level on the board, or into an empty slot, asks nothing.
    e.game.messages.shown.clear();
    e.clickMenu(kStore);
    app.Form3.HScroll1.setValue(7);
    e.clickMenu(kStore);
    // The one message is a notice about the copy, not a question. It names level 02 as the source
    // because the confirmed store made the board level 2's.
    EXPECT_EQ(e.game.messages.texts(),
              std::vector<std::string>{"Level 02 als Level 07 gespeichert, mit Bemerkung, Bodenplatten und Zeiteinheit."});
    EXPECT_EQ(app.Form1.caption, "Talvenmoor - Editor - Level 07");
}

// A level stored into another number takes its comment, tiles and time
// unit along, and the player is told; what the player set for the new
// number is stored as set.
TEST_F(Unsaved, CopyCarriesTheCommentTilesAndTimeUnit) {
    const Bytes before = e.file();
    app.Form3.HScroll1.setValue(5);
    // The empty slot shows an empty comment. As the player leaves it so, storing takes the fields
    // of the source level instead of these blanks.
    ASSERT_EQ(app.Form3.Text1.text, "");
    e.clickMenu(kStore);
    const Message& told = e.game.messages.shown.back();
    EXPECT_EQ(told.text, "Level 01 als Level 05 gespeichert, mit Bemerkung, Bodenplatten und Zeiteinheit.");
    EXPECT_EQ(told.icon, Icon::Information);
    // Both records are read back from the file, so the checks cover what was written and not just
    // what the menu shows.
    const auto copy = readLevelRecord(e.game.folder, recordStart(5, app.headerLength, app.bankOffset));
    const auto original = readLevelRecord(e.game.folder, recordStart(1, app.headerLength, app.bankOffset));
    ASSERT_TRUE(copy && original);
    EXPECT_EQ(copy->comment, original->comment);
    EXPECT_EQ(copy->tileCount, 4);
    EXPECT_EQ(copy->cheeseUnit, original->cheeseUnit);
    EXPECT_EQ(copy->cells, original->cells);
    // The menu must take over the carried values after storing; with its old blanks it would
    // differ from the file.
    EXPECT_EQ(app.Form3.Text1.text, "alt");
    EXPECT_EQ(app.Form3.Label2.caption, " 4");

    app.Form3.HScroll1.setValue(6);
    // One field set by the player stops the carrying of all three: level 6 gets "sechs" but 0
    // tiles, not the 4 of level 5, and the notice leaves out the list of carried fields.
    app.Form3.Text1.type("sechs");
    e.clickMenu(kStore);
    EXPECT_EQ(e.game.messages.texts().back(), "Level 05 als Level 06 gespeichert.");
    const auto six = readLevelRecord(e.game.folder, recordStart(6, app.headerLength, app.bankOffset));
    EXPECT_EQ(shownComment(*six), "sechs");
    EXPECT_EQ(six->tileCount, 0);
    EXPECT_NE(e.file(), before);
}

TEST_F(Unsaved, CommentShowsWithoutBlanksAndTakesAtMost43Characters) {
    EditorMenuWindow& menu = app.Form3;
    EXPECT_EQ(menu.Text1.text, "alt");
    // Typed at the end of the shown comment, the text is kept whole.
    menu.Text1.type(menu.Text1.text + " und dazu noch ein längerer Schluss");
    e.clickMenu(kStore);
    EXPECT_EQ(menu.Text1.text, "alt und dazu noch ein längerer Schluss");
    const Bytes file = e.file();
    // The comment takes 43 bytes in the record, one for each character in code page 1252. The text
    // has 38 characters, so 5 blanks fill the rest. Those blanks must not appear in the text box,
    // or text typed after them would be cut off.
    const Bytes stored(file.begin() + 22510, file.begin() + 22510 + 43);
    EXPECT_EQ(stored, toCp1252("alt und dazu noch ein längerer Schluss" + std::string(5, ' ')));

    std::string typed;
    for (int k = 0; k < 50; ++k) typed += "ä";
    menu.Text1.type(typed);
    // The limit counts characters, not bytes: each "ä" is two bytes in UTF-8, so 43 of the 50
    // typed remain as 86 bytes. A limit of 43 bytes would cut the 22nd in half.
    EXPECT_EQ(menu.Text1.text, typed.substr(0, 43 * 2));
}

}  // namespace
}  // namespace talvenmoor
