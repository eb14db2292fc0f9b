#!/usr/bin/env python3
"""Makes a level from a design of designs.py: the building drawn by
hand, the boxes, target fields and Ka the design leaves open put at random
on the cells it offers, and of all candidates the solver proves, the one
whose fewest-moves solution is longest is written as a level source with
that solution.

    scripts/levels/generate.py 10                  classic level 10 from its design
    scripts/levels/generate.py cross-plain out.txt a design into any file
    scripts/levels/generate.py --list              the designs and their levels
"""
import argparse
import os
import random
import sys

import designs
import levelkit

BOX_PLACES = "?&"
TARGET_PLACES = "!&"


def candidate(design, boxes, rng):
    """The design with boxes, target fields and Ka put, or None when it lacks room."""
    cells = {(r, c): ch for r, row in enumerate(design.rows) for c, ch in enumerate(row)}
    box_places = [cell for cell, ch in cells.items() if ch in BOX_PLACES]
    target_places = [cell for cell, ch in cells.items() if ch in TARGET_PLACES]
    rng.shuffle(box_places)
    rng.shuffle(target_places)
    drawn_boxes = design.count("bB")
    targets_wanted = drawn_boxes + boxes - design.count("xBK")
    put = {}
    for cell in box_places[:boxes]:
        put[cell] = "b"
    free_targets = [cell for cell in target_places if cell not in put]
    if len(put) < boxes or len(free_targets) < targets_wanted:
        return None
    for cell in free_targets[:targets_wanted]:
        put[cell] = "x"
    if design.count("kK") == 0:
        free = [cell for cell in box_places if cell not in put]
        if not free:
            return None
        put[free[0]] = "k"
    rows = []
    for r in range(levelkit.ROWS):
        row = ""
        for c in range(levelkit.COLUMNS):
            ch = put.get((r, c), cells[(r, c)])
            row += "_" if ch in "?!&" else ch
        rows.append(row)
    return levelkit.Level(design.comment, design.tiles, design.cheese, rows)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("design", nargs="?", help="a design of designs.py, or the number of a classic level")
    parser.add_argument("output", nargs="?")
    parser.add_argument("--list", action="store_true", help="name the designs")
    parser.add_argument("--tries", type=int, help="candidates to try (default: the design's own number)")
    parser.add_argument("--fast-seconds", type=int, default=5, help="budget of the first, fast proof")
    parser.add_argument("--seconds", type=int, default=60, help="budget of the fewest-moves search")
    parser.add_argument("--tool", help="talvenmoor-tool to run (default: the built one)")
    arguments = parser.parse_args()

    if arguments.list or not arguments.design:
        numbers = {name: number for number, name in designs.LEVELS.items()}
        for name in designs.DESIGNS:
            print(f"{name}: level {numbers[name]}" if name in numbers else name)
        return
    output = arguments.output
    name = arguments.design
    if name.isdigit():
        name = designs.LEVELS[int(name)]
        output = output or os.path.join(levelkit.LEVEL_FOLDER, f"classic-{int(arguments.design):02d}.txt")
    if not output:
        sys.exit("name the file to write, or give a level number")
    design = designs.DESIGNS[name]()
    tries = arguments.tries or design.tries
    boxes = design.boxes_to_put
    rng = random.Random(design.seed)
    best = None
    random_part = boxes > 0 or design.count("kK") == 0
    for attempt in range(tries if random_part else 1):
        level = candidate(design, boxes, rng)
        if level is None:
            sys.exit("the design has too few places for its boxes and target fields")
        if level.cheese_every() > 0:
            # Without the spread the search can prove a board unsolvable; with it, hardly.
            still = levelkit.solve(level, "fast", cheese_every=0, seconds=arguments.fast_seconds, tool=arguments.tool)
            if still.verdict != "solved":
                print(f"try {attempt}: {still.verdict} even with the cheese standing still", flush=True)
                continue
        quick = levelkit.solve(level, "fast", seconds=arguments.fast_seconds, tool=arguments.tool)
        if quick.verdict != "solved":
            print(f"try {attempt}: {quick.verdict} at once", flush=True)
            continue
        if best and quick.moves <= best[1].moves:
            # The fast solution bounds the fewest moves from above: this one cannot win.
            print(f"try {attempt}: quick solution of {quick.moves} moves, not longer", flush=True)
            continue
        fewest = levelkit.solve(level, "moves", seconds=arguments.seconds, tool=arguments.tool)
        print(f"try {attempt}: {fewest.verdict} {fewest.moves} moves {fewest.pushes} pushes "
              f"{fewest.seconds:.2f} s", flush=True)
        if fewest.verdict != "solved" or fewest.pushes < design.min_pushes:
            continue
        if getattr(design, "clock_matters", False):
            still = levelkit.solve(level, "moves", cheese_every=0, seconds=arguments.seconds, tool=arguments.tool)
            if still.verdict == "solved" and still.moves >= fewest.moves:
                print(f"try {attempt}: the cheese's clock does not matter", flush=True)
                continue
        if best is None or fewest.moves > best[1].moves:
            best = (level, fewest)
    if best is None:
        sys.exit("no candidate was proven")
    level, fewest = best
    level.solution = fewest.solution
    with open(output, "w", encoding="utf-8") as out:
        out.write(level.text())
    print(f"wrote {output}: {fewest.moves} moves {fewest.pushes} pushes {fewest.seconds:.2f} s")


if __name__ == "__main__":
    main()
