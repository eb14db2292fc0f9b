// Which cells can change, worked out once from the start position, and the
// packing of a position by that layout.
#include "solver/state_layout.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "rules/play_codes.h"

namespace talvenmoor::solver {

namespace {
using namespace level_code;

bool isCrumbling(int ground) { return ground >= kCrumbling1 && ground <= kCrumbling4; }

// What the cheese can grow onto, when it spreads.
bool cheeseMayTake(int ground) {
    return ground != kVoid && ground != kTarget && ground != kCheese && ground != kTileStack && ground != kBarrier;
}

// Every ground a cell can come to have, its first ground first.
std::vector<std::uint8_t> groundsOf(int ground, bool coverable, bool cheeseGrows) {
    // The starting ground keeps index 0, and add() skips duplicates, so each ground has exactly
    // one index. A first-stage crumbling cell gathers the most: four stages, void, planks, floor
    // and cheese make 8, all that ChangingGround::grounds has room for.
    std::vector<std::uint8_t> grounds = {static_cast<std::uint8_t>(ground)};
    const auto add = [&](int more) {
        if (std::find(grounds.begin(), grounds.end(), more) == grounds.end()) grounds.push_back(static_cast<std::uint8_t>(more));
    };
    if (isCrumbling(ground)) {
        // Older stages, then void, or planks when the last stage breaks under Ka.
        for (int stage = ground + 1; stage <= kCrumbling4; ++stage) add(stage);
        add(kVoid);
        add(kPlanks);
    }
    // This has to come before the cheese test below: a tile stack or barrier cannot be taken
    // itself, but the floor it leaves can.
    if (ground == kTileStack || ground == kBarrier) add(kFloor);
    if (coverable && (ground == kVoid || ground == kCheese || isCrumbling(ground))) add(kFloor);
    // Cheese takes any ground that has been or become takeable, and a tile covers it again.
    const bool takeable = std::any_of(grounds.begin(), grounds.end(), [](int g) { return cheeseMayTake(g); });
    if (cheeseGrows && takeable) {
        add(kCheese);
        if (coverable) add(kFloor);
    }
    return grounds;
}

// Steps through the void from ground Ka can stand on: a void cell further
// than the tiles there are can never be covered.
std::array<int, kCells> voidDistances(const Grid& grid) {
    std::array<int, kCells> distance;
    // kCells stands for "not reached"; no shortest path over the board is that long.
    distance.fill(kCells);
    std::vector<int> open;
    for (int cell = 0; cell < kCells; ++cell) {
        if (terrain(grid[static_cast<std::size_t>(cell)]) == kVoid) continue;
        distance[static_cast<std::size_t>(cell)] = 0;
        open.push_back(cell);
    }
    // Breadth-first, by index because open grows inside the loop. With floor only at one end,
    // three void cells in a row get 1, 2 and 3, so two tiles make just the first two coverable.
    for (std::size_t at = 0; at < open.size(); ++at) {
        for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const auto next = neighbour(open[at], direction);
            if (!next || distance[static_cast<std::size_t>(*next)] <= distance[static_cast<std::size_t>(open[at])] + 1) continue;
            distance[static_cast<std::size_t>(*next)] = distance[static_cast<std::size_t>(open[at])] + 1;
            open.push_back(*next);
        }
    }
    return distance;
}

// Writes the lowest bit first and only ever sets bits, so the target bits must be zero beforehand.
// Value 5 with width 3 at bit 6 sets bit 6 of byte 0 and bit 0 of byte 1.
void putBits(std::span<std::uint8_t> out, std::size_t at, int width, unsigned value) {
    for (int bit = 0; bit < width; ++bit, ++at) {
        if ((value >> bit) & 1u) out[at / 8] = static_cast<std::uint8_t>(out[at / 8] | (1u << (at % 8)));
    }
}

// Reads in the same bit order as putBits; the two must change together.
unsigned bitsAt(std::span<const std::uint8_t> state, std::size_t at, int width) {
    unsigned value = 0;
    for (int bit = 0; bit < width; ++bit, ++at) value |= ((state[at / 8] >> (at % 8)) & 1u) << bit;
    return value;
}
}  // namespace

