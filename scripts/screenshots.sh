#!/usr/bin/env bash
# Makes the screenshots of the user guide (docs/screenshots/*.png) from the real program under
# Xvfb: the four pages, with the sample lead - tin diagram open.
#
#   ./scripts/screenshots.sh            builds into build/ (or $EG_BUILD_DIR) first
#
# The program runs from a copy in a temporary folder with a settings file of its own, so the
# settings of build/ stay untouched. Needs xvfb-run, xdotool and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --inside ]; then
  build=${EG_BUILD_DIR:-$here/build}
  EG_BUILD_DIR=$build "$here/scripts/build.sh" -DEG_BUILD_TESTS=OFF -DEG_BUILD_BENCH=OFF
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$build/eutectographics" "$work/"
  printf '[Settings]\nDefaultDiagramFile=%s\n' "$here/examples/eutectic-pb-sn.kri" >"$work/eutectographics.INI"
  mkdir -p "$here/docs/screenshots"
  mkdir -m 700 "$work/xdg"
  # The window is drawn with the default platform (xcb) on the virtual screen.
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/xdg" \
    xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside "$work" "$here/docs/screenshots"
  exit
fi

work=$2
out=$3
"$work/eutectographics" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
win=$(xdotool search --sync --onlyvisible --pid "$pid" --name 'Eutectographics' | head -n 1)
xdotool windowmove "$win" 0 0
sleep 2

shot() {  # name
  sleep 1
  import -window "$win" "$work/$1.png"
  # Small files: the pictures hold few colours.
  convert "$work/$1.png" -colors 64 -strip "PNG8:$out/$1.png"
}

# Positions inside the window: the notebook lies under the menu bar.
read -r _ wy < <(xdotool getwindowgeometry "$win" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/\1 \2/p')
menu=$(($(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p') - 504))
: "${wy:=0}"

# Teaching: press on an alloy in the liquid + lead region, move a little, release: the
# cooling curve, the region's name and the phase composition appear.
teach_x=$((64 + 150))
teach_y=$((menu + 8 + 190))
xdotool mousemove --window "$win" "$teach_x" "$teach_y" mousedown 1
sleep 0.5
xdotool mousemove --window "$win" $((teach_x + 4)) "$teach_y"
sleep 0.5
xdotool mouseup 1
xdotool mousemove --window "$win" 740 20
shot teaching

xdotool key --window "$win" ctrl+F6
shot exam
xdotool key --window "$win" ctrl+F7
shot constructor
xdotool key --window "$win" ctrl+F8
shot settings
