#!/usr/bin/env bash
# Takes pictures of the bank receive and transmit windows, the global
# settings and help windows and the OS update windows under Xvfb.
# Usage: tools/screenshots/transfer.sh [output folder]   (default build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZEVIVAV6_BUILD_DIR:-$root/build}
out=${1:-$build/screenshots}
cmake --build "$build" --target transfer_screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ZEVIVAV6_HOME="$home" ZEVIVAV6_RESOURCES="$build/zevivav6.rcc" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/tools/screenshots/transfer_screenshots" "$out"
ls "$out"