// Fixes the layout from the start position alone, so states are comparable only when packed by
// layouts built from the same start and cheese setting.
StateLayout::StateLayout(const rules::Position& start, bool cheeseSpreads)
    : boxBit_(kCells, -1), kaMayStand_(kCells, false), groundChanges_(kCells, false), cheeseSpreads_(cheeseSpreads) {
    const Grid& grid = start.PlayGrid;
    const auto count = [&](int code) { return static_cast<int>(std::count(grid.begin(), grid.end(), code)); };
    // An upper bound on the tiles the whole game can supply: those carried plus the contents of
    // every stack on the board.
    const int tilesThereAre = start.carriedTiles + play_code::kTilesPerStack * count(play_code::kTileStack);
    tilesVary_ = tilesThereAre > 0;
    const bool cheeseGrows = cheeseSpreads && count(play_code::kCheese) > 0;
    const std::array<int, kCells> voidDistance = voidDistances(grid);
    for (int cell = 0; cell < kCells; ++cell) {
        const int code = grid[static_cast<std::size_t>(cell)];
        const int ground = terrain(code);
        const bool coverable = tilesVary_ && voidDistance[static_cast<std::size_t>(cell)] <= tilesThereAre;
        // A play code is ten times the ground plus the occupant; leaving the units at 0 lets
        // decode add a box or Ka.
        fixedGround_[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>(10 * ground);
        const std::vector<std::uint8_t> grounds = groundsOf(ground, coverable, cheeseGrows);
        if (grounds.size() > 1) {
            groundChanges_[static_cast<std::size_t>(cell)] = true;
            ChangingGround changing;
            changing.cell = static_cast<std::int16_t>(cell);
            // Just enough bits for the highest index: 2 grounds take 1 bit, 3 take 2, and 5 to 8
            // take 3.
            changing.width = static_cast<std::uint8_t>(std::bit_width(grounds.size() - 1));
            changing.indexOf.fill(ChangingGround::kUnexpected);
            for (std::size_t index = 0; index < grounds.size(); ++index) {
                changing.grounds[index] = grounds[index];
                changing.indexOf[grounds[index]] = static_cast<std::uint8_t>(index);
            }
            changing_.push_back(changing);
        }
        const auto boxGround = [](int g) {
            return g == kFloor || g == kTarget || isCrumbling(g) || (g >= kArrowUp && g <= kIce);
        };
        // Any possible ground counts, not just the present one: void that a tile can turn into
        // floor needs its box bit from the start.
        const bool boxes = std::any_of(grounds.begin(), grounds.end(), boxGround);
        // A box already standing here gets a bit whatever its ground, or encode would count one
        // box too few and throw.
        if (boxes || occupant(code) == occupant_code::kBox) {
            boxBit_[static_cast<std::size_t>(cell)] = static_cast<int>(boxCells_.size());
            boxCells_.push_back(static_cast<std::int16_t>(cell));
        }
        kaMayStand_[static_cast<std::size_t>(cell)] =
            boxes || std::find(grounds.begin(), grounds.end(), kPlanks) != grounds.end() || cell == start.playerCell;
        boxCount_ += occupant(code) == occupant_code::kBox;
    }
    std::size_t bits = boxCells_.size();
    for (const ChangingGround& changing : changing_) bits += changing.width;
    // Rounds up to whole bytes. With 30 box bits and 7 ground bits, Ka's cell starts at byte 5,
    // the tiles are byte 7, the countdown byte 8, and a state is 9 bytes long. Without tiles the
    // countdown moves up to byte 7.
    kaOffset_ = (bits + 7) / 8;
    tilesOffset_ = kaOffset_ + 2;
    countdownOffset_ = tilesOffset_ + (tilesVary_ ? 1 : 0);
    bytes_ = countdownOffset_ + (cheeseSpreads_ ? 1 : 0);
}

// Equal positions with equal countdowns must give identical bytes, because the state table hashes
// and compares them raw. If this throws, out is left partly written.
void StateLayout::encode(const rules::Position& position, int countdown, std::span<std::uint8_t> out) const {
    const Grid& grid = position.PlayGrid;
    // Clears the padding bits too, and gives putBits the zeros it relies on. The bytes from
    // kaOffset_ on are assigned whole below.
    std::fill(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kaOffset_), 0);
    int boxes = 0;
    std::size_t bit = 0;
    for (; bit < boxCells_.size(); ++bit) {
        if (occupantOf(grid[static_cast<std::size_t>(boxCells_[bit])]) != occupant_code::kBox) continue;
        out[bit / 8] = static_cast<std::uint8_t>(out[bit / 8] | (1u << (bit % 8)));
        ++boxes;
    }
    // A box or a ground the layout has no room for would vanish from the search.
    if (boxes != boxCount_) throw std::logic_error("a box stands where the solver's layout expects none");
    // bit carries on from the box loop, so the ground fields follow directly, in the order of
    // changing_ that decode also walks.
    for (const ChangingGround& changing : changing_) {
        const std::uint8_t index =
            changing.indexOf[static_cast<std::size_t>(groundOf(grid[static_cast<std::size_t>(changing.cell)]))];
        if (index == ChangingGround::kUnexpected) throw std::logic_error("a cell has a ground the solver's layout does not expect");
        putBits(out, bit, changing.width, index);
        bit += changing.width;
    }
    setKaCell(out, position.playerCell);
    // One byte each for the tiles and the countdown: the cast keeps only the low 8 bits, so both
    // must lie within 0 to 255.
    if (tilesVary_) out[tilesOffset_] = static_cast<std::uint8_t>(position.carriedTiles);
    if (cheeseSpreads_) out[countdownOffset_] = static_cast<std::uint8_t>(countdown);
}

