#!/usr/bin/env bash
# How long the program takes from process start to its first shown window, and how much
# memory it takes, against a bare Qt main window on the same machine: both are started in
# turn, side by side in one run, and the medians of wall time and peak RSS are printed with
# their ratios.
#
#   ./scripts/start-time.sh [RUNS]      RUNS defaults to 15
#
# Uses the build in build/ (or $EG_BUILD_DIR); runs offscreen unless EG_START_XVFB=1 (then
# under xvfb-run). The program starts from a copy in a temporary folder whose settings name
# a sample diagram, so that it opens on the teaching page as it does for a teacher.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${EG_BUILD_DIR:-$here/build}
runs=${1:-15}

if [ "${EG_START_XVFB:-0}" = 1 ] && [ "${EG_START_INSIDE:-0}" != 1 ]; then
  EG_START_INSIDE=1 exec xvfb-run -a "$0" "$@"
fi
[ "${EG_START_XVFB:-0}" = 1 ] || export QT_QPA_PLATFORM=offscreen

cmake --build "$build" --target eutectographics eg_barewindow --parallel 4 >/dev/null
work=$(mktemp -d /tmp/eg-start.XXXXXX)
trap 'rm -rf "$work"' EXIT
cp "$build/eutectographics" "$build/bench/eg_barewindow" "$work/"
cp "$here/examples/eutectic-pb-sn.kri" "$work/"
printf '[Settings]\nDefaultDiagramFile=%s\n' "$work/eutectic-pb-sn.kri" >"$work/eutectographics.INI"
mkdir -m 700 "$work/xdg"
export XDG_RUNTIME_DIR=$work/xdg EG_EXIT_AFTER_SHOW=1

python3 - "$runs" "$work/eg_barewindow" "$work/eutectographics" <<'PY'
import os, statistics, subprocess, sys, time
runs, bare, program = int(sys.argv[1]), sys.argv[2], sys.argv[3]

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
print(f"runs: {runs}")
print(f"bare window:     {bw:.3f} s  {bm:.1f} MiB")
print(f"eutectographics: {pw:.3f} s  {pm:.1f} MiB")
print(f"ratio:           {pw / bw:.2f} time  {pm / bm:.2f} memory")
PY
