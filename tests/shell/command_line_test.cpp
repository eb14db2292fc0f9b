// The game's command line: only no arguments at all start the game.
#include <gtest/gtest.h>

#include "shell/command_line.h"

namespace talvenmoor {
namespace {

TEST(CommandLine, StartsOnlyWithoutArguments) {
    const CommandLineAnswer start = answerCommandLine({});
    // Joining both texts lets one comparison prove that neither stream gets a word when the game
    // is to start.
    EXPECT_TRUE(start.startGame);
    EXPECT_EQ(start.output + start.errors, "");
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    const CommandLineAnswer help = answerCommandLine({"--help"});
    EXPECT_FALSE(help.startGame);
    EXPECT_EQ(help.status, 0);
    // A search by rfind that begins at 0 can match only at index 0, so this asks whether the help
    // starts with the usage line.
    EXPECT_EQ(help.output.rfind("Aufruf: talvenmoor\n", 0), 0u) << help.output;
    EXPECT_NE(help.output.find("--version  zeigt die Version"), std::string::npos);
    EXPECT_EQ(help.errors, "");

    const CommandLineAnswer version = answerCommandLine({"--version"});
    EXPECT_FALSE(version.startGame);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("Talvenmoor ") + kVersion + "\n");
}

TEST(CommandLine, AnythingElseGetsTheHelpAndTheUsageStatus) {
    const std::string help = answerCommandLine({"--help"}).output;
    // Each row needs at least one argument, since the checks read arguments[0]. Two valid options
    // together are refused as well, and a single empty argument still counts as one.
    const std::vector<std::vector<std::string>> wrong = {
        {"--hilfe"}, {"-h"}, {"level1.KAV"}, {"--help", "--version"}, {"-platform", "xcb"}, {""}};
    for (const auto& arguments : wrong) {
        const CommandLineAnswer answer = answerCommandLine(arguments);
        EXPECT_FALSE(answer.startGame) << arguments[0];
        EXPECT_EQ(answer.status, kUsageStatus) << arguments[0];
        EXPECT_EQ(answer.output, "") << arguments[0];
        // The message quotes just the first argument: for -platform xcb it names -platform.
        EXPECT_EQ(answer.errors, "talvenmoor: unbekanntes Argument „" + arguments[0] + "“\n\n" + help);
    }
}

}  // namespace
}  // namespace talvenmoor
