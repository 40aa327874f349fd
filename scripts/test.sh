#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, so that they keep
# compiling) and runs all tests headless. EG_PRESET=ci-release tests the Release build of CI
# instead (into build-ci-release/); scripts/build.sh lists the other variables.
# EG_TEST_SCOPE=core builds the programs and the core tests only and runs just those (the
# window tests need the most compiling; CI's extra builds on small machines use it).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=${EG_PRESET:-dev}
if [ "$preset" = dev ]; then build=${EG_BUILD_DIR:-$here/build}; else build=${EG_BUILD_DIR:-$here/build-$preset}; fi
"$here/scripts/bootstrap.sh"
labels=()
if [ "${EG_TEST_SCOPE:-all}" = core ]; then
  # Configured first, so that the build folder can name its core test targets.
  (cd "$here" && cmake --preset "$preset" -B "$build" >/dev/null)
  core=$(cmake --build "$build" --target help | sed -n 's/^\(test_core_[a-z]*\): phony$/\1/p' | tr '\n' ' ')
  export EG_TARGETS="eutectographics egtool $core"
  labels=(-L '^core$')
fi
EG_PRESET=$preset EG_BUILD_DIR=$build "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 600 "${labels[@]}"
