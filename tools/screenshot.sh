#!/bin/sh
# Saves a screenshot of the real editor, started against the simulated
# controller under its own virtual X server:
#
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT.png]
#
# BUILD_DIR is a build configured with -DTRAMVEL_TESTS=ON (default build/test);
# TRAMVEL_SIM_* settings in the environment steer the controller (see
# tests/support/PreloadSetup.cpp), e.g. TRAMVEL_SIM_MODE=bootloader.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build/test}
out=${2:-$top/build/screenshot.png}
case "$out" in /*) ;; *) out="$PWD/$out" ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# ImageMagick's own import; another program of that name may come first in PATH.
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$top/tools/run-with-simulator.sh" "$build" "$work" /usr/bin/import -window root "$out"
echo "$out"
