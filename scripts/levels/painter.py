"""A board to draw designs on by coordinates: rooms, corridors and single
cells, in the characters of a level source (and those of a design, see
generate.py). Rows and columns count from 0 at the top left."""
import levelkit


class Board:
    def __init__(self):
        self.grid = [["."] * levelkit.COLUMNS for _ in range(levelkit.ROWS)]

    def put(self, row, column, character):
        if not (0 <= row < levelkit.ROWS and 0 <= column < levelkit.COLUMNS):
            raise ValueError(f"cell {row},{column} is off the board")
        self.grid[row][column] = character
        return self

    def rect(self, top, left, bottom, right, character="_"):
        for row in range(top, bottom + 1):
            for column in range(left, right + 1):
                self.put(row, column, character)
        return self

    def frame(self, top, left, bottom, right, character="#"):
        """The border of a rectangle only: a wall around what is inside."""
        for row in range(top, bottom + 1):
            for column in range(left, right + 1):
                if row in (top, bottom) or column in (left, right):
                    self.put(row, column, character)
        return self

    def line(self, row, column, length, character="_", down=False):
        """`length` cells from (row, column) to the right, or downwards."""
        for k in range(length):
            self.put(row + k if down else row, column if down else column + k, character)
        return self

    def stamp(self, top, left, picture):
        """Rows of characters; a blank keeps the cell as it is."""
        for r, text in enumerate(picture.strip("\n").split("\n")):
            for c, character in enumerate(text):
                if character != " ":
                    self.put(top + r, left + c, character)
        return self

    def rows(self):
        return ["".join(row) for row in self.grid]
