#!/bin/sh
# Starts the real editor of a build against the simulated controller (the
# preloadable fake hidapi) on the current X display, in a home directory of
# its own, and closes it again once its window is up.
#
#   tools/run-with-simulator.sh BUILD_DIR WORK_DIR [COMMAND ...]
#
# COMMAND runs once the main window exists (for instance a screenshot);
# then the window is closed as its close box closes it, and the simulated
# controller leaves its memory in WORK_DIR/sim and its request log in
# WORK_DIR/sim.requests; the editor's output goes to WORK_DIR/editor.log.
# TRAMVEL_SIM_* settings in the environment pass through. Exits with the
# command's status when it fails, else the editor's, or 1 when its window
# did not come up.
set -eu
build=$(cd "$1" && pwd)
work=$2
shift 2

exe="$build/bin/tramvel-editor"
fake="$build/lib/libtramvel_fake_hidapi.so"
closer="$build/bin/tramvel-close-window"
for f in "$exe" "$fake" "$closer"; do
    [ -e "$f" ] || { echo "missing $f (configure with -DTRAMVEL_TESTS=ON)" >&2; exit 1; }
done

mkdir -p "$work/home"
rm -f "$work/sim" "$work/sim.requests"
# A sanitizer build needs its runtime first in the preload list.
preload="$fake"
asan=$(ldd "$exe" | awk '/libasan/ { print $3 }')
[ -n "$asan" ] && preload="$asan:$fake"

HOME="$work/home" TRAMVEL_SIM_DUMP="$work/sim" LD_PRELOAD="$preload" \
    ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}" "$exe" >"$work/editor.log" 2>&1 &
editor=$!

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
title="Tramvel Editor $version"
if ! "$closer" --wait "$editor" "$title" 120; then
    kill "$editor" 2>/dev/null || true
    wait "$editor" 2>/dev/null || true
    echo "the editor's window did not come up; its output:" >&2
    cat "$work/editor.log" >&2
    exit 1
fi
# Let the window draw itself before anything looks at it.
sleep 1
# The command's own failure outranks the editor's exit status: the window
# is closed either way.
command_status=0
if [ $# -gt 0 ]; then
    "$@" || command_status=$?
fi
"$closer" "$editor" "$title" 10 || kill "$editor" 2>/dev/null || true
status=0
wait "$editor" || status=$?
if [ $command_status -ne 0 ]; then
    echo "the command failed with status $command_status" >&2
    exit $command_status
fi
exit $status
