// The game's windows as models: every control with the name the game's
// rules use for it. The layouts are set up in forms.cpp; the event handlers
// are attached by the shell.
#pragma once

#include <vector>

#include "app/control_array.h"
#include "platform/form.h"

namespace talvenmoor {

// The board window: play, playback and the editor's drawing surface.
struct BoardWindow : Form {
    BoardWindow();
    Timer Timer1;
    PictureBox Picture1{"Picture1"};  // the board
    PictureBox Picture2{"Picture2"};  // the sprite picked in the editor
    ControlArray<Image, 20> Image1{"Image1"};  // current sprite set and palette
    Frame Frame2{"Frame2"};
    ControlArray<CommandButton, 3> Command2{"Command2"};  // "Disk", "füllen", "redraw"
    ControlArray<Label, 2> Label1{"Label1"};  // (0) in Frame2, (1) the picked code
};

// The main menu with its four pages.
struct MenuWindow : Form {
    MenuWindow();
    ControlArray<CommandButton, 6> Command6{"Command6"};  // page buttons
    ControlArray<Frame, 4> Frame1{"Frame1"};  // settings, saved games, levels, rules

    // Level page, Frame1(2).
    PictureBox Picture1{"Picture1"};
    ControlArray<OptionButton, 2> Option1{"Option1"};
    std::vector<OptionButton*> bankGroup;
    ControlArray<Label, 6> Label1{"Label1"};  // (0),(1) settings headings; (2)..(5) level rows
    Label Label2{"Label2"};  // protection mark
    Label Label3{"Label3"};  // level number
    Label Label4{"Label4"};  // comment
    Label Label7{"Label7"};  // best time
    Label Label8{"Label8"};  // tiles
    ScrollBar HScroll1{"HScroll1"};
    ControlArray<CommandButton, 2> Command1{"Command1"};  // play, edit

    // Saved-games panel, Frame1(1).
    ControlArray<CommandButton, 8> Command2{"Command2"};
    FileListBox File1{"File1"};
    Label Label9{"Label9"};  // video marker
    CommandButton Command4{"Command4"};

    // Settings page, Frame1(0).
    ControlArray<OptionButton, 3> Option2{"Option2"};  // groß, mittel, klein
    std::vector<OptionButton*> sizeGroup;
    ControlArray<Image, 3> sizeSample{"sizeSample"};  // the box beside each size option
    CheckBox Check1{"Check1"};  // Auto-Redraw
    CheckBox Check2{"Check2"};  // Sound
    CheckBox Check3{"Check3"};  // Videorecorder

    // Rules page, Frame1(3).
    Label Label5{"Label5"};
    CommandButton Command5{"Command5"};
};

// The editor menu; it also holds the mini sprites of every level map.
struct EditorMenuWindow : Form {
    EditorMenuWindow();
    // Wide beside a board with room to its side; narrow and tall where
    // only a strip beside the board is left.
    enum class Shape { Wide, Narrow };
    void layOut(Shape shape);
    Shape shape() const { return shape_; }

    ScrollBar VScroll2{"VScroll2"};  // cheese time unit
    Label Label3{"Label3"};
    ScrollBar vscroll1{"vscroll1"};  // tiles
    Label Label2{"Label2"};
    ScrollBar HScroll1{"HScroll1"};  // level number
    Label Label1{"Label1"};
    ControlArray<Label, 4> Label5{"Label5"};
    CheckBox Check1{"Check1"};  // the loaded write protection, never shown
    ControlArray<CommandButton, 6> Command1{"Command1"};  // 0 laden, 1 speichern, 2 löschen, 4 schließen, 5 Menü
    PictureBox Picture1{"Picture1"};
    TextBox Text1{"Text1"};
    Label Label4{"Label4"};
    ControlArray<Image, 12> Image1{"Image1"};  // the mini sprites
    Label Label6{"Label6"};  // whether the stored level can be solved
    Label Label7{"Label7"};  // a warning about the stored level
    Timer Timer1;            // collects the solver's verdict
    CommandButton Command2{"Command2"};  // "Testen"
    CommandButton Command3{"Command3"};  // "Lösung zeigen"

private:
    Shape shape_ = Shape::Wide;
};

// The info window shown at start-up and by "Info".
struct InfoWindow : Form {
    InfoWindow();
    PictureBox Picture1{"Picture1"};
    ControlArray<Label, 1> Label1{"Label1"};
    Label Label2{"Label2"};
    ControlArray<Label, 1> Label4{"Label4"};
    Label Label3{"Label3"};
    ControlArray<Label, 4> Label5{"Label5"};
    CommandButton Command1{"Command1"};
};

// The sprite store, never shown: the 60 board sprites in three sizes.
struct SpriteStoreWindow : Form {
    SpriteStoreWindow();
    ControlArray<Image, 60> Image1{"Image1"};
};

// The save dialog through which every game is left.
struct SaveDialogWindow : Form {
    SaveDialogWindow();
    ControlArray<Label, 2> Label2{"Label2"};
    ControlArray<CommandButton, 8> Command1{"Command1"};
    TextBox Text1{"Text1"};
    CommandButton Command2{"Command2"};
    TextBox Text2{"Text2"};
    Label Label1{"Label1"};
    CheckBox Check1{"Check1"};
};

}  // namespace talvenmoor
