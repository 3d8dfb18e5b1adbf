#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# End-to-end run of the real program on a private X server with no window
# manager: start it, play a few keys of a level game and a virtual gamepad,
# check the well on screenshots, start a second copy (which must refuse to run), close the game
# through the window's close request, answer the question, and check what it
# stored; then start it again, play, end it with SIGTERM and check what that
# stored.
#
# Usage: run_e2e.sh PATH/TO/quarrion OUTPUT_DIR
# E2E_DISPLAYS: the X display numbers to try (default 91 to 99).
# The screenshots and the program's output stay in OUTPUT_DIR for a person to
# look at. Every failure prints its reason and ends the script with status 1.
set -uo pipefail

program=${1:?usage: run_e2e.sh PATH/TO/quarrion OUTPUT_DIR}
out=${2:?usage: run_e2e.sh PATH/TO/quarrion OUTPUT_DIR}
here=$(cd "$(dirname "$0")" && pwd)
started=$SECONDS

log() { printf '[e2e %3ds] %s\n' "$((SECONDS - started))" "$*"; }

xvfb_pid="" game_pid="" second_pid="" work=""

cleanup() {
    local pid
    for pid in "$second_pid" "$game_pid" "$xvfb_pid"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
    done
    for pid in "$second_pid" "$game_pid" "$xvfb_pid"; do
        [ -n "$pid" ] || continue
        # Give each process a moment to go, then make sure it has.
        for _ in 1 2 3 4 5 6 7 8 9 10; do is_alive "$pid" || break; sleep 0.2; done
        kill -9 "$pid" 2>/dev/null
    done
    [ -n "$work" ] && rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
    echo "E2E FAILED: $*" >&2
    for f in "$out"/quarrion.log "$out"/quarrion-second.log; do
        if [ -s "$f" ]; then
            echo "--- last lines of $f:" >&2
            tail -n 30 "$f" >&2
        fi
    done
    echo "Screenshots and logs are in $out" >&2
    exit 1
}

