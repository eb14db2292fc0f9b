// The main menu's pages, its level page and settings, and the info window's
// OK button that leads into it.
#pragma once

namespace talvenmoor {

class App;

inline constexpr int kFullWidth = 4035;
inline constexpr int kNarrowWidth = 1875;

enum MenuPage { kPageSettings = 0, kPageSavedGames = 1, kPageLevels = 2, kPageRules = 3, kPageInfo = 4,
                kPageEnd = 5 };

void pageButtonClick(App& app, int index);
void levelScrollChange(App& app);
void bankOptionClick(App& app, int index);
void previewClick(App& app);
void sizeOptionClick(App& app);
void autoRedrawClick(App& app);
void recorderClick(App& app);
void infoOkClick(App& app);

// "Levelwahl" bold, the saved-games panel and other pages hidden, the level
// row at full width: the menu as every way back into it shows it.
void showLevelPage(App& app);
// The play button starts the selected level again.
void resetPlayButton(App& app);

}  // namespace talvenmoor
