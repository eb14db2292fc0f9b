// The solve command: reads the start of a level, runs the solver and
// prints the keys of a solution. Exit status 0 with a solution, 1 when none
// was found, 2 when the level cannot be read or has not exactly one Ka.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <limits>

#include "commands.h"
#include "options.h"
#include "rules/play_codes.h"
#include "rules/rules.h"
#include "solver/solver.h"
#include "storage/level_start.h"

namespace talvenmoor::tool {

namespace {

// Turns the command line into a solver::Request, runs the solver and prints its verdict.
// settingsOf handles what needs no file, so a wrong option is reported before the level is read.
// solve then reads the level, counts its Ka and builds the start position from cells and tiles.
// These checks come before the first output, so a refused level leaves standard output empty; a
// cheese line, when due, is printed before the search begins.
constexpr int kNotSolved = 1;
constexpr int kUnreadable = 2;
constexpr long long kDefaultSeconds = 60;
constexpr long long kMostCheeseEvery = 255;

// level stays empty without --level, so readLevelStart can tell "not given" from level 1.
struct Settings {
    solver::Request request;
    std::optional<int> level;
};

std::variant<Settings, std::string> settingsOf(const Options& options) {
    Settings settings;
    // Reads one option into its variable, cast to that variable's type. On a problem the variable
    // is left alone and the text is returned.
    const auto number = [&](std::string_view name, long long low, long long high, long long fallback, auto& into) {
        const auto value = options.number(name, low, high, fallback);
        if (const auto* message = std::get_if<std::string>(&value)) return std::optional<std::string>(*message);
        into = static_cast<std::remove_reference_t<decltype(into)>>(std::get<long long>(value));
        return std::optional<std::string>();
    };
    int level = 0;
    double seconds = 0;
    std::uint64_t states = 0;
    int cheeseEvery = 0;
    // The braces run the four calls from left to right before the loop starts, and the first
    // problem in this order is the one reported. A 0 means "not given" for the level, the states
    // and the cheese, since the smallest value accepted for them is 1.
    for (auto problem : {number("level", 1, std::numeric_limits<int>::max(), 0, level),
                         number("max-seconds", 1, 1'000'000, kDefaultSeconds, seconds),
                         number("max-states", 1, std::numeric_limits<std::uint32_t>::max() - 1, 0, states),
                         number("cheese-every", 1, kMostCheeseEvery, 0, cheeseEvery)}) {
        if (problem) return *problem;
    }
    if (level > 0) settings.level = level;
    settings.request.maxSeconds = seconds;
    settings.request.maxStates = states;
    settings.request.cheeseEvery = cheeseEvery;
    const auto optimal = options.named.find("optimal");
    if (optimal != options.named.end()) {
        if (optimal->second == "moves") {
            settings.request.aim = solver::Aim::FewestMoves;
        } else if (optimal->second == "pushes") {
            settings.request.aim = solver::Aim::FewestPushes;
        } else {
            return "--optimal takes 'moves' or 'pushes', not '" + optimal->second + "'";
        }
    }
    return settings;
}

std::string secondsText(double seconds) {
    char text[32];
    // Always two decimals: 1.5 becomes "1.50".
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

}  // namespace

int solve(const Arguments& arguments) {
    const auto split = splitOptions(arguments, {"level", "max-seconds", "max-states", "optimal", "cheese-every"}, 1);
    if (const auto* message = std::get_if<std::string>(&split)) return usageError(*message);
    const Options& options = std::get<Options>(split);
    auto parsed = settingsOf(options);
    if (const auto* message = std::get_if<std::string>(&parsed)) return usageError(*message);
    Settings& settings = std::get<Settings>(parsed);

    const auto start = readLevelStart(options.plain[0], settings.level);
    if (const auto* problem = std::get_if<Problem>(&start)) {
        // Called for its message only; its status 1 would mean here that no solution was found.
        failed(*problem);
        return kUnreadable;
    }
    const LevelStart& level = std::get<LevelStart>(start);
    if (const int ka = kaCount(level.cells); ka != 1) {
        failed(Problem{"the board holds " + std::to_string(ka) + " Ka; the solver needs exactly one", options.plain[0]});
        return kUnreadable;
    }
    // A reference into the request, so the assignment below sets the start that the solver gets.
    rules::Position& position = settings.request.start;
    position = rules::levelStartPosition(level.cells, level.tiles);

    const bool cheese = std::ranges::find(position.PlayGrid, play_code::kCheese) != position.PlayGrid.end();
    // A spread that was asked for is announced even on a board without cheese; the hint about the
    // option needs cheese on the board.
    if (settings.request.cheeseEvery > 0) {
        std::cout << "cheese: spreads every " << settings.request.cheeseEvery << " moves\n";
    } else if (cheese) {
        std::cout << "cheese: does not spread (--cheese-every K lets it spread every K moves)\n";
    }
    const solver::Result result = solver::solve(settings.request);
    const std::string budget = "states: " + std::to_string(result.states) + " seconds: " + secondsText(result.seconds);
    // Only Solved goes on past the switch. The two other verdicts share a status, so the last line
    // has to tell a search cut short from a level without a solution.
    switch (result.verdict) {
        case solver::Verdict::Solved: break;
        case solver::Verdict::OutOfBudget: std::cout << budget << "\nno solution found\n"; return kNotSolved;
        case solver::Verdict::Unsolvable: std::cout << budget << "\nunsolvable\n"; return kNotSolved;
    }
    std::string keys;
    // One letter a key, in playing order: three moves to the right print as "moves: 3" and
    // "solution: RRR".
    for (Direction key : result.keys) keys += solver::keyLetter(key);
    std::cout << "moves: " << result.moves << " pushes: " << result.pushes << ' ' << budget << "\nsolution: " << keys
              << '\n';
    return 0;
}

}  // namespace talvenmoor::tool
