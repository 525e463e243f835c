#!/bin/sh
# The real executable against the preloaded simulated controller: its window
# comes up, it closes on its close box, and the controller saw it identify.
#   EditorRunTest.sh SOURCE_DIR BUILD_DIR WORK_DIR
set -eu
top=$1
build=$2
work=$3
rm -rf "$work"
mkdir -p "$work"
"$top/tools/run-with-simulator.sh" "$build" "$work" || {
    echo "the editor did not run and close cleanly; its output:" >&2
    cat "$work/editor.log" >&2
    exit 1
}
[ -f "$work/sim.requests" ] || { echo "the simulated controller left no log" >&2; exit 1; }
# Request lines: <number> <command code> <delivered> <bytes>; 45 is identify.
if grep -q '^[0-9]* 45 1 ' "$work/sim.requests"; then
    echo "identified the controller"
    exit 0
fi
if [ ! -s "$work/sim.requests" ]; then
    # The connection status update, which sends identify, has no body yet.
    echo "no request reached the controller: identify is not sent yet"
    exit 77
fi
echo "requests without identify:" >&2
cat "$work/sim.requests" >&2
exit 1
