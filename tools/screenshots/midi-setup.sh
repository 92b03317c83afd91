#!/usr/bin/env bash
# Takes pictures of the MIDI Setup window's pages under Xvfb, with a few ports
# of an in-memory MIDI system listed.
# Usage: tools/screenshots/midi-setup.sh [output folder]   (default build/screenshots)
exec "$(dirname "$0")/pictures" midi_setup_screenshots "$@"
