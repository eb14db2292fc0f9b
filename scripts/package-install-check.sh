#!/bin/sh
# Installs the Debian package on a clean Debian 12: a fresh chroot made by
# debootstrap, `apt install ./the.deb` pulling in what the package depends
# on, then the game started offscreen by a new user through the installed
# launcher. Needs root. Leaves its logs and the package's file list in
# LOG_FOLDER.
#
#   scripts/package-install-check.sh [PACKAGE.deb [LOG_FOLDER]]
#
# Without a package it runs `make package` first. MIRROR names the Debian
# mirror; by default the machine's own.
set -eu
cd "$(dirname "$0")/.."
./scripts/bootstrap.sh desktop
deb="${1:-}"
if [ -z "$deb" ]; then
    make package >/dev/null
    deb=$(ls build-package/talvenmoor_*.deb | tail -n 1)
fi
deb=$(realpath "$deb")
logs=$(realpath -m "${2:-build-package/install-check}")
mkdir -p "$logs"
mirror="${MIRROR:-$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)}"
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list)

root=$(mktemp -d /var/tmp/talvenmoor-chroot.XXXXXX)
# mktemp makes the folder for its owner alone; the new system's users must get in.
chmod 755 "$root"
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT INT TERM
step() { echo "== $*"; }

step "debootstrap bookworm from $mirror"
nice debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"

step "apt install ./$(basename "$deb")"
chroot "$root" sh -c "cd /tmp && apt-get update -q && DEBIAN_FRONTEND=noninteractive apt install -y ./$(basename "$deb")" \
    >"$logs/install.log" 2>&1
chroot "$root" dpkg -L talvenmoor >"$logs/files.txt"
tail -n 3 "$logs/install.log"

step "talvenmoor --version, talvenmoor-tool --version"
chroot "$root" talvenmoor --version
chroot "$root" talvenmoor-tool --version

step "the game started offscreen by a new user"
chroot "$root" useradd --create-home spieler
status=0
chroot --userspec=spieler:spieler "$root" env -i HOME=/home/spieler PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
    timeout 5 talvenmoor >"$logs/game.log" 2>&1 || status=$?
cat "$logs/game.log"
# Still running after five seconds means it started and waits at its info window.
if [ "$status" -ne 124 ]; then
    echo "package-install-check: the game ended with status $status" >&2
    exit 1
fi
if grep -q "no sound" "$logs/game.log"; then
    echo "package-install-check: the sound module was not found" >&2
    exit 1
fi
ls -l "$root/home/spieler/.local/share/talvenmoor"
step "passed; logs in $logs"
