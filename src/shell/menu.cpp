// Handlers of the main menu and of the info window's OK button.
#include "shell/menu.h"

#include "app/app.h"
#include "core/recorder.h"
#include "display/sprite_size.h"
#include "shell/help_texts.h"
#include "shell/startup.h"
#include "storage/data_file.h"
#include "storage/level_loading.h"

namespace talvenmoor {

namespace {
// The label and the scroll bar must keep one common width, because widenLevelRow looks at the
// label alone to decide for both.
void setLevelRowWidth(MenuWindow& menu, int width) {
    menu.Label4.place.width = width;
    menu.HScroll1.place.width = width;
}

void widenLevelRow(MenuWindow& menu) {
    if (menu.Label4.place.width != kFullWidth) setLevelRowWidth(menu, kFullWidth);
}
}  // namespace

// Takes back the captions loadSlotClick set for a loaded game. The Label9 text is also read as
// state: saveDialogMenuClick compares it with " weiter". Which buttons are enabled is left as it
// was.
void resetPlayButton(App& app) {
    app.Form2.Command1[0].caption = "Talvenmoor spielen";
    app.Form2.Label9.caption = " Video";
}

void showLevelPage(App& app) {
    MenuWindow& menu = app.Form2;
    for (int k = 0; k <= kPageRules; ++k) menu.Command6[static_cast<std::size_t>(k)].font.bold = false;
    menu.Command6[kPageLevels].font.bold = true;
    widenLevelRow(menu);
    menu.Frame1[kPageSettings].visible = false;
    menu.Frame1[kPageSavedGames].visible = false;
    menu.Frame1[kPageRules].visible = false;
    menu.Frame1[kPageLevels].visible = true;
}

void pageButtonClick(App& app, int index) {
    MenuWindow& menu = app.Form2;
    // Only the indices 0 to 3 have a panel. Info and End leave the bold button and the visible
    // panel alone, so answering No to the question returns to the same page.
    if (index <= kPageRules) {
        for (int k = 0; k <= kPageRules; ++k) {
            menu.Command6[static_cast<std::size_t>(k)].font.bold = false;
            menu.Frame1[static_cast<std::size_t>(k)].visible = false;
        }
        menu.Command6[static_cast<std::size_t>(index)].font.bold = true;
        // The saved games appear together with the level panel, because loadSlotClick writes a
        // loaded game's details into the level row's labels.
        if (index == kPageSavedGames) menu.Frame1[kPageLevels].visible = true;
        menu.Frame1[static_cast<std::size_t>(index)].visible = true;
    }
    switch (index) {
        case kPageRules: ShowRules(app); break;
        case kPageEnd:
            if (app.messages.show("Programm wirklich beenden?", Buttons::YesNo, Icon::Question, "Talvenmoor") ==
                Answer::Yes) {
                ShutDown(app);
            }
            break;
        case kPageInfo:
            app.Form4.show();
            menu.hide();
            break;
        case kPageLevels:
            widenLevelRow(menu);
            resetPlayButton(app);
            LoadLevelPreview(app);
            break;
        case kPageSavedGames:
            setLevelRowWidth(menu, kNarrowWidth);
            // An empty video list has no entry 0 to select.
            if (!menu.File1.items().empty()) menu.File1.select(0);
            break;
        default: break;
    }
}

void levelScrollChange(App& app) {
    MenuWindow& menu = app.Form2;
    // applySettings sets this bar during start-up. A change then, or while the menu is hidden,
    // must not switch panels or load a preview.
    if (app.appMode == kModeStartUp || !menu.visible) return;
    widenLevelRow(menu);
    // pageButtonClick already left the level panel visible beside the saved games, so hiding the
    // one and moving the bold type completes the change of page.
    if (menu.Frame1[kPageSavedGames].visible) {
        menu.Frame1[kPageSavedGames].visible = false;
        menu.Command6[kPageSavedGames].font.bold = false;
        menu.Command6[kPageLevels].font.bold = true;
    }
    app.Form3.HScroll1.setValue(menu.HScroll1.value());
    resetPlayButton(app);
    LoadLevelPreview(app);
}

void bankOptionClick(App& app, int index) {
    resetPlayButton(app);
    // Index 0 is the classic bank, and every other index selects the player's own.
    app.bankOffset = index == 0 ? kClassicBank : kOwnBank;
    LoadLevelPreview(app);
}

void previewClick(App& app) {
    LoadLevelPreview(app);
    app.Form2.Command1[0].enabled = true;
}

void sizeOptionClick(App& app) {
    // During start-up Main calls ApplySpriteSize itself, after the sizes too large for the screen
    // have been disabled.
    if (app.appMode != kModeStartUp) ApplySpriteSize(app);
}

void autoRedrawClick(App& app) { app.Form1.Picture1.setAutoRedraw(app.Form2.Check1.value() != 0); }

void recorderClick(App& app) { app.playState = recorderState(app); }

void infoOkClick(App& app) {
    MenuWindow& menu = app.Form2;
    // The first OK ends start-up: until appMode is kModeMenu, levelScrollChange and
    // sizeOptionClick ignore changes. Later clicks come back from the info page and restore the
    // level page, dropping the captions of a loaded game.
    if (!app.menuShown) {
        app.menuShown = true;
        app.Form4.hide();
        menu.show();
        app.appMode = kModeMenu;
    } else {
        showLevelPage(app);
        resetPlayButton(app);
        app.Form4.hide();
        menu.show();
    }
    // Changes that levelScrollChange ignored did not reach the bar in Form3, so it is brought into
    // line here.
    app.Form3.HScroll1.setValue(menu.HScroll1.value());
    LoadLevelPreview(app);
}

}  // namespace talvenmoor
