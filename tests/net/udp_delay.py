#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

"""A UDP relay that delays, jitters and drops datagrams both ways, for
where the kernel has no netem: listen on LISTEN_ADDR:PORT, forward to
TARGET_ADDR:PORT, answer the first client that wrote. Bounded in time.

Usage: udp_delay.py LISTEN_ADDR LISTEN_PORT TARGET_ADDR TARGET_PORT
       DELAY_MS JITTER_MS LOSS_PERCENT SECONDS
"""
import asyncio
import random
import sys


async def main():
    listen_addr, listen_port, target_addr, target_port = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
    delay, jitter, loss, seconds = float(sys.argv[5]), float(sys.argv[6]), float(sys.argv[7]), float(sys.argv[8])
    loop = asyncio.get_running_loop()
    rng = random.Random(47474)
    state = {"client": None}

    def later(transport, data, addr):
        if rng.random() * 100 < loss:
            return
        wait = max(0.0, rng.gauss(delay, jitter)) / 1000
        loop.call_later(wait, transport.sendto, data, addr)

    class Outward(asyncio.DatagramProtocol):
        def connection_made(self, transport):
            self.transport = transport

        def datagram_received(self, data, addr):
            if state["client"]:
                later(inward.transport, data, state["client"])

    class Inward(asyncio.DatagramProtocol):
        def connection_made(self, transport):
            self.transport = transport

        def datagram_received(self, data, addr):
            state["client"] = addr
            later(outward.transport, data, (target_addr, target_port))

    _, inward = await loop.create_datagram_endpoint(Inward, local_addr=(listen_addr, listen_port))
    _, outward = await loop.create_datagram_endpoint(Outward, local_addr=(listen_addr, 0))
    print("relaying", flush=True)
    await asyncio.sleep(seconds)


asyncio.run(main())
