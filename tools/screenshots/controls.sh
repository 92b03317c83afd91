#!/usr/bin/env bash
# Takes a picture of every owner-drawn control under Xvfb.
# Usage: tools/screenshots/controls.sh [output folder]   (default build/screenshots)
exec "$(dirname "$0")/pictures" controls_screenshots "$@"
