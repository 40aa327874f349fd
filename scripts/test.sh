#!/usr/bin/env bash
# Builds everything (the benchmarks too, so that they keep compiling) and runs all tests headless.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build}
EG_BUILD_DIR=$build "$here/scripts/build.sh" -DEG_BUILD_TESTS=ON -DEG_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
