#!/usr/bin/env python3
"""Makes a classic level as a puzzle: a compact random room, the boxes
pulled backwards from their target fields into the positions hardest to
undo (rooms.py), the special cells of the level's plan put where each kind
is needed, and of all candidates the solver proves the one a player must
decide most in: the most box lines and box changes on its fewest-moves
solution.

    scripts/levels/puzzle.py 12            classic level 12 from its plan in PLANS
    scripts/levels/puzzle.py 12 out.txt    the same into any file
    scripts/levels/puzzle.py 12 out.txt --seed 7    the plan with another seed
    scripts/levels/puzzle.py --list        the plans

Every kind of special cell is put in by hill-climbing: a few cells of the
kind at random on the proven plain room, kept only when the solver proves
the board and its fewest moves differ from those of the board without
them (or the board without them cannot be solved). The level written has
its fewest-moves solution, proven forwards under the game's full rules,
the cheese spreading at a steady player's pace.
"""
import argparse
import collections
import dataclasses
import os
import random
import sys

import levelkit
import replay
import rooms


@dataclasses.dataclass
class Plan:
    comment: str
    boxes: int
    height: int
    width: int
    kinds: tuple = ()     # special cells, from KINDS
    seed: int = 1
    rooms: int = 14       # random rooms to try
    fill: float = 0.3     # share of the room's rectangle that is void
    cheese: int = 0       # least cheese time unit when a kind is "cheese"
    climb: int = 30       # cell changes to try on the best rooms
    bases: int = 3        # best rooms climbed and given the kinds (a cheese room takes minutes)
    seconds: int = 30     # solver budget per board (a stack in a six-box room needs more)


@dataclasses.dataclass
class Path:
    """The cells the proven solution of a board uses: a special cell off
    them seldom changes the solution, so the kinds go there first."""
    walked: frozenset = frozenset()   # cells Ka enters
    pushed: frozenset = frozenset()   # cells a box is pushed onto
    crossed: dict = None              # cell -> Counter of the keys Ka enters or leaves it with

    def cells(self):
        return self.walked | self.pushed


def solution_path(level, keys):
    game = replay.Game(level)
    walked, pushed, crossed = set(), set(), {}
    for key in keys:
        before = divmod(game.player, levelkit.COLUMNS)
        box = game.press(key)
        if box is not None:
            pushed.update(divmod(cell, levelkit.COLUMNS) for cell, name in game.box_at.items() if name == box)
        walked.add(divmod(game.player, levelkit.COLUMNS))
        for cell in {before, divmod(game.player, levelkit.COLUMNS)}:
            crossed.setdefault(cell, collections.Counter())[key] += 1
    return Path(frozenset(walked), frozenset(pushed), crossed)


def _floor_cells(level, rng, count, allowed="_", prefer=frozenset()):
    """Cells of the characters allowed at random, those in prefer first."""
    cells = [(r, c) for r, row in enumerate(level.rows) for c, ch in enumerate(row) if ch in allowed]
    rng.shuffle(cells)
    cells.sort(key=lambda cell: cell not in prefer)
    return cells[:count]


def _with(level, cells, characters, rng, tiles=None, cheese=None):
    rows = [list(row) for row in level.rows]
    for r, c in cells:
        rows[r][c] = rng.choice(characters)
    return levelkit.Level(level.comment, level.tiles if tiles is None else tiles,
                          level.cheese if cheese is None else cheese, ["".join(row) for row in rows])


def _inner_void(level):
    """Void cells between floor cells, in a row or a column: the gaps a plank may bridge."""
    rows = level.rows
    return [
        (r, c) for r in range(1, levelkit.ROWS - 1) for c in range(1, levelkit.COLUMNS - 1)
        if rows[r][c] == "." and ((rows[r - 1][c] != "." and rows[r + 1][c] != ".")
                                  or (rows[r][c - 1] != "." and rows[r][c + 1] != "."))]


def _run(level, rng, path, characters, low, high, run=False, bridge=False):
    """Cells of one kind on floor of the solution's path (or, to bridge, on
    a gap in the void), one by one or as a straight run."""
    count = rng.randint(low, high)
    if bridge:
        gaps = _inner_void(level)
        cells = _floor_cells(level, rng, count, prefer=path.cells()) + rng.sample(gaps, min(len(gaps), count))
        rng.shuffle(cells)
        return _with(level, cells[:count], characters, rng)
    if not run:
        return _with(level, _floor_cells(level, rng, count, prefer=path.cells()), characters, rng)
    start = _floor_cells(level, rng, 1, prefer=path.cells())
    if not start:
        return level
    (r, c), (dr, dc) = start[0], rng.choice(rooms.STEPS)
    cells = []
    while len(cells) < count and 0 <= r < levelkit.ROWS and 0 <= c < levelkit.COLUMNS and level.rows[r][c] == "_":
        cells.append((r, c))
        r, c = r + dr, c + dc
    return _with(level, cells, characters, rng)


