#!/usr/bin/env bash
# A picture of the main editor window under Xvfb, with a program of the
# shared fixture file loaded. Usage: tools/screenshots/editor.sh [index] [out.png]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${ZEVIVAV6_BUILD_DIR:-$root/build}
fixture=${ZEVIVAV6_FIXTURES:-$root/../shared/fixtures}/factory-programs.syx
cmake --build "$build" --target editor-screenshot
ZEVIVAV6_RESOURCES=${ZEVIVAV6_RESOURCES:-$build/zevivav6.rcc} \
  xvfb-run -a -s "-screen 0 1280x900x24" "$build/tools/screenshots/editor-screenshot" \
  "$fixture" "${1:-0}" "${2:-$build/main-window.png}"
