// The editor fixture.
#include "editor/editor_fixture.h"

namespace talvenmoor::testing {

// Builds a data file of own levels and brings a game started on it into the editor, with helpers
// that press the editor's buttons.
Bytes ownLevels(const std::vector<LevelRecord>& levels, int selected) {
    Bytes file = blankDataFile({1, 1, 0, 1, static_cast<std::uint8_t>(selected), 1, 0, 0, 0, 0});
    for (std::size_t k = 0; k < levels.size(); ++k) putLevel(file, kOwnBank, static_cast<int>(k) + 1, levels[k]);
    return file;
}

EditorFixture::EditorFixture(const Bytes& dataFile, WorkFolder::Access access) : game({1600 * 15, 1200 * 15}, access) {
    // The file must be in place before the start, and the click needs the started game's level
    // page.
    game.install(dataFile);
    game.start();
    app().Form2.Command1[1].click();
}

void EditorFixture::openMenu() { app().Form1.Command2[0].click(); }

void EditorFixture::clickMenu(int index) { app().Form3.Command1[static_cast<std::size_t>(index)].click(); }

Bytes EditorFixture::file() const { return game.temp.readFile(kDataFileName); }

}  // namespace talvenmoor::testing
