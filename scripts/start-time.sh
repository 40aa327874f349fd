#!/usr/bin/env bash
# How long the program takes from process start to its first shown window, and how much
# memory it takes, against a bare Qt main window on the same machine: both are started in
# turn, side by side in one run, and the medians of wall time and peak RSS are printed with
# their ratios.
#
#   ./scripts/start-time.sh [RUNS]      RUNS defaults to 15
#
# Measures on two platforms, one after the other:
#   display    on an X display as a teacher starts it: $DISPLAY when set, otherwise a fresh
#              Xvfb (xvfb-run), which has no desktop and so no icon theme
#   offscreen  Qt's offscreen platform: no display server at all, so the fixed cost of
#              connecting to one is left out and the ratio is the harsher one
# EG_START_PLATFORM=display or offscreen measures only that one.
#
# Uses the build in build/ (or $EG_BUILD_DIR). The program starts from a copy in a temporary
# folder whose settings name a sample diagram, so that it opens on the teaching page as it
# does for a teacher.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build}
runs=${1:-15}
platforms=${EG_START_PLATFORM:-display offscreen}

cmake --build "$build" --target eutectographics eg_barewindow --parallel 4 >/dev/null
work=$(mktemp -d /tmp/eg-start.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$build/eutectographics" "$build/bench/eg_barewindow" "$work/"
cp "$here/examples/eutectic-pb-sn.kri" "$work/"
printf '[Settings]\nDefaultDiagramFile=%s\n' "$work/eutectic-pb-sn.kri" >"$work/eutectographics.INI"
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg EG_EXIT_AFTER_SHOW=1

cat >"$work/measure.py" <<'PY'
import os, statistics, subprocess, sys, time
label, runs, bare, program = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]

def once(exe):
    start = time.perf_counter()
    p = subprocess.Popen([exe], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{exe} ended with status {status}")
    return wall, usage.ru_maxrss / 1024  # MiB

# One start of each first, so that both find the libraries in the page cache.
once(bare); once(program)
results = {bare: [], program: []}
for _ in range(runs):
    for exe in (bare, program):
        results[exe].append(once(exe))

def medians(exe):
    return (statistics.median(w for w, _ in results[exe]), statistics.median(m for _, m in results[exe]))

bw, bm = medians(bare)
pw, pm = medians(program)
print(f"{label}, runs: {runs}")
print(f"  bare window:     {bw:.3f} s  {bm:.1f} MiB")
print(f"  eutectographics: {pw:.3f} s  {pm:.1f} MiB")
print(f"  ratio:           {pw / bw:.2f} time  {pm / bm:.2f} memory")
PY
# measure LABEL COMMAND...: the measuring run, started through COMMAND (the platform's set-up).
measure() {
  local label=$1
  shift
  "$@" python3 "$work/measure.py" "$label" "$runs" "$work/eg_barewindow" "$work/eutectographics"
}

for platform in $platforms; do
  case $platform in
    offscreen) measure offscreen env QT_QPA_PLATFORM=offscreen ;;
    display)
      if [ -n "${DISPLAY:-}" ]; then
        measure "display $DISPLAY" env -u QT_QPA_PLATFORM
      elif command -v xvfb-run >/dev/null; then
        measure "display (Xvfb)" env -u QT_QPA_PLATFORM xvfb-run -a -s '-screen 0 1280x800x24'
      else
        echo "display: skipped, no \$DISPLAY and no xvfb-run" >&2
      fi
      ;;
    *) echo "unknown platform '$platform' (display or offscreen)" >&2; exit 2 ;;
  esac
done
