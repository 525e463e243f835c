#!/bin/sh
# Installs whatever the build and the tests need and this machine lacks.
# Works as root or through sudo on Debian 12.
set -eu

packages="g++ make cmake ninja-build pkg-config git ca-certificates
libwxgtk3.2-dev libhidapi-dev librapidxml-dev
googletest libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth libx11-dev"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run() { "$@"; }
elif command -v sudo >/dev/null 2>&1; then
    run() { sudo "$@"; }
else
    echo "Missing packages:$missing" >&2
    echo "Install them as root (no sudo on this machine)." >&2
    exit 1
fi

echo "Installing:$missing"
run env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
run env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
