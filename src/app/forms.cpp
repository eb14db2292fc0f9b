// The windows' layouts and the captions they start with. Places and sizes
// are twips inside the window or frame that holds the control.
#include "app/forms.h"

#include <string>

#include "app/picture_ids.h"

namespace talvenmoor {

namespace {
// Replaces the control's whole place and hands the same control back, so a call can sit inside
// add() and go straight on to a caption. A second call simply moves the control, which layOut
// relies on.
template <typename T>
T& at(T& control, int left, int top, int width, int height) {
    control.place = {left, top, width, height};
    return control;
}

// The names of the editor's palette pieces, for screen readers and tool tips.
constexpr const char* kPaletteNames[] = {
    "Abgrund",         "Boden",           "Zielfeld",        "Kiste",           "Kiste auf Zielfeld",
    "Ka",              "Ka auf Zielfeld", "Bröckelboden 1",  "Bröckelboden 2",  "Bröckelboden 3",
    "Bröckelboden 4",  "Plankenbrücke",   "Einbahn hoch",    "Einbahn rechts",  "Einbahn runter",
    "Einbahn links",   "Eis",             "Käse",            "Plattenstapel",   "Schranke"};

FontStyle regular() { return {false, 8.25, false}; }
FontStyle bold() { return {true, 8.25, false}; }
}  // namespace

// Builds the board window with its extras hidden: the chosen piece, the palette, the button frame
// and the second label start invisible and wait for other code to show them. Picture1 starts with
// room for 20 by 20 large sprites.
BoardWindow::BoardWindow() : Form("Form1") {
    caption = "Talvenmoor";
    keyPreview = true;
    Timer1.interval = 150;
    add(at(Picture1, 0, 0, 20 * kLargeTwips, 20 * kLargeTwips));
    Picture1.accessibleName = "Spielfeld";
    add(at(Picture2, 0, 0, kLargeTwips, kLargeTwips)).visible = false;
    Picture2.accessibleName = "Gewählter Baustein";
    // The index ties an image to its name, so the array must not outgrow the 20 entries of
    // kPaletteNames. The images get no place here.
    for (std::size_t k = 0; k < Image1.size(); ++k) {
        add(Image1[k]).visible = false;
        Image1[k].accessibleName = Image1[k].toolTip = kPaletteNames[k];
    }
    add(at(Frame2, 0, 0, 675, 1155)).visible = false;
    // The cell number below the buttons needs a line of text.
    const char* captions[] = {"Disk", "füllen", "redraw"};
    // Tops run 75, 345, 615, so the last button ends at 870 and the label below it starts at 885.
    // The captions array has three entries, and Command2 must not be longer.
    for (std::size_t k = 0; k < Command2.size(); ++k) {
        add(at(Command2[k], 30, 75 + static_cast<int>(k) * 270, 615, 255), &Frame2).caption = captions[k];
        Command2[k].font = regular();
    }
    add(at(Label1[0], 30, 885, 615, 225), &Frame2);
    add(at(Label1[1], 0, 0, 555, 255)).visible = false;
}

// Builds the pages as frames over one another, then sets the fonts in a last pass. The option
// groups keep pointers to this window's own buttons, so those buttons must stay at their addresses
// as long as the groups are used.
MenuWindow::MenuWindow() : Form("Form2") {
    caption = "Talvenmoor - Menü";
    place = {0, 0, 4530, 4770};
    toolWindow = false;

    // Page buttons: index → (column, row) in two rows of three.
    const struct { int column, row; const char* caption; } pages[] = {
        {1, 1, "Einstellung"}, {1, 0, "Spielspeicher"}, {0, 0, "Levelwahl"},
        {0, 1, "Spielregeln"}, {2, 0, "Info"},           {2, 1, "ENDE"}};
    // k is the page number used by Command6, while the table decides where the button stands.
    // Button 2 is column 0, row 0 and lands at 60, 120; button 5 is column 2, row 1 and lands at
    // 2970, 600.
    for (std::size_t k = 0; k < Command6.size(); ++k) {
        add(at(Command6[k], 60 + pages[k].column * 1455, 120 + pages[k].row * 480, 1395, 435)).caption =
            pages[k].caption;
    }
    // The pages share one place, so visibility alone decides which is seen, and page 2 is shown
    // first. Frame 1 is skipped because it is no page: it is added further down as a child of
    // frame 2.
    for (std::size_t k = 0; k < Frame1.size(); ++k) {
        if (k == 1) continue;
        add(at(Frame1[k], 60, 1140, 4395, 3555)).visible = k == 2;
    }

    // Level page.
    Frame* levels = &Frame1[2];
    add(at(Picture1, 180, 300, 1875, 1875), levels).bordered = true;
    Picture1.windowBackground = true;
    Picture1.setAutoRedraw(false);
    Picture1.accessibleName = "Levelvorschau";
    // The link goes both ways: the group lists its options and each option points to the group.
    // Both are in place before the first option is selected below.
    bankGroup = {&Option1[0], &Option1[1]};
    add(at(Option1[0], 2220, 300, 2055, 255), levels).caption = "Klassische Level";
    add(at(Option1[1], 2220, 600, 2055, 255), levels).caption = "Eigene Level";
    for (auto& option : Option1) option.group = &bankGroup;
    Option1[0].setValue(true);
    const char* rows[] = {" Level", " Zeit", " Platten", " Schutz"};
    Label* values[] = {&Label3, &Label7, &Label8, &Label2};
    // The captions use Label1 from index 2 on, because 0 and 1 are the headings of the settings
    // page. The order of values must match rows: row 1, " Zeit", has its top at 1320 and shows
    // Label7.
    for (int row = 0; row < 4; ++row) {
        const int top = 1020 + row * 300;
        add(at(Label1[static_cast<std::size_t>(row) + 2], 2220, top, 915, 255), levels).caption = rows[row];
        add(at(*values[row], 3180, top, 1095, 255), levels);
    }
    Label3.caption = " 00";
    Label8.caption = " 0";
    add(at(Label4, 180, 2220, 4035, 255), levels).bordered = true;
    Label4.windowBackground = true;
    add(at(HScroll1, 180, 2580, 4035, 255), levels);
    // The range is set before the value, so the starting level 1 already lies inside 1 to 50. The
    // editor menu's level bar has the same range.
    HScroll1.min = 1;
    HScroll1.max = 50;
    HScroll1.largeChange = 10;
    HScroll1.setValue(1);
    HScroll1.accessibleName = "Level";
    add(at(Command1[0], 180, 2940, 1935, 435), levels).caption = "Talvenmoor spielen";
    add(at(Command1[1], 2280, 2940, 1935, 435), levels).caption = "Level bearbeiten";
    Command1[1].enabled = false;
    for (auto& button : Command1) button.windowBackground = true;

    // Saved-games panel, laid over the right half of the level page.
    Frame* saved = &Frame1[1];
    // As a child of the level page it disappears with that page, and its own controls are placed
    // relative to this frame. While shown it covers the bank options, the level's values and
    // "Level bearbeiten".
    add(at(Frame1[1], 2220, 120, 2055, 3315), levels).visible = false;
    // Four slots to a row: k = 5 gives column 1, row 1, so the button stands at 570, 615 and reads
    // "6". Slots start disabled.
    for (std::size_t k = 0; k < Command2.size(); ++k) {
        const int column = static_cast<int>(k % 4);
        const int row = static_cast<int>(k / 4);
        add(at(Command2[k], 105 + column * 465, 240 + row * 375, 375, 315), saved).caption =
            std::to_string(k + 1);
        Command2[k].enabled = false;
    }
    add(at(File1, 120, 1020, 1815, 1695), saved);
    File1.accessibleName = "Video";
    // The leading blank belongs to the caption. This label also carries state: the fuzz target for
    // continued videos compares it with " weiter", blank included, before it presses play.
    add(at(Label9, 120, 2820, 915, 315), saved).caption = " Video";
    Label9.bordered = true;
    add(at(Command4, 1080, 2790, 855, 375), saved).caption = "löschen";

    // Settings page.
    Frame* settings = &Frame1[0];
    add(at(Label1[0], 180, 240, 1935, 255), settings).caption = " Grafikgröße:";
    sizeGroup = {&Option2[0], &Option2[1], &Option2[2]};
    // The page lists the sizes from small to large, but the option numbers run the other way: 2 is
    // small and 0 is large. Code that reads Option2 must go by the number, not by the position.
    const struct { std::size_t option; int top; int sample; const char* caption; } sizes[] = {
        {2, 600, kSmallBase, "klein"}, {1, 1080, kMediumBase, "mittel"}, {0, 1740, kLargeBase, "groß"}};
    for (const auto& size : sizes) {
        add(at(Option2[size.option], 180, size.top, 1035, 255), settings).caption = size.caption;
        Option2[size.option].group = &sizeGroup;
        Image& sample = sizeSample[size.option];
        // The three sets hold the same sprites in the same order, so base + 3 is one sprite in
        // three sizes and the samples can be compared directly.
        add(at(sample, 1320, size.top, 0, 0), settings).setPicture(storeSprite(size.sample + 3));
        sample.accessibleName = std::string("Beispiel ") + size.caption;
    }
    add(at(Label1[1], 2340, 240, 1935, 255), settings).caption = " Einstellungen:";
    add(at(Check2, 2340, 600, 1935, 255), settings).caption = "Sound";
    add(at(Check1, 2340, 960, 1935, 255), settings).caption = "Auto-Redraw";
    add(at(Check3, 2340, 1320, 1935, 255), settings).caption = "Videorecorder";
    Check1.setValue(1);
    Check2.setValue(1);
    Check3.setValue(1);

    // Rules page.
    add(at(Label5, 120, 180, 4155, 2895), &Frame1[3]);
    add(at(Command5, 3240, 3120, 1035, 375), &Frame1[3]).caption = "weiter";

    // The menu's font is bold, and its labels and buttons take it; only the
    // page buttons of the pages not shown, the comment and the rules text
    // are regular.
    for (Control* control : controls()) {
        if (auto* label = dynamic_cast<Label*>(control)) label->font = bold();
        if (auto* button = dynamic_cast<CommandButton*>(control)) button->font = bold();
    }
    // Bold marks the page being shown, so index 2 here has to agree with the frame made visible
    // above.
    for (std::size_t k = 0; k < Command6.size(); ++k) Command6[k].font = k == 2 ? bold() : regular();
    Label4.font = regular();
    Label5.font = regular();
}

// Adds the controls and gives them captions and ranges, mostly without places; layOut supplies
// those at the end. Command1[3] is neither added here nor placed there.
EditorMenuWindow::EditorMenuWindow() : Form("Form3") {
    caption = "Editormenü";
    visible = false;
    const char* headings[] = {"Zeiteinheit für wachsender Käse", "Anzahl der tragbaren Bodenplatten",
                              "Level-Nummer", "Bemerkung"};
    // These two arrays pair each heading with its bar and its value: row 0 is VScroll2 with
    // Label3, row 2 is HScroll1 with Label1. layOut repeats the same order, and if the two lists
    // differed, a value would stand beside the wrong bar.
    ScrollBar* bars[] = {&VScroll2, &vscroll1, &HScroll1};
    Label* readouts[] = {&Label3, &Label2, &Label1};
    for (std::size_t row = 0; row < 3; ++row) {
        add(Label5[row]).caption = headings[row];
        add(*bars[row]).accessibleName = headings[row];
        add(*readouts[row]);
    }
    VScroll2.max = 255;
    vscroll1.max = 255;
    VScroll2.largeChange = vscroll1.largeChange = HScroll1.largeChange = 10;
    HScroll1.min = 1;
    HScroll1.max = 50;
    HScroll1.setValue(1);
    Label3.caption = Label2.caption = " 0";
    Label1.caption = " 00";
    // The one control placed here rather than in layOut. It lies exactly where Label4 goes in the
    // wide shape, so showing it there would make the two overlap.
    add(at(Check1, 2100, 1920, 2415, 255)).caption = "  Schreibschutz gegen erneutes Bearbeiten";
    Check1.visible = false;
    add(Picture1).bordered = true;
    Picture1.accessibleName = "Levelvorschau";
    add(Label5[3]).caption = headings[3];
    add(Text1).accessibleName = headings[3];
    Text1.maxLength = 43;  // the comment's length in the data file
    add(Label4).caption = "     ^- P:     <- C:";
    Label4.bordered = Label4.centred = true;
    const struct { std::size_t index; const char* caption; } buttons[] = {
        {0, "laden"}, {1, "speichern"}, {2, "löschen"}, {4, "schließen"}, {5, "Menü"}};
    for (const auto& button : buttons) add(Command1[button.index]).caption = button.caption;
    add(Command2).caption = "Testen";
    add(Command3).caption = "Lösung zeigen";
    Command3.enabled = false;
    add(Label6);
    add(Label7);
    Timer1.interval = 150;
    for (std::size_t k = 0; k < Image1.size(); ++k) {
        add(Image1[k]).setPicture(miniSprite(static_cast<int>(k)));
        Image1[k].visible = false;
    }
    // Comes last and gives the controls added above their first places.
    layOut(Shape::Wide);
}

// Can be called again at any time to change the shape: it moves controls and resizes the window
// but leaves captions, values and visibility alone. Both shapes place the same set of controls, so
// nothing keeps a place from the other shape. The window's left and top are not touched, so it
// stays where it is. A control added to one branch needs a place in the other too.
void EditorMenuWindow::layOut(Shape shape) {
    shape_ = shape;
    // Each field: its heading, below it the scroll bar and right of that
    // the value.
    const auto fieldRows = [this](int left, int top, int width, int barLeft, int barWidth) {
        ScrollBar* bars[] = {&VScroll2, &vscroll1, &HScroll1};
        Label* readouts[] = {&Label3, &Label2, &Label1};
        // Rows are 600 twips apart. In the wide shape the headings stand at 120, 720 and 1320, the
        // bars 270 lower, and the values start at 2100 + 1695 + 45 = 3840.
        for (std::size_t row = 0; row < 3; ++row) {
            const int rowTop = top + static_cast<int>(row) * 600;
            at(Label5[row], left, rowTop, width, 255);
            at(*bars[row], barLeft, rowTop + 270, barWidth, 255);
            at(*readouts[row], barLeft + barWidth + 45, rowTop + 270, 675, 255);
        }
    };
    const std::size_t buttons[] = {0, 1, 2, 4, 5};
    at(Picture1, 60, 60, 1875, 1875);
    if (shape == Shape::Wide) {
        // The fields beside the map, the buttons in a row below it, and
        // below them the two lines about the stored level.
        place.width = 4635;
        place.height = 4680;
        fieldRows(1995, 120, 2610, 2100, 1695);
        at(Label4, 2100, 1920, 2415, 255);
        at(Label5[3], 60, 2040, 1000, 255);
        at(Text1, 60, 2310, 4455, 285);
        // Steps of 900 with a width of 855 leave gaps of 45; the fifth button ends at 4515, level
        // with the right edge of the comment box.
        for (std::size_t k = 0; k < 5; ++k) at(Command1[buttons[k]], 60 + static_cast<int>(k) * 900, 2760, 855, 375);
        at(Command2, 60, 3180, 1755, 375);
        at(Command3, 1860, 3180, 1755, 375);
        at(Label6, 60, 3660, 4455, 255);
        at(Label7, 60, 3930, 4455, 255);
        return;
    }
    // The buttons in a column beside the map, the fields below it.
    place.width = 3300;
    place.height = 6630;
    // Five buttons of 375 without gaps run from 60 to 1935, exactly the height of the map beside
    // them.
    for (std::size_t k = 0; k < 5; ++k) at(Command1[buttons[k]], 1995, 60 + static_cast<int>(k) * 375, 1185, 375);
    fieldRows(60, 2040, 3120, 60, 2295);
    at(Label4, 60, 3900, 3120, 255);
    at(Label5[3], 60, 4230, 1000, 255);
    at(Text1, 60, 4500, 3120, 285);
    at(Command2, 60, 4890, 1530, 375);
    at(Command3, 1650, 4890, 1530, 375);
    at(Label6, 60, 5340, 3120, 255);
    // The warning about targets needs two lines here.
    at(Label7, 60, 5610, 3120, 510);
}

// Builds the info window: the picture on the left, the title box on the right and a sentence with
// the play count below.
InfoWindow::InfoWindow() : Form("Form4") {
    caption = "Talvenmoor - Info";
    place = {0, 0, 4575, 2010};
    add(at(Picture1, 60, 60, kInfoPictureTwips, kInfoPictureTwips)).picture = infoPicture();
    Picture1.accessibleName = "Ka und eine Kiste";
    // An empty bordered box that serves as the background: the title, the version and Label3 are
    // placed inside its bounds and added after it.
    add(at(Label1[0], 2040, 60, 2475, 1155)).caption = " ";
    Label1[0].bordered = true;
    add(at(Label2, 2400, 120, 1635, 375)).caption = " Talvenmoor";
    Label2.font = {true, 13.5, false};
    add(at(Label4[0], 4080, 360, 420, 180)).caption = "  V 1.2";
    Label4[0].font = {false, 6, true};
    add(at(Label3, 2100, 540, 2355, 615)).centred = true;
    // Read by position, not by index: 0, then 2, 3 and 1 make one sentence, "Sie spielten
    // Talvenmoor bisher … mal." Label5[3] is left without a caption here because it is the gap for
    // the number.
    add(at(Label5[0], 2040, 1380, 1875, 255)).caption = " Sie spielten Talvenmoor";
    add(at(Label5[2], 2040, 1680, 585, 255)).caption = " bisher";
    add(at(Label5[3], 2655, 1680, 720, 255)).windowBackground = true;
    add(at(Label5[1], 3405, 1680, 480, 255)).caption = " mal.";
    for (auto& label : Label5) label.bordered = true;
    add(at(Command1, 3960, 1380, 555, 555)).caption = "OK";
    Command1.font = regular();
    // OK cannot be pressed until other code enables it.
    Command1.enabled = false;
}

// The image index is the store number, the same number that a set's base plus a level code gives
// elsewhere.
SpriteStoreWindow::SpriteStoreWindow() : Form("Form5") {
    caption = "Graphix";
    for (std::size_t k = 0; k < Image1.size(); ++k) {
        add(Image1[k]).setPicture(storeSprite(static_cast<int>(k)));
    }
}

SaveDialogWindow::SaveDialogWindow() : Form("Form7") {
    caption = "speichern";
    // A little wider than the classic layout: its German headings need the room.
    place = {0, 0, 3465, 2205};
    // The heading takes the whole width; everything below stands in one
    // centred column of the classic widths.
    constexpr int column = 210;
    add(at(Label2[0], 60, 60, 3300, 255)).caption = "Speicherplätze  (anklicken zum Speichern)";
    // Slot k starts at 210 + k × 375, so slot 1 stands at 585, with 60 twips between neighbours.
    // The captions count from 1 while the indices count from 0.
    for (std::size_t k = 0; k < Command1.size(); ++k) {
        add(at(Command1[k], column + static_cast<int>(k) * 375, 330, 315, 255)).caption = std::to_string(k + 1);
        Command1[k].font = regular();
    }
    add(at(Label2[1], column, 660, 2955, 255)).caption = "Spielstandbeschreibung eingeben";
    add(at(Text1, column, 930, 2955, 285)).accessibleName = "Spielstandbeschreibung eingeben";
    add(at(Command2, column, 1290, 2955, 435)).caption = "Menü";
    Command2.font = bold();
    // The name box ends at 1065 and its label starts at 1095, so the arrow in the label's caption
    // points back at the box.
    add(at(Text2, column, 1830, 855, 285)).accessibleName = "Videoname";
    add(at(Label1, column + 885, 1830, 1200, 285)).caption = " <- Videoname";
    Label1.bordered = true;
    add(at(Check1, column + 1680, 2190, 1275, 255)).caption = "Video offen";
    // Starts ticked, so a video is left open for continuing unless the player clears the box.
    Check1.setValue(1);
}

}  // namespace talvenmoor
