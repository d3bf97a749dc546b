#!/bin/bash
# window_test.sh PROGRAM: uses the showcase in a real window, as a person would. Run it under xvfb-run.
set -euo pipefail
program=$1
folder=$(mktemp -d)
log=$folder/log
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder XDG_CACHE_HOME=$folder SDL_AUDIODRIVER=alsa AUDIODEV=no_such_card
unset WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER

fail() {
  echo "FAILED: $1"
  cat "$log"
  exit 1
}

# Another process has no clock that a test could share, so its state is polled.
eventually() {
  for _ in {1..1200}; do
    "$@" &>/dev/null && return
    sleep 0.05
  done
  fail "it never came true that: $*"
}

logs() { eventually grep -qx "showcase: $1" "$log"; }

refuses() { # the message, then the command
  local output
  output=$("${@:2}" 2>&1) && fail "no failure from: ${*:2}"
  [[ $output == "trovix: "*"$1"* && $output != *$'\n'* ]] || fail "expected one line with \"$1\", got: $output"
}

window_is() { xdotool getwindowgeometry "$window" | grep -q "Geometry: $1"; }

point_at() { # a design point; the design area is centred in the window's width
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E 'WIDTH|HEIGHT')"
  xdotool mousemove --window "$window" $((WIDTH / 2 + ($1 - 375) * HEIGHT / 1334)) $((HEIGHT - $2 * HEIGHT / 1334))
}

touch "$log"
refuses "no display" env -u DISPLAY "$program"
refuses "data folder" "$program" --data-dir "$log/below_a_file"
refuses "cannot be written to" "$program" --data-dir /proc
refuses "is not a size" "$program" --size 12
refuses "is not an address" "$program" --server localhost:80
refuses "--unknown" "$program" --unknown

openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml &>/dev/null &
eventually xdotool get_desktop
"$program" 2>"$log" &
game=$!
logs ready
grep -q "^ALSA lib" "$log" && fail "a missing sound card makes noise in the log"
eventually xdotool search --onlyvisible --name '^Trovix$'
window=$(xdotool search --onlyvisible --name '^Trovix$')
xdotool windowactivate --sync "$window"
window_is 505x900 || fail "the window does not fit the screen: $(xdotool getwindowgeometry "$window")"
refuses "another copy" "$program"

point_at 192 105
xdotool click 1
logs "clicked Button"
xdotool key Escape
logs "back key"

point_at 558 105
xdotool click 1 key --delay 50 h i x BackSpace Return
logs "typed hi"

xdotool windowsize "$window" 900 600
eventually window_is 900x600
point_at 558 460
xdotool click --repeat 80 --delay 5 5
logs "end of list"
grep -q "clicked Row" "$log" && fail "the wheel pressed a row"
point_at 558 195
xdotool click 1
logs "clicked Row 30"

xdotool windowminimize "$window"
logs background
eventually rm "$folder/trovix/left"
xdotool windowactivate --sync "$window"
logs foreground

xdotool key alt+F4
wait "$game" || fail "closing the window gave exit code $?"
[[ -f $folder/trovix/left ]] || fail "the last queued write was lost"
