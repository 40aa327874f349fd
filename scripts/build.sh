#!/usr/bin/env bash
# Configures and builds with a preset of CMakePresets.json. Installs nothing (run.sh and
# test.sh call scripts/bootstrap.sh first); extra arguments go to CMake's configure.
#   EG_PRESET     the preset, default dev (RelWithDebInfo, warnings as errors, tests, benchmarks)
#   EG_BUILD_DIR  the build folder, default build/ for dev and build-<preset>/ for the others
#   EG_BUILD_TYPE another CMake build type than the preset's
#   EG_TARGETS    only these targets (space-separated), default all
#   EG_JOBS       parallel compile jobs, default the number of cores
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=${EG_PRESET:-dev}
if [ "$preset" = dev ]; then build=${EG_BUILD_DIR:-$here/build}; else build=${EG_BUILD_DIR:-$here/build-$preset}; fi
configure=(--preset "$preset" -B "$build")
[ -z "${EG_BUILD_TYPE:-}" ] || configure+=(-DCMAKE_BUILD_TYPE="$EG_BUILD_TYPE")
(cd "$here" && cmake "${configure[@]}" "$@")
targets=()
for t in ${EG_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$build" --parallel "${EG_JOBS:-$(nproc)}" "${targets[@]}"
