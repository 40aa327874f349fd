#!/usr/bin/env bash
# Walks the real program under Xvfb through what a user does and saves a screenshot of each
# step, for looking at (the pictures are not committed):
#   t1-*  a teacher's first session in the constructor, from a start without settings: a new
#         diagram, its name, two lines, a bend dragged with the mouse, a point, a marking
#         line, Save as, a new start with the saved file, the test mode with a probe;
#         t1-egtool-info.json is what egtool reads from the saved file;
#   t2-*  the message boxes and small windows: help, copy, about (both sizes), the exam
#         instructions, the warnings of a running exam, a damaged file, a diagram not ready
#         for an exam, the questions about an unsaved diagram and the help topic of one.
#
#   ./scripts/window-tour.sh [OUT]      OUT defaults to /tmp/eg-tour
#
# Builds into build/ (or $EG_BUILD_DIR) first. The program runs from a copy in a temporary
# folder with a settings file of its own, in Russian (the tour looks for the Russian
# captions). Without a window manager the windows have no frame, so each picture carries a
# strip underneath with the captions of the windows shown.
# Needs xvfb-run, xdotool and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --inside ]; then
  out=$(mkdir -p "${1:-/tmp/eg-tour}" && cd "${1:-/tmp/eg-tour}" && pwd)
  build=${EG_BUILD_DIR:-$here/build}
  "$here/scripts/bootstrap.sh"
  EG_BUILD_DIR=$build EG_TARGETS="eutectographics egtool" "$here/scripts/build.sh"
  work=$(mktemp -d /tmp/eutectographics.XXXXXX)
  trap 'rm -rf "$work"' EXIT
  cp "$build/eutectographics" "$build/egtool" "$work/"
  cp -r "$here/examples" "$work/examples"
  mkdir -m 700 "$work/xdg"
  rm -f "$out"/t[12]-*
  env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/xdg" LANGUAGE=ru \
    xvfb-run -a -s "-screen 0 1024x768x24" timeout 900 "$0" --inside "$work" "$out"
  echo "pictures in $out"
  exit
fi

work=$2
out=$3
cd "$work"  # the file dialogs open here
pid=
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT

start() {  # [diagram file]: starts the program, $win is its main window
  "$work/eutectographics" "$@" >>"$work/program.log" 2>&1 &
  pid=$!
  win=$(xdotool search --sync --onlyvisible --pid "$pid" --name 'Eutectographics' | head -n 1)
  sleep 2
  xdotool windowfocus "$win"
  height=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
  top=$((height - 504))  # the pages lie under the menu bar
}

ended() {  # waits until the program has exited
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || { pid=; return 0; }
    sleep 0.2
  done
  echo "the program did not end" >&2
  return 1
}

captions() {  # the captions of the visible windows, topmost last
  local w names=()
  for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    names+=("«$(xdotool getwindowname "$w")»")
  done
  local IFS=' '
  echo "${names[*]}"
}

save_png() {  # raw name: small file, with the captions of the windows underneath
  convert "$1" \( -background '#303030' -fill white -font DejaVu-Sans -pointsize 12 \
    -size "$(identify -format %w "$1")x" caption:" окна: $(captions)" \) -append \
    +dither -colors 128 -strip "PNG8:$out/$2.png"
}

shot() {  # name: the main window
  sleep 1
  import -window "$win" "$work/raw.png"
  save_png "$work/raw.png" "$1"
}

screen() {  # name: the whole screen (dialogs, menus and small windows are windows of their own)
  sleep 1
  import -window root "$work/raw.png"
  save_png "$work/raw.png" "$1"
}

dialog() {  # caption: waits for the window and gives it the keyboard, $dlg
  dlg=$(xdotool search --sync --onlyvisible --name "^$1\$" | tail -n 1)
  sleep 0.5
  xdotool windowfocus "$dlg"
  sleep 0.3
}

main() {  # gives the keyboard back to the main window
  xdotool windowfocus "$win"
  sleep 0.3
}

key() { xdotool key "$@"; sleep 0.5; }

type_text() { xdotool type --delay 120 "$1"; }

at() {  # x y [button]: click inside $dlg
  xdotool mousemove --window "$dlg" "$1" "$2" click "${3:-1}"
  sleep 0.3
}

field() {  # x y text: replace the text of the edit field at x y of $dlg
  at "$1" "$2"
  xdotool key ctrl+a
  type_text "$3"
}

