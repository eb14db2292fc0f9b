// Goal rooms. A room of target fields that boxes can enter only through a
// few doors is filled so that it can never lock itself: each box pushed
// into a door goes on at once, by a fixed string of pushes, to a target
// field from which the room can still be filled, and no other push moves
// a box inside the room. Which target fields are full is all that counts
// in a room, so whether the rest can still be filled is found by a small
// search over those sets, once for each set met; the box takes the
// farthest target field from the doors that keeps the room fillable and
// that it can reach, Ka walking out after it. So the search spends no
// states on boxes shuffled about inside a room, and none on a room
// filled into a lock.
//
// A room is a group of touching target fields, with the floor cells that
// touch two of them; a door is a room cell beside an entrance, a cell
// outside that touches no other room cell, with a cell beyond it for Ka
// to push from. Ka may cross from one entrance to another beside it
// during a fill, when no box stands there.
//
// It only steers: some level might need a box parked in a room and
// fetched out again, or another target field for it. So the fast search
// alone uses it (it changes the counts, and a fewest-moves or
// fewest-pushes search would lose its proof), and a search that runs dry
// with the rooms packed this way goes again without them before it calls
// a level unsolvable.
//
// It holds only on ground nothing changes: every cell of the room and
// its entrances is plain floor or target field for good, and every other
// cell beside the room is void no tile can ever fill (see FixedGround);
// no box starts in the room and none is to spare. Anything else, and the
// room is left alone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/rules.h"
#include "solver/push.h"
#include "solver/state_layout.h"

namespace talvenmoor::solver {

class GoalRooms {
public:
    // What a push means for the rooms (see packingAfter).
    static constexpr int kNoRoom = -1;   // it left its box outside every room
    static constexpr int kDropped = -2;  // the box has no way on to a target field

    // The pushes that take a box from a door to its target field, Ka
    // starting on the door's entrance; `moves` counts every key, walks
    // included; Ka crosses the other entrances in `crosses` on the way.
    struct Fill {
        std::vector<Push> pushes;
        int moves = 0;
        std::vector<std::int16_t> crosses;
    };
    struct Packing {
        int code = kNoRoom;  // a fill's code (below 65535), or kNoRoom or kDropped
        const Fill* fill = nullptr;
    };

    // Where a box goes: in one order of the target fields, found once; or
    // to any target field that keeps the room fillable.
    enum class Order { One, Any };

    // No rooms at all: for the searches that must not use them.
    GoalRooms();
    GoalRooms(const rules::Position& start, const StateLayout& layout, int spareBoxes, Order order);
    GoalRooms(GoalRooms&&) noexcept;
    GoalRooms& operator=(GoalRooms&&) noexcept;
    ~GoalRooms();

    std::size_t count() const { return rooms_.size(); }
    // The cell lies in a goal room: a box there is moved only by a fill.
    bool holds(int cell) const { return roomOf_[static_cast<std::size_t>(cell)] >= 0; }
    // After a push in `direction` that left Ka on `kaCell` and the box
    // beside him: the fill that takes the box on when the push put it into
    // a room's door from the entrance and the fill's way is free; kDropped
    // when the box stands in a room otherwise or has no target field to go
    // to, else kNoRoom.
    Packing packingAfter(const Grid& board, int kaCell, Direction direction);
    // The fill of a code packingAfter gave, from the board it left.
    const Fill& fillOf(int code, const Grid& after);
    // The target fields of the room with the cell, in the order they are
    // filled when every box comes through the first door that has a way.
    std::vector<int> order(int cell);

private:
    class Room;

    std::vector<std::int8_t> roomOf_;
    std::vector<std::unique_ptr<Room>> rooms_;
};

}  // namespace talvenmoor::solver
