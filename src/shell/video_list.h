// The menu's video list on the saved-games page: a selected video shows its
// data and map, and "löschen" deletes it.
#pragma once

namespace talvenmoor {

class App;

// Shows the video selected in the list: steps, tiles, the time an open video
// was left at, and its map; sets the play button and the video marker so
// that the play button continues an open video and leaves a plain one to the
// double click. A file that is no sound video shows a marker and no map.
void videoListClick(App& app);
// Deletes the selected video after a question, reads the list again and
// shows the level selected on the level page.
void deleteVideoClick(App& app);

}  // namespace talvenmoor