# A child that has ended but is not yet waited for still has a /proc entry.
is_alive() {
    local state
    state=$(awk '{ sub(/.*\) /, ""); print substr($0, 1, 1) }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Runs a command until it succeeds or the given number of seconds has passed.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    while ! "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.2
    done
}

has_ended() { ! is_alive "$1"; }

xdo() { timeout 10 xdotool "$@"; }

# The visible top-level windows of a process titled exactly "Quarrion".
windows_of() { xdo search --all --onlyvisible --pid "$1" --name '^Quarrion$' 2>/dev/null; }
# All visible windows of a process, whatever their titles.
all_windows_of() { xdo search --all --onlyvisible --pid "$1" --name '.*' 2>/dev/null; }

# Window geometry into the variables X, Y, WIDTH and HEIGHT.
geometry_of() {
    local g
    g=$(xdo getwindowgeometry --shell "$1") || return 1
    eval "$(printf '%s\n' "$g" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
}

shot() {
    timeout 20 import -window root "$out/$1" 2>>"$out/import.log" || fail "could not take the screenshot $1"
}

focus() {
    xdo windowfocus --sync "$1" >/dev/null 2>&1 || fail "could not give window $1 the keyboard focus"
}

# Reads a value from the INI file: ini_value FILE SECTION KEY (escaped as stored).
ini_value() {
    awk -v section="[$2]" -v key="$3" '
        /^\[/ { in_section = ($0 == section); next }
        in_section && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
        END { exit !found }' "$1"
}

# Finds the well's frame in a picture of the game window: a rectangle of pure
# yellow (255,255,0) lines. Prints "left top right bottom" (inclusive, outer
# edge) or fails with the reason on stderr.
find_well() {
    convert "$1" -alpha off -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' \
        -colorspace gray -depth 8 -compress none pgm:- |
    awk '
        /^#/ { next }
        {
            for (i = 1; i <= NF; i++) {
                if (header < 4) { head[header++] = $i; continue }
                x = n % head[1]; y = int(n / head[1]); n++
                if ($i > 0) { col[x]++; row[y]++; yellow[x "," y] = 1 }
            }
        }
        # A frame line is at least 100 yellow pixels long; the panel captions are not.
        END {
            l = -1; r = -1; t = -1; b = -1
            for (x = 0; x < head[1]; x++) if (col[x] >= 100) { if (l < 0) l = x; r = x }
            for (y = 0; y < head[2]; y++) if (row[y] >= 100) { if (t < 0) t = y; b = y }
            if (l < 0 || t < 0) { print "no long yellow lines at all" > "/dev/stderr"; exit 1 }
            if (r - l < 100 || b - t < 150) {
                printf "the yellow lines span only %dx%d pixels\n", r - l + 1, b - t + 1 > "/dev/stderr"; exit 1
            }
            missing = 0
            for (y = t; y <= b; y++) missing += !((l "," y) in yellow) + !((r "," y) in yellow)
            for (x = l; x <= r; x++) missing += !((x "," t) in yellow) + !((x "," b) in yellow)
            edge = 2 * (r - l + 1) + 2 * (b - t + 1)
            if (missing > edge / 100) {
                printf "the yellow lines from (%d,%d) to (%d,%d) do not close into a rectangle (%d of %d edge pixels are not yellow)\n", l, t, r, b, missing, edge > "/dev/stderr"; exit 1
            }
            print l, t, r, b
        }'
}

# The crop geometry of the well's inside (clear of its 2-pixel frame lines),
# relative to the window's own picture.
well_inside() {
    local l t r b
    read -r l t r b <<<"$1"
    echo "$((r - l - 5))x$((b - t - 5))+$((l + 3))+$((t + 3))"
}

# The game window's part of a screenshot: window_picture ROOT_SHOT WINDOW_SHOT.
window_picture() {
    convert "$out/$1" -crop "$window_crop" +repage "$out/$2" || fail "could not crop $1"
}

# Pixels of a picture region brighter than the dark well background: blocks.
bright_pixels() {
    convert "$1" -alpha off -crop "$2" +repage -separate -evaluate-sequence max -threshold 60% \
        -format '%[fx:round(mean*w*h)]' info:
}

# Pixels of a region that differ clearly between two pictures.
changed_pixels() {
    convert "$1" "$2" -alpha off -crop "$3" +repage -compose difference -composite \
        -separate -evaluate-sequence max -threshold 10% -format '%[fx:round(mean*w*h)]' info:
}

# ---------------------------------------------------------------- preparation
for tool in Xvfb xdpyinfo xdotool import convert python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/install-deps installs it)"
done
[ -x "$program" ] || fail "the program $program has not been built"
bindir=$(dirname "$program")
for sound in Level.wav Line.wav Over.wav; do
    # Without them the program starts with a warning box instead of its window.
    [ -f "$bindir/$sound" ] || fail "$sound is missing beside $program (build the target quarrion-side-files)"
done

mkdir -p "$out" || fail "cannot create $out"
rm -f "$out"/*.png "$out"/*.log "$out"/Quarrion.ini
work=$(mktemp -d "${TMPDIR:-/tmp}/quarrion-e2e.XXXXXX") || fail "cannot create a temporary folder"
mkdir -p "$work/config/Quarrion" "$work/runtime" "$work/data" "$work/cache"
chmod 700 "$work/runtime"

# A returning player whose window was last in the normal state: the window
# must come back at this place and size, and be stored there again on close.
# Without a window manager a maximized window keeps the size it was given, so
# the normal state is the one whose placement can be checked.
ini=$work/config/Quarrion/Quarrion.ini
cat >"$ini" <<'EOF'
[Main%20Form]
Max=False
Left=1500
Top=1200
Width=10500
Height=7800
EOF

# ------------------------------------------------------------------ X server
# -noreset: by default the server resets when its last client leaves, and a
# program connecting in that moment fails (the readiness probe is such a client).
display=""
for n in ${E2E_DISPLAYS:-91 92 93 94 95 96 97 98 99}; do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if wait_for 10 xdpyinfo -display ":$n" >/dev/null 2>&1 && is_alive "$xvfb_pid"; then
        display=":$n"
        break
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
done
[ -n "$display" ] || fail "could not start Xvfb on any of the displays ${E2E_DISPLAYS:-91 to 99} (see $out/xvfb.log)"
log "Xvfb runs on $display"

export DISPLAY=$display
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XAUTHORITY SESSION_MANAGER

# ------------------------------------------------------------ start the game
# One virtual pad, played from a script file that the test appends to.
pads=$work/pads.txt
: >"$pads"
QUARRION_TEST_VIRTUAL_PADS=1 QUARRION_TEST_PAD_SCRIPT=$pads "$program" >"$out/quarrion.log" 2>&1 </dev/null &
game_pid=$!
main_window=""
first_window() { main_window=$(windows_of "$game_pid" | head -n 1); [ -n "$main_window" ]; }
wait_for 30 first_window || {
    shot no-window.png
    is_alive "$game_pid" || fail "the program ended before showing its window"
    fail "no visible window titled \"Quarrion\" within 30 s"
}
geometry_of "$main_window" || fail "cannot read the geometry of window $main_window"
log "window $main_window at ${X},${Y} size ${WIDTH}x${HEIGHT}"
if [ "$WIDTH" -lt 600 ] || [ "$HEIGHT" -lt 410 ]; then
    shot unexpected-box.png
    fail "the first window is only ${WIDTH}x${HEIGHT}: a message box came up instead of the game (see unexpected-box.png)"
fi
# Stored placement 1500,1200 10500x7800 twips = 100,80 700x520 pixels.
[ "$X,$Y ${WIDTH}x$HEIGHT" = "100,80 700x520" ] ||
    fail "the window is at $X,$Y size ${WIDTH}x$HEIGHT instead of the stored 100,80 size 700x520"
window_crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
sleep 0.5
shot 1-title.png

# ------------------------------------------------------------- play a little
focus "$main_window"
xdo key Return || fail "xdotool could not send Return"
well="" blocks=0
# The first piece comes in above the well and shows after a fall step or two.
game_shown() {
    shot 2-game-started.png
    window_picture 2-game-started.png window-started.png
    well=$(find_well "$out/window-started.png" 2>"$work/well.err") || return 1
    blocks=$(bright_pixels "$out/window-started.png" "$(well_inside "$well")")
    [ "$blocks" -ge 64 ]
}
if ! wait_for 10 game_shown; then
    [ -n "$well" ] || fail "no game started after Return: $(cat "$work/well.err") (see 2-game-started.png)"
    fail "the well holds no piece: only $blocks block pixels inside it (see 2-game-started.png)"
fi
inside=$(well_inside "$well")
log "game started, well frame at $well (window coordinates), $blocks block pixels inside"

xdo key Left Left Up Right || fail "xdotool could not send the game keys"
sleep 1
shot 3-after-keys.png
window_picture 3-after-keys.png window-after-keys.png
well_after=$(find_well "$out/window-after-keys.png" 2>"$work/well.err") ||
    fail "the well is gone after the game keys: $(cat "$work/well.err") (see 3-after-keys.png)"
[ "$well_after" = "$well" ] || fail "the well moved from $well to $well_after after the game keys"
blocks=$(bright_pixels "$out/window-after-keys.png" "$inside")
[ "$blocks" -ge 64 ] || fail "no piece in the well after the game keys: $blocks block pixels (see 3-after-keys.png)"
moved=$(changed_pixels "$out/window-started.png" "$out/window-after-keys.png" "$inside")
[ "$moved" -ge 64 ] ||
    fail "nothing moved in the well in the second after the keys ($moved pixels changed): the game does not run"
log "piece moved: $moved pixels of the well changed, $blocks block pixels"

# The pad pauses the game, then moves and turns its piece: with nothing
# falling, every change in the well is the pad's.
pad() { printf '%s\n' "$@" >>"$pads"; }
pad "1 start 1" "1 start 0"
sleep 0.5
shot 3p-paused.png
window_picture 3p-paused.png window-paused.png
pad "1 left 1" "1 left 0" "1 left 1" "1 left 0" "1 south 1" "1 south 0"
sleep 0.5
shot 3p-pad-moved.png
window_picture 3p-pad-moved.png window-pad-moved.png
moved=$(changed_pixels "$out/window-paused.png" "$out/window-pad-moved.png" "$inside")
[ "$moved" -ge 64 ] || fail "the virtual pad did not move the paused game's piece ($moved pixels changed, see 3p-pad-moved.png)"
pad "1 start 1" "1 start 0"  # and play on
log "the virtual pad moved and turned the piece of the paused game: $moved pixels of the well changed"

# ------------------------------------------- a second copy must refuse to run
cp "$ini" "$work/before-second.ini"
"$program" >"$out/quarrion-second.log" 2>&1 </dev/null &
second_pid=$!
box=""
second_box() { box=$(windows_of "$second_pid" | head -n 1); [ -n "$box" ]; }
wait_for 30 second_box || {
    shot 4-second-copy.png
    is_alive "$second_pid" || fail "the second copy ended without showing \"This application is already running.\""
    fail "the second copy showed no window titled \"Quarrion\" within 30 s"
}
sleep 0.3
shot 4-second-copy.png
geometry_of "$box" || fail "cannot read the geometry of the second copy's window"
if [ "$WIDTH" -ge 600 ] && [ "$HEIGHT" -ge 410 ]; then
    fail "the second copy opened a ${WIDTH}x${HEIGHT} window, not the single-instance message box"
fi
focus "$box"
xdo key Return || fail "xdotool could not answer the second copy's message box"
wait_for 10 has_ended "$second_pid" || fail "the second copy did not end within 10 s of its message being answered"
wait "$second_pid"
status=$?
second_pid=""
[ "$status" -eq 0 ] || fail "the second copy ended with status $status"
cmp -s "$ini" "$work/before-second.ini" || fail "the settings file changed while the second copy ran"
is_alive "$game_pid" || fail "the first copy ended while the second one ran"
windows_of "$game_pid" | grep -qx "$main_window" || fail "the first copy's window is gone after the second copy"
log "the second copy showed its message box (${WIDTH}x${HEIGHT}) and left"

# Losing the keyboard to the message box paused the game; F3 carries on.
focus "$main_window"
xdo key F3 || fail "xdotool could not send F3"
sleep 0.3
shot 5-resumed-a.png
sleep 1
shot 5-resumed-b.png
window_picture 5-resumed-a.png window-resumed-a.png
window_picture 5-resumed-b.png window-resumed-b.png
moved=$(changed_pixels "$out/window-resumed-a.png" "$out/window-resumed-b.png" "$inside")
[ "$moved" -ge 64 ] || fail "the first copy's game does not go on after F3 ($moved pixels of the well changed in a second)"
log "the first copy plays on ($moved pixels of the well changed)"

# Move and resize the window as a player would; the close must store the new
# placement (120,90 760x540 pixels = 1800,1350 11400x8100 twips).
xdo windowsize "$main_window" 760 540 || fail "xdotool could not resize the window"
xdo windowmove "$main_window" 120 90 || fail "xdotool could not move the window"
new_place() { geometry_of "$main_window" && [ "$X,$Y ${WIDTH}x$HEIGHT" = "120,90 760x540" ]; }
wait_for 10 new_place || fail "the window did not take the new place and size: it is at $X,$Y size ${WIDTH}x$HEIGHT"
window_crop="${WIDTH}x${HEIGHT}+${X}+${Y}"
sleep 0.5
shot 6-moved.png
window_picture 6-moved.png window-moved.png
well_moved=$(find_well "$out/window-moved.png" 2>"$work/well.err") ||
    fail "no well after the window was resized: $(cat "$work/well.err") (see 6-moved.png)"
log "window moved and resized; the well is now at $well_moved"

# ---------------------------------------------------------- close and answer
python3 "$here/send_close_request.py" "$main_window" || fail "could not send the close request to window $main_window"
question=""
question_box() { question=$(windows_of "$game_pid" | grep -vx "$main_window" | head -n 1); [ -n "$question" ]; }
wait_for 10 question_box || {
    shot 7-question.png
    is_alive "$game_pid" || fail "the program ended on the close request without asking \"Are you sure that you want to quit Quarrion?\""
    fail "no question box within 10 s of the close request"
}
sleep 0.3
shot 7-question.png
focus "$question"
xdo key Return || fail "xdotool could not answer the question"

# While fewer than seven high scores are stored, every level game earns an
# entry, whatever its score: first the name box, then the table.
dialog=""
find_dialog() { dialog=$(xdo search --all --onlyvisible --pid "$game_pid" --name "^$1\$" 2>/dev/null | head -n 1); [ -n "$dialog" ]; }
answer_dialog() { # answer_dialog TITLE SCREENSHOT
    wait_for 10 find_dialog "$1" || {
        shot "$2"
        is_alive "$game_pid" || fail "the program ended without showing \"$1\" for the game in progress"
        fail "no \"$1\" dialog within 10 s (see $2)"
    }
    sleep 0.3
    shot "$2"
    focus "$dialog"
    xdo key Return || fail "xdotool could not answer \"$1\""
    log "answered \"$1\" with Return"
}
answer_dialog "New High Score" 8-new-high-score.png
answer_dialog "Quarrion High Scores" 9-high-scores.png
wait_for 20 has_ended "$game_pid" || { shot 10-not-closed.png; fail "the program did not end within 20 s of the last dialog (see 10-not-closed.png)"; }
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
played=$((SECONDS - started))
log "the program ended after the question"

# ------------------------------------------------------- what it has stored
cp "$ini" "$out/Quarrion.ini"
seconds=$(ini_value "$ini" General 'Play%20Seconds') || fail "no \"Play%20Seconds\" in [General] of the settings file"
[[ "$seconds" =~ ^[0-9]+$ ]] || fail "Play Seconds is \"$seconds\", not a whole number"
if [ "$seconds" -lt 1 ] || [ "$seconds" -gt "$played" ]; then
    fail "Play Seconds is $seconds; the game ran for between 1 and $played seconds"
fi
for entry in Max=False Left=1800 Top=1350 Width=11400 Height=8100; do
    key=${entry%%=*}
    value=$(ini_value "$ini" 'Main%20Form' "$key") || fail "no \"$key\" in [Main%20Form] of the settings file"
    [ "$key=$value" = "$entry" ] || fail "[Main%20Form] holds $key=$value instead of $entry"
done
count=$(ini_value "$ini" 'High%20Scores' Count) || fail "no [High%20Scores] Count in the settings file"
[ "$count" = 1 ] || fail "[High%20Scores] holds Count=$count instead of 1"
log "stored: Play Seconds=$seconds, the window placement and one high score"

# ------------------------------------------------- ended by SIGTERM mid-game
# A shutdown or a logout sends SIGTERM: the run is stored as by the
# session's close, without a question or a dialog, and the program ends well.
before=$seconds
"$program" >"$out/quarrion-signal.log" 2>&1 </dev/null &
game_pid=$!
main_window=""
wait_for 30 first_window || fail "no window titled \"Quarrion\" within 30 s on the start before SIGTERM"
focus "$main_window"
xdo key Return || fail "xdotool could not send Return"
signal_started=$SECONDS
# 130,95 720x530 pixels = 1950,1425 10800x7950 twips.
xdo windowsize "$main_window" 720 530 || fail "xdotool could not resize the window"
xdo windowmove "$main_window" 130 95 || fail "xdotool could not move the window"
new_place() { geometry_of "$main_window" && [ "$X,$Y ${WIDTH}x$HEIGHT" = "130,95 720x530" ]; }
wait_for 10 new_place || fail "the window did not take the new place and size: it is at $X,$Y size ${WIDTH}x$HEIGHT"
focus "$main_window"
sleep 2.5
shot 11-before-sigterm.png
kill -TERM "$game_pid" || fail "could not send SIGTERM"
if ! wait_for 10 has_ended "$game_pid"; then
    shot 12-after-sigterm.png
    fail "the program did not end within 10 s of SIGTERM (see 12-after-sigterm.png: a question or a dialog?)"
fi
wait "$game_pid"
status=$?
game_pid=""
ran=$((SECONDS - signal_started))
[ "$status" -eq 0 ] || fail "the program ended with status $status on SIGTERM"
cp "$ini" "$out/Quarrion-after-sigterm.ini"
seconds=$(ini_value "$ini" General 'Play%20Seconds') || fail "no \"Play%20Seconds\" after SIGTERM"
if [ "$seconds" -le "$before" ] || [ "$seconds" -gt $((before + ran + 1)) ]; then
    fail "Play Seconds is $seconds after SIGTERM; it was $before and the game ran for at most $ran seconds"
fi
for entry in Max=False Left=1950 Top=1425 Width=10800 Height=7950; do
    key=${entry%%=*}
    value=$(ini_value "$ini" 'Main%20Form' "$key") || fail "no \"$key\" in [Main%20Form] after SIGTERM"
    [ "$key=$value" = "$entry" ] || fail "[Main%20Form] holds $key=$value instead of $entry after SIGTERM"
done
log "SIGTERM mid-game: status 0, Play Seconds $before -> $seconds, the new placement stored"
log "passed in $((SECONDS - started)) s; screenshots in $out"
