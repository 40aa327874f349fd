#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer) into
# build-fuzz/ (or $EG_BUILD_DIR) and runs each for EG_FUZZ_SECONDS (default 60) from its seed
# corpus in fuzz/corpus/<target>/. New inputs go to a scratch corpus beside the build, never
# into the repository; a crash, leak or timeout fails the run and leaves the input in
# <build>/fuzz-artifacts/. Extra arguments go to every libFuzzer run (e.g. -jobs=8 -workers=8).
#   EG_FUZZ_TARGETS="DiagramLoadFuzz"   only these targets
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build-fuzz}
seconds=${EG_FUZZ_SECONDS:-60}
"$here/scripts/bootstrap.sh" clang libclang-rt-14-dev
targets=${EG_FUZZ_TARGETS:-$(cd "$here/fuzz" && ls *Fuzz.cpp | sed 's/\.cpp$//')}

EG_PRESET=fuzz EG_BUILD_DIR=$build EG_TARGETS=$targets "$here/scripts/build.sh"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$build/xdg-runtime}
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$here/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
artifacts=$build/fuzz-artifacts
mkdir -p "$artifacts"
status=0
for t in $targets; do
  work=$build/fuzz-corpus/$t
  mkdir -p "$work"
  seeds=$here/fuzz/corpus/$t
  [ -d "$seeds" ] || seeds=$here/fuzz/corpus/DiagramLoadFuzz  # the codec reads diagram files too
  # The shipped sample diagrams are seeds of the targets that read whole diagram files.
  samples=()
  case $t in DiagramLoadFuzz | DiagrmsCodecFuzz) samples=("$here/examples") ;; esac
  echo "== $t: $seconds s"
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=25 -max_len=6000 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$t-" "$@" "$work" "$seeds" "${samples[@]}" 2>&1 | tail -n 40; then
    echo "== $t FAILED (inputs in $artifacts)" >&2
    status=1
  fi
done
exit $status
