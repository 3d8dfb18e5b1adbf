#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Kills the real program with SIGKILL at random moments while it rewrites
# its settings file, again and again, and checks after every kill that the
# file still parses, every value is inside its clamp, the seeded high score
# table is whole and the next start is not blocked by the lock.
#
# Usage: kill_soak.sh PATH/TO/quarrion PATH/TO/quarrion-soak KILLS [WORK_DIR]
# While it lives, the program is kept busy writing: the sound option flipped
# with F7, the player count changed through the Players menu, the window
# moved and resized (its placement is written after each burst). It runs on
# a private X server with openbox. Prints one summary line; exits non-zero
# when any check failed. The logs of failed lives stay in WORK_DIR.
set -uo pipefail

program=${1:?usage: kill_soak.sh PATH/TO/quarrion PATH/TO/quarrion-soak KILLS [WORK_DIR]}
soak=${2:?quarrion-soak}
kills=${3:?number of kills}
work=${4:-$(mktemp -d "${TMPDIR:-/tmp}/quarrion-kill-soak-XXXXXX")}
rm -rf "$work/failed"
mkdir -p "$work/config" "$work/failed" || exit 1
ini="$work/config/Quarrion/Quarrion.ini"

xvfb_pid="" wm_pid="" game_pid="" driver_pid=""
cleanup() {
    for pid in "$driver_pid" "$game_pid" "$wm_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
    done
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# A display nobody uses, so that the keys go to no one else's windows.
n=200
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
display=":$n"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm_pid=$!

export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
# An ASan build stops at its first report; kill -9 leaves LeakSanitizer out.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$(dirname "$ini")"
"$soak" seed-store "$ini" || { echo "kill soak: cannot seed $ini" >&2; exit 1; }

# Keeps the program writing until it is killed. The keys go through XTEST
# to the focused window: Qt ignores keys sent to a window as events.
drive() {
    local wid=$1 counts=(o t)
    while :; do
        case $((RANDOM % 4)) in
            0|1) xdotool key --delay 10 F7 F7 F7 F7 ;;
            2) xdotool key --delay 30 alt+p "${counts[RANDOM % 2]}" ;;
            3) xdotool windowmove "$wid" $((RANDOM % 400)) $((RANDOM % 300)) \
                   windowsize "$wid" $((640 + RANDOM % 400)) $((480 + RANDOM % 300)) ;;
        esac 2>/dev/null
    done
}

failures=0 wrote=0 no_window=0
for ((i = 1; i <= kills; i++)); do
    before=$(stat -c %i "$ini" 2>/dev/null)
    "$program" >"$work/life.log" 2>&1 &
    game_pid=$!
    wid=""
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --pid "$game_pid" --name '^Quarrion$' 2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
        sleep 0.05
    done
    if [ -z "$wid" ]; then
        no_window=$((no_window + 1))
    else
        xdotool windowactivate "$wid" 2>/dev/null
        drive "$wid" &
        driver_pid=$!
    fi
    # A random moment in the first second of its life with a window.
    sleep "0.$(printf '%03d' $((RANDOM % 1000)))"
    kill -9 "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    [ -n "$driver_pid" ] && { kill "$driver_pid" 2>/dev/null; wait "$driver_pid" 2>/dev/null; driver_pid=""; }
    [ "$(stat -c %i "$ini" 2>/dev/null)" != "$before" ] && wrote=$((wrote + 1))
    if ! "$soak" check-store "$ini" >"$work/check.log" 2>&1 ||
        grep -qE 'ERROR: AddressSanitizer|runtime error|already running' "$work/life.log"; then
        failures=$((failures + 1))
        cp "$work/life.log" "$work/failed/life-$i.log"
        cp "$work/check.log" "$work/failed/check-$i.log"
        cp "$ini" "$work/failed/Quarrion-$i.ini" 2>/dev/null
        echo "kill $i: $(cat "$work/check.log")" >&2
        # Go on from a good file, so that one fault is counted once.
        "$soak" seed-store "$ini" >/dev/null 2>&1
    fi
    [ $((i % 100)) -eq 0 ] && echo "kill soak: $i kills, $failures failures" >&2
done

printf 'kill soak: %d kills, %d lives rewrote the settings file, %d lives had no window yet, %d failures\n' \
    "$kills" "$wrote" "$no_window" "$failures"
# Kills of a program that wrote nothing would prove nothing. About half the
# lives write before they are killed; a short run may see fewer by chance.
if [ $((wrote * 4)) -lt "$kills" ]; then
    echo "kill soak: fewer than a quarter of the lives rewrote the settings file; see $work/life.log" >&2
    exit 1
fi
[ "$failures" -eq 0 ]
