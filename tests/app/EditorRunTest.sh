#!/bin/sh
# The real executable against the preloaded simulated controller: its window
# comes up, it closes on its close box, the controller saw it identify, and it
# wrote nothing to the console (GTK complains there about controls it cannot
# fit into their space).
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
if ! grep -q '^[0-9]* 45 1 ' "$work/sim.requests"; then
    echo "requests without identify:" >&2
    cat "$work/sim.requests" >&2
    exit 1
fi
echo "identified the controller"
if [ -s "$work/editor.log" ]; then
    echo "the editor wrote to the console:" >&2
    cat "$work/editor.log" >&2
    exit 1
fi
