#!/usr/bin/env bash
# Takes the screenshots of docs/window that show the window explaining itself, from the real
# program under Xvfb at 1280 x 800, driven by mouse and keys with xdotool:
#
#   docs/window/take-shots.sh [BUILD_DIR]
#
# BUILD_DIR (default: build) holds app/tovik and tools/pack/tovik-pack. The clicks are the
# places of a first run at 1280 x 800; the shots must be looked at before they are committed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/docs/window"

command -v xdotool >/dev/null || { echo "take-shots.sh needs xdotool (apt-get install xdotool)" >&2; exit 1; }
if [ -z "${TOVIK_SHOTS_DISPLAY:-}" ]; then
  TOVIK_SHOTS_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build"
fi

# The program runs from a folder of its own: its settings file lives beside it, and the file
# dialog opens there, beside a library of one made-up game record.
work="$(mktemp -d)"
cp "$build/app/tovik" "$work/"
"$build/tools/pack/tovik-pack" "$root/tools/shots/games" -o "$work/示例棋谱.toq"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start() {  # start SCALE [ARGS...]
  local scale="$1"
  shift
  (cd "$work" && QT_SCALE_FACTOR="$scale" exec ./tovik "$@") >/dev/null 2>&1 &
  pid=$!
  sleep 4
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=""
}
click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.7}"; }
shot() { import -window root "$out/$1.png"; }

# First run: 死活入门, 第7题 opened with Enter; the task stays in the status line.
start 1
click 165 188      # expand 习题训练
click 247 234      # 死活入门
click 450 305      # its seventh row
xdotool key Return
sleep 2
shot board-status
click 739 299 3    # the vital point: solved, the comment box says so, the status line keeps the task
click 258 88       # View menu
click 290 163 1.5  # 显示坐标
shot board-coordinates
xdotool key F1
sleep 1.5
shot usage
xdotool key Escape
click 152 115 2    # 打开棋谱库: Qt's own file dialog
shot open-dialog
xdotool key Escape
sleep 0.5
click 162 88       # File menu
xdotool key Up Return  # 退出程序: the settings are written
sleep 2
wait "$pid" 2>/dev/null || true
pid=""
cp "$work/tovik.ini" "$work/saved.ini"

# The same settings on scaled displays: the window is fitted into the smaller logical screen.
for scale in 1.25 2; do
  cp "$work/saved.ini" "$work/tovik.ini"
  start "$scale"
  shot "scaled-$scale"
  stop
done

# The game information of the made-up record, in a dialog fitted to our fonts.
rm -f "$work/tovik.ini"
start 1 "$work/示例棋谱.toq"
click 230 211      # the opened library's root
xdotool key KP_Add Right Down
sleep 0.7
click 420 167      # its record
xdotool key Return
sleep 1.5
click 210 88       # Edit menu
xdotool key Down Return
sleep 1.5
import -window "$(xdotool search --name '^棋谱信息$' | head -1)" "$out/info-dialog.png"
stop
