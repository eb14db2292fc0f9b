#!/bin/sh
# Measures the start-up under one Xvfb server: from a program's start until
# its first window is mapped, for the game (its info window) and for a bare
# Qt Widgets window with a menu and a board-sized picture, taking turns in
# the same run, plus the processor time used until then and the peak memory
# of each. Release build. On a busy machine the wall times scatter; the
# medians and the processor times are the figures to compare.
#
#   scripts/measure-startup.sh [ROUNDS [EARLIER_GAME]]
#
# ROUNDS defaults to 15. EARLIER_GAME, the talvenmoor program of an earlier
# build, is measured in the same rounds, for a before and after.
set -eu
cd "$(dirname "$0")/.."
rounds="${1:-15}"
earlier="${2:-}"
settle_ms=1500
build="$(pwd)/build-release"

./scripts/bootstrap.sh desktop
./scripts/build-release.sh talvenmoor talvenmoor-sound content bare_window map_timer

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

# One line "map_ms=... cpu_ms=... peak_kb=..." per run, into the file named
# after what ran; what the programs say goes to programs.log.
run() {
    (cd "$work/play" && "$build/bench/startup/map_timer" "$2" "$settle_ms" "$3") >>"$work/$1" 2>>"$work/programs.log"
}
game() { run game "Talvenmoor - Info" "$build/talvenmoor"; }
bare() { run bare "Bare" "$build/bench/startup/bare_window"; }
earlier() { [ -z "$earlier" ] || run earlier "Talvenmoor - Info" "$earlier"; }

# The first start of each fills the caches; it is not counted.
game; bare; earlier
rm -f "$work/game" "$work/bare" "$work/earlier"
i=0
while [ "$i" -lt "$rounds" ]; do
    # Taking turns at who goes first keeps a drift from favouring either.
    if [ $((i % 2)) -eq 0 ]; then game; bare; earlier; else earlier; bare; game; fi
    i=$((i + 1))
done

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$work/$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
bare_ms=$(field map_ms bare | median)
bare_cpu=$(field cpu_ms bare | median)
echo "rounds: $rounds; medians; ratios against the bare window"
printf '%-8s %10s %6s %10s %6s %10s\n' "" "mapped ms" ratio "cpu ms" ratio "peak KB"
for who in game earlier bare; do
    [ -s "$work/$who" ] || continue
    ms=$(field map_ms "$who" | median)
    cpu=$(field cpu_ms "$who" | median)
    printf '%-8s %10s %6s %10s %6s %10s\n' "$who" "$ms" "$(ratio "$ms" "$bare_ms")" \
        "$cpu" "$(ratio "$cpu" "$bare_cpu")" "$(field peak_kb "$who" | median)"
done
for who in game earlier; do
    [ -s "$work/$who" ] || continue
    printf 'ratio of %s per round:' "$who"
    paste "$work/$who" "$work/bare" | sed 's/[a-z_]*=//g' | awk '{ printf " %.2f", $1 / $4 } END { print "" }'
done
