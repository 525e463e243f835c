#!/bin/sh
# own-display.sh <command> [args...]: runs one test on a virtual X server of its
# own. Tests that run in parallel on one display share its clipboard, its
# PRIMARY selection and its input focus: a text selected in one test's window
# clears the selection in another's.
set -u
dir=$(mktemp -d "${TMPDIR:-/tmp}/tramvel-display.XXXXXX") || exit 1

# The server picks a free display itself and writes its number when it is ready.
: >"$dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
trap 'exit 143' TERM INT HUP

tries=0
while [ "$(wc -l <"$dir/display")" -lt 1 ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$tries" -ge 300 ]; then
        echo "own-display.sh: the virtual X server did not start" >&2
        cat "$dir/log" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done

DISPLAY=":$(head -n 1 "$dir/display")" "$@"
status=$?
exit "$status"
