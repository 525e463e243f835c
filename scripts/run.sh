#!/bin/sh
# Installs what is missing, builds the editor, lets the desktop user open the
# controller (udev rule) and starts the editor.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"

build="$top/build/release"
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$jobs"

"$top/scripts/install-udev-rule.sh" || echo "The udev rule could not be installed; the controller may need root." >&2

exe="$build/bin/tramvel-editor"
[ -x "$exe" ] || exit 0
exec "$exe" "$@"
