"""Plays a level's keys by the game's movement rules and counts what the
player decided: the box lines (maximal runs of pushes of one box in one
direction), the box changes (pushes of another box than the push before)
and the walk share (key presses that push no box).

The rules are those of the game's own key handler, on play codes (10 x
terrain + occupant), so that a stored solution counts here exactly as it
plays there; the cheese spreads after every `cheese_every` keys, as the
shipped-levels test lets it.
"""
from dataclasses import dataclass

import levelkit

COLUMNS = levelkit.COLUMNS
CELLS = levelkit.ROWS * levelkit.COLUMNS
# Level source character -> play code.
PLAY_CODE = {".": 0, "_": 10, "x": 20, "b": 11, "B": 21, "k": 12, "K": 22, "1": 70, "2": 80, "3": 90,
             "4": 100, "=": 110, "^": 120, ">": 130, "v": 140, "<": 150, "~": 160, "c": 170, "s": 180,
             "#": 190}
STEP = {"U": -COLUMNS, "D": COLUMNS, "L": -1, "R": 1}
# The one-way floor (terrain) a key may pass, by key.
ARROW_OF_KEY = {"U": 12, "R": 13, "D": 14, "L": 15}
VOID, PLANK, CHEESE, STACK, BARRIER = 0, 110, 170, 180, 190


def terrain(code):
    return code // 10


def occupant(code):
    return code - 10 * terrain(code)


@dataclass
class Counts:
    keys: int = 0
    pushes: int = 0
    box_lines: int = 0
    box_changes: int = 0
    solved: bool = False

    @property
    def walk_share(self):
        return (self.keys - self.pushes) / self.keys if self.keys else 0.0


class Game:
    """A board in play: the grid of play codes, Ka's cell, the tiles Ka
    carries, and a name for each box that follows it as it is pushed."""

    def __init__(self, level):
        self.grid = [PLAY_CODE[ch] for row in level.rows for ch in row]
        self.tiles = level.tiles
        self.player = max(i for i, code in enumerate(self.grid) if occupant(code) == 2)
        self.box_at = {i: i for i, code in enumerate(self.grid) if occupant(code) == 1}

    def edge_step(self, key, p):
        """The cell offset of a key from p, 0 where the board edge refuses it."""
        if key == "U":
            return 0 if p < COLUMNS else -COLUMNS
        if key == "D":
            return 0 if p >= CELLS - COLUMNS else COLUMNS
        if key == "L":
            return 0 if p % COLUMNS == 0 else -1
        return 0 if p % COLUMNS == COLUMNS - 1 else 1

    def push_room(self, key, p):
        """Whether a box next to Ka in the key's direction has the board room to move."""
        column = p % COLUMNS
        return {"U": p >= 2 * COLUMNS, "D": p < CELLS - 2 * COLUMNS,
                "L": column >= 2, "R": column <= COLUMNS - 3}[key]

    def press(self, key):
        """One key press; returns the name of the box it pushed, or None."""
        pushed = None
        while True:
            slide, box = self.one_pass(key)
            pushed = box if box is not None else pushed
            if not slide:
                return pushed

    def one_pass(self, key):
        grid, p = self.grid, self.player
        step = self.edge_step(key, p)
        push = False
        if step and self.push_room(key, p) and occupant(grid[p + STEP[key]]) == 1:
            push = True
        elif step and key in "LR" and occupant(grid[p + STEP[key]]) == 1:
            # A box in the second column from the edge: the push is seen but has no room.
            push, step = True, 0
        target = p + step
        if grid[target] == VOID and self.tiles == 0:
            return False, None
        if grid[target] == STACK:
            self.tiles = min(255, self.tiles + 4)
            grid[target] = 10
        if grid[target] > STACK:
            return False, None
        if grid[target] == CHEESE and self.tiles == 0:
            return False, None
        if grid[target] in (VOID, CHEESE) and self.tiles > 0:
            grid[target] = 10
            self.tiles -= 1
        for code in (terrain(grid[p]), terrain(grid[target])):
            if 12 <= code <= 15 and ARROW_OF_KEY[key] != code:
                return False, None
        if 70 <= grid[target] <= 102:
            grid[target] += 10
            if grid[target] == 110:
                grid[target] = 0
            elif grid[target] == 111:
                grid[target] = 1
        slide = grid[target] == 160
        beyond = p + 2 * step
        if push and occupant(grid[target]) == 1 and step and occupant(grid[beyond]) == 0:
            if grid[beyond] in (VOID, PLANK, CHEESE, STACK):
                return slide, None
            grid[p] -= 2
            grid[target] += 1
            if grid[beyond] == BARRIER:
                grid[beyond] = 10
            grid[beyond] += 1
            self.player = target
            box = self.box_at.pop(target)
            self.box_at[beyond] = box
            return slide, box
        if occupant(grid[target]) == 0:
            grid[p] -= 2
            grid[target] += 2
            self.player = target
            return slide, None
        return slide, None

    def spread_cheese(self):
        grid = self.grid
        taken = set()
        for i, code in enumerate(grid):
            if code != CHEESE:
                continue
            for j in (i - COLUMNS if i >= COLUMNS else None, i + COLUMNS if i < CELLS - COLUMNS else None,
                      i - 1 if i % COLUMNS else None, i + 1 if i % COLUMNS != COLUMNS - 1 else None):
                if j is not None and grid[j] != 0 and occupant(grid[j]) == 0 \
                        and grid[j] not in (20, CHEESE, STACK, BARRIER):
                    taken.add(j)
        for j in taken:
            grid[j] = CHEESE

    def solved(self):
        return not any(code in (20, 22) for code in self.grid)


def count(level, keys, cheese_every=None):
    """Plays the keys from the level's start and counts them; `solved`
    says whether the board was solved at the last key."""
    every = level.cheese_every() if cheese_every is None else cheese_every
    game = Game(level)
    counts = Counts()
    last = None  # (box, direction) of the push before
    for k, key in enumerate(keys):
        box = game.press(key)
        counts.keys += 1
        if box is not None:
            counts.pushes += 1
            if last is None or last != (box, key):
                counts.box_lines += 1
            if last is not None and last[0] != box:
                counts.box_changes += 1
            last = (box, key)
        if every and (k + 1) % every == 0 and not game.solved():
            game.spread_cheese()
    counts.solved = game.solved()
    return counts
