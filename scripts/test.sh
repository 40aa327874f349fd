#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, so that they keep
# compiling) and runs all tests headless. EG_PRESET=ci-release tests the Release build of CI
# instead (into build-ci-release/); scripts/build.sh lists the other variables.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=${EG_PRESET:-dev}
if [ "$preset" = dev ]; then build=${EG_BUILD_DIR:-$here/build}; else build=${EG_BUILD_DIR:-$here/build-$preset}; fi
"$here/scripts/bootstrap.sh"
EG_PRESET=$preset EG_BUILD_DIR=$build "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" --timeout 600
