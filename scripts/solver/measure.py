#!/usr/bin/env python3
"""Runs `talvenmoor-tool solve` on every level of standard level files
(*.xsb) with a time limit each and prints, per file, how many it solved,
the median and slowest seconds of those solved, and the states searched
per second over all levels.

The level files are read where they lie (by default the shared folder
beside the repository); nothing of them is copied. One solver runs at a
time, niced. Given --tool more than once, the tools take turns level by
level, so that a slower machine for a while hurts them alike: a before and
after from one run.

    scripts/solver/measure.py [--seconds 10] [--aim fast|moves|pushes]
                              [--max-states N] [--tool PATH ...] [--verbose] [FILE ...]

With --max-states every search gets the same number of states, which
unlike the seconds does not depend on how busy the machine is.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SHARED_LEVELS = os.path.join(os.path.dirname(REPOSITORY), "shared", "levels")


def default_tool():
    for build in ("build-rel", "build-release", "build", "build-test"):
        path = os.path.join(REPOSITORY, build, "talvenmoor-tool")
        if os.access(path, os.X_OK):
            return path
    raise SystemExit("no talvenmoor-tool built; run scripts/build-release.sh talvenmoor-tool")


def level_count(path):
    with open(path, encoding="utf-8", errors="replace") as levels:
        return sum(1 for line in levels if line.startswith("Title:"))


def solve(tool, path, number, seconds, aim, states):
    command = ["nice", "-n", "10", tool, "solve", path, "--level", str(number), "--max-seconds", str(seconds)]
    if states:
        command += ["--max-states", str(states)]
    if aim != "fast":
        command += ["--optimal", aim]
    try:
        run = subprocess.run(command, capture_output=True, text=True, timeout=seconds + 60)
    except subprocess.TimeoutExpired:
        return {"verdict": "timeout", "seconds": float(seconds), "states": 0}
    numbers = dict(re.findall(r"(moves|pushes|states|seconds): ([0-9.]+)", run.stdout))
    lines = run.stdout.strip().splitlines()
    verdict = "solved" if run.returncode == 0 else (lines[-1] if lines else run.stderr.strip())
    return {"verdict": verdict, "moves": int(numbers.get("moves", 0)), "pushes": int(numbers.get("pushes", 0)),
            "states": int(numbers.get("states", 0)), "seconds": float(numbers.get("seconds", 0))}


def figures(results, seconds):
    # A level counts as solved within the limit only when its search said so in time.
    solved = [r for r in results if r["verdict"] == "solved" and r["seconds"] <= seconds]
    states = [r["states"] for r in solved]
    times = [r["seconds"] for r in solved]
    total_states = sum(r["states"] for r in results)
    total_seconds = sum(r["seconds"] for r in results)
    return {"levels": len(results), "solved": len(solved),
            "median": statistics.median(times) if times else 0.0, "slowest": max(times) if times else 0.0,
            "states_per_second": total_states / total_seconds if total_seconds > 0 else 0.0,
            "moves": sum(r["moves"] for r in solved), "states": sum(states)}


def tool_name(tool):
    """The tool with its build folder, so that two builds tell apart in the table."""
    return os.path.join(os.path.basename(os.path.dirname(os.path.abspath(tool))), os.path.basename(tool))


def measure(tools, path, seconds, aim, states, verbose):
    results = {tool: [] for tool in tools}
    for number in range(1, level_count(path) + 1):
        for tool in tools:
            result = solve(tool, path, number, seconds, aim, states)
            results[tool].append(result)
            if verbose:
                print(f"  {os.path.basename(path)} {number} {tool_name(tool)}: {result['verdict']} "
                      f"{result['seconds']:.2f} s {result['states']} states {result.get('moves', 0)} moves", flush=True)
    return {tool: figures(results[tool], seconds) for tool in tools}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("files", nargs="*", help="standard level files (default: every *.xsb beside the repository)")
    parser.add_argument("--seconds", type=int, default=10, help="time limit per level")
    parser.add_argument("--aim", choices=["fast", "moves", "pushes"], default="fast")
    parser.add_argument("--max-states", type=int, default=0, help="states per level (default: the solver's own)")
    parser.add_argument("--tool", action="append", help="a talvenmoor-tool to run (again for another)")
    parser.add_argument("--verbose", action="store_true", help="print every level's result")
    arguments = parser.parse_args()
    files = arguments.files
    if not files:
        if not os.path.isdir(SHARED_LEVELS):
            sys.exit(f"no level files given and none in {SHARED_LEVELS}")
        files = sorted(os.path.join(SHARED_LEVELS, name) for name in os.listdir(SHARED_LEVELS) if name.endswith(".xsb"))
    tools = arguments.tool or [default_tool()]
    budget = f" and {arguments.max_states} states" if arguments.max_states else ""
    table = [f"| set | tool | aim | solved within {arguments.seconds} s{budget} | median s | slowest s | states/s | "
             "moves of solved | states of solved |",
             "|---|---|---|---|---|---|---|---|---|"]
    for path in files:
        for tool, row in measure(tools, path, arguments.seconds, arguments.aim, arguments.max_states,
                                 arguments.verbose).items():
            table.append(f"| {os.path.basename(path)} | {tool_name(tool)} | {arguments.aim} | "
                         f"{row['solved']} of {row['levels']} | {row['median']:.2f} | {row['slowest']:.2f} | "
                         f"{row['states_per_second']:.0f} | {row['moves']} | {row['states']} |")
    print("\n".join(table), flush=True)


if __name__ == "__main__":
    main()
