"""Compact random rooms and the positions that are hardest to undo in
them, found by playing backwards from the solved position.

A room is a small rectangle of floor with void cut into it (pillars and
corners taken out). The boxes stand on their target fields, and every
position the boxes can be pulled into from there (Ka steps back from a
box and draws it after him) is one the forward rules can push back: on
plain floor a pull is exactly a push played backwards. The search keeps
the positions that need the most pulls; the solver then proves each
forwards, which is what makes a level, whatever cells are put in later.
"""
import random
from collections import deque

import levelkit

STEPS = ((-1, 0), (1, 0), (0, -1), (0, 1))


def _connected(cells):
    if not cells:
        return False
    start = next(iter(cells))
    seen, todo = {start}, [start]
    while todo:
        r, c = todo.pop()
        for dr, dc in STEPS:
            n = (r + dr, c + dc)
            if n in cells and n not in seen:
                seen.add(n)
                todo.append(n)
    return len(seen) == len(cells)


def random_room(rng, height, width, fill):
    """The floor cells of a height x width room with about `fill` of its
    cells void: corners cut off and single pillars or short walls inside,
    every floor cell reachable and none a dead end."""
    cells = {(r, c) for r in range(height) for c in range(width)}
    for _ in range(rng.randint(1, 3)):
        corner_r = rng.choice((0, height - 1))
        corner_c = rng.choice((0, width - 1))
        cut_h, cut_w = rng.randint(1, height // 3), rng.randint(1, width // 3)
        for r in range(cut_h):
            for c in range(cut_w):
                cells.discard((abs(corner_r - r), abs(corner_c - c)))
    want = int(height * width * (1 - fill))
    tries = 0
    while len(cells) > want and tries < 400:
        tries += 1
        r, c = rng.randrange(height), rng.randrange(width)
        piece = [(r, c)]
        if rng.random() < 0.4:
            dr, dc = rng.choice(STEPS)
            piece.append((r + dr, c + dc))
        trial = cells - set(piece)
        if _connected(trial) and not _dead_ends(trial):
            cells = trial
    return cells if _connected(cells) and not _dead_ends(cells) else None


def border(cells):
    """The void cells next to the floor."""
    return {(r + dr, c + dc) for r, c in cells for dr, dc in STEPS} - cells


def sound_room(cells, height, width):
    """Inside the room's rectangle, connected, and without dead ends."""
    return (all(0 <= r < height and 0 <= c < width for r, c in cells)
            and _connected(cells) and not _dead_ends(cells))


def _dead_ends(cells):
    """Floor cells with three void neighbours: pockets no box ever leaves."""
    return [cell for cell in cells
            if sum((cell[0] + dr, cell[1] + dc) in cells for dr, dc in STEPS) <= 1]


def reach(start, floor, boxes):
    seen, todo = {start}, [start]
    while todo:
        r, c = todo.pop()
        for dr, dc in STEPS:
            n = (r + dr, c + dc)
            if n in floor and n not in boxes and n not in seen:
                seen.add(n)
                todo.append(n)
    return seen


def hardest_positions(floor, targets, state_cap, keep):
    """Breadth-first over pulls from the solved position (boxes on the
    targets, Ka anywhere free). Returns up to `keep` of the positions that
    need the most pulls, as (pulls, boxes, Ka's cell), the deepest first;
    at most a third of the boxes may stay on their targets."""
    targets = frozenset(targets)
    depth = {}
    queue = deque()
    free = floor - targets
    seen_cells = set()
    for cell in sorted(free):
        if cell in seen_cells:
            continue
        region = reach(cell, floor, targets)
        seen_cells |= region
        key = (targets, min(region))
        depth[key] = 0
        queue.append(key)
    while queue and len(depth) < state_cap:
        boxes, ka = queue.popleft()
        region = reach(ka, floor, boxes)
        d = depth[(boxes, ka)]
        for box in boxes:
            for dr, dc in STEPS:
                stand = (box[0] + dr, box[1] + dc)
                back = (stand[0] + dr, stand[1] + dc)
                if stand not in region or back not in floor or back in boxes:
                    continue
                moved = (boxes - {box}) | {stand}
                key = (moved, min(reach(back, floor, moved)))
                if key not in depth:
                    depth[key] = d + 1
                    queue.append(key)
    # A box left on its target field is a decision less; a third of them may stay.
    stay = len(targets) // 3
    found = [(d, boxes, ka) for (boxes, ka), d in depth.items() if len(boxes & targets) <= stay]
    found.sort(key=lambda item: -item[0])
    return found[:keep]


def level_from(floor, targets, boxes, ka, top=None, left=None):
    """The room as a level source on the board, centred unless placed."""
    height = max(r for r, _ in floor) + 1
    width = max(c for _, c in floor) + 1
    top = (levelkit.ROWS - height) // 2 if top is None else top
    left = (levelkit.COLUMNS - width) // 2 if left is None else left
    rows = [["."] * levelkit.COLUMNS for _ in range(levelkit.ROWS)]
    for r, c in floor:
        on_target, on_box = (r, c) in targets, (r, c) in boxes
        character = "B" if on_target and on_box else "b" if on_box else "x" if on_target else "_"
        if (r, c) == ka:
            character = "K" if on_target else "k"
        rows[top + r][left + c] = character
    return levelkit.Level(rows=["".join(row) for row in rows])


def random_targets(rng, floor, count):
    """Target fields close together: a seed cell and its nearest floor cells
    by a random walk, so that the boxes meet where they end."""
    cells = sorted(floor)
    inner = [cell for cell in cells if sum((cell[0] + dr, cell[1] + dc) in floor for dr, dc in STEPS) >= 3]
    start = rng.choice(inner or cells)
    chosen = {start}
    while len(chosen) < count:
        edge = sorted({(r + dr, c + dc) for r, c in chosen for dr, dc in STEPS} & floor - chosen)
        if not edge:
            return None
        chosen.add(rng.choice(edge))
    return chosen if rng.random() < 0.5 else set(rng.sample(cells, count))
