#!/usr/bin/env bash
# Builds the application and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
EG_BUILD_DIR=${EG_BUILD_DIR:-$here/build} "$here/scripts/build.sh" -DEG_BUILD_TESTS=OFF -DEG_BUILD_BENCH=OFF
exec "${EG_BUILD_DIR:-$here/build}/eutectographics" "$@"