// Sets only the grid, Ka's cell and the carried tiles; whatever else the position holds stays as
// the caller left it.
int StateLayout::decode(std::span<const std::uint8_t> state, rules::Position& position) const {
    Grid& grid = position.PlayGrid;
    grid = fixedGround_;
    std::size_t bit = boxCells_.size();
    // Grounds go in before boxes and Ka, since this assignment replaces the whole code and would
    // wipe out an occupant already added.
    for (const ChangingGround& changing : changing_) {
        grid[static_cast<std::size_t>(changing.cell)] =
            static_cast<std::int16_t>(10 * changing.grounds[bitsAt(state, bit, changing.width)]);
        bit += changing.width;
    }
    for (bit = 0; bit < boxCells_.size(); ++bit) {
        if ((state[bit / 8] >> (bit % 8)) & 1u) grid[static_cast<std::size_t>(boxCells_[bit])] += occupant_code::kBox;
    }
    const int ka = kaCell(state);
    // Added to the code, not assigned, so the state must have no box on Ka's cell; the sum would
    // be a different code.
    grid[static_cast<std::size_t>(ka)] += occupant_code::kKa;
    position.playerCell = static_cast<std::int16_t>(ka);
    position.carriedTiles = static_cast<std::int16_t>(tilesVary_ ? state[tilesOffset_] : 0);
    return cheeseSpreads_ ? state[countdownOffset_] : 0;
}

// Low byte first: 300 is stored as 44 and 1, and read back as 44 + 256.
int StateLayout::kaCell(std::span<const std::uint8_t> state) const {
    return state[kaOffset_] | (state[kaOffset_ + 1] << 8);
}

// Touches Ka's two bytes only, so a state can be varied by Ka's place without encoding it again.
// Whether Ka may stand there is up to the caller.
void StateLayout::setKaCell(std::span<std::uint8_t> state, int cell) const {
    state[kaOffset_] = static_cast<std::uint8_t>(cell & 0xFF);
    state[kaOffset_ + 1] = static_cast<std::uint8_t>(cell >> 8);
}

}  // namespace talvenmoor::solver
