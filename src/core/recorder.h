// Recording a game into the buffer "KAVIDEO~.TMP": the header at the start,
// one byte per key press that moved Ka and 99 per cheese spread, the open
// video's trailer, and naming the buffer as a video.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "storage/game_progress.h"

namespace talvenmoor {

class App;

// kRecording while "Videorecorder" is ticked, else kNoRecording.
std::int16_t recorderState(const App& app);
// Creates the buffer afresh with the header: the 400 cells of the LevelGrid
// and the carried tiles. The buffer stays open for the game's bytes.
void StartRecording(App& app);
// Creates the buffer afresh holding `start`, an empty file's worth of old
// bytes never left behind them. A buffer that cannot be made ends the
// recording with a message.
void startBuffer(App& app, const Bytes& start);
// Appends one byte to the open buffer. A byte that cannot be written, or a
// buffer changed behind the game's back, ends the recording with a message.
void recordByte(App& app, int byte);
// Cuts the recording back to its first `keep` bytes and writes `steps`
// after them, for a key taken back. A buffer that cannot be rewritten, or
// one changed behind the game's back, ends the recording with a message.
void cutRecording(App& app, std::int64_t keep, const Bytes& steps);
// The buffer's length while it holds exactly what was recorded.
std::optional<std::int64_t> recordedLength(const App& app);
// Appends the game's end state, clock and the marker 98 in one write: an
// open video. False when the recording ended instead.
bool appendOpenVideoTrailer(App& app);

// Hours, minutes and seconds to store for a game that is left: the clock
// the save dialog took over, plus the time carried from an earlier part.
struct ElapsedTime {
    int hours = 99;
    int minutes = 99;
    int seconds = 99;
};
ElapsedTime elapsedToStore(const App& app);
// The game as a saved game or an open video keeps it when it is left.
GameProgress progressToStore(const App& app);
// Takes over a stored game: its board, Ka's cell, tiles, cheese clock (as
// stored) and the carried time.
void takeOverProgress(App& app, const GameProgress& progress);
// The carried time of a continued game as the title line shows it.
std::string carriedTimeText(int hours, int minutes, int seconds);

// The file name a typed video name gives, or "" when the name could leave
// the working folder or is no plain file name.
std::string videoFileName(const std::string& typed);
enum class Naming {
    Named,
    BadName,      // a name that is no plain file name
    NotRenamed,   // the folder refused the rename: a folder of that name, no right to write
    NoRecording,  // the buffer holds no whole recording any more
};
// Closes the buffer and gives it the video's name in one step, replacing an
// earlier video of that name only when it succeeds. Only the whole
// recording, as long as the game made it, is named.
Naming nameRecording(App& app, const std::string& typed);

}  // namespace talvenmoor
