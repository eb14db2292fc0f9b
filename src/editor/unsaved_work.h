// Work in the editor that the data file does not hold yet, and the question
// asked before an action would drop it.
#pragma once

namespace talvenmoor {

class App;

// What an action would replace.
enum class Dropped {
    Board,       // the LevelGrid ("laden", "Fill")
    MenuFields,  // the editor menu's comment, tiles and time unit (a new level number)
    Everything,  // both ("Menü", closing a window)
};

// The board differs from the stored level it was last loaded from or stored into.
bool boardUnsaved(const App& app);
// The editor menu's comment, tiles or time unit differ from the stored level it shows.
bool menuFieldsUnsaved(const App& app);

// The level "speichern" writes: the one the editor menu shows, once it has
// shown one in this session; before that the board's.
int storeTarget(const App& app);
// "speichern" would change the data file: the board, or the editor menu's
// comment, tiles or time unit, differ from what the level it writes holds.
bool storeWouldChange(const App& app);

// Whether the action may go on: nothing it would drop is unsaved, or the
// player answered "Ja" to "Änderungen verwerfen?".
bool mayDrop(App& app, Dropped dropped);

}  // namespace talvenmoor