wclick() {  # x y [button]: click inside the main window
  xdotool mousemove --window "$win" "$1" "$2" click "${3:-1}"
  sleep 0.7
}

park() { xdotool mousemove --window "$win" 760 300; sleep 0.3; }  # off the pictures

# Constructor picture (350 x 280 at the page's top left) of the tour's diagram: X 0..100, T 100..350.
cx() { echo $((350 * $1 / 100)); }
cy() { echo $((top + 280 * (350 - $1) / 250)); }

drag() {  # from-x from-y to-x to-y [name of a shot taken before the release]
  xdotool mousemove --window "$win" "$1" "$2" mousedown 1
  sleep 0.3
  for step in 1 2 3 4 5 6 7 8; do
    xdotool mousemove --window "$win" $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
    sleep 0.1
  done
  sleep 0.3
  [ -z "${5:-}" ] || shot "$5"
  xdotool mouseup 1
  sleep 0.5
}

# ---------------------------------------------------------------------------------------------
# Tour 1: a teacher's first session. No settings file: the program starts on the settings page.
rm -f "$work/eutectographics.INI"
start
park
shot t1-01-first-start

key ctrl+F7
key ctrl+n
dialog 'Создать новую диаграмму'
xdotool key ctrl+a
type_text 'Висмут - кадмий: эвтектика'
for text in Bi Cd 0 100 100 350; do xdotool key Tab; type_text "$text"; done
screen t1-02-new-diagram-dialog
key Return
main
shot t1-03-constructor-new

# The empty-space popup menu, then "Имя диаграммы".
wclick "$(cx 70)" "$(cy 300)" 3
screen t1-04-popup-empty-space
xdotool mousemove --window "$win" $(($(cx 70) + 78)) $(($(cy 300) + 84)) click 1  # "Имя диаграммы"
dialog 'Новое имя диаграммы'
key End
type_text ' (учебная)'
screen t1-05-rename-dialog
key Return
main
shot t1-06-constructor-renamed

# Positions in the line dialog (488 x 218).
line_dialog() {  # name curve(0..2) two-phases solidus x1 t1 x2 t2 phase
  key ctrl+l
  dialog 'Добавить линию'
  field 337 16 "$1"
  at 23 $((63 + 21 * $2))
  [ "$3" = 0 ] || at 19 130
  [ "$4" = 0 ] || at 19 150
  field 449 42 "$5"
  field 449 66 "$6"
  field 449 90 "$7"
  field 449 114 "$8"
  field 429 138 "$9"
}
# The line that bounds a region from below goes in first.
line_dialog 'Эвтектическая линия' 0 1 1 1 144 99 144 'A+B'
screen t1-07-line-dialog-solidus
key Return
main
park
shot t1-08-constructor-solidus

line_dialog 'Ликвидус Bi' 1 1 0 1 271 40 144 'L+A'
screen t1-09-line-dialog-liquidus
key Return
main
park
shot t1-10-constructor-liquidus

# A bend in the middle of the liquidus, through the popup menu of the active line; then the
# new vertex is dragged down so that the liquidus sags.
bx=$(( ($(cx 1) + $(cx 40)) / 2 ))
by=$(( ($(cy 271) + $(cy 144)) / 2 ))
wclick "$bx" "$by" 3
screen t1-11-popup-line
xdotool mousemove --window "$win" $((bx + 77)) $((by - 8)) click 1  # "Добавить изгиб"
sleep 0.5
park
shot t1-12-constructor-bend
drag "$bx" "$by" "$(cx 20)" "$(cy 190)" t1-13-dragging-bend
park
shot t1-14-constructor-bend-dragged

key ctrl+t
dialog 'Добавить точку'
field 337 16 'Эвтектическая точка'
at 22 63
at 19 131
at 19 151
field 448 51 40
field 448 75 144
field 429 115 'A+B'
screen t1-15-point-dialog
key Return
main
park
shot t1-16-constructor-point

key ctrl+m
dialog 'Добавить линию разметки'
field 336 16 'Эвтектический состав'
field 226 44 40
field 226 67 144
field 226 90 40
field 226 113 100
screen t1-17-markline-dialog
key Return
main
park
shot t1-18-constructor-markline

# Save as, through the File menu and Qt's own file dialog: a full path typed into the name field.
saved=$work/bi-cd-lesson.kri
wclick 25 8
screen t1-19-menu-file
xdotool mousemove --window "$win" 86 96 click 1
dialog 'Сохранить как'
xdotool key ctrl+a
type_text "$saved"
screen t1-20-save-as-dialog
key Return
main
park
shot t1-21-constructor-saved
[ -s "$saved" ] || { echo "the diagram was not saved to $saved" >&2; exit 1; }

