#!/usr/bin/env bash
# Installs what is missing, builds the application (the dev preset, into build/ or
# $EG_BUILD_DIR; the tests are not built) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build}
"$here/scripts/bootstrap.sh"
EG_PRESET=dev EG_BUILD_DIR=$build EG_TARGETS=eutectographics "$here/scripts/build.sh"
# First start: the settings file beside the program names a sample diagram as the default,
# so the program opens on the teaching page. An existing settings file is left alone.
ini="$build/eutectographics.INI"
if [ ! -e "$ini" ]; then
  printf '[Settings]\nDefaultDiagramFile=%s\n' "$here/examples/eutectic-pb-sn.kri" >"$ini"
fi
exec "$build/eutectographics" "$@"
