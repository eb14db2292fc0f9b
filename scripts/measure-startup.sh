#!/bin/sh
# Measures the start-up under one Xvfb server: from a program's start until
# its first window is mapped, for the game (its info window) and for a bare
# Qt Widgets window with a menu and a board-sized picture, taking turns in
# the same run, plus the processor time used until then and the peak memory
# of each. Release build. On a busy machine the wall times scatter; the
# medians and the processor times are the figures to compare.
#
#   scripts/measure-startup.sh [ROUNDS]      (15 rounds when not given)
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
rounds="${1:-15}"
settle_ms=1500
build="$root/build-release"

./scripts/bootstrap.sh desktop
launcher=""
command -v ccache >/dev/null && launcher="-DCMAKE_CXX_COMPILER_LAUNCHER=ccache"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release $launcher >/dev/null
nice cmake --build "$build" --target talvenmoor content bare_window map_timer >/dev/null

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
./scripts/prepare-play.sh "$build/content" "$work/play"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.05; done
DISPLAY=":$(cat "$work/display")"
QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export DISPLAY QT_QPA_PLATFORM XDG_RUNTIME_DIR
unset WAYLAND_DISPLAY

timer="$build/bench/startup/map_timer"
# One line "map_ms=... cpu_ms=... peak_kb=..." per run, into the file named
# after the program; what the programs say goes to programs.log.
run() {
    (cd "$work/play" && "$timer" "$1" "$settle_ms" "$2") >>"$work/$3" 2>>"$work/programs.log"
}
game() { run "Talvenmoor - Info" "$build/talvenmoor" "$1"; }
bare() { run "Bare" "$build/bench/startup/bare_window" "$1"; }

# The first start of each fills the caches; it is not counted.
game warm
bare warm
i=0
while [ "$i" -lt "$rounds" ]; do
    # Taking turns at who goes first keeps a drift from favouring either.
    if [ $((i % 2)) -eq 0 ]; then game game; bare bare; else bare bare; game game; fi
    i=$((i + 1))
done

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game_ms=$(field map_ms game | median)
bare_ms=$(field map_ms bare | median)
echo "rounds:           $rounds"
echo "game mapped (ms): $(field map_ms game | tr '\n' ' ')"
echo "bare mapped (ms): $(field map_ms bare | tr '\n' ' ')"
paste "$work/game" "$work/bare" | sed 's/[a-z_]*=//g' |
    awk '{ r = $1 / $4; s = s sprintf(" %.2f", r); if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
         END { printf "ratio per round: %s\nratio range:      %.2f to %.2f\n", s, lo, hi }'
echo "median game:      $game_ms ms"
echo "median bare:      $bare_ms ms"
awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "median ratio:     %.3f\n", g / b }'
game_cpu=$(field cpu_ms game | median)
bare_cpu=$(field cpu_ms bare | median)
echo "processor time until mapped, median: game $game_cpu ms, bare $bare_cpu ms," \
    "ratio $(awk -v g="$game_cpu" -v b="$bare_cpu" 'BEGIN { printf "%.3f", g / b }')"
echo "peak memory game: $(field peak_kb game | median) KB"
echo "peak memory bare: $(field peak_kb bare | median) KB"
