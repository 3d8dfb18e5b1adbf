// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A peer that joins a network game and misbehaves, for the tests of the
// side it joins:
//   quarrion-bad-peer HOST:PORT garbage|version|oversize|flood|vanish|order
// garbage: bytes that are no message; version: a greeting of another
// protocol; oversize: a message larger than any; flood: a good greeting,
// then far more heartbeats than a game sends; vanish: a good greeting, then
// silence while the connection stays open; order: a good greeting, then
// progress of a game never begun. Then it waits for the other side to
// close the connection and says so: exit 0 when it did.
#include <chrono>
#include <iostream>
#include <thread>

#include "net/link.h"
#include "net/protocol.h"

using namespace quarrion::net;

namespace {
std::string Greeting() { return Encode(Hello{ProtocolVersion, "1.0.0", "Mallory", false, 0, {}}); }
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quarrion-bad-peer HOST:PORT garbage|version|oversize|flood|vanish|order\n";
        return 2;
    }
    const std::string mode = argv[2];
    std::string host, error;
    uint16_t port = 0;
    if (!Link::SplitAddress(argv[1], host, port, error)) {
        std::cerr << error << '\n';
        return 2;
    }
    std::unique_ptr<Link> link = Link::Join(host, port, 10000, error);
    if (!link) {
        std::cerr << error << '\n';
        return 2;
    }
    if (mode == "garbage") {
        link->Send("hello, this is not a game");
    } else if (mode == "version") {
        std::string hello = Greeting();
        hello[5] = static_cast<char>(ProtocolVersion + 1);  // after the kind and "QNET"
        link->Send(hello);
    } else if (mode == "oversize") {
        link->Send(Greeting());
        link->Send(std::string(MaxMessageBytes + 1000, '\5'));
    } else if (mode == "flood") {
        link->Send(Greeting());
        for (int i = 0; i < 20000 && link->Connected(); ++i) {
            link->Send(Encode(Heartbeat{i}));
            if (i % 500 == 0) link->Service(0);
        }
    } else if (mode == "vanish") {
        link->Send(Greeting());
        link->Service(200);
        // Silent from here: nothing is serviced, nothing acknowledged.
        std::this_thread::sleep_for(std::chrono::seconds(8));
        std::cout << "vanished\n";
        return 0;
    } else if (mode == "order") {
        link->Send(Greeting());
        link->Send(Encode(Progress{7, 0, 10, 0, {}}));
    } else {
        std::cerr << "unknown mode " << mode << '\n';
        return 2;
    }
    for (int waited = 0; waited < 15000 && link->Connected(); waited += 50) {
        link->Service(50);
        link->received.clear();
    }
    if (link->Connected()) {
        std::cout << "the other side kept the connection open\n";
        return 1;
    }
    std::cout << "the other side closed the connection\n";
    return 0;
}
