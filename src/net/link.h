// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The connection to the other machine: ENet over UDP, one reliable ordered
// channel, each packet one message. The host listens for one other side;
// the other side joins it. Built without ENet, neither can be made and
// both say so.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace quarrion::net {

// How long the other side may stay silent before it counts as gone.
constexpr int SilenceLimitMs = 5000;

class Link {
public:
    // False when the program was built without the network game.
    static bool Available();
    // Listens on the port, on every address, for one other side. Null, with
    // the reason in error, when it cannot.
    static std::unique_ptr<Link> Host(uint16_t port, std::string& error);
    // Connects to address (a name or a number) and port, waiting at most
    // waitMs for the answer: looking the name up and the wait both block.
    static std::unique_ptr<Link> Join(const std::string& address, uint16_t port, int waitMs, std::string& error);
    // Starts connecting to an IPv4 address given as a number, and returns at
    // once (no name is looked up) a link that is Connecting(): Service drives
    // it on until it is Connected(), or has Ended() with the reason when the
    // host turned it away or did not answer within waitMs. Null, with the
    // reason in error, when the attempt cannot even start.
    static std::unique_ptr<Link> StartJoin(const std::string& number, uint16_t port, int waitMs, std::string& error);
    // "host:port", "[v6]:port" or "host" (the default port), as typed.
    static bool SplitAddress(const std::string& text, std::string& host, uint16_t& port, std::string& error);

    virtual ~Link() = default;
    // Sends what is queued and takes what came, waiting at most waitMs for
    // something to happen.
    virtual void Service(int waitMs) = 0;
    // A host before anyone joined, or after the other side went, is not
    // connected.
    virtual bool Connected() const = 0;
    // A joining link still waiting for the host's answer.
    virtual bool Connecting() const { return false; }
    // Set once a connection that was made has ended, or one being made has
    // failed: why.
    virtual const std::string& Ended() const = 0;
    virtual bool Send(const std::string& bytes) = 0;
    // Says goodbye to the other side and waits at most waitMs for it to hear.
    virtual void Close(int waitMs) = 0;
    // The port listened on (a host's: useful when port 0 picked a free one).
    virtual uint16_t Port() const = 0;
    // What went out on the wire: the datagrams and their bytes with ENet's
    // own headers and acknowledgements (not those of UDP and IP).
    virtual uint64_t DatagramsSent() const { return 0; }
    virtual uint64_t DatagramBytesSent() const { return 0; }

    std::deque<std::string> received;
};

}  // namespace quarrion::net