# Close (the saved diagram asks only for a confirmation) and start again with the file.
key Escape
dialog 'Выберите:'
screen t1-22-exit-question
key Return
ended

start "$saved"
park
shot t1-23-restart-teaching
key ctrl+F7
wclick $((192 + 12)) $((top + 428 + 12))  # "тест диаграммы"
park
shot t1-24-test-mode
# A probe held on an alloy of 20 % Cd at 220 degrees, moved a little; then released.
xdotool mousemove --window "$win" "$(cx 20)" "$(cy 220)" mousedown 1
sleep 0.5
xdotool mousemove --window "$win" $(($(cx 20) + 3)) "$(cy 220)"
shot t1-25-test-probe-held
xdotool mouseup 1
sleep 0.5
park  # off the picture, before its tooltip shows
shot t1-26-test-probe-released
"$work/egtool" info "$saved" >"$out/t1-egtool-info.json" 2>/dev/null
key Escape
dialog 'Выберите:'
key Return
ended

# ---------------------------------------------------------------------------------------------
# Tour 2: message boxes and small windows, with the sample lead - tin diagram as the default.
printf '[Settings]\nDefaultDiagramFile=%s\n' "$work/examples/eutectic-pb-sn.kri" >"$work/eutectographics.INI"
damaged=$work/damaged.kri
head -c 1000 "$work/examples/eutectic-pb-sn.kri" >"$damaged"
start
park
shot t2-01-teaching

key F1
dialog 'Справка.*'
screen t2-02-help-window
key Escape
main

wclick $((640 + 12)) $((top + 430 + 12))  # TeachCopyBtn
dialog 'Копировать в буфер'
screen t2-03-copy-window
key Escape
main

wclick 296 8  # "Справка"
screen t2-04-menu-help
xdotool mousemove --window "$win" 330 74 click 1
dialog 'О программе'
screen t2-05-about-small
at 358 144  # ">>"
screen t2-06-about-large
key Escape
main

# Exam: the instructions, then the two warnings of a running exam.
key ctrl+F6
wclick $((580 + 12)) $((top + 304 + 12))
dialog 'Прочтите перед экзаменом'
screen t2-07-exam-instructions
key Return
main
park
shot t2-08-exam-running
key Escape
dialog 'Внимание!'
screen t2-09-warning-exam-close
key Return
main
wclick $((612 + 12)) $((top + 304 + 12))
dialog 'Внимание!'
screen t2-10-warning-exam-stopped
key Return
main
park

# A damaged diagram file: the first 1000 bytes of a sample.
key ctrl+o
dialog 'Открыть'
xdotool key ctrl+a
type_text "$damaged"
screen t2-11-open-damaged
key Return
dialog 'Ошибка!'
screen t2-12-error-damaged-file
key Return
main
park
shot t2-13-after-damaged-file

# A new diagram without elements is not ready for an exam.
key ctrl+F7
key ctrl+n
sleep 0.5
if xdotool search --onlyvisible --name '^Выберите:$' >/dev/null; then  # what the damaged file left
  dialog 'Выберите:'
  key Escape  # "Нет"
fi
dialog 'Создать новую диаграмму'
for text in Pb Sn 0 100 0 400; do xdotool key Tab; type_text "$text"; done
key Return
main
key ctrl+F6
wclick $((580 + 12)) $((top + 304 + 12))
dialog 'Ошибка!'
screen t2-14-error-not-ready
key Return
main
park
# New on the unsaved diagram asks yes / no with a help button; "Нет", then the dialog is closed.
key ctrl+F7
key ctrl+n
dialog 'Выберите:'
screen t2-15-question-new
key Escape
dialog 'Создать новую диаграмму'
key Escape
main
key ctrl+F5
park

# The unsaved new diagram: Open asks yes / no / cancel, with a help button.
key ctrl+o
dialog 'Выберите:'
screen t2-16-question-open
key F1
dialog 'Справка.*'
screen t2-17-help-topic-unsaved
key Escape
dialog 'Выберите:'
key Escape  # "Отмена"
main
key Escape  # close the window
dialog 'Выберите:'
screen t2-18-question-close
key Tab
key space  # "Нет": closes without saving
ended
