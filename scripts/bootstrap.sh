#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# Only packages that are missing are installed, so a prepared machine
# goes through this in a fraction of a second.
#
# With "desktop" it also installs what the desktop scripts need: an X
# server for the start-up measurement, a headless Wayland compositor with
# XWayland, and debootstrap for the package's install check. With "fuzz"
# it also installs clang and its libFuzzer for scripts/fuzz.sh.
set -eu

PACKAGES="
build-essential
cmake
ninja-build
pkg-config
libgtest-dev
libgmock-dev
libbenchmark-dev
libgif-dev
qt6-base-dev
qt6-multimedia-dev
libqt6multimedia6
qt6-qpa-plugins
fonts-dejavu-core
fonts-liberation2
librsvg2-bin
libx11-dev
appstream
"
if [ "${1:-}" = desktop ]; then
    PACKAGES="$PACKAGES xvfb x11-utils xdotool weston xwayland qt6-wayland debootstrap"
fi
if [ "${1:-}" = fuzz ]; then
    PACKAGES="$PACKAGES clang-14 libclang-rt-14-dev"
fi

missing=""
for pkg in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
        *"install ok installed"*) ;;
        *) missing="$missing $pkg" ;;
    esac
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
