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
  "$here/scripts/bootstrap.sh"
  EG_BUILD_DIR=$build EG_TARGETS="eutectographics egtool" "$here/scripts/build.sh"
  work=$(mktemp -d /tmp/eutectographics.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  cp "$build/eutectographics" "$work/"
  cp -r "$here/examples" "$work/examples"
  printf '[Settings]\nDefaultDiagramFile=%s\nLanguage=ru\n' "$work/examples/eutectic-pb-sn.kri" >"$work/eutectographics.INI"
  mkdir -p "$here/docs/screenshots"
  mkdir -m 700 "$work/xdg"
  # The window is drawn with the default platform (xcb) on the virtual screen.
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/xdg" LANGUAGE=ru \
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

# Positions inside the window: the pages lie under the menu bar.
height=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
top=$((height - 504 + 1))

click() {  # x y
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

drag() {  # from-x from-y to-x to-y
  xdotool mousemove --window "$win" "$1" "$2" mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.1
  done
  sleep 0.3
  xdotool mouseup 1
  sleep 0.5
}

# Teaching: press on an alloy in the region of liquid and lead crystals, move a little,
# release: the cooling curve, the region's name and the phase composition appear.
teach_x=$((64 + 140))
teach_y=$((top + 8 + 150))
xdotool mousemove --window "$win" "$teach_x" "$teach_y" mousedown 1
sleep 0.5
xdotool mousemove --window "$win" $((teach_x + 4)) "$teach_y"
sleep 0.5
xdotool mouseup 1
xdotool mousemove --window "$win" 740 20
shot teaching

# Constructor: the eutectic line made active shows its properties.
xdotool key --window "$win" ctrl+F7
sleep 1
click 150 $((top + 133))
xdotool mousemove --window "$win" 740 20
shot constructor
xdotool key --window "$win" ctrl+F8
shot settings

# Exam, last (a running exam keeps the other pages closed): start it, close the
# instructions, and drop a few answers, one of them wrong.
xdotool key --window "$win" ctrl+F6
sleep 1
click 592 $((top + 316))
xdotool key Return
sleep 1
exam() {  # pixel of the exam picture (461 x 449) -> window
  echo $((4 + $1)) $((top + 4 + $2))
}
name_y() {  # k-th phase name field
  echo $((top + 216 + 24 * ($1 - 1) + 10))
}
# The names in their sorted order: A, A+B, B, L+A, L+B.
drag 502 "$(name_y 4)" $(exam 138 128)           # "L+A" onto liquid + lead crystals
drag 502 $((top + 57 + 25)) $(exam 150 140)      # the convex curve there as well
drag 502 "$(name_y 2)" $(exam 184 321)           # "A+B" under the eutectic line
drag 502 $((top + 163 + 25)) $(exam 230 360)     # the concave curve there: wrong
xdotool mousemove --window "$win" 740 20
shot exam

