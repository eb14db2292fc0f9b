#!/usr/bin/env python3
"""Re-proves shipped levels with the solver and prints the table of the
level bank: per level the comment, mechanics (needed), boxes, the box
lines, box changes and walk share of its stored solution, the fewest
moves and pushes, the solver's states and seconds for the fewest moves and
its states for the fewest pushes; then the bank's medians beside those of a set of standard levels counted the same
way on the solver's fewest-moves solutions.

    scripts/levels/check.py                 every classic level
    scripts/levels/check.py 9 10 23         those levels only
    scripts/levels/check.py --needed        also which mechanics are needed
    scripts/levels/check.py --compare ../shared/levels/microcosmos.xsb

A level fails the check when its stored solution does not solve it, or is
longer than the fewest moves the solver proves. A level the solver cannot
prove within the budget is marked "shortest found" (its stored solution
stands for the fewest moves) and does not fail. Cheese spreads at the
steady pace of levelkit (every 4 keys per time unit). Exit status 1 when
any level fails.
"""
import argparse
import os
import statistics
import sys
from dataclasses import dataclass

import levelkit
import replay
import xsb

DEFAULT_COMPARE = os.path.join(os.path.dirname(levelkit.REPOSITORY), "shared", "levels", "microcosmos.xsb")
ALL_CODES = "._xbBkK1234=^>v<~cs#"


def level_path(number):
    return os.path.join(levelkit.LEVEL_FOLDER, f"classic-{number:02d}.txt")


def median(values):
    return statistics.median(values) if values else 0


@dataclass
class Row:
    level: levelkit.Level
    counts: replay.Counts
    fewest: levelkit.Solved
    proven: bool
    needed: list
    push_states: int = 0


def open_cells(level):
    return {(r, c) for r, row in enumerate(level.rows) for c, ch in enumerate(row) if ch != "."}


def same_building(a, b):
    """At least 95 % of the open cells coincide at some shift, and the
    counts of open cells differ by less than 10 %."""
    larger = max(len(a), len(b))
    if not larger or abs(len(a) - len(b)) >= 0.1 * larger:
        return False
    for dr in range(-levelkit.ROWS + 1, levelkit.ROWS):
        for dc in range(-levelkit.COLUMNS + 1, levelkit.COLUMNS):
            if len(a & {(r + dr, c + dc) for r, c in b}) >= 0.95 * larger:
                return True
    return False


def buildings(levels):
    """Groups of level numbers that stand on the same building."""
    groups = []
    for number, cells in levels:
        for group in groups:
            if same_building(group[0][1], cells):
                group.append((number, cells))
                break
        else:
            groups.append([(number, cells)])
    return [[number for number, _ in group] for group in groups]


def ranks(values):
    order = sorted(range(len(values)), key=lambda k: values[k])
    result = [0.0] * len(values)
    k = 0
    while k < len(order):
        end = k
        while end + 1 < len(order) and values[order[end + 1]] == values[order[k]]:
            end += 1
        for j in range(k, end + 1):
            result[order[j]] = (k + end) / 2 + 1
        k = end + 1
    return result


def rank_correlation(xs, ys):
    if len(xs) < 2:
        return 0.0
    rx, ry = ranks(xs), ranks(ys)
    mx, my = statistics.mean(rx), statistics.mean(ry)
    top = sum((a - mx) * (b - my) for a, b in zip(rx, ry))
    bottom = (sum((a - mx) ** 2 for a in rx) * sum((b - my) ** 2 for b in ry)) ** 0.5
    return top / bottom if bottom else 0.0


def prove(level, seconds, tool):
    """The solver's fewest moves, and whether they are proven; when the
    budget runs out, the stored solution stands for them."""
    fewest = levelkit.solve(level, "moves", seconds=seconds, tool=tool)
    if fewest.verdict == "solved":
        return fewest, True
    stored = replay.count(level, level.solution)
    return levelkit.Solved("shortest found", moves=stored.keys, pushes=stored.pushes,
                           states=fewest.states, seconds=fewest.seconds, solution=level.solution), False


def medians(rows):
    return {"box lines": median([r.counts.box_lines for r in rows]),
            "box changes": median([r.counts.box_changes for r in rows]),
            "walk share": round(median([r.counts.walk_share for r in rows]), 2),
            "boxes": median([r.level.boxes() for r in rows]),
            "open cells": median([len(open_cells(r.level)) for r in rows]),
            "fewest moves": median([r.fewest.moves for r in rows]),
            "fewest pushes": median([r.fewest.pushes for r in rows])}


