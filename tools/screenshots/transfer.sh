#!/usr/bin/env bash
# Takes pictures of the bank receive and transmit windows, the global
# settings and help windows and the OS update windows under Xvfb.
# Usage: tools/screenshots/transfer.sh [output folder]   (default build/screenshots)
exec "$(dirname "$0")/pictures" transfer_screenshots "$@"
