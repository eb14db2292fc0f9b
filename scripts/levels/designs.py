"""The designs of the classic levels from 9 on, each a building drawn with
the painter from a few parameterised blocks. generate.py turns a design
into a level: it puts the boxes, target fields and Ka the design leaves
open and keeps the candidate the solver proves with the longest
fewest-moves solution.

A design is a levelkit.Level whose board may also hold
    ?  floor where a box or Ka may be put
    !  floor where a target field may be put
    &  floor where any of them may be put
with `boxes` (boxes to put besides those drawn; as many target fields are
put as the level then lacks) and `seed` (of the random placement).
"""
from painter import Board
import levelkit

STEPS = {"N": (-1, 0), "S": (1, 0), "W": (0, -1), "E": (0, 1)}
# A spoke's arrow that points towards the hub ("I") or away from it ("O").
INWARD = {"N": "v", "S": "^", "W": ">", "E": "<"}
OUTWARD = {"N": "^", "S": "v", "W": "<", "E": ">"}


def design(comment, board, tiles=0, cheese=0, boxes=0, seed=1, tries=20, min_pushes=0):
    if len(comment) > 43:
        raise ValueError(f"the comment {comment!r} is longer than 43 characters")
    level = levelkit.Level(comment, tiles, cheese, board.rows())
    level.min_pushes = min_pushes
    level.boxes_to_put = boxes
    level.seed = seed
    level.tries = tries
    return level


def spokes(arms, hub=(9, 9), hub_half=1, ka=True):
    """A hub with arms: for each direction a spoke (its cells from the hub
    outwards, "I" and "O" for arrows towards and away from the hub) and a
    3 x 3 room at its end, whose middle gets the character given (a box,
    a target field, ...). Returns the board and the middles of the rooms."""
    board = Board()
    hr, hc = hub
    board.rect(hr - hub_half, hc - hub_half, hr + hub_half, hc + hub_half)
    middles = {}
    for direction, (spoke, middle) in arms.items():
        dr, dc = STEPS[direction]
        for k, character in enumerate(spoke):
            character = {"I": INWARD[direction], "O": OUTWARD[direction]}.get(character, character)
            board.put(hr + dr * (hub_half + 1 + k), hc + dc * (hub_half + 1 + k), character)
        reach = hub_half + 1 + len(spoke) + 1
        mr, mc = hr + dr * reach, hc + dc * reach
        board.rect(mr - 1, mc - 1, mr + 1, mc + 1)
        board.put(mr, mc, middle)
        middles[direction] = (mr, mc)
    if ka:
        board.put(hr, hc, "k")
    return board, middles


