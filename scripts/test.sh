#!/usr/bin/env bash
# Builds Lumivara and runs every test headless. A first argument names
# another configuration of CMakePresets.json (debug, sanitize) to build and
# test; the arguments after it (or all, when the first starts with a dash)
# go to ctest, e.g. scripts/test.sh -R tst_frmfourier.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=release
if [ $# -gt 0 ] && [[ "$1" != -* ]]; then
  preset="$1"
  shift
fi
scripts/setup.sh "$preset"
ctest --preset "$preset" -j"$(nproc)" "$@"
