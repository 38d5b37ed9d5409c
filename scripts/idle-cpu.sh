#!/usr/bin/env bash
# How much of a core the window program uses while nothing moves on its
# screen. Runs build/fivestack under a virtual X server, lets the start menu
# settle, reads the game's CPU time from /proc over SECONDS, then clicks
# Continue (the career is founded beforehand through the driver), lets the hub
# settle and measures again.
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
    'BEGIN { printf "%-11s %6.2f %% of a core (%.2f s of CPU in %.1f s)\n", name ":", \
             100 * c / hz / (ns / 1e9), c / hz, ns / 1e9 }'
}

sleep "$settle"
measure "start menu"
# Continue sits at (380, 366) on the 960x540 stage, 200x56; the 1280x720
# window shows the stage at 4/3 from its top-left corner.
xdotool mousemove 640 525 click 1
sleep "$settle"
measure "hub"
