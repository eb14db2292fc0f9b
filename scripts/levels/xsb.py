"""Reads the common text format of box-pushing levels (`#` wall, `@` `+`
player, `$` `*` box, `.` goal, blank `-` `_` floor; levels separated by
blank lines, `Title:` and other `Name:` lines allowed) into level sources:
walls and everything outside them become void, and the level is centred
on the board, as `talvenmoor-tool import` does.
"""
import levelkit

CHARACTER = {"@": "k", "+": "K", "$": "b", "*": "B", ".": "x", " ": "_", "-": "_", "_": "_"}


def _board(lines, title):
    width = max(len(line) for line in lines)
    height = len(lines)
    if width > levelkit.COLUMNS or height > levelkit.ROWS:
        raise ValueError(f"{title} is larger than {levelkit.COLUMNS} x {levelkit.ROWS}")
    grid = [line.ljust(width) for line in lines]
    start = [(r, c) for r, line in enumerate(grid) for c, ch in enumerate(line) if ch in "@+"]
    if len(start) != 1:
        raise ValueError(f"{title} does not hold exactly one player")
    inside, todo = set(start), list(start)
    while todo:
        r, c = todo.pop()
        for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if 0 <= nr < height and 0 <= nc < width and (nr, nc) not in inside and grid[nr][nc] != "#":
                inside.add((nr, nc))
                todo.append((nr, nc))
    top, left = (levelkit.ROWS - height) // 2, (levelkit.COLUMNS - width) // 2
    rows = [["."] * levelkit.COLUMNS for _ in range(levelkit.ROWS)]
    for r, c in inside:
        rows[top + r][left + c] = CHARACTER.get(grid[r][c], "_")
    return ["".join(row) for row in rows]


def read_levels(path):
    """The levels of a file, each a levelkit.Level whose comment is its title."""
    levels, lines, title = [], [], ""

    def close():
        nonlocal lines, title
        if lines:
            name = title or f"level {len(levels) + 1}"
            levels.append(levelkit.Level(name[:43], 0, 0, _board(lines, name)))
        lines, title = [], ""

    with open(path, encoding="utf-8", errors="replace") as source:
        for raw in source:
            line = raw.rstrip("\r\n")
            if not line.strip():
                close()
            elif "#" in line and all(ch in "#@+$*. -_" for ch in line):
                lines.append(line)
            elif line.lower().startswith("title:") and not lines:
                title = line.partition(":")[2].strip()
            else:
                close()
    close()
    return levels
