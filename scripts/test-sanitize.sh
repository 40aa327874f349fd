#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer and UndefinedBehaviorSanitizer (the sanitize
# preset: clang; EG_PRESET=sanitize-gcc for GCC) into build-sanitize/ (or $EG_BUILD_DIR) and
# runs every test there. Any report fails the run: UBSan stops at its first finding, ASan and
# LeakSanitizer end the test with an error. Afterwards the window soak walks again from a few
# more seeds ($EG_SANITIZE_SOAK_SEEDS, each $EG_SANITIZE_SOAK_STEPS steps, default 2000: about
# ten seconds each here).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=${EG_PRESET:-sanitize}
build=${EG_BUILD_DIR:-$here/build-$preset}
"$here/scripts/bootstrap.sh" clang libclang-rt-14-dev
EG_PRESET=$preset EG_BUILD_DIR=$build "$here/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure --no-tests=error --parallel "$(nproc)" --timeout 1200
soak_steps=${EG_SANITIZE_SOAK_STEPS:-2000}
for seed in ${EG_SANITIZE_SOAK_SEEDS:-1 2 3}; do
  echo "soak: seed $seed, $soak_steps steps"
  (cd "$build/tests" && EG_SOAK_SEED=$seed EG_SOAK_STEPS=$soak_steps XDG_RUNTIME_DIR="$build/tests/xdg-runtime" \
    ./test_ui_soak --gtest_filter='SoakTest.RandomWalkKeepsTheModelSound' --gtest_brief=1)
done
