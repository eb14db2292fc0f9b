"""What the level scripts share: reading and writing level sources, the
mechanics a board holds, and running `talvenmoor-tool solve` on a board.

A level source is the text format of data/levels (see its README). The
solver runs as a separate, niced process with a time limit of its own, so
that a slow board costs its budget and no more.
"""
import os
import re
import subprocess
import tempfile
from dataclasses import dataclass, field

ROWS = 20
COLUMNS = 20
REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVEL_FOLDER = os.path.join(REPOSITORY, "data", "levels")
# Moves a steady player makes in a second: the cheese of a level with time
# unit u spreads every 2 u seconds, so every 4 u keys.
KEYS_PER_SECOND = 2
SECONDS_PER_UNIT = 2


def default_tool():
    for build in ("build-release", "build", "build-test"):
        path = os.path.join(REPOSITORY, build, "talvenmoor-tool")
        if os.access(path, os.X_OK):
            return path
    raise SystemExit("no talvenmoor-tool built; run scripts/build-release.sh talvenmoor-tool")


@dataclass
class Level:
    comment: str = ""
    tiles: int = 0
    cheese: int = 0
    rows: list = field(default_factory=lambda: ["." * COLUMNS] * ROWS)
    solution: str = ""
    # Fields of a level source kept as they stand (protected, best, spare).
    extra: dict = field(default_factory=lambda: {"protected": "0", "best": "0 0 0", "spare": "0"})

    def cheese_every(self):
        """Keys between two cheese spreads at a steady pace; 0: no spreading."""
        return KEYS_PER_SECOND * SECONDS_PER_UNIT * self.cheese

    def count(self, characters):
        return sum(row.count(c) for row in self.rows for c in characters)

    def boxes(self):
        return self.count("bB")

    def bounding_cells(self):
        """Cells of the smallest rectangle around every cell that is not void."""
        cells = [(r, c) for r, row in enumerate(self.rows) for c, ch in enumerate(row) if ch != "."]
        if not cells:
            return 0
        rows = [r for r, _ in cells]
        columns = [c for _, c in cells]
        return (max(rows) - min(rows) + 1) * (max(columns) - min(columns) + 1)

    def text(self):
        comment = self.comment.replace("\\", "\\\\").replace('"', '\\"')
        lines = [f'comment: "{comment}"', f"tiles: {self.tiles}", f"cheese: {self.cheese}",
                 f"protected: {self.extra['protected']}", f"best: {self.extra['best']}",
                 f"spare: {self.extra['spare']}", "board:"]
        lines += self.rows
        if self.solution:
            lines.append(f"solution: {self.solution}")
        return "\n".join(lines) + "\n"


def parse_level(text):
    """A level source."""
    level = Level()
    fields = {}
    lines = text.splitlines()
    at = 0
    while at < len(lines):
        line = lines[at].rstrip("\r")
        at += 1
        if not line.strip():
            continue
        name, _, value = line.partition(":")
        name, value = name.strip(), value.strip()
        if name == "board":
            level.rows = [lines[at + k].rstrip("\r") for k in range(ROWS)]
            at += ROWS
            for row in level.rows:
                if len(row) != COLUMNS:
                    raise ValueError(f"board row {row!r} is not {COLUMNS} characters long")
            continue
        fields[name] = value
    match = re.fullmatch(r'"(.*)"', fields.get("comment", '""'))
    if not match:
        raise ValueError("the comment must stand in double quotes")
    level.comment = match.group(1).replace('\\"', '"').replace("\\\\", "\\")
    level.tiles = int(fields.get("tiles", 0))
    level.cheese = int(fields.get("cheese", 0))
    level.solution = fields.get("solution", "").replace(" ", "")
    for name in level.extra:
        if name in fields:
            level.extra[name] = fields[name]
    level.fields = fields
    return level


def read_level(path):
    with open(path, encoding="utf-8") as source:
        return parse_level(source.read())


@dataclass
class Solved:
    verdict: str  # "solved", "no solution found", "unsolvable", "timeout"
    moves: int = 0
    pushes: int = 0
    states: int = 0
    seconds: float = 0.0
    solution: str = ""


