"""The buildings of the hardest classic levels, drawn with the painter:
warehouses of small rooms joined by single doors, a one-way ring of rooms
round an inner store, where what lies in a door (an arrow, a barrier, a
plank, crumbling floor, cheese) decides which way boxes and Ka may go.

Every design here is a designs.design(): boxes, target fields and Ka as
drawn or left to the generator on `?`, `!` and `&` cells.
"""
from painter import Board
from designs import design


class Warehouse:
    """Square rooms in a grid, a void wall between neighbours, and a door in
    the middle of a wall only where one is asked for. A box crosses a door
    only straight through, with Ka behind it, so every turn is made inside a
    room and Ka walks round through other doors to get behind a box."""

    def __init__(self, rows, columns, room=3, top=1, left=1):
        self.board = Board()
        self.room, self.top, self.left = room, top, left
        for i in range(rows):
            for j in range(columns):
                r, c = self.corner(i, j)
                self.board.rect(r, c, r + room - 1, c + room - 1)

    def corner(self, i, j):
        return self.top + i * (self.room + 1), self.left + j * (self.room + 1)

    def cell(self, i, j, row, column, character):
        """A character in room (i, j), at (row, column) inside it."""
        r, c = self.corner(i, j)
        self.board.put(r + row, c + column, character)
        return self

    def door(self, i, j, side, character="_"):
        """The door from room (i, j) through its east ("E") or south ("S") wall."""
        r, c = self.corner(i, j)
        middle = self.room // 2
        if side == "E":
            self.board.put(r + middle, c + self.room, character)
        else:
            self.board.put(r + self.room, c + middle, character)
        return self


def warehouse_level(comment, build, boxes=0, seed=1, tries=8, tiles=0, cheese=0, **shape):
    house = Warehouse(**shape)
    build(house)
    return design(comment, house.board, tiles=tiles, cheese=cheese, boxes=boxes, seed=seed, tries=tries)


def ring_of_arrows(house, rows=4, columns=4):
    """One-way doors clockwise round the outer rooms: a box or Ka that passes
    a door comes back to it only the whole way round."""
    for j in range(columns - 1):
        house.door(0, j, "E", ">")
        house.door(rows - 1, j, "E", "<")
    for i in range(rows - 1):
        house.door(i, columns - 1, "S", "v")
        house.door(i, 0, "S", "^")


def put(house, character, rooms, row=1, column=1):
    """The character in the same cell of each of the rooms."""
    for i, j in rooms:
        house.cell(i, j, row, column, character)


def ring_store(doors, boxes, targets, ka=(0, 0, 0, 0), cells=(), rows=4, columns=4):
    """The one-way ring of outer rooms round four inner rooms, with the
    doors given as (room row, room column, side, character), boxes and
    target fields in the middles of the rooms named, and single cells
    (room row, room column, row, column, character) drawn last."""
    def build(house):
        ring_of_arrows(house, rows, columns)
        for i, j, side, character in doors:
            house.door(i, j, side, character)
        put(house, "b", boxes)
        put(house, "x", targets)
        for i, j, row, column, character in cells:
            house.cell(i, j, row, column, character)
        house.cell(*ka, "k")
    return build


INNER = [(1, 1), (2, 2), (2, 1), (1, 2)]
# The doors between the four inner rooms, and from the north into them.
INNER_DOORS = [(1, 1, "E", "_"), (1, 1, "S", "_"), (2, 1, "E", "_"), (1, 2, "S", "_")]
ENTRANCE = (0, 1, "S", "_")
RING_BOXES = [(3, 3), (3, 1), (1, 3), (2, 0)]


def icy(rooms):
    """Every cell of those rooms ice."""
    return [(i, j, row, column, "~") for i, j in rooms for row in range(3) for column in range(3)]


def store_level(comment, doors, boxes=RING_BOXES, targets=INNER, cells=(), **level):
    return warehouse_level(comment, ring_store(doors, boxes, targets, cells=cells), rows=4, columns=4, **level)


# The long warehouse: six inner rooms in two rows, one door in from the north.
LONG_DOORS = [(1, 1, "E", "_"), (1, 2, "E", "_"), (2, 1, "E", "_"), (2, 2, "E", "_"), (1, 1, "S", "_"),
              (1, 3, "S", "_"), (0, 2, "S", "_")]
LONG_BOXES = [(3, 4), (3, 2), (2, 4), (2, 0)]
LONG_TARGETS = [(1, 1), (2, 2), (1, 3), (2, 3)]


def cheese_door(make, comment, doors, room, ring_room, **level):
    """A level of `make` with cheese in the door below `room`, held there by
    target fields on both sides of it: a door closed for good but to a box
    parked on its field. The cheese spreads every four keys and gets no
    further."""
    fields = [(*room, 2, 1, "x"), (*ring_room, 0, 1, "x")]
    return make(comment, doors + [(*room, "S", "c")], cells=fields, cheese=1, **level)


def long_level(comment, doors, boxes=LONG_BOXES, targets=LONG_TARGETS, cells=(), **level):
    return warehouse_level(comment, ring_store(doors, boxes, targets, cells=cells, rows=4, columns=5),
                           rows=4, columns=5, left=0, **level)


DESIGNS = {
    "warehouse-one-way": lambda: store_level("Das Lager mit Einbahntüren", INNER_DOORS + [ENTRANCE]),
    "warehouse-barriers": lambda: store_level("Schranken im Lagerhaus", [
        (1, 1, "E", "_"), (1, 1, "S", "#"), (2, 1, "E", "_"), (1, 2, "S", "_"), ENTRANCE, (1, 0, "E", "#")],
        boxes=[(3, 3), (3, 2), (2, 3), (3, 0)]),
    "warehouse-plank": lambda: store_level("Der Plankensteg im Lager", INNER_DOORS + [ENTRANCE, (2, 2, "S", "=")]),
    "warehouse-ice": lambda: store_level("Glatte Gänge im Lager", INNER_DOORS + [ENTRANCE],
                                         cells=icy([(0, 2), (3, 2), (1, 0)])),
    "warehouse-crumble": lambda: store_level("Die brüchige Hintertür", INNER_DOORS + [ENTRANCE, (2, 1, "S", "4")]),
    "warehouse-long": lambda: long_level("Das lange Lagerhaus", LONG_DOORS),
    "warehouse-cheese": lambda: cheese_door(store_level, "Käse in der Hintertür", INNER_DOORS + [ENTRANCE],
                                            (2, 2), (3, 2), boxes=[(3, 3), (3, 1), (1, 3)], targets=[(1, 1)]),
    "warehouse-long-cheese": lambda: cheese_door(long_level, "Käse im langen Lager", LONG_DOORS, (2, 3), (3, 3),
                                                 boxes=[(3, 4), (3, 2), (2, 0)], targets=[(1, 1)]),
    "warehouse-long-ice": lambda: long_level("Eis im langen Lager", LONG_DOORS,
                                             cells=icy([(0, 1), (0, 3), (3, 1), (1, 0)])),
    "warehouse-long-planks": lambda: long_level("Steg und Schranke im Lager", LONG_DOORS + [
        (2, 1, "S", "="), (1, 0, "E", "#")]),
}
