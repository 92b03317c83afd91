#!/usr/bin/env bash
# Takes pictures of the splash, About and Preferences windows under Xvfb.
# Usage: tools/screenshots/shell.sh [output folder]   (default build/screenshots)
exec "$(dirname "$0")/pictures" shell_screenshots "$@"