ARROW_OF_KEY = {"U": "^", "R": ">", "D": "v", "L": "<"}


def _arrows(level, rng, path):
    """One-way floor on cells Ka crosses and no box does, each pointing the
    way Ka mostly crosses the cell, so that the arrow bars a few of his
    moves there and a detour may remain (Ka enters and leaves an arrow only
    in its direction, and a box on it leaves it only so: a random arrow on
    the path mostly made the level unsolvable)."""
    choices = []
    for cell in _floor_cells(level, rng, len(path.walked), prefer=path.walked):
        keys = path.crossed.get(cell)
        if keys and cell not in path.pushed:
            key, along = keys.most_common(1)[0]
            against = sum(keys.values()) - along
            if against:
                choices.append((against / along, cell, key))
    choices.sort()
    rows = [list(row) for row in level.rows]
    for _, (r, c), key in rng.sample(choices[:6], min(len(choices), rng.randint(1, 3))):
        rows[r][c] = ARROW_OF_KEY[key]
    return levelkit.Level(level.comment, level.tiles, level.cheese, ["".join(row) for row in rows])


def _holes(level, rng, path, count, tiles):
    """Floor cells made void where the boxes went, crossed with tiles."""
    return _with(level, _floor_cells(level, rng, count, prefer=path.pushed), ".", rng, tiles=tiles)


TILES_PER_STACK = 4


def _stack(level, rng, path):
    """Ka and a tile stack on an island off the room, as many void cells
    away as the stack gives tiles; None where the island does not fit on
    the board. Ka carrying tiles may lay them on any void near the room,
    each such cell a branch of the proof, and tiles carried through a long
    solution were more than the solver could prove (one spare tile
    multiplied the states by fifty); so Ka lays all four on the way into
    the room, and then the room is the puzzle."""
    cells = {(r, c): ch for r, row in enumerate(level.rows) for c, ch in enumerate(row) if ch != "."}
    dr, dc = rng.choice(rooms.STEPS)
    farthest = max(r * dr + c * dc for r, c in cells)
    r, c = rng.choice(sorted(cell for cell in cells if cell[0] * dr + cell[1] * dc == farthest))
    stack = (r + dr * (TILES_PER_STACK + 1), c + dc * (TILES_PER_STACK + 1))
    side = rng.choice((1, -1))
    ka = (stack[0] + dc * side, stack[1] + dr * side)
    if not all(0 <= r < levelkit.ROWS and 0 <= c < levelkit.COLUMNS for r, c in (stack, ka)):
        return None
    level = _with(level, [cell for cell, ch in cells.items() if ch == "k"], "_", rng, tiles=0)
    level = _with(level, [cell for cell, ch in cells.items() if ch == "K"], "x", rng)
    return _with(_with(level, [stack], "s", rng), [ka], "k", rng)


def _cheese(level, rng, path):
    """One cheese cell where the solution comes least, or None. Its first
    spread takes its free neighbours: next to a cell a box is pushed over
    or Ka crosses often it walls them in at once, beside the path its
    spreading may decide. In a compact room Ka walks nearly every cell, so
    the cheese may also stand in the void at the room's edge, from where
    it grows in."""
    room = {(r, c) for r, row in enumerate(level.rows) for c, ch in enumerate(row) if ch != "."}

    def use(cell):
        near = [n for n in [cell] + [(cell[0] + dr, cell[1] + dc) for dr, dc in rooms.STEPS] if n in room]
        return (any(n in path.pushed for n in near), sum(sum(path.crossed.get(n, {}).values()) for n in near))
    edge = sorted((r, c) for r, c in rooms.border(room) if 0 <= r < levelkit.ROWS and 0 <= c < levelkit.COLUMNS)
    cells = _floor_cells(level, rng, levelkit.ROWS * levelkit.COLUMNS) + edge
    rng.shuffle(cells)
    cells.sort(key=use)
    return _with(level, [rng.choice(cells[:10])], "c", rng) if cells else None


def _tiles(level, rng, path):
    count = rng.randint(1, 2)
    return _holes(level, rng, path, count, rng.randint(1, count))