class Cross:
    """A square building: a corridor all round, and from the middle of each
    side a corridor straight to a hub in the middle. A box in a spoke can
    be pushed only along it, and Ka gets behind it only round the ring, so
    the walks are long while the positions stay few."""

    def __init__(self, top=1, left=1, size=17, hub_half=1, spokes="NSWE", board=None):
        self.board = board or Board()
        self.top, self.left, self.size = top, left, size
        self.centre = (top + size // 2, left + size // 2)
        self.hub_half = hub_half
        self.board.frame(top, left, top + size - 1, left + size - 1, "_")
        hr, hc = self.centre
        self.board.rect(hr - hub_half, hc - hub_half, hr + hub_half, hc + hub_half)
        for direction in spokes:
            for cell in self.spoke(direction):
                self.board.put(*cell, "_")

    def spoke(self, direction):
        """The cells of a spoke from the hub out to the ring, both left out."""
        hr, hc = self.centre
        dr, dc = STEPS[direction]
        cells = []
        k = self.hub_half + 1
        while True:
            cell = (hr + dr * k, hc + dc * k)
            if cell[0] in (self.top, self.top + self.size - 1) or cell[1] in (self.left, self.left + self.size - 1):
                return cells
            cells.append(cell)
            k += 1

    def put(self, direction, index, character):
        """A character on the spoke's cell `index` from the hub (negative: from the ring)."""
        self.board.put(*self.spoke(direction)[index], character)
        return self

    def ring(self, side, start, characters):
        """Characters along one side of the ring, clockwise from `start` cells
        after that side's first corner (N: from the top left, E: the top
        right, S: the bottom right, W: the bottom left)."""
        last = self.size - 1
        corner, step = {"N": ((self.top, self.left), (0, 1)), "E": ((self.top, self.left + last), (1, 0)),
                        "S": ((self.top + last, self.left + last), (0, -1)),
                        "W": ((self.top + last, self.left), (-1, 0))}[side]
        for k, character in enumerate(characters):
            self.board.put(corner[0] + step[0] * (start + k), corner[1] + step[1] * (start + k), character)
        return self


    def offer(self, boxes="?", targets="!"):
        """Plain floor of the spokes offered to boxes, of the ring and hub to target fields."""
        grid = self.board.grid
        last = self.size - 1
        for r in range(self.top, self.top + self.size):
            for c in range(self.left, self.left + self.size):
                if grid[r][c] != "_":
                    continue
                on_ring = r in (self.top, self.top + last) or c in (self.left, self.left + last)
                corner = r in (self.top, self.top + last) and c in (self.left, self.left + last)
                if not on_ring:
                    on_spoke = any((r, c) in self.spoke(d) for d in STEPS)
                    grid[r][c] = boxes if on_spoke else targets
                elif not corner:
                    grid[r][c] = targets
        return self


def cross_level(comment, boxes, seed, edit=lambda cross: None, tiles=0, cheese=0, tries=20, min_pushes=0, ka="k",
                **shape):
    """A Cross with its mechanics; Ka starts in the top left corner ("K": on a target field there)."""
    cross = Cross(**shape)
    edit(cross)
    cross.offer()
    cross.board.put(cross.top, cross.left, ka)
    return design(comment, cross.board, tiles, cheese, boxes, seed, tries, min_pushes)


def twin_level(comment, boxes, seed, edit_left=lambda cross: None, edit_right=lambda cross: None, size=9,
               top=5, tiles=0, cheese=0, tries=20, min_pushes=0):
    """Two buildings side by side that share one side of their rings."""
    left = Cross(top=top, left=(20 - 2 * size + 1) // 2, size=size)
    right = Cross(top=top, left=left.left + size - 1, size=size, board=left.board)
    edit_left(left)
    edit_right(right)
    left.offer()
    right.offer()
    left.board.put(left.top, left.left, "k")
    return design(comment, left.board, tiles, cheese, boxes, seed, tries, min_pushes)


CLOCKWISE = {"N": ">", "E": "v", "S": "<", "W": "^"}


def arrows(*sides):
    """One-way floor along those sides of the ring, clockwise, leaving the
    corners and the mouths of the spokes as floor to turn on."""
    def edit(cross):
        half = cross.size // 2
        for side in sides:
            cross.ring(side, 1, CLOCKWISE[side] * (half - 1))
            cross.ring(side, half + 1, CLOCKWISE[side] * (half - 1))
    return edit


def on_ring(side, start, characters):
    return lambda cross: cross.ring(side, start, characters)


def on_spoke(direction, index, characters):
    def edit(cross):
        for k, character in enumerate(characters):
            cross.put(direction, index + k, character)
    return edit


def at_centre(picture):
    """A picture over the hub, centred on it."""
    def edit(cross):
        rows = picture.strip("\n").split("\n")
        cross.board.stamp(cross.centre[0] - len(rows) // 2, cross.centre[1] - len(rows[0]) // 2, picture)
    return edit


def edits(*steps):
    def edit(cross):
        for step in steps:
            step(cross)
    return edit


OPPOSITE = {"N": "S", "S": "N", "W": "E", "E": "W"}

DESIGNS = {
    "cross-small": lambda: cross_level("Rundgang", 2, 9, size=11, top=4, left=4, ka="K"),
    "cross-oneway-small": lambda: cross_level("Einbahnring", 2, 10, arrows("N", "S"), size=11, top=4, left=4),
    "cross-crumble": lambda: cross_level("Brüchige Ecke", 2, 11, edits(on_ring("W", 1, "1111"), on_ring("E", 3, "44")),
                                         size=13, top=3, left=3),
    "cross-ice": lambda: cross_level("Eiskante", 2, 12, on_ring("E", 1, "~~~~~~~~~~~"), size=13, top=3, left=3),
    "cross-planks": lambda: cross_level("Der Plankensteg", 3, 13, on_ring("S", 1, "====="), size=13, top=3, left=3),
    "cross-gap": lambda: cross_level("Die Lücke im Gang", 2, 14, on_ring("N", 2, ".."), tiles=2, size=13, top=3, left=3),
    "cross-barrier": lambda: cross_level("Schranken am Tor", 3, 16, edits(on_spoke("N", -1, "#"), on_spoke("W", -1, "#")),
                                         size=13, top=3, left=3),
    "cross-plain": lambda: cross_level("Über Kreuz", 3, 1),
}

DESIGNS.update({
    "cheese-spoke": lambda: cross_level("Der Käse kommt", 2, 24, on_spoke("N", -1, "c"), tiles=1, cheese=3,
                                        size=9, top=5, left=5, tries=16),
    "cheese-corner": lambda: cross_level("Käse in der Ecke", 2, 26, on_ring("E", 0, "c"), tiles=2, cheese=3,
                                         size=9, top=5, left=5, tries=16),
    "cheese-hub": lambda: cross_level("Käse in der Mitte", 2, 27, at_centre("c"), tiles=2, cheese=4,
                                      size=9, top=5, left=5, tries=16),
    "cheese-twin": lambda: twin_level("Zwei Höfe, ein Käse", 2, 28, edit_right=at_centre("c"), tiles=2, cheese=5,
                                      size=7, top=6, tries=16),
    "cheese-late": lambda: cross_level("Käse und Eis", 2, 29, edits(on_ring("S", 1, "~~~~~~~~~"), on_spoke("W", -1, "c")),
                                       tiles=2, cheese=4, size=11, top=4, left=4, tries=16),
    "arrows-crumble": lambda: cross_level("Pfeile und Risse", 3, 30, edits(arrows("E", "W"), on_spoke("S", 0, "12")),
                                          size=13, top=3, left=3),
    "ice-hub-planks": lambda: cross_level("Eis im Hof", 3, 31, edits(at_centre("~~~\n~~~\n~~~"), on_ring("N", 2, "====")),
                                          size=13, top=3, left=3),
    "gap-barrier": lambda: cross_level("Schranke hinter der Lücke", 3, 32,
                                       edits(on_ring("W", 3, "..."), on_spoke("E", -1, "#")), tiles=3, size=13, top=3, left=3),
    "stack-gaps": lambda: cross_level("Fliesen aus der Mitte", 2, 33,
                                      edits(on_ring("E", 3, ".."), on_ring("W", 3, ".."), at_centre("s")), size=13, top=3, left=3),
    "oneway-full": lambda: cross_level("Nur im Uhrzeigersinn", 3, 34, arrows("N", "E", "S", "W"), size=13, top=3, left=3),
    "crumble-sides": lambda: cross_level("Morsche Gänge", 3, 35, edits(on_ring("N", 2, "2323"), on_ring("S", 2, "3232")),
                                         size=15, top=2, left=2),
    "ice-barrier": lambda: cross_level("Eisiger Riegel", 3, 36, edits(on_ring("N", 1, "~~~~~~"), on_ring("S", 7, "~~~~~~"),
                                                                      on_spoke("W", -1, "#")), size=15, top=2, left=2),
    "planks-arrows": lambda: cross_level("Stege und Pfeile", 3, 37, edits(on_ring("W", 2, "====="), on_ring("E", 7, "====="),
                                                                           arrows("N")), size=15, top=2, left=2),
    "twin-plain": lambda: twin_level("Zwei Höfe", 3, 38, edit_left=on_spoke("N", 0, "B"), tries=40),
    "barrier-crumble": lambda: cross_level("Riegel und Risse", 3, 39, edits(on_spoke("N", -1, "#"), on_spoke("S", -1, "#"),
                                                                             on_ring("E", 2, "111")), size=15, top=2, left=2),
    "gap-arrows": lambda: cross_level("Lücke im Einbahnring", 3, 40, edits(arrows("N", "S"), on_ring("E", 2, "..")),
                                      tiles=2, size=15, top=2, left=2),
    "stack-planks": lambda: cross_level("Stapel am Steg", 3, 41, edits(on_ring("S", 2, "===="), on_ring("W", 5, "..."),
                                                                        on_ring("N", 1, "s")), size=15, top=2, left=2),
    "oneway-ice": lambda: cross_level("Einbahn aufs Eis", 3, 42, edits(arrows("N", "E", "S", "W"),
                                                                       at_centre("~~~\n~~~\n~~~")), size=17),
    "crumble-planks": lambda: cross_level("Bretter und Bröckel", 3, 43, edits(on_ring("N", 3, "2222"), on_ring("S", 3, "===="),
                                                                               on_ring("W", 10, "====")), size=17),
    "twin-arrows": lambda: twin_level("Zwei Höfe, eine Richtung", 3, 44, edit_left=arrows("N", "S"),
                                      edit_right=arrows("E")),
    "ice-barrier-big": lambda: cross_level("Eis vor dem Riegel", 3, 45, edits(on_ring("E", 1, "~~~~~~~"),
                                                                              on_spoke("N", -1, "#"), on_spoke("S", -1, "#")),
                                           size=17),
    "gap-crumble": lambda: cross_level("Risse über dem Abgrund", 3, 46, edits(on_ring("N", 4, ".."), on_ring("S", 4, "1111")),
                                       tiles=2, size=17),
    "stack-arrows": lambda: cross_level("Stapel im Einbahnring", 3, 47, edits(arrows("N", "E"), on_ring("W", 4, "..."),
                                                                              on_spoke("S", -1, "s")), size=17),
    "planks-barrier": lambda: cross_level("Stege und Schranken", 3, 48, edits(on_ring("N", 2, "====="),
                                                                               on_spoke("E", -1, "#"), on_spoke("W", -1, "#")),
                                          size=17),
    "ice-crumble": lambda: cross_level("Eis und Risse", 3, 49, edits(on_ring("W", 2, "~~~~~~"), on_ring("E", 9, "3333")),
                                       size=17),
    "twin-ice-planks": lambda: twin_level("Zwei Höfe, Eis und Steg", 3, 50, edit_left=at_centre("~~~\n~~~\n~~~"),
                                          edit_right=on_ring("S", 2, "====")),
})

DESIGNS.update({
    "crumble-small": lambda: cross_level("Risse im Ring", 2, 61, edits(on_ring("N", 2, "2323"), on_ring("S", 6, "11")),
                                         size=13, top=3, left=3),
    "crumble-twin": lambda: twin_level("Zwei Höfe, morsche Böden", 2, 62, edit_left=on_ring("S", 2, "121"),
                                       edit_right=on_ring("N", 2, "33")),
    "arrows-crumble-small": lambda: cross_level("Pfeile und Risse", 2, 63, edits(arrows("E", "W"), on_spoke("S", 0, "12")),
                                                size=13, top=3, left=3),
    "planks-ice": lambda: cross_level("Steg und Eis", 3, 64, edits(on_ring("N", 2, "====="), on_ring("W", 1, "~~~~~~")),
                                      size=15, top=2, left=2),
    "barrier-arrows": lambda: cross_level("Schranken im Einbahnring", 3, 65,
                                          edits(arrows("E", "W"), on_spoke("N", -1, "#"), on_spoke("S", -1, "#")),
                                          size=15, top=2, left=2),
    "ice-planks-barrier": lambda: cross_level("Eis, Steg und Schranke", 3, 66,
                                              edits(on_ring("E", 2, "~~~~~"), on_ring("W", 9, "====="),
                                                    on_spoke("N", -1, "#")), size=17),
    "twin-barrier": lambda: twin_level("Zwei Höfe, zwei Schranken", 3, 67, edit_left=on_spoke("S", -1, "#"),
                                       edit_right=on_spoke("N", -1, "#")),
    "twin-planks-arrows": lambda: twin_level("Zwei Höfe, Steg und Pfeil", 3, 68, edit_left=on_ring("N", 1, "==="),
                                             edit_right=arrows("S")),
    "arrows-planks-big": lambda: cross_level("Lange Wege", 3, 69, edits(arrows("N", "S"), on_ring("E", 2, "=====")),
                                             size=17),
    "stack-small": lambda: cross_level("Der Fliesenstapel im Gang", 2, 70,
                                       edits(on_spoke("N", -1, "s"), on_ring("S", 3, "...")), size=11, top=4, left=4),
    "stack-twin": lambda: twin_level("Fliesen für den Nachbarhof", 2, 71, edit_left=at_centre("s"),
                                     edit_right=on_ring("E", 2, "...")),
    "stack-corner": lambda: cross_level("Fliesen aus der Ecke", 2, 72,
                                        edits(on_ring("E", 0, "s"), on_ring("W", 2, ".."), on_ring("S", 2, "..")),
                                        size=13, top=3, left=3),
    "gap-small": lambda: cross_level("Zwei Fliesen, zwei Lücken", 2, 73, edits(on_ring("E", 4, "."), on_ring("W", 4, ".")),
                                     tiles=2, size=13, top=3, left=3),
    "gap-twin": lambda: twin_level("Die Lücke zwischen den Höfen", 2, 74, edit_right=on_ring("N", 3, ".."), tiles=2),
})

def racing(level):
    """Keeps only candidates whose cheese, spreading, makes the solution longer."""
    level.clock_matters = True
    return level


DESIGNS.update({
    "stack-door": lambda: cross_level("Der Stapel versperrt den Weg", 2, 83, on_spoke("S", 0, "s"), size=11, top=4, left=4,
                                      tries=12),
    "stack-twin-door": lambda: twin_level("Stapel in beiden Höfen", 2, 84, edit_left=on_spoke("E", 0, "s"),
                                          edit_right=on_spoke("N", 0, "s"), size=7, top=6, tries=12),
    "race-spoke": lambda: racing(cross_level("Wettlauf mit dem Käse", 1, 80, on_ring("N", 2, "c"), tiles=1, cheese=1,
                                             size=9, top=5, left=5, tries=16)),
    "race-hub": lambda: racing(cross_level("Der Käse wächst schnell", 2, 81, on_spoke("E", -1, "c"), tiles=2, cheese=1,
                                           size=9, top=5, left=5, tries=16)),
    "race-twin": lambda: racing(twin_level("Käse zwischen den Höfen", 2, 82, edit_right=on_ring("N", 1, "c"), tiles=1,
                                           cheese=2, size=7, top=6, tries=16)),
})

# The classic levels made from the designs, in their order of difficulty.
LEVELS = {
    9: "cross-planks",
    10: "barrier-arrows",
}