def compare_rows(path, seconds, tool):
    """The standard levels of the file, each counted on the solver's fewest-moves solution."""
    rows = []
    for level in xsb.read_levels(path):
        fewest = levelkit.solve(level, "moves", seconds=seconds, tool=tool)
        if fewest.verdict != "solved":
            print(f"{level.comment}: {fewest.verdict}; left out", file=sys.stderr)
            continue
        rows.append(Row(level, replay.count(level, fewest.solution), fewest, True, []))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", type=int, help="level numbers (default 1 to 50)")
    parser.add_argument("--needed", action="store_true", help="solve each level with each mechanic taken out")
    parser.add_argument("--seconds", type=int, default=120, help="solver budget per level")
    parser.add_argument("--variant-seconds", type=int, default=30,
                        help="solver budget per board with a mechanic taken out")
    parser.add_argument("--compare", nargs="?", const=DEFAULT_COMPARE, metavar="FILE.xsb",
                        help="count a set of standard levels the same way (default MicroCosmos)")
    parser.add_argument("--tool", help="talvenmoor-tool to run (default: the built one)")
    arguments = parser.parse_args()

    numbers = arguments.levels or range(1, 51)
    failures = 0
    rows = {}
    print(f"| Level | Comment | {'Mechanics needed' if arguments.needed else 'Mechanics'} | Boxes | Box lines "
          "| Box changes | Walk share | Moves | Pushes | States | Seconds | Push states |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for number in numbers:
        level = levelkit.read_level(level_path(number))
        counts = replay.count(level, level.solution)
        if not counts.solved:
            failures += 1
            print(f"level {number}: the stored solution does not solve it", file=sys.stderr)
        fewest, proven = prove(level, arguments.seconds, arguments.tool)
        if proven and counts.keys > fewest.moves:
            failures += 1
            print(f"level {number}: the stored solution has {counts.keys} keys, "
                  f"the fewest are {fewest.moves}", file=sys.stderr)
        # The effort a level asks is that of the fewest pushes: the moves
        # proof also counts Ka's walks, which grow with the room, not the puzzle.
        push_states = levelkit.solve(level, "pushes", seconds=arguments.seconds, tool=arguments.tool).states
        needed = []
        if arguments.needed:
            found = levelkit.mechanics_needed(level, fewest.moves, arguments.variant_seconds, arguments.tool)
            needed = [(name, why) for name, is_needed, why in found if is_needed]
            shown = ", ".join(f"{name} ({why})" for name, why in needed)
        else:
            shown = ", ".join(levelkit.mechanics_present(level))
        rows[number] = Row(level, counts, fewest, proven, needed, push_states)
        moves = f"{fewest.moves}" if proven else f"{fewest.moves} (shortest found)"
        print(f"| {number} | {level.comment} | {shown} | {level.boxes()} | {counts.box_lines} | {counts.box_changes} "
              f"| {counts.walk_share:.2f} | {moves} | {fewest.pushes} | {fewest.states} | {fewest.seconds:.2f} "
              f"| {push_states} |",
              flush=True)

    bank = [rows[n] for n in range(9, 51) if n in rows]
    print()
    if bank:
        ours = medians(bank)
        theirs = medians(compare_rows(arguments.compare, arguments.seconds, arguments.tool)) \
            if arguments.compare else {}
        name = os.path.basename(arguments.compare) if arguments.compare else ""
        print(f"| Median | levels 9-50 |{f' {name} |' if theirs else ''}")
        print(f"|---|---|{'---|' if theirs else ''}")
        for figure, value in ours.items():
            print(f"| {figure} | {value} |{f' {theirs[figure]} |' if theirs else ''}")
        print()
        groups = buildings([(r, open_cells(rows[r].level)) for r in range(9, 51) if r in rows])
        shared = [group for group in groups if len(group) > 1]
        print(f"distinct buildings of levels 9-50: {len(groups)} of {len(bank)}"
              f"{'; on one building: ' + ', '.join(map(str, shared)) if shared else ''}")
        big = [n for n in range(41, 51) if n in rows and rows[n].level.boxes() < 6]
        print(f"levels 41-50 with fewer than six boxes: {big if big else 'none'}")
        effort = [(n, rows[n].push_states) for n in range(9, 51) if n in rows]
        print(f"rank correlation of the solver's states for the fewest pushes with the level number, 9-50: "
              f"{rank_correlation([n for n, _ in effort], [s for _, s in effort]):.2f}")
        unproven = [n for n in rows if not rows[n].proven]
        print(f"shortest found, not proven fewest: {unproven if unproven else 'none'}")
    if arguments.needed:
        for name, _, _ in levelkit.MECHANICS:
            levels = [n for n, row in rows.items() if n > 8 and name in [m for m, _ in row.needed]]
            print(f"{name} needed after level 8 in {len(levels)} levels: {levels}")
        clock = [n for n, row in rows.items() if n > 8 and any("ohne Wachsen" in why for _, why in row.needed)]
        print(f"the cheese's clock decides in {len(clock)} levels: {clock}")
    codes = set("".join("".join(row.level.rows) for row in rows.values()))
    missing = [c for c in ALL_CODES if c not in codes]
    print(f"codes missing from the checked levels: {' '.join(missing) if missing else 'none'}")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