# A kind of special cell: how a candidate puts it on a proven board, given
# the path of the board's solution.
KINDS = {
    "planks": lambda level, rng, path: _run(level, rng, path, "=", 1, 2, bridge=True),
    "barriers": lambda level, rng, path: _run(level, rng, path, "#", 1, 2),
    "arrows": _arrows,
    "ice": lambda level, rng, path: _run(level, rng, path, "~", 2, 4, run=True),
    "crumbling": lambda level, rng, path: _run(level, rng, path, "1234", 1, 2),
    "tiles": _tiles,
    "stack": _stack,
    "cheese": _cheese,
}


# Solver budget per board while a kind goes in: tiles and a spreading cheese
# widen the search (Ka may lay a tile anywhere, the cheese's clock counts).
# A cheese board of four boxes in a 7 x 7 room took up to a million states
# (a few seconds under load); 15 s proved none of the larger rooms.
KIND_SECONDS = {"planks": 5, "barriers": 5, "arrows": 5, "ice": 5, "crumbling": 5, "tiles": 15, "stack": 60,
                "cheese": 60}
# Tries per kind and board: the island of a stack has few places, each a
# long proof; a cheese in a small room is proven in seconds, but seldom both
# needed and solvable.
KIND_TRIES = {"stack": 4, "cheese": 20}
# A board with the kind in may take several times as long as its proven base
# (six boxes on a busy machine took 9 seconds already without it): the budget
# is at least that many times the base's proof, up to --seconds.
BASE_TIMES = 4
# The share of key presses that push no box, at most, in a good puzzle
# (the median of a set of small levels players call good).
WALK_SHARE = 0.72


@dataclasses.dataclass
class Candidate:
    level: levelkit.Level
    fewest: levelkit.Solved
    counts: replay.Counts
    floor: frozenset = frozenset()
    targets: frozenset = frozenset()

    @property
    def score(self):
        # A point off per hundredth of walk share above WALK_SHARE: long
        # walks between the decisions made rooms that scored as high as
        # dense ones (one stack level first came out at 0.78).
        walk = max(0, round(100 * (self.counts.walk_share - WALK_SHARE)))
        return self.counts.box_lines + self.counts.box_changes - walk


def prove(level, seconds, tool):
    fewest = levelkit.solve(level, "moves", seconds=seconds, tool=tool)
    if fewest.verdict != "solved":
        return None
    return Candidate(level, fewest, replay.count(level, fewest.solution))


def best_in_room(plan, floor, targets, rng, seconds, tool):
    """The best proven of the positions hardest to undo in the room, or None."""
    best = None
    for _, boxes, ka in rooms.hardest_positions(floor, targets, 300000, 6):
        level = rooms.level_from(floor, targets, boxes, rng.choice(sorted(rooms.reach(ka, floor, boxes))))
        level.comment = plan.comment
        found = prove(level, seconds, tool)
        if found and (best is None or found.score > best.score):
            best = found
    if best:
        best.floor, best.targets = frozenset(floor), frozenset(targets)
    return best


def plain_candidates(plan, rng, seconds, tool, log):
    for attempt in range(plan.rooms):
        height = plan.height - rng.randint(0, 1)
        width = plan.width - rng.randint(0, 1)
        floor = rooms.random_room(rng, height, width, plan.fill)
        found = None
        for _ in range(5 if floor else 0):
            targets = rooms.random_targets(rng, floor, plan.boxes)
            found = targets and best_in_room(plan, floor, targets, rng, seconds, tool)
            if found:
                break
        log(f"room {attempt}: " + (f"{found.fewest.moves} moves, score {found.score}" if found else "not proven"))
        if found:
            yield found


def climb(candidate, plan, rng, steps, seconds, tool, log):
    """Changes the room a cell at a time (floor to void or back) and keeps
    each change that does not lower the score."""
    best = candidate
    for step in range(steps):
        floor = set(best.floor)
        r, c = rng.choice(sorted(floor | rooms.border(floor)))
        if (r, c) in best.targets:
            continue
        floor ^= {(r, c)}
        if not rooms.sound_room(floor, plan.height, plan.width):
            continue
        found = best_in_room(plan, floor, best.targets, rng, seconds, tool)
        if found and found.score >= best.score:
            log(f"climb {step}: score {found.score}, {found.fewest.moves} moves")
            best = found
    return best


def needed(candidate, seconds, tool):
    """Whether every kind of special cell of the candidate is needed."""
    found = levelkit.mechanics_needed(candidate.level, candidate.fewest.moves, seconds, tool)
    # Crumbling floor needed only as a cell to stand on never crumbles: its
    # ageing itself must change the solution.
    return all(is_needed and (name != "Bröckelboden" or "als Boden" in why) for name, is_needed, why in found)


