#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Desktop figures of the real program on a private X server (Xvfb) with a
# window manager (openbox):
#   start-up   from exec to its first window being mapped (the window
#              manager's client list, watched with xprop -spy), and for
#              Quarrion also to its first frame (QUARRION_TRACE_STARTUP=1
#              timestamps, which also tell where the time goes), min and
#              median of RUNS;
#   memory     resident set (VmRSS) 2 s after the window shows;
#   idle CPU   user + system time over IDLE_SECONDS on the title screen;
#   demo CPU   over DEMO_SECONDS of a two-player demo at Very Fast speed.
# KBlocks and Quadrapassel are measured the same way (start-up, memory, idle)
# in the same run when they are installed, and the ratios printed. They need
# a D-Bus session: each run of theirs gets its own (dbus-run-session, whose
# start counts in their start-up), and one that shows no window is skipped.
# Goals: start-up at most 0.3 x KBlocks; demo at most 2 % of a core; idle 0.0 %.
#
# Usage: bench/desktop.sh [PATH/TO/quarrion]   (default build/bin/quarrion)
# Environment: RUNS (5), IDLE_SECONDS (10), DEMO_SECONDS (30), OUT (a
# temporary folder; screenshots and logs stay there when given), SCALE (the
# Qt scale factor every measured program runs at, default 1) and SCREEN
# (the Xvfb screen, default 1280x800, or 3840x2160 when SCALE is not 1),
# BENCH_DISPLAYS (the X display numbers to try, default 71 to 79),
# LANDING_SHADOW (1: the demo shows the landing shadow).
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=${1:-$here/../build/bin/quarrion}
runs=${RUNS:-5}
idle_seconds=${IDLE_SECONDS:-10}
demo_seconds=${DEMO_SECONDS:-30}
scale=${SCALE:-1}
if [ "$scale" = 1 ]; then screen=${SCREEN:-1280x800}; else screen=${SCREEN:-3840x2160}; fi
[[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "desktop.sh: SCALE must be a number" >&2; exit 1; }
[[ $screen =~ ^[0-9]+x[0-9]+$ ]] || { echo "desktop.sh: SCREEN must be WIDTHxHEIGHT" >&2; exit 1; }
ticks=$(getconf CLK_TCK)

die() { echo "desktop.sh: $*" >&2; exit 1; }
[ -x "$program" ] || die "no program at $program (build the targets quarrion and quarrion-side-files)"
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
for tool in Xvfb openbox xdotool xdpyinfo xprop wmctrl import python3; do
    command -v "$tool" >/dev/null || die "$tool is not installed (scripts/install-deps installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quarrion-bench.XXXXXX") || die "cannot make a temporary folder"
out=${OUT:-$work/out}
mkdir -p "$out" || die "cannot make $out"
xvfb_pid="" wm_pid="" app_pid="" own_pid=""
cleanup() {
    local pid
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done
    for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do [ -n "$pid" ] && wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# ------------------------------------------------------------- the desktop
display=""
for n in ${BENCH_DISPLAYS:-71 72 73 74 75 76 77 78 79}; do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "${screen}x24" -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do xdpyinfo -display ":$n" >/dev/null 2>&1 && break; sleep 0.1; done
    if xdpyinfo -display ":$n" >/dev/null 2>&1; then display=":$n"; break; fi
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""
done
[ -n "$display" ] || die "no free display for Xvfb"
export DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale
unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
openbox >"$out/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wmctrl -m 2>/dev/null | grep -qi openbox && break; sleep 0.1; done

# Each program gets a fresh home of its own for every run.
fresh_home() {
    rm -rf "${work:?}/home"
    mkdir -p "$work/home/config/Quarrion" "$work/home/data" "$work/home/cache" "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
    export XDG_CACHE_HOME=$work/home/cache XDG_RUNTIME_DIR=$work/home/runtime
}

# Quarrion's settings: a normal window, and for the demo two players at Very Fast.
quarrion_settings() {
    {
        printf '[Main%%20Form]\nMax=False\nLeft=1500\nTop=1200\nWidth=10500\nHeight=7800\n'
        [ "${1:-}" = demo ] && printf '[Players]\nCount=2\n[Settings]\nSpeed=3\n'
        [ "${1:-}" = demo ] && [ "${LANDING_SHADOW:-0}" = 1 ] && printf 'Landing%%20Shadow=True\n'
    } >"$XDG_CONFIG_HOME/Quarrion/Quarrion.ini"
}

cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$1/stat" 2>/dev/null; }
rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null; }

# All processes below a process, children first.
descendants() { local p; for p in $(ps -o pid= --ppid "$1" 2>/dev/null); do echo "$p"; descendants "$p"; done; }

