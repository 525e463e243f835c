#!/bin/sh
# A hidraw device is root's alone unless a rule hands it to the desktop user.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
rule="$top/packaging/linux/70-tramvel.rules"
target=/etc/udev/rules.d/70-tramvel.rules

if [ -f "$target" ] && cmp -s "$rule" "$target"; then
    exit 0
fi
if [ "$(id -u)" -eq 0 ]; then
    run() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
    run() { sudo "$@"; }
else
    exit 1
fi
run mkdir -p /etc/udev/rules.d
run cp "$rule" "$target"
if command -v udevadm >/dev/null 2>&1; then
    run udevadm control --reload-rules 2>/dev/null || true
    run udevadm trigger --subsystem-match=hidraw 2>/dev/null || true
fi
