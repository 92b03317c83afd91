#!/usr/bin/env bash
# Takes pictures of the write and rename dialogs, the status pop-up and the
# main window's menus under Xvfb.
# Usage: tools/screenshots/menus.sh [output folder]   (default build/screenshots)
exec "$(dirname "$0")/pictures" menus_screenshots "$@"
