#!/bin/sh
# Fuzzing with libFuzzer: builds the fuzz targets of fuzz/ with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer in build-fuzz, and runs
# each for FUZZ_SECONDS seconds (600 unless given), starting from its kept
# inputs under tests/fuzz/<target>, at low priority. New inputs collect in
# build-fuzz/corpus/<target>; a finding stops its target and is kept as
# build-fuzz/<target>-crash-*. At the end libFuzzer's summary of each target
# is printed; the status is 1 when any target found something.
#
#   FUZZ_SECONDS=60 scripts/fuzz.sh           all targets, a minute each
#   FUZZ_PARALLEL=3 scripts/fuzz.sh           three targets at a time
#   scripts/fuzz.sh video_list slot_file      only these
#   scripts/fuzz.sh --merge                   fold the inputs that reach new
#                                             code into tests/fuzz
set -eu
cd "$(dirname "$0")/.."

BUILD=${FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${FUZZ_SECONDS:-600}
PARALLEL=${FUZZ_PARALLEL:-1}
MERGE=0
if [ "${1:-}" = "--merge" ]; then
    MERGE=1
    shift
fi

./scripts/bootstrap.sh fuzz
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTALVENMOOR_FUZZ=ON -DTALVENMOOR_TESTS=OFF >/dev/null
nice cmake --build "$BUILD" --target fuzz_targets

TARGETS="$*"
if [ -z "$TARGETS" ]; then
    for program in "$BUILD"/fuzz/fuzz_*; do
        if [ -f "$program" ] && [ -x "$program" ]; then
            TARGETS="$TARGETS ${program##*/fuzz_}"
        fi
    done
fi

# Every run makes a whole game on a temporary folder: memory is quicker.
if [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=detect_leaks=0

run() {
    target=$1
    mkdir -p "$BUILD/corpus/$target"
    nice "$BUILD/fuzz/fuzz_$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 \
        -artifact_prefix="$BUILD/$target-" "$BUILD/corpus/$target" "tests/fuzz/$target" \
        >"$BUILD/$target.log" 2>&1 || echo "finding" >"$BUILD/$target.status"
}

if [ "$MERGE" = 1 ]; then
    for target in $TARGETS; do
        "$BUILD/fuzz/fuzz_$target" -merge=1 "tests/fuzz/$target" "$BUILD/corpus/$target" 2>&1 | tail -1
    done
    exit 0
fi

running=0
for target in $TARGETS; do
    rm -f "$BUILD/$target.status"
    run "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$PARALLEL" ]; then
        wait
        running=0
    fi
done
wait

status=0
for target in $TARGETS; do
    echo "== $target"
    grep -E '^(Done|stat::)|ERROR|finding:|SUMMARY' "$BUILD/$target.log" || true
    if [ -e "$BUILD/$target.status" ]; then
        echo "   found something: see $BUILD/$target.log"
        status=1
    fi
done
exit $status
