// The game's help text and the answers to its command line.
#include "shell/command_line.h"

namespace talvenmoor {

namespace {
const char* const kHelp =
    "Aufruf: talvenmoor\n"
    "        talvenmoor --help | --version\n"
    "\n"
    "Talvenmoor ist ein Denkspiel: Schieben Sie mit Ka, der gelben Kugel, alle\n"
    "Kisten auf die roten Kreuze. Ohne Argumente startet das Spiel. Es liest und\n"
    "schreibt alles im aktuellen Ordner: die Spieldatei TALVMOOR.DAT, die\n"
    "Spielstände, die Videos und die drei Klänge. Der installierte Befehl\n"
    "talvenmoor richtet dafür beim ersten Start den Ordner\n"
    "~/.local/share/talvenmoor ein.\n"
    "\n"
    "  --help     zeigt diese Hilfe\n"
    "  --version  zeigt die Version\n";
}  // namespace

CommandLineAnswer answerCommandLine(const std::vector<std::string>& arguments) {
    // An empty list is the only case that sets startGame. The braces fill startGame, status,
    // output and errors in that order.
    if (arguments.empty()) return {true, 0, "", ""};
    // An option counts only when it stands alone: "--help --version" has size 2, fails both tests
    // and ends at the last return.
    if (arguments.size() == 1 && arguments[0] == "--help") return {false, 0, kHelp, ""};
    if (arguments.size() == 1 && arguments[0] == "--version") {
        return {false, 0, std::string("Talvenmoor ") + kVersion + "\n", ""};
    }
    // The empty list has returned above, so arguments[0] exists. It is the one named, even if a
    // later argument is the unknown one.
    return {false, kUsageStatus, "", "talvenmoor: unbekanntes Argument „" + arguments[0] + "“\n\n" + kHelp};
}

}  // namespace talvenmoor
