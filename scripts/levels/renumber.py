#!/usr/bin/env python3
"""Puts the classic levels 9 to 50 in the order of the effort they ask, so
that the bank gets harder as a player goes on: the solver's states for the
fewest pushes (the figure check.py ranks by) rise with the level number,
and the ten hardest levels with six boxes or more stand at 41 to 50.

    scripts/levels/renumber.py              prints the new order
    scripts/levels/renumber.py --apply      and moves the levels there

A level moves with everything that belongs to it: its file (board, comment,
solution, best time) and its plan in puzzle.py.
"""
import argparse
import os
import re

import check
import levelkit

FIRST, LATE, LAST = 9, 41, 50
SCRIPTS = os.path.dirname(os.path.abspath(__file__))
PLANS = os.path.join(SCRIPTS, "puzzle.py")


def new_order(effort, boxes):
    """Old level number -> new one. effort and boxes map each old number to
    its push states and its boxes; equal efforts keep their old order."""
    by_effort = sorted(effort, key=lambda n: (effort[n], n))
    late_count = LAST - LATE + 1
    full = [n for n in by_effort if boxes[n] >= 6][-late_count:]
    # Too few levels with six boxes: the hardest of the others fill 41 to 50.
    rest = [n for n in by_effort if n not in full]
    late = set(full + rest[len(rest) - (late_count - len(full)):])
    early = [n for n in by_effort if n not in late]
    ordered = early + [n for n in by_effort if n in late]
    return {old: FIRST + k for k, old in enumerate(ordered)}


def renumber_plans(mapping):
    """Renumbers the one-line entries "    N: ..." of PLANS, sorted by their
    new numbers."""
    with open(PLANS, encoding="utf-8") as source:
        lines = source.read().split("\n")
    start = lines.index("PLANS = {") + 1
    end = lines.index("}", start)
    entry = re.compile(r"^    (\d+): ")

    def moved(line):
        number = int(entry.match(line).group(1))
        return mapping.get(number, number), entry.sub(f"    {mapping.get(number, number)}: ", line, count=1)

    lines[start:end] = [text for _, text in sorted(moved(line) for line in lines[start:end])]
    with open(PLANS, "w", encoding="utf-8") as target:
        target.write("\n".join(lines))


def apply(mapping):
    texts = {}
    for old in mapping:
        with open(check.level_path(old), encoding="utf-8") as source:
            texts[mapping[old]] = source.read()
    for new, text in texts.items():
        with open(check.level_path(new), "w", encoding="utf-8") as target:
            target.write(text)
    renumber_plans(mapping)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--apply", action="store_true", help="move the levels to their new numbers")
    parser.add_argument("--seconds", type=int, default=120, help="solver budget per level")
    parser.add_argument("--tool", help="talvenmoor-tool to run (default: the built one)")
    arguments = parser.parse_args()

    effort, boxes = {}, {}
    for number in range(FIRST, LAST + 1):
        level = levelkit.read_level(check.level_path(number))
        effort[number] = levelkit.solve(level, "pushes", seconds=arguments.seconds, tool=arguments.tool).states
        boxes[number] = level.boxes()
    mapping = new_order(effort, boxes)
    for old, new in sorted(mapping.items(), key=lambda item: item[1]):
        print(f"{old} -> {new}: {effort[old]} push states, {boxes[old]} boxes")
    before = check.rank_correlation(list(effort), list(effort.values()))
    after = check.rank_correlation([mapping[n] for n in effort], list(effort.values()))
    print(f"rank correlation of push states with the level number: {before:.2f} now, {after:.2f} in the new order")
    if arguments.apply:
        apply({old: new for old, new in mapping.items() if old != new})


if __name__ == "__main__":
    main()