def solve(level, aim="moves", cheese_every=None, seconds=60, tool=None):
    """Runs the solver on the level, niced; aim "moves", "pushes" or "fast".

    The cheese spreads at the level's steady pace unless cheese_every says
    otherwise (0: not at all)."""
    every = level.cheese_every() if cheese_every is None else cheese_every
    with tempfile.NamedTemporaryFile("w", suffix=".txt", encoding="utf-8", delete=False) as board:
        board.write(Level(level.comment, level.tiles, level.cheese, level.rows).text())
    command = ["nice", "-n", "15", tool or default_tool(), "solve", board.name, "--max-seconds", str(int(seconds))]
    if aim != "fast":
        command += ["--optimal", aim]
    if every > 0:
        command += ["--cheese-every", str(every)]
    try:
        run = subprocess.run(command, capture_output=True, text=True, timeout=seconds + 30)
    except subprocess.TimeoutExpired:
        return Solved("timeout", seconds=seconds)
    finally:
        os.unlink(board.name)
    if run.returncode == 2:
        raise ValueError(run.stderr.strip() or run.stdout.strip())
    numbers = dict(re.findall(r"(moves|pushes|states|seconds): ([0-9.]+)", run.stdout))
    result = Solved("solved" if run.returncode == 0 else run.stdout.strip().splitlines()[-1],
                    moves=int(numbers.get("moves", 0)), pushes=int(numbers.get("pushes", 0)),
                    states=int(numbers.get("states", 0)), seconds=float(numbers.get("seconds", 0)))
    if run.returncode == 0:
        result.solution = run.stdout.strip().splitlines()[-1].removeprefix("solution: ")
    return result


# Each mechanic: its name in the table, whether a level holds it, and the
# boards with it taken out that decide whether the solution needs it.
def _replaced(level, characters, by):
    rows = ["".join(by if c in characters else c for c in row) for row in level.rows]
    return Level(level.comment, level.tiles, level.cheese, rows)


def _without_tiles(level):
    plain = _replaced(level, "s", "_")
    plain.tiles = 0
    return plain


def _as_floor(characters):
    return lambda level: _replaced(level, characters, "_")


def _as_void(characters):
    return lambda level: _replaced(level, characters, ".")


CRUMBLING = "1234"
ARROWS = "^>v<"
MECHANICS = [
    # name, present, variants (name, board without it, cheese spreading?)
    ("Fliesen", lambda l: l.tiles > 0 or l.count("s") > 0, [("ohne Fliesen", _without_tiles)]),
    ("Stapel", lambda l: l.count("s") > 0, [("Stapel als Boden", _as_floor("s"))]),
    ("Bröckelboden", lambda l: l.count(CRUMBLING) > 0,
     [("als Boden", _as_floor(CRUMBLING)), ("als Leere", _as_void(CRUMBLING))]),
    ("Planken", lambda l: l.count("=") > 0, [("als Boden", _as_floor("=")), ("als Leere", _as_void("="))]),
    ("Pfeile", lambda l: l.count(ARROWS) > 0, [("als Boden", _as_floor(ARROWS))]),
    ("Eis", lambda l: l.count("~") > 0, [("als Boden", _as_floor("~"))]),
    ("Schranken", lambda l: l.count("#") > 0, [("als Boden", _as_floor("#")), ("als Leere", _as_void("#"))]),
    ("Käse", lambda l: l.count("c") > 0,
     [("ohne Wachsen", lambda l: l), ("als Boden", _as_floor("c"))]),
]


def mechanics_present(level):
    return [name for name, present, _ in MECHANICS if present(level)]


def mechanics_needed(level, fewest, seconds, tool=None):
    """For each mechanic the level holds: (name, needed, why). Needed means
    that with it taken out the fewest moves differ or no solution exists;
    a variant the solver cannot settle in time counts as not shown."""
    found = []
    for name, present, variants in MECHANICS:
        if not present(level):
            continue
        reasons = []
        for variant_name, variant in variants:
            board = variant(level)
            every = 0 if variant_name == "ohne Wachsen" else None
            result = solve(board, "moves", every, seconds, tool)
            if result.verdict == "solved" and result.moves != fewest:
                reasons.append(f"{variant_name}: {result.moves}")
            elif result.verdict == "unsolvable":
                reasons.append(f"{variant_name}: unlösbar")
        found.append((name, bool(reasons), "; ".join(reasons)))
    return found
