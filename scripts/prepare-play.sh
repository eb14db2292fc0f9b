#!/bin/sh
# Prepares the working folder the game runs in. The shipped data file and
# sounds are copied only when they are not there yet, so a player's best
# times and own levels are never overwritten.
set -eu
content="$1"
play="$2"
mkdir -p "$play"
for file in TALVMOOR.DAT ka-1.WAV ka-2.WAV ka-3.WAV; do
    if [ ! -e "$play/$file" ]; then
        cp "$content/$file" "$play/$file"
    fi
done
