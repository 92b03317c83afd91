#!/usr/bin/env bash
# Takes pictures of the MIDI Setup window's pages under Xvfb, with a few ports
# of an in-memory MIDI system listed.
# Usage: tools/screenshots/midi-setup.sh [output folder]   (default build/screenshots)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZEVIVAV6_BUILD_DIR:-$root/build}
out=${1:-$build/screenshots}
cmake --build "$build" --target midi_setup_screenshots
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
ZEVIVAV6_HOME="$home" ZEVIVAV6_RESOURCES="$build/zevivav6.rcc" QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/tools/screenshots/midi_setup_screenshots" "$out"
ls "$out"
