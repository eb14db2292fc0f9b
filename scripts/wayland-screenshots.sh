#!/bin/sh
# Starts the game as a desktop session would start it under Wayland, in a
# headless Weston with XWayland, and takes screenshots of the info window
# and, after OK, of the menu. The game is given no platform: it picks
# XWayland itself, so that it can place its windows.
#
#   scripts/wayland-screenshots.sh [FOLDER]    (build-release/wayland)
#
# Writes FOLDER/info.png and FOLDER/menu.png.
set -eu
cd "$(dirname "$0")/.."
build="$(pwd)/build-release"
shots="$(realpath -m "${1:-$build/wayland}")"

./scripts/bootstrap.sh desktop
./scripts/build-release.sh talvenmoor talvenmoor-sound content
mkdir -p "$shots"

work=$(mktemp -d)
weston=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null
    [ -n "$weston" ] && kill "$weston" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
./scripts/prepare-play.sh "$build/content" "$work/play"

XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
WAYLAND_DISPLAY=talvenmoor-wayland
export XDG_RUNTIME_DIR WAYLAND_DISPLAY
unset DISPLAY QT_QPA_PLATFORM
# --debug lets weston-screenshooter take pictures of the output.
weston --backend=headless-backend.so --use-pixman --xwayland --debug --idle-time=0 \
    --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" --log="$work/weston.log" >/dev/null 2>&1 &
weston=$!

# Waits up to ten seconds for a command to succeed.
wait_for() {
    tries=0
    until "$@" >/dev/null 2>&1; do
        tries=$((tries + 1))
        if [ "$tries" -gt 100 ]; then
            echo "wayland-screenshots: gave up waiting for: $*" >&2
            cat "$work/weston.log" >&2
            exit 1
        fi
        sleep 0.1
    done
}
wait_for grep -q 'xserver listening on display' "$work/weston.log"
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
export DISPLAY XDG_SESSION_TYPE=wayland

(cd "$work/play" && exec "$build/talvenmoor") >"$work/game.log" 2>&1 &
game=$!

shoot() {
    # The windows are up; give them a moment to be drawn.
    sleep 1
    rm -f "$work"/wayland-screenshot*.png
    (cd "$work" && weston-screenshooter)
    mv "$work"/wayland-screenshot*.png "$shots/$1.png"
    echo "$shots/$1.png"
}
window() { xdotool search --onlyvisible --name "^$1\$"; }

wait_for window "Talvenmoor - Info"
shoot info
# XWayland with no seat takes no input through XTEST; keys sent to the
# window reach it. Tab brings the focus to OK.
xdotool key --window "$(window "Talvenmoor - Info" | head -n 1)" Tab space 2>/dev/null
wait_for window "Talvenmoor - Menü"
shoot menu
