// The solver on collections of standard box-pushing levels: one benchmark
// per level and aim, with the moves, pushes and states of its solution and
// the states it searches a second, 10 seconds a level at most. Every level
// is solved fast; those of at most six boxes also with the fewest moves and
// the fewest pushes (with more, a proof of the fewest takes far longer than
// a benchmark may). The collections (*.xsb) are read at run time from the
// folder in TALVENMOOR_LEVELS, or from the shared folder beside the
// repository; without any nothing is run. The game's own levels, with
// their cells of ours, are solved fast too, the cheese standing still.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "solver/solver.h"
#include "storage/level_sources.h"
#include "storage/level_start.h"
#include "storage/standard_levels.h"

namespace {

using namespace talvenmoor;

std::filesystem::path levelFolder() {
    if (const char* folder = std::getenv("TALVENMOOR_LEVELS")) return folder;
    return std::filesystem::path(SOURCE_DIR) / ".." / "shared" / "levels";
}

constexpr double kSecondsPerLevel = 10;
constexpr int kMostBoxesForTheFewest = 6;

void solveLevel(benchmark::State& state, const Grid& cells, int tiles, solver::Aim aim) {
    solver::Request request;
    request.start = rules::levelStartPosition(cells, tiles);
    request.aim = aim;
    request.maxSeconds = kSecondsPerLevel;
    solver::Result result;
    for (auto _ : state) result = solver::solve(request);
    if (result.verdict != solver::Verdict::Solved) state.SkipWithError("not solved");
    state.counters["moves"] = result.moves;
    state.counters["pushes"] = result.pushes;
    state.counters["states"] = static_cast<double>(result.states);
    state.counters["states/s"] = result.seconds > 0 ? static_cast<double>(result.states) / result.seconds : 0;
}

void registerLevels() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(levelFolder(), error)) {
        if (entry.path().extension() != ".xsb") continue;
        const auto bytes = readFileBytes(entry.path());
        if (!std::holds_alternative<Bytes>(bytes)) continue;
        const Bytes& text = std::get<Bytes>(bytes);
        const auto levels = parseStandardLevels(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        if (!std::holds_alternative<std::vector<StandardLevel>>(levels)) continue;
        for (const StandardLevel& level : std::get<std::vector<StandardLevel>>(levels)) {
            if (!level.fitsBoard() || level.players != 1) continue;
            for (const auto& [aim, name] : {std::pair{solver::Aim::Fast, "fast"}, {solver::Aim::FewestMoves, "moves"},
                                            {solver::Aim::FewestPushes, "pushes"}}) {
                if (aim != solver::Aim::Fast && level.boxes > kMostBoxesForTheFewest) continue;
                benchmark::RegisterBenchmark((level.title + "/" + name).c_str(), solveLevel, level.cells, 0, aim)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
}

void registerOwnLevels() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(SOURCE_DIR) / "data" / "levels", error)) {
        if (entry.path().extension() != ".txt") continue;
        const auto start = readLevelStart(entry.path(), std::nullopt);
        const LevelStart* level = std::get_if<LevelStart>(&start);
        if (level == nullptr || kaCount(level->cells) != 1) continue;  // the folder's header, say
        benchmark::RegisterBenchmark(("own levels/" + entry.path().stem().string() + "/fast").c_str(), solveLevel,
                                     level->cells, level->tiles, solver::Aim::Fast)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

const bool kRegistered = (registerLevels(), registerOwnLevels(), true);

}  // namespace
