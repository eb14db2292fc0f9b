// The board window as the editor's drawing surface: the palette, painting
// and clearing cells with the mouse, and the buttons of Frame2.
#pragma once

namespace talvenmoor {

class App;
struct MouseEvent;

// A palette click: the picked code goes into Label1(1) and Picture2.
void pickSprite(App& app, int index);
// A press or a move over the board: finds the cell under the mouse, then
// the left button alone paints the picked code and the right alone clears.
// A press begins a stroke; a move with no button held ends it.
void boardMouseDown(App& app, const MouseEvent& event);
void boardMouseMove(App& app, const MouseEvent& event);
// "Disk", "Fill", "redraw".
void frameButtonClick(App& app, int index);

}  // namespace talvenmoor
