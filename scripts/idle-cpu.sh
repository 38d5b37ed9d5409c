#!/usr/bin/env bash
# How much of a core the window program uses while nothing moves on its
# screen, and during a running match. Runs build/fivestack under a virtual X
# server, lets the start menu settle, reads the game's CPU time from /proc
# over SECONDS, then clicks Continue (the career is founded beforehand through
# the driver, with a layout, in the match week 2), lets the hub settle and
# measures again; then clicks through the match week (the pairings, the press
# conference, the tactics, Start, at the places the driver finds on a copy of
# the store) and measures the running match at 3 s steps and, after a click
# on the speed button, at 2 s steps.
#
# Usage: scripts/idle-cpu.sh [SECONDS] [BUILD_DIR]     (defaults: 10 build)
#
# Xvfb and xdotool are installed here, when missing, and nowhere else: the game
# itself needs neither.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
build=${2:-build}
settle=3  # seconds a screen gets to open and come to rest before it is measured

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
command -v xdotool >/dev/null || missing+=(xdotool)
command -v python3 >/dev/null || missing+=(python3)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q >/dev/null
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" >/dev/null
fi

if [ ! -d "$build" ]; then cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null; fi
cmake --build "$build" -j6 --target fivestack fivestack-drive >/dev/null

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A career with a whole squad, founded by taps as a player would: the team
# name, then five players bought from the first three pages of the draft.
buy() {  # buy CARD: opens the record of that card of the page and buys him
  printf 'tick 31\ntap index/BEGIN/CRD/card%s\npress Buy\npress Ok\n' "$1"
}
{
  printf 'tap index/newa\nwait 200\ntap index/BEGIN/zdmc\ntype index/BEGIN/zdmc Idlers\n'
  printf 'tick\npress 确定\npress Ok\npress Ok\n'
  buy 3
  buy 8
  printf 'press Next\n'
  buy 3
  buy 8
  printf 'press Next\n'
  buy 3
  printf 'tick 3\nput gamedyc 1\nstore\nquit\n'
} >"$work/found.txt"
"$build/fivestack-drive" --store "$work/store" <"$work/found.txt" >"$work/found.out"
if grep -q '"ok":false' "$work/found.out" || ! grep -q '"heroarr":\[{' "$work/found.out"; then
  echo "idle-cpu: the career could not be founded through the driver:" >&2
  cat "$work/found.out" >&2
  exit 1
fi
# The layout (the squad in its order) and the match week 2.
lineup=$(grep '"heroarr":\[{' "$work/found.out" | python3 -c \
  'import json, sys; print(json.dumps([p["namea"] for p in json.load(sys.stdin)["store"]["heroarr"]]))')
printf 'put zrArr %s\nput dqz 2\nquit\n' "$lineup" |
  "$build/fivestack-drive" --store "$work/store" >/dev/null

# Where the match week's clicks go: its steps played on a copy of the store,
# each target's centre on the 1280x720 window (the stage at 4/3).
cp -r "$work/store" "$work/walk"
steps=(index/GAME/xlan index/GAME/nsc index/GAME/BISHAI/DUIHUA/a1 index/GAME/BISHAI/DUIHUA/a1
  index/GAME/BISHAI/DUIHUA/a1 index/GAME/BISHAI/DUIHUA/ggb/box/a2 index/GAME/BISHAI/TDZS/g1)
for _ in 1 2 3 4 5; do steps+=(index/GAME/BISHAI/GRZS/yx1 index/GAME/BISHAI/GRZS/g1); done
steps+=(index/GAME/BISHAI/ggb/box/a2 index/GAME/BISHAI/nan)
{
  printf 'tap index/dq\nwait 800\n'
  for s in "${steps[@]}"; do printf 'wait 700\nget %s\ntap %s\n' "$s" "$s"; done
  printf 'get index/GAME/BISHAI/yxsdan\nquit\n'
} | "$build/fivestack-drive" --store "$work/walk" | python3 -c '
import json, sys
for line in sys.stdin:
    a = json.loads(line)
    if not a.get("ok"):
        sys.exit("idle-cpu: the match week could not be walked: " + line)
    if "node" in a:
        x, y, w, h = a["node"]["bounds"]
        print(round((x + w / 2) * 4 / 3), round((y + h / 2) * 4 / 3))
' >"$work/clicks.txt"

# A free display number for the virtual X server.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || {
  echo "idle-cpu: Xvfb did not start" >&2
  exit 1
}
export DISPLAY=":$display"

"$build/fivestack" --store "$work/store" >"$work/game.log" 2>&1 &
game_pid=$!

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() {  # user and system time of the game so far, in clock ticks
  # The fields after the command name, which is in brackets and may hold spaces.
  local stat
  stat=$(<"/proc/$game_pid/stat")
  stat=${stat##*) }
  read -r -a f <<<"$stat"
  echo $((f[11] + f[12]))  # utime and stime, fields 14 and 15 of the whole line
}
measure() {  # measure NAME: the share of one core used over SECONDS
  kill -0 "$game_pid" 2>/dev/null || {
    echo "idle-cpu: the game ended early:" >&2
    cat "$work/game.log" >&2
    exit 1
  }
  local t0 c0 t1 c1
  t0=$(date +%s%N)
  c0=$(cpu_ticks)
  sleep "$seconds"
  t1=$(date +%s%N)
  c1=$(cpu_ticks)
  awk -v name="$1" -v c=$((c1 - c0)) -v hz="$ticks_per_second" -v ns=$((t1 - t0)) \
    'BEGIN { printf "%-12s %6.2f %% of a core (%.2f s of CPU in %.1f s)\n", name ":", \
             100 * c / hz / (ns / 1e9), c / hz, ns / 1e9 }'
}

sleep "$settle"
measure "start menu"
# Continue sits at (380, 366) on the 960x540 stage, 200x56; the 1280x720
# window shows the stage at 4/3 from its top-left corner.
xdotool mousemove 640 525 click 1
sleep "$settle"
measure "hub"

# The match week by clicks, a second apart (past every slide), then Start.
mapfile -t clicks <"$work/clicks.txt"
for ((k = 0; k < ${#clicks[@]} - 1; ++k)); do
  read -r cx cy <<<"${clicks[k]}"
  xdotool mousemove "$cx" "$cy" click 1
  sleep 1
done
sleep "$settle"
measure "match, 3 s"
read -r cx cy <<<"${clicks[${#clicks[@]} - 1]}"
xdotool mousemove "$cx" "$cy" click 1  # the speed button: 2 s steps
sleep 1
measure "match, 2 s"

# The clicks reached the match: it is running, or has ended, in the store.
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""
if ! printf 'store\nquit\n' | "$build/fivestack-drive" --store "$work/store" |
  grep -qE '"(runningmatch|aftermatch)":\[\{'; then
  echo "idle-cpu: the match did not start: the match figures are of another screen" >&2
  exit 1
fi
