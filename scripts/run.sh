#!/usr/bin/env bash
# Builds the application and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build}
EG_BUILD_DIR=$build "$here/scripts/build.sh" -DEG_BUILD_TESTS=OFF -DEG_BUILD_BENCH=OFF
# First start: the settings file beside the program names a sample diagram as the default,
# so the program opens on the teaching page. An existing settings file is left alone.
ini="$build/eutectographics.INI"
if [ ! -e "$ini" ]; then
  printf '[Settings]\nDefaultDiagramFile=%s\n' "$here/examples/eutectic-pb-sn.kri" >"$ini"
fi
exec "$build/eutectographics" "$@"
