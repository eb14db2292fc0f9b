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

// Dispatch goes by a table: main looks up the first argument in kCommands, checks the number of
// the remaining ones and calls the entry's run, whose result becomes the exit status. printHelp
// lists the same table, so a new entry can be called and shows up in the help at once. Commands
// marked kWithOptions skip the count check and use splitOptions instead. They report back through
// usageError and failed, which write to standard error.
struct Command {
    std::string_view name;
    std::string_view arguments;
    std::size_t argumentCount = 0;
    int (*run)(const Arguments&) = nullptr;
    std::string_view purpose;
};

// The help text lists the commands in this order, each with its purpose.
constexpr std::array kCommands = {
    Command{"pack", "ORDNER NEU.DAT", 2, pack, "baut die Spieldatei aus den Level-Quellen in ORDNER"},
    Command{"unpack", "DATEI.DAT ORDNER", 2, unpack,
            "schreibt die Level-Quellen einer Spieldatei in einen neuen ORDNER"},
    Command{"sounds", "ORDNER", 1, sounds, "schreibt die Klänge ka-1.WAV, ka-2.WAV und ka-3.WAV in ORDNER"},
    Command{"replay", "VIDEO.KAV", 1, replay,
            "spielt ein Video ab und zeigt das Brett am Ende, die Platten und ob es gelöst ist"},
    Command{"render", "VIDEO.KAV AUSGABE.gif [--size large|medium|small] [--fps N]", kWithOptions, render,
            "zeichnet ein Video mit den Bildern des Spiels als animiertes GIF, ein Bild je Schritt\n"
            "      (--size: Größe der Bilder, sonst large; --fps: Bilder je Sekunde, 1 bis 50, sonst 8)"},
    Command{"solve",
            "DATEI [--level N] [--max-seconds S] [--max-states N] [--optimal moves|pushes]\n"
            "        [--cheese-every K]",
            kWithOptions, solve,
            "löst einen Level (Level-Quelle, Video oder Standardformat) und zeigt die Tasten der Lösung\n"
            "      (ohne --optimal schnell, nicht unbedingt die kürzeste Lösung)"},
    Command{"import", "DATEI.xsb [--level N] SPIELDATEI EIGENES", kWithOptions, importLevel,
            "setzt einen Level im Standardformat (.xsb) als eigenen Level EIGENES (1 bis 50)\n      in eine Spieldatei"},
};

// The stream is a parameter because help that was asked for goes to standard output, and help
// after a wrong call to standard error.
void printHelp(std::ostream& out) {
    out << "Aufruf: talvenmoor-tool BEFEHL ARGUMENTE\n"
           "        talvenmoor-tool --help | --version\n"
           "\n"
           "Das Werkzeug zu Talvenmoor für die Befehlszeile. Die Befehle:\n";
    for (const Command& command : kCommands) {
        out << "  talvenmoor-tool " << command.name << ' ' << command.arguments << "\n      " << command.purpose
            << '\n';
    }
}

}  // namespace

int usage() {
    printHelp(std::cerr);
    return kUsageStatus;
}

// Returns the status of usage, so a command can report and leave in one return statement.
int usageError(const std::string& message) {
    std::cerr << "talvenmoor-tool: " << message << '\n';
    return usage();
}

// The 1 is for a command that was called rightly but could not do its work. solve drops it and
// returns 2 for a level it cannot read.
int failed(const Problem& problem) {
    std::cerr << "talvenmoor-tool: " << problem.text() << '\n';
    return 1;
}

}  // namespace talvenmoor::tool

int main(int argc, char** argv) {
    using namespace talvenmoor::tool;
    if (argc < 2) return usage();
    const std::string_view name = argv[1];
    // Taken only as the sole argument: "--help pack" goes on to the table and is reported as an
    // unknown command.
    if (argc == 2 && name == "--help") {
        printHelp(std::cout);
        return 0;
    }
    if (argc == 2 && name == "--version") {
        std::cout << "talvenmoor-tool " << talvenmoor::kVersion << '\n';
        return 0;
    }
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        // With nothing after the command name, argv + 2 equals argv + argc and the list is empty.
        const Arguments arguments(argv + 2, argv + argc);
        // pack, unpack and replay index their arguments without a check of their own and rely on
        // this count.
        if (command.argumentCount != kWithOptions && arguments.size() != command.argumentCount) return usage();
        return command.run(arguments);
    }
    std::cerr << "talvenmoor-tool: unbekannter Befehl „" << name << "“\n";
    return usage();
}