# The program's own process: the one that owns its window (the started
# process may be dbus-run-session around it), else the started process.
window_owner() {
    local pid
    pid=$(xprop -id "$window" _NET_WM_PID 2>/dev/null | grep -o '[0-9]*$')
    if [ -n "$pid" ] && { [ "$pid" = "$app_pid" ] || descendants "$app_pid" | grep -qx "$pid"; }; then
        echo "$pid"
    else
        echo "$app_pid"
    fi
}

# Ends the program and whatever it started (a D-Bus session, a helper).
stop_app() {
    [ -n "$app_pid" ] || return
    local pids p alive
    pids="$app_pid $(descendants "$app_pid")"
    kill $pids 2>/dev/null
    for _ in $(seq 50); do
        alive=""
        for p in $pids; do kill -0 "$p" 2>/dev/null && alive=1; done
        [ -n "$alive" ] || break
        sleep 0.1
    done
    kill -9 $pids 2>/dev/null
    wait "$app_pid" 2>/dev/null
    app_pid="" own_pid=""
}

spies=0
stamp() { local l; while IFS= read -r l; do printf '%s %s\n' "$EPOCHREALTIME" "$l"; done; }

# Starts the program and waits for its window: sets app_pid, window,
# launch_ms and startup_ms (exec to the window manager taking the window on).
# The program is the only client of the display, so the first window in the
# client list is its. Extra environment first: start LOG VAR=1 ... -- PROGRAM
start() {
    local env_args=() log=$1 line="" t0 l
    shift
    while [ "$1" != -- ]; do env_args+=("$1"); shift; done
    shift
    # Every change of the list, stamped as it comes (no process per line),
    # into a file of this run's own.
    spies=$((spies + 1))
    local spy=$work/spy.$spies
    xprop -root -spy _NET_CLIENT_LIST 2>/dev/null > >(stamp >"$spy") &
    local spy_pid=$!
    # The list first shows what is there now: wait until the window
    # manager has let go of the last run's window.
    for _ in $(seq 500); do
        l=$(tail -n 1 "$spy" 2>/dev/null)
        [ -n "$l" ] && [[ $l != *0x* ]] && break
        sleep 0.01
    done
    t0=$EPOCHREALTIME
    env "${env_args[@]}" "$@" </dev/null >"$log" 2>&1 &
    app_pid=$!
    window=""
    for _ in $(seq 3000); do
        while IFS= read -r l; do
            [[ $l == *0x* ]] && [[ ${l%% *} > $t0 ]] && { line=$l; break; }
        done <"$spy"
        [ -n "$line" ] && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.01
    done
    kill "$spy_pid" 2>/dev/null; wait "$spy_pid" 2>/dev/null
    [ -n "$line" ] || { stop_app; return 1; }
    window=$(grep -o '0x[0-9a-f]*' <<<"$line" | head -n 1)
    own_pid=$(window_owner)
    launch_ms=$(awk -v t="$t0" 'BEGIN { printf "%.1f", t * 1000 }')
    startup_ms=$(awk -v a="${line%% *}" -v b="$t0" 'BEGIN { printf "%.0f", (a - b) * 1000 }')
}

