#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# What a hostile guest can make a network game's host hold. The host is
# `quarrion-soak net-host`: the window's own NetworkGame over a real link on
# the loopback, polled every 20 ms and ticked every 40 ms as the window does,
# without a window. Against a fresh host each:
#   soak          quarrion-bad-peer soak SECONDS: a guest that plays within
#                 every limit (a tick every 40 ms, 16 events a tick, one
#                 event a message) for SECONDS;
#   soak padded   the same, every second event the largest one there is
#                 (an option named in 4000 characters, which the host ignores);
#   markup        a guest named <img src="/dev/zero">: taken as it is, it
#                 plays two seconds and leaves;
#   utf8, bidi, c1  guests whose names are not UTF-8, turn the direction of
#                 text, hold a C1 control: refused at the greeting.
# For each: the host's resident set (VmRSS) at the start of the game, its
# maximum and at the end, the host's CPU time while it played, and what the
# guest sent. Builds nothing.
#
# Usage: bench/net_soak.sh [BIN_DIR]   (default build/bin: quarrion-soak and
# quarrion-bad-peer). Environment: SOAK_SECONDS (30), RSS_LIMIT_MB (20),
# OUT (a folder for the logs; a temporary one by default).
# Exits 1 when a host's RSS grew by more than RSS_LIMIT_MB, a host died, a
# soak's connection did not last, or a guest was not taken or refused as it
# should be.
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
bin=${1:-$here/../build/bin}
seconds=${SOAK_SECONDS:-30}
limit_mb=${RSS_LIMIT_MB:-20}
[[ $seconds =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "net_soak.sh: SOAK_SECONDS must be a whole number" >&2; exit 1; }
[[ $limit_mb =~ ^[0-9]+$ ]] || { echo "net_soak.sh: RSS_LIMIT_MB must be a whole number" >&2; exit 1; }

die() { echo "net_soak.sh: $*" >&2; exit 1; }
soak=$bin/quarrion-soak
peer=$bin/quarrion-bad-peer
[ -x "$soak" ] || die "no $soak (build the target quarrion-soak)"
[ -x "$peer" ] || die "no $peer (build the target quarrion-bad-peer; it needs ENet)"
command -v python3 >/dev/null || die "python3 is not installed"

work=$(mktemp -d "${TMPDIR:-/tmp}/quarrion-net-soak.XXXXXX") || die "cannot make a temporary folder"
out=${OUT:-$work}
mkdir -p "$out" || die "cannot make $out"
host_pid=""
cleanup() {
    [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null && wait "$host_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
export QT_QPA_PLATFORM=offscreen

# A UDP port nobody uses on the loopback.
free_port() {
    python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# What a host logs may hold the guest's name: shown here byte for byte only
# where it is printable ASCII.
printable() { printf '%s' "$*" | LC_ALL=C tr -c '[:print:]' '?'; }
failures=0
fail() { echo "FAIL: $(printable "$*")" >&2; failures=$((failures + 1)); }
rows=()

# One run: a fresh host for HOST_SECONDS of play, one guest.
# run NAME HOST_SECONDS PEER_ARGS...; sets host_rc, peer_rc and the logs
# $out/NAME.{host,host-err,peer}.
run() {
    local name=$1 host_seconds=$2 port
    shift 2
    port=$(free_port)
    "$soak" net-host "$port" "$host_seconds" >"$out/$name.host" 2>"$out/$name.host-err" &
    host_pid=$!
    for _ in $(seq 100); do grep -q "^listening" "$out/$name.host" 2>/dev/null && break; sleep 0.05; done
    grep -q "^listening" "$out/$name.host" || fail "$name: the host did not listen: $(cat "$out/$name.host-err")"
    "$peer" "127.0.0.1:$port" "$@" >"$out/$name.peer" 2>&1
    peer_rc=$?
    wait "$host_pid"
    host_rc=$?
    host_pid=""
    [ "$host_rc" -ge 128 ] && fail "$name: the host died (exit $host_rc): $(tail -n 3 "$out/$name.host-err")"

    # The host's last line: "net-host: played S s, ...; rss_kib start A max B end C; cpu_s X; ..."
    local last played start max end cpu growth rss cpu_text sent
    last=$(grep '^net-host:' "$out/$name.host" | tail -n 1)
    if [[ $last =~ played\ ([0-9.]+)\ s.*rss_kib\ start\ ([0-9]+)\ max\ ([0-9]+)\ end\ ([0-9]+)\;\ cpu_s\ ([0-9.]+) ]]; then
        played=${BASH_REMATCH[1]} start=${BASH_REMATCH[2]} max=${BASH_REMATCH[3]} end=${BASH_REMATCH[4]}
        cpu=${BASH_REMATCH[5]}
        growth=$(((max - start) / 1024))
        [ $((max - start)) -gt $((limit_mb * 1024)) ] && fail "$name: the host's RSS grew by $growth MiB"
        rss=$(awk -v a="$start" -v b="$max" -v c="$end" 'BEGIN { printf "%.1f / %.1f / %.1f", a / 1024, b / 1024, c / 1024 }')
        growth=$(awk -v a="$start" -v b="$max" 'BEGIN { printf "%+.1f", (b - a) / 1024 }')
        cpu_text=$(awk -v c="$cpu" -v s="$played" 'BEGIN { printf "%.2f s in %.0f s (%.1f %%)", c, s, (s > 0 ? 100 * c / s : 0) }')
    elif [[ $last =~ rss_kib\ ([0-9]+) ]]; then
        rss=$(awk -v a="${BASH_REMATCH[1]}" 'BEGIN { printf "%.1f at the refusal", a / 1024 }')
        growth="-" cpu_text="-"
    else
        rss="-" growth="-" cpu_text="-"
        fail "$name: the host printed no figures: $(tail -n 3 "$out/$name.host-err")"
    fi
    # The guest's line: "played S s: T ticks, M messages, E events, B bytes sent".
    sent="-"
    if [[ $(grep '^played' "$out/$name.peer") =~ ([0-9]+)\ ticks,\ ([0-9]+)\ messages,\ ([0-9]+)\ events,\ ([0-9]+)\ bytes ]]; then
        sent="${BASH_REMATCH[2]} / ${BASH_REMATCH[3]} / ${BASH_REMATCH[4]}"
    fi
    local ending
    ending=$(printable "$(sed -n 's/^quarrion-soak net-host: //p' "$out/$name.host-err" | tail -n 1)")
    [ -n "$ending" ] || ending="open to the end"
    rows+=("$(printf '%-12s|%-27s|%-7s|%-24s|%-24s|%s' "$name" "$rss" "$growth" "$cpu_text" "$sent" "$ending")")
}

echo "Host: $soak net-host (the window's NetworkGame, no window); guest: $peer"
echo "Soaks of $seconds s; logs in $out"

run soak $((seconds + 2)) soak "$seconds"
[ "$host_rc" = 0 ] || fail "soak: the host ended the game (exit $host_rc): $(cat "$out/soak.host-err")"
[ "$peer_rc" = 0 ] || fail "soak: the guest: $(tail -n 2 "$out/soak.peer")"
grep -q "connection open$" "$out/soak.host" || fail "soak: the connection did not last"

run padded $((seconds + 2)) soak "$seconds" padded
[ "$host_rc" = 0 ] || fail "padded: the host ended the game (exit $host_rc): $(cat "$out/padded.host-err")"
[ "$peer_rc" = 0 ] || fail "padded: the guest: $(tail -n 2 "$out/padded.peer")"
grep -q "connection open$" "$out/padded.host" || fail "padded: the connection did not last"

run markup 10 markup
grep -qF 'playing against <img src="/dev/zero">' "$out/markup.host" || fail "markup: the host did not take the name"
grep -qF '<img src="/dev/zero"> has left' "$out/markup.host-err" || fail "markup: $(cat "$out/markup.host-err")"
[ "$peer_rc" = 0 ] || fail "markup: the guest: $(tail -n 2 "$out/markup.peer")"

for mode in utf8 bidi c1; do
    run "$mode" 10 "$mode"
    [ "$host_rc" = 3 ] && grep -q "sent what this game cannot take (the player's name" "$out/$mode.host-err" ||
        fail "$mode: the host did not refuse the name (exit $host_rc): $(cat "$out/$mode.host-err")"
done

echo
printf '%-12s|%-27s|%-7s|%-24s|%-24s|%s\n' run "host RSS MiB start/max/end" "growth" "host CPU while playing" \
    "guest sent msgs/events/B" "how the host's connection ended"
printf '%s\n' "${rows[@]}"
echo
if [ "$failures" -ne 0 ]; then
    echo "$failures failed (RSS limit $limit_mb MiB)"
    exit 1
fi
echo "the host's RSS stayed within $limit_mb MiB of its start in every run"
