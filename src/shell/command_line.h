// The game's command line. The game starts only without arguments; --help
// and --version answer and end, and anything else gets the help text and
// the usage status.
#pragma once

#include <string>
#include <vector>

#include "app/program_info.h"

namespace talvenmoor {

struct CommandLineAnswer {
    bool startGame = false;
    int status = 0;
    std::string output;  // for standard output
    std::string errors;  // for standard error
};

// The answer to the arguments that follow the program's name.
CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments);

}  // namespace talvenmoor