# min and median of the numbers on standard input.
min_median() { sort -n | awk '{ v[NR] = $1 } END { if (!NR) { print "-"; exit }
    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.0f/%.0f", v[1], m }'; }

# CPU in percent of one core over some seconds.
cpu_percent() { # PID SECONDS
    local a b
    a=$(cpu_ticks "$1")
    sleep "$2"
    b=$(cpu_ticks "$1")
    [ -n "$a" ] && [ -n "$b" ] || { echo "-"; return; }
    awk -v d="$((b - a))" -v t="$ticks" -v s="$2" 'BEGIN { printf "%.1f", 100 * d / t / s }'
}

declare -A startup_of rss_of idle_of demo_of frame_of
stages=$work/stages.txt
: >"$stages"

measure() { # NAME COMMAND...
    local name=$1 i rss idle
    shift
    local times=() frames=() rss_list=() idle_list=() frame
    for i in $(seq "$runs"); do
        fresh_home
        [ "$name" = quarrion ] && quarrion_settings
        start "$out/$name-$i.log" QUARRION_TRACE_STARTUP=1 -- "$@" || { echo "$name: no window within 30 s (see $out/$name-$i.log)" >&2; return 1; }
        times+=("$startup_ms")
        if [ "$name" = quarrion ]; then
            # The trace's lines: milliseconds since main and the wall clock.
            for _ in $(seq 100); do grep -q "first frame" "$out/$name-$i.log" && break; sleep 0.05; done
            awk -v launch="$launch_ms" '/^quarrion startup:/ {
                    ms = $3; stage = $0; sub(/^quarrion startup: [0-9.]+ ms /, "", stage); sub(/ \(at .*$/, "", stage)
                    at = $NF; gsub(/[()]/, "", at); at *= 1000
                    if (!seen++) printf "%s\t%.1f\n", "exec to main", at - ms - launch
                    printf "%s\t%.1f\n", stage, at - launch
                }' "$out/$name-$i.log" >>"$stages"
            frame=$(awk -F'\t' '$1 == "first frame" { v = $2 } END { print v }' "$stages")
            [ -n "$frame" ] && frames+=("$frame")
        fi
        if [ "$i" = 1 ]; then
            sleep 2
            rss=$(rss_kib "$own_pid")
            idle=$(cpu_percent "$own_pid" "$idle_seconds")
            import -window root "$out/$name-title.png" 2>/dev/null
            rss_list+=("$rss")
            idle_list+=("$idle")
        fi
        stop_app
    done
    startup_of[$name]=$(printf '%s\n' "${times[@]}" | min_median)
    [ ${#frames[@]} -gt 0 ] && frame_of[$name]=$(printf '%s\n' "${frames[@]}" | min_median)
    rss_of[$name]=$(awk -v k="${rss_list[0]}" 'BEGIN { printf "%.1f", k / 1024 }')
    idle_of[$name]=${idle_list[0]}
}

wells_on() { # SCREENSHOT: how many framed wells it shows
    python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from desktop import wells; print(len(wells(sys.argv[2])))' \
        "$here/../tests/e2e" "$1"
}

demo() {
    fresh_home
    quarrion_settings demo
    start "$out/quarrion-demo.log" -- "$program" || { echo "quarrion: no window for the demo" >&2; return 1; }
    xdotool windowactivate --sync "$window" >/dev/null 2>&1
    sleep 0.5
    xdotool key --clearmodifiers alt+h
    sleep 0.3
    xdotool key --clearmodifiers d
    sleep 1
    import -window root "$out/demo-start.png" 2>/dev/null
    local n
    n=$(wells_on "$out/demo-start.png")
    [ "$n" = 2 ] || { echo "the two-player demo did not start ($n wells on $out/demo-start.png)" >&2; stop_app; return 1; }
    demo_of[quarrion]=$(cpu_percent "$app_pid" "$demo_seconds")
    import -window root "$out/demo-end.png" 2>/dev/null
    # xprop gives the window in hex, xdotool in decimal.
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || active=0
    [ "$((active))" = "$((window))" ] || echo "warning: the game lost the focus during the demo" >&2
    stop_app
}

echo "Measuring on $display ($screen, scale $scale) with openbox: $runs start-ups per program, ${idle_seconds} s idle, ${demo_seconds} s demo"
measure quarrion "$program" || die "Quarrion showed no window (see $out)"
demo
peers=()
for peer in kblocks quadrapassel; do
    # Debian puts games in /usr/games, which root's PATH leaves out.
    if ! path=$(PATH=$PATH:/usr/games type -P "$peer"); then
        echo "($peer is not installed: not measured)"
    elif ! command -v dbus-run-session >/dev/null; then
        echo "($peer needs a D-Bus session and dbus-run-session is not installed: not measured)"
    elif measure "$peer" dbus-run-session -- "$path"; then
        peers+=("$peer")
    else
        stop_app
        echo "($peer did not start: not measured)"
    fi
done

# ------------------------------------------------------------------ results
echo
echo "Where Quarrion's start-up goes (ms from exec, min/median of $runs runs):"
awk -F'\t' '{ if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } all[$1] = all[$1] " " $2 }
    END { for (i = 1; i <= n; i++) printf "%s\t%s\n", order[i], all[order[i]] }' "$stages" |
while IFS=$'\t' read -r stage values; do
    printf '  %-44s %s\n' "$stage" "$(printf '%s\n' $values | min_median)"
done
echo
printf '%-14s %-22s %-20s %-9s %-10s %s\n' program "start-up ms (min/med)" "first frame (min/med)" "RSS MiB" "idle CPU%" "demo CPU%"
for name in quarrion "${peers[@]}"; do
    printf '%-14s %-22s %-20s %-9s %-10s %s\n' "$name" "${startup_of[$name]}" "${frame_of[$name]:--}" \
        "${rss_of[$name]}" "${idle_of[$name]}" "${demo_of[$name]:--}"
done
echo
median() { echo "${1#*/}"; }
for name in "${peers[@]}"; do
    awk -v q="$(median "${startup_of[quarrion]}")" -v p="$(median "${startup_of[$name]}")" \
        -v qr="${rss_of[quarrion]}" -v pr="${rss_of[$name]}" -v n="$name" \
        'BEGIN { printf "ratio to %s: start-up %.2f (goal <= 0.3 for kblocks), memory %.2f\n", n, q / p, qr / pr }'
done
echo "goals: demo ${demo_of[quarrion]:--} % of a core (<= 2), idle ${idle_of[quarrion]} % (0.0)"
[ -n "${OUT:-}" ] && echo "screenshots and logs: $out"
exit 0
