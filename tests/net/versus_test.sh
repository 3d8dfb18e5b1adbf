#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Two quarrion-sim versus processes on 127.0.0.1 play network games: each
# side's mirror of the other must end as the other side's own game did.
# Then peers that misbehave join a host: each must end the connection with
# its reason, and the host must stop cleanly, never crash; a peer named in
# markup must be taken as it is.
# Usage: versus_test.sh QUARRION_SIM BAD_PEER [GAMES]
set -uo pipefail
sim=${1:?quarrion-sim}
bad=${2:?quarrion-bad-peer}
games=${3:-6}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A UDP port nobody uses on the loopback.
free_port() {
  python3 -c 'import socket; s=socket.socket(socket.AF_INET, socket.SOCK_DGRAM); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}
# Waits until the host says it listens.
wait_listening() {
  for _ in $(seq 100); do grep -q "^listening" "$1" 2>/dev/null && return 0; sleep 0.05; done
  return 1
}

# ---- Good games.
port=$(free_port)
"$sim" versus --host "$port" --games "$games" --seed 11 --cols 10 --rows 18 --intelligence 1 >"$work/host.out" 2>"$work/host.err" &
host=$!
wait_listening "$work/host.out" || fail "the host did not listen"
"$sim" versus --join "127.0.0.1:$port" --seed 12 >"$work/join.out" 2>"$work/join.err"
join_rc=$?
wait $host
host_rc=$?
[ $host_rc -eq 0 ] || fail "host exit $host_rc: $(cat "$work/host.err")"
[ $join_rc -eq 0 ] || fail "join exit $join_rc: $(cat "$work/join.err")"
for side in host join; do
  grep -q "^summary games $games mirrors_equal $games" "$work/$side.out" || fail "$side: $(tail -n1 "$work/$side.out")"
  [ "$(grep -c ' mirror .* equal$' "$work/$side.out")" -eq "$games" ] || fail "$side: not every mirror equal"
done
# Each side's mirror as the other printed its own game.
diff <(grep ' local ' "$work/host.out" | sed 's/ local / /') \
     <(grep ' mirror ' "$work/join.out" | sed 's/ mirror / /; s/ equal$//') >/dev/null ||
  fail "the guest's mirrors differ from the host's games"
diff <(grep ' local ' "$work/join.out" | sed 's/ local / /') \
     <(grep ' mirror ' "$work/host.out" | sed 's/ mirror / /; s/ equal$//') >/dev/null ||
  fail "the host's mirrors differ from the guest's games"
# The guest played with the host's well.
grep -q "^game 1 local" "$work/join.out" || fail "the guest played no game"

# ---- Datagrams that are no ENet at all, then a real guest: the game goes on.
port=$(free_port)
"$sim" versus --host "$port" --games 1 --seed 3 >"$work/host.out" 2>"$work/host.err" &
host=$!
wait_listening "$work/host.out" || fail "the host did not listen"
python3 - "$port" <<'PY'
import os, socket, sys
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
for n in (0, 1, 4, 12, 100, 1400, 65000):
    s.sendto(os.urandom(n), ("127.0.0.1", int(sys.argv[1])))
PY
"$sim" versus --join "127.0.0.1:$port" --seed 4 >"$work/join.out" 2>"$work/join.err" || fail "a guest after stray datagrams: $(cat "$work/join.err")"
wait $host || fail "the host after stray datagrams: $(cat "$work/host.err")"

# ---- Peers that misbehave: the host ends the connection with the reason.
check_bad() {
  local mode=$1 expect=$2
  local port
  port=$(free_port)
  "$sim" versus --host "$port" --games 1 --seed 5 >"$work/host.out" 2>"$work/host.err" &
  local host=$!
  wait_listening "$work/host.out" || fail "$mode: the host did not listen"
  "$bad" "127.0.0.1:$port" "$mode" >"$work/bad.out" 2>&1
  local bad_rc=$?
  wait $host
  local rc=$?
  if [ $rc -ne 3 ]; then fail "$mode: host exit $rc (want 3): $(cat "$work/host.err")"; fi
  grep -q -- "$expect" "$work/host.err" || fail "$mode: host said \"$(cat "$work/host.err")\", want \"$expect\""
  [ $bad_rc -eq 0 ] || fail "$mode: the bad peer: $(cat "$work/bad.out")"
  echo "$mode: $(cat "$work/host.err")"
}
check_bad garbage "sent what this game cannot take (a message of an unknown kind)"
check_bad version "speaks network protocol [0-9]*; this program speaks protocol [0-9]*"
check_bad oversize "larger than any game sends"
check_bad flood "more messages than a game sends"
check_bad order "progress came outside a game\|a game began out of turn\|progress came"
check_bad vanish "Mallory has left"
check_bad utf8 "(the player's name is not UTF-8)"
check_bad bidi "(the player's name holds a character that changes the direction of text)"
check_bad c1 "(the player's name holds a control character)"

# ---- A name of markup is text like any other: the host takes it as it is
# and plays against it, until the guest leaves after two seconds of play.
port=$(free_port)
"$sim" versus --host "$port" --games 1 --seed 5 >"$work/host.out" 2>"$work/host.err" &
host=$!
wait_listening "$work/host.out" || fail "markup: the host did not listen"
"$bad" "127.0.0.1:$port" markup >"$work/bad.out" 2>&1
bad_rc=$?
wait $host
rc=$?
grep -qF 'playing against <img src="/dev/zero">' "$work/host.out" ||
  fail "markup: the host did not play against the name: $(cat "$work/host.out" "$work/host.err")"
grep -qF '<img src="/dev/zero"> has left' "$work/host.err" ||
  fail "markup: the host said \"$(cat "$work/host.err")\", want the guest leaving"
[ $rc -eq 3 ] || fail "markup: host exit $rc (want 3, the guest left)"
[ $bad_rc -eq 0 ] || fail "markup: the guest: $(cat "$work/bad.out")"
echo "markup: $(head -n 1 "$work/bad.out"); host: $(cat "$work/host.err")"

if [ $failures -ne 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "all network checks passed"
