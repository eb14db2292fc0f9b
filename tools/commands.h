// The commands of talvenmoor-tool. Each takes the arguments that follow its
// name, tells the user on standard error what went wrong, and returns the
// exit status of the program.
#pragma once

#include <string>
#include <vector>

#include "app/program_info.h"
#include "storage/level_sources.h"

namespace talvenmoor::tool {

using Arguments = std::vector<std::string>;

// pack DIR OUT.DAT: the data file from a folder of level sources.
int pack(const Arguments& arguments);
// unpack FILE.DAT DIR: the level sources of a data file, into a new folder.
int unpack(const Arguments& arguments);
// sounds DIR: the three effects as WAV files.
int sounds(const Arguments& arguments);

// replay FILE.KAV: the final board of a video, replayed by the game's rules.
int replay(const Arguments& arguments);

// render FILE.KAV OUT.gif [--size large|medium|small] [--fps N]: the video
// as an animated GIF.
int render(const Arguments& arguments);

// solve FILE [options]: the keys of a solution, found by the solver.
int solve(const Arguments& arguments);
// import FILE.xsb [--level N] DATAFILE OWN: a standard level as an own level.
int importLevel(const Arguments& arguments);

// Prints the problem and returns the exit status of a failed command.
int failed(const Problem& problem);

// Prints the help text, with how the commands are called, on standard
// error; returns kUsageStatus.
int usage();
// Prints the message, then how the commands are called.
int usageError(const std::string& message);

}  // namespace talvenmoor::tool