def clock_decides(candidate, seconds, tool):
    """Whether the cheese standing still would make the level shorter."""
    still = levelkit.solve(candidate.level, "moves", cheese_every=0, seconds=seconds, tool=tool)
    return still.verdict == "solved" and still.moves < candidate.fewest.moves


def with_kind(base, kind, plan, rng, tries, seconds, tool, log):
    """The best candidate with cells of the kind put on the base, each kind needed."""
    best = None
    path = solution_path(base.level, base.fewest.solution)
    for attempt in range(tries):
        level = KINDS[kind](base.level, rng, path)
        if level is None:
            log(f"{kind} {attempt}: no place")
            continue
        if kind == "cheese":
            # Three to five spreads in the base's solution: fewer seldom
            # decide, more wall the room in before the boxes are home.
            spreads = rng.randint(3, 5)
            level.cheese = max(plan.cheese, -(-base.fewest.moves // (spreads * levelkit.KEYS_PER_SECOND
                                                                     * levelkit.SECONDS_PER_UNIT)))
        found = prove(level, seconds, tool)
        if not found:
            log(f"{kind} {attempt}: not proven")
            continue
        if kind == "cheese" and not clock_decides(found, seconds, tool):
            log(f"cheese {attempt}: the clock does not decide")
            continue
        if not needed(found, seconds, tool):
            log(f"{kind} {attempt}: some kind not needed")
            continue
        log(f"{kind} {attempt}: {found.fewest.moves} moves, score {found.score}")
        if best is None or found.score > best.score:
            best = found
    return best


def make(plan, seconds, tool, log):
    """The best level over the best few rooms, each climbed and given its kinds of cells."""
    rng = random.Random(plan.seed)
    plains = sorted(plain_candidates(plan, rng, seconds, tool, log), key=lambda c: -c.score)
    best = None
    for base in plains[:plan.bases]:
        current = climb(base, plan, rng, plan.climb, seconds, tool, log)
        for kind in plan.kinds:
            budget = min(seconds, max(KIND_SECONDS[kind], BASE_TIMES * current.fewest.seconds))
            current = with_kind(current, kind, plan, rng, KIND_TRIES.get(kind, 14), budget, tool, log)
            if current is None:
                break
        if current is not None and (best is None or current.score > best.score):
            best = current
    return best


