// talvenmoor-tool, the command line companion of the game: finds the command
// named by the first argument and runs it.
#include <array>
#include <cstdint>
#include <iostream>
#include <string_view>

#include "commands.h"

namespace talvenmoor::tool {

namespace {

// A command that takes options counts its arguments itself.
constexpr std::size_t kWithOptions = SIZE_MAX;

struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t argumentCount = 0;
    int (*run)(const Arguments&) = nullptr;
    std::string_view purpose;
};

constexpr std::array kCommands = {
    Command{"pack", "DIR OUT.DAT", 2, pack, "build the game data file from the level sources in DIR"},
    Command{"unpack", "FILE.DAT DIR", 2, unpack, "write the level sources of a data file into a new folder DIR"},
    Command{"sounds", "DIR", 1, sounds, "write the sound effects ka-1.WAV, ka-2.WAV and ka-3.WAV into DIR"},
    Command{"replay", "FILE.KAV", 1, replay, "replay a video and print its final board, the tiles and whether it is solved"},
    Command{"import", "FILE.xsb [--level N] DATAFILE OWN", kWithOptions, importLevel,
            "put a standard box-pushing level into own level OWN (1 to 50) of a data file"},
};

}  // namespace

int usage() {
    std::cerr << "usage:\n";
    for (const Command& command : kCommands) {
        std::cerr << "  talvenmoor-tool " << command.name << ' ' << command.arguments << "\n      "
                  << command.purpose << '\n';
    }
    return kUsageStatus;
}

int usageError(const std::string& message) {
    std::cerr << "talvenmoor-tool: " << message << '\n';
    return usage();
}

int failed(const Problem& problem) {
    std::cerr << "talvenmoor-tool: " << problem.text() << '\n';
    return 1;
}

}  // namespace talvenmoor::tool

int main(int argc, char** argv) {
    using namespace talvenmoor::tool;
    if (argc < 2) return usage();
    const std::string_view name = argv[1];
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        const Arguments arguments(argv + 2, argv + argc);
        if (command.argumentCount != kWithOptions && arguments.size() != command.argumentCount) return usage();
        return command.run(arguments);
    }
    std::cerr << "talvenmoor-tool: unknown command '" << name << "'\n";
    return usage();
}
