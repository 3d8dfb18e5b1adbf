#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Network games between two network namespaces joined by a veth pair, the
# link made slow and lossy (100 ms delay, 20 ms jitter, 5 % loss): by tc
# netem where the kernel has it, else by a relay that does the same in
# user space (udp_delay.py). Every mirror must end as the other side's game
# did; the mirror's lag (from sending the progress to receiving it) is
# printed, median and 99th percentile. Needs root and ip netns: skips (77)
# without them. All traffic stays inside the namespaces made here.
# Usage: versus_netns_test.sh QUARRION_SIM [GAMES] [TICK_MS]
set -uo pipefail
sim=${1:?quarrion-sim}
games=${2:-2}
tick_ms=${3:-40}
here=$(cd "$(dirname "$0")" && pwd)

[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
command -v ip >/dev/null || { echo "skipped: no ip"; exit 77; }
ns_a=quarrion_a_$$
ns_b=quarrion_b_$$
veth_a=qra$$
veth_b=qrb$$
addr_a=10.231.$(( $$ % 250 )).1
addr_b=10.231.$(( $$ % 250 )).2
work=$(mktemp -d)
cleanup() {
  kill $(jobs -p) 2>/dev/null
  ip netns del "$ns_a" 2>/dev/null
  ip netns del "$ns_b" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
if ! { ip netns add "$ns_a" && ip netns add "$ns_b" &&
       ip link add "$veth_a" type veth peer name "$veth_b" &&
       ip link set "$veth_a" netns "$ns_a" && ip link set "$veth_b" netns "$ns_b" &&
       ip -n "$ns_a" addr add "$addr_a/30" dev "$veth_a" && ip -n "$ns_b" addr add "$addr_b/30" dev "$veth_b" &&
       ip -n "$ns_a" link set "$veth_a" up && ip -n "$ns_b" link set "$veth_b" up &&
       ip -n "$ns_a" link set lo up && ip -n "$ns_b" link set lo up; } 2>"$work/ip.err"; then
  echo "skipped: cannot make network namespaces: $(cat "$work/ip.err")"
  exit 77
fi

port=47474
target=$addr_a:$port
if ip netns exec "$ns_a" tc qdisc add dev "$veth_a" root netem delay 100ms 20ms loss 5% 2>/dev/null &&
   ip netns exec "$ns_b" tc qdisc add dev "$veth_b" root netem delay 100ms 20ms loss 5% 2>/dev/null; then
  # Each way delayed by half: 100 ms there and back is the usual reading;
  # here both ways take 100 ms, the harder case.
  echo "link: tc netem delay 100ms 20ms loss 5% on both ends"
else
  ip netns exec "$ns_b" python3 "$here/udp_delay.py" "$addr_b" 47475 "$addr_a" "$port" 100 20 5 500 \
    >"$work/relay.out" 2>&1 &
  for _ in $(seq 100); do grep -q relaying "$work/relay.out" && break; sleep 0.05; done
  target=$addr_b:47475
  echo "link: no netem in this kernel; a relay in the guest's namespace delays 100 ms (20 ms jitter) and drops 5 % each way"
fi

ip netns exec "$ns_a" "$sim" versus --host "$port" --games "$games" --seed 21 --tick-ms "$tick_ms" --max-pieces 40 \
  >"$work/host.out" 2>"$work/host.err" &
host=$!
for _ in $(seq 100); do grep -q "^listening" "$work/host.out" 2>/dev/null && break; sleep 0.05; done
ip netns exec "$ns_b" "$sim" versus --join "$target" --seed 22 --tick-ms "$tick_ms" --max-pieces 40 >"$work/join.out" 2>"$work/join.err"
join_rc=$?
wait $host
host_rc=$?
cat "$work/host.err" "$work/join.err"
echo "host:  $(tail -n1 "$work/host.out")"
echo "guest: $(tail -n1 "$work/join.out")"
[ $host_rc -eq 0 ] && [ $join_rc -eq 0 ] || { echo "FAIL: exit $host_rc and $join_rc"; exit 1; }
for side in host join; do
  grep -q "^summary games $games mirrors_equal $games" "$work/$side.out" || { echo "FAIL: $side"; exit 1; }
done
diff <(grep ' local ' "$work/host.out" | sed 's/ local / /') \
     <(grep ' mirror ' "$work/join.out" | sed 's/ mirror / /; s/ equal$//') >/dev/null || { echo "FAIL: guest mirrors"; exit 1; }
diff <(grep ' local ' "$work/join.out" | sed 's/ local / /') \
     <(grep ' mirror ' "$work/host.out" | sed 's/ mirror / /; s/ equal$//') >/dev/null || { echo "FAIL: host mirrors"; exit 1; }
echo "every mirror equal"
