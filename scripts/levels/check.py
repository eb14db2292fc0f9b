#!/usr/bin/env python3
"""Re-proves shipped levels with the solver and prints the table of the
level bank: level, comment, mechanics needed, boxes, fewest moves and
pushes, solver seconds, and the bank's figures.

    scripts/levels/check.py                 every classic level
    scripts/levels/check.py 9 10 23         those levels only
    scripts/levels/check.py --needed        also which mechanics are needed

A level fails the check when the solver finds no fewest-moves solution
within the budget, or when its stored solution is longer than the fewest
moves. Cheese spreads at the steady pace of levelkit (every 4 keys per
time unit). Exit status 1 when any level fails.
"""
import argparse
import os
import statistics
import sys

import levelkit


def level_path(number):
    return os.path.join(levelkit.LEVEL_FOLDER, f"classic-{number:02d}.txt")


def median(values):
    return statistics.median(values) if values else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", type=int, help="level numbers (default 1 to 50)")
    parser.add_argument("--needed", action="store_true", help="solve each level with each mechanic taken out")
    parser.add_argument("--seconds", type=int, default=120, help="solver budget per level")
    parser.add_argument("--variant-seconds", type=int, default=30,
                        help="solver budget per board with a mechanic taken out")
    parser.add_argument("--tool", help="talvenmoor-tool to run (default: the built one)")
    arguments = parser.parse_args()

    numbers = arguments.levels or range(1, 51)
    failures = 0
    figures = {}
    print(f"| Level | Comment | {'Mechanics needed' if arguments.needed else 'Mechanics'} | Boxes | Moves | Pushes "
          "| Seconds |")
    print("|---|---|---|---|---|---|---|")
    for number in numbers:
        level = levelkit.read_level(level_path(number))
        fewest = levelkit.solve(level, "moves", seconds=arguments.seconds, tool=arguments.tool)
        if fewest.verdict != "solved":
            failures += 1
            print(f"| {number} | {level.comment} | | {level.boxes()} | {fewest.verdict} | | |", flush=True)
            continue
        if len(level.solution) > fewest.moves:
            failures += 1
            print(f"level {number}: the stored solution has {len(level.solution)} keys, "
                  f"the fewest are {fewest.moves}", file=sys.stderr)
        if arguments.needed:
            found = levelkit.mechanics_needed(level, fewest.moves, arguments.variant_seconds, arguments.tool)
            needed = ", ".join(f"{name} ({why})" for name, is_needed, why in found if is_needed)
            figures[number] = (fewest, [name for name, is_needed, _ in found if is_needed], level)
        else:
            needed = ", ".join(levelkit.mechanics_present(level))
            figures[number] = (fewest, [], level)
        print(f"| {number} | {level.comment} | {needed} | {level.boxes()} | {fewest.moves} | {fewest.pushes} "
              f"| {fewest.seconds:.2f} |", flush=True)

    def pick(low, high):
        return [figures[n] for n in range(low, high + 1) if n in figures]

    print()
    print(f"median moves of levels 9-50: {median([f.moves for f, _, _ in pick(9, 50)])}")
    print(f"median moves / pushes of levels 41-50: {median([f.moves for f, _, _ in pick(41, 50)])} / "
          f"{median([f.pushes for f, _, _ in pick(41, 50)])}")
    print(f"median bounding box of levels 21-50: {median([l.bounding_cells() for _, _, l in pick(21, 50)])} cells")
    if arguments.needed:
        for name, _, _ in levelkit.MECHANICS:
            levels = [n for n, (_, needed, _) in figures.items() if n > 8 and name in needed]
            print(f"{name} needed after level 8 in {len(levels)} levels: {levels}")
    codes = set("".join("".join(figures[n][2].rows) for n in figures))
    missing = [c for c in "._xbBkK1234=^>v<~cs#" if c not in codes]
    print(f"codes missing from the checked levels: {' '.join(missing) if missing else 'none'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