PLANS = {
    9: Plan("Planken im Lager", 4, 7, 7, ("planks",), seed=9),
    10: Plan("Steg und Pfeil", 4, 7, 8, ("planks", "arrows"), seed=836),
    11: Plan("Die Einbahnkammer", 4, 7, 7, ("arrows",), seed=10),
    12: Plan("Glatter Hof", 4, 7, 7, ("ice",), seed=13),
    13: Plan("Fünf Kisten, ein Steg", 5, 8, 9, ("planks", "arrows"), seed=31, rooms=10, climb=10),
    14: Plan("Schranken zu", 4, 7, 7, ("barriers",), seed=12),
    15: Plan("Morsche Dielen", 4, 7, 7, ("crumbling",), seed=844),
    16: Plan("Eis und Schranke", 4, 7, 8, ("ice", "barriers"), seed=18),
    17: Plan("Eis und Bretter", 5, 8, 9, ("ice", "planks"), seed=37, rooms=10, climb=3),
    18: Plan("Pfeile und Schranken", 5, 8, 9, ("arrows", "barriers"), seed=52, rooms=10, climb=3),
    19: Plan("Pfeile im Eis", 5, 8, 8, ("ice", "arrows"), seed=33, rooms=8, climb=3),
    20: Plan("Morsche Stege", 4, 8, 8, ("crumbling", "planks"), seed=27, climb=10),
    21: Plan("Riegel und Risse", 4, 8, 8, ("barriers", "crumbling"), seed=23),
    22: Plan("Eis auf morschem Boden", 5, 8, 9, ("crumbling", "ice"), seed=101, rooms=10, climb=3),
    23: Plan("Der Stapel auf der Insel", 5, 8, 8, ("stack",), seed=702, rooms=10, climb=10, seconds=90),
    24: Plan("Die Schranke am Loch", 4, 8, 8, ("barriers", "tiles"), seed=28, climb=10),
    25: Plan("Steg über dem Loch", 4, 8, 8, ("planks", "tiles"), seed=24),
    26: Plan("Stapel hinter Schranken", 5, 8, 8, ("barriers", "stack"), seed=129, rooms=10, climb=3, bases=2),
    27: Plan("Der letzte Stapel", 5, 8, 8, ("arrows", "stack"), seed=38, rooms=10, climb=10),
    28: Plan("Das Loch im Boden", 4, 7, 7, ("tiles",), seed=11),
    29: Plan("Fliesen fürs Eis", 5, 8, 8, ("ice", "stack"), seed=25, rooms=10, climb=10),
    30: Plan("Bröckelnde Pfeile", 5, 8, 9, ("crumbling", "arrows"), seed=39, rooms=10, climb=3),
    31: Plan("Einbahn zum Loch", 5, 8, 8, ("arrows", "tiles"), seed=716, rooms=8, climb=3, seconds=90),
    32: Plan("Bröckeln und Flicken", 4, 7, 8, ("crumbling", "tiles"), seed=19),
    33: Plan("Stapel und Pfeile", 5, 8, 8, ("arrows", "stack"), seed=21, rooms=10, climb=10),
    34: Plan("Löcher und Stapel", 5, 8, 8, ("crumbling", "stack"), seed=34, rooms=10, climb=10),
    35: Plan("Käse hinter der Schranke", 4, 7, 7, ("barriers", "cheese"), seed=35, cheese=4, rooms=20, climb=10, bases=1),
    36: Plan("Der Käse zeigt den Weg", 4, 7, 7, ("arrows", "cheese"), seed=26, cheese=4, rooms=40, climb=30, bases=1),
    37: Plan("Käse am Steg", 4, 7, 8, ("cheese", "planks"), seed=804, cheese=6),
    38: Plan("Käse im Eiskeller", 4, 7, 7, ("ice", "cheese"), seed=40, cheese=4, rooms=40, climb=30, bases=1),
    39: Plan("Käse im Keller", 4, 7, 7, ("cheese",), seed=811, cheese=6),
    40: Plan("Käse auf dem Eis", 4, 7, 8, ("ice", "cheese"), seed=22, cheese=4, rooms=40, climb=30, bases=1),
    41: Plan("Stege im Speicher", 6, 8, 9, ("planks",), seed=43, rooms=6, climb=3),
    42: Plan("Risse vor dem Steg", 6, 9, 9, ("crumbling", "planks"), seed=603, rooms=8, climb=3, seconds=60),
    43: Plan("Risse unter den Kisten", 6, 8, 9, ("crumbling",), seed=45, rooms=8, climb=3),
    44: Plan("Der volle Keller", 6, 8, 9, ("barriers",), seed=42, rooms=8, climb=15),
    45: Plan("Schranken im Speicher", 6, 8, 9, ("barriers",), seed=46, rooms=6, climb=3),
    46: Plan("Sechs Kisten im Speicher", 6, 8, 9, ("planks",), seed=41, rooms=8, climb=15),
    47: Plan("Der Stapel unterm Eis", 6, 8, 9, ("ice", "stack"), seed=413, rooms=8, climb=3, bases=2, seconds=90),
    48: Plan("Eis im letzten Lager", 6, 8, 9, ("ice",), seed=44, rooms=8, climb=3),
    49: Plan("Der Stapel am Glatteis", 6, 8, 9, ("ice", "stack"), seed=84, rooms=8, climb=3, bases=2),
    50: Plan("Der Stapel im Speicher", 6, 8, 9, ("stack",), seed=47, rooms=8, climb=3, bases=2),
}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("level", nargs="?", type=int, help="the number of a classic level")
    parser.add_argument("output", nargs="?")
    parser.add_argument("--list", action="store_true", help="name the plans")
    parser.add_argument("--seconds", type=int, help="solver budget per board (default: the plan's)")
    parser.add_argument("--tool", help="talvenmoor-tool to run (default: the built one)")
    parser.add_argument("--seed", type=int, help="another seed than the plan's, to try several at once")
    arguments = parser.parse_args()
    if arguments.list or arguments.level is None:
        for number, plan in sorted(PLANS.items()):
            print(f"{number}: {plan}")
        return
    plan = PLANS[arguments.level]
    if arguments.seed is not None:
        plan = dataclasses.replace(plan, seed=arguments.seed)
    output = arguments.output or os.path.join(levelkit.LEVEL_FOLDER, f"classic-{arguments.level:02d}.txt")
    best = make(plan, arguments.seconds or plan.seconds, arguments.tool, lambda text: print(text, flush=True))
    if best is None:
        sys.exit("no candidate was proven")
    best.level.solution = best.fewest.solution
    with open(output, "w", encoding="utf-8") as out:
        out.write(best.level.text())
    print(f"wrote {output}: {best.fewest.moves} moves {best.fewest.pushes} pushes, "
          f"{best.counts.box_lines} box lines, {best.counts.box_changes} box changes")


if __name__ == "__main__":
    main()
