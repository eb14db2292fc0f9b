// talvenmoor-tool answers --help and --version, and a command line it does
// not understand gets the help text on standard error and status 2.
#include <gtest/gtest.h>

#include "app/program_info.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

// Runs the tool as a user would and checks status, standard output and standard error separately.
// A request for help or the version succeeds on standard output, while a wrong command line leaves
// that empty and uses standard error.
TEST(ToolHelp, HelpListsEveryCommandOnStandardOutput) {
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.errors, "");
    // Searching backwards from position 0 can match only at the very start, so nothing may precede
    // the usage line.
    EXPECT_EQ(run.output.rfind("Aufruf: talvenmoor-tool BEFEHL ARGUMENTE\n", 0), 0u) << run.output;
    for (const char* command : {"pack", "unpack", "sounds", "replay"}) {
        EXPECT_NE(run.output.find(std::string("  talvenmoor-tool ") + command + " "), std::string::npos) << command;
    }
}

TEST(ToolHelp, Version) {
    const ToolRun run = runTool({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, std::string("talvenmoor-tool ") + kVersion + "\n");
}

TEST(ToolHelp, AWrongCommandLineGetsTheHelpAndStatus2) {
    const std::string help = runTool({"--help"}).output;
    // The cases are no arguments, an unknown command, `--help` with something after it, and `pack`
    // with one argument too few.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{}, {"zaubern"}, {"--help", "pack"}, {"pack", "only-one"}}) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, kUsageStatus) << run.errors;
        EXPECT_EQ(run.output, "");
        // The help is searched for, not compared, so other text may stand around it.
        EXPECT_NE(run.errors.find(help), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace talvenmoor::testing
