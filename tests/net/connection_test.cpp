// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The connection over a link in memory, with a clock stepped by hand: what
// counts as heard, what the queue may hold, and how a connection ends.
#include <gtest/gtest.h>

#include "memory_link.h"
#include "net/connection.h"

namespace quarrion::net {
namespace {

using test::MemoryLink;
using test::Wire;

const Hello GuestHello{ProtocolVersion, "1.0.0", "Bob", false, 0, {}};

std::string HeardEnd(const Connection& c) { return LogText(c.Ended(), c.PeerName()); }

// A host that falls behind reads a backlog slower than it came: reading it
// takes longer than the silence limit, and the other side is still there.
TEST(ConnectionTest, ABacklogReadLateNeverCountsAsSilence) {
    Wire wire;
    int64_t now = 1000;
    Connection host(std::make_unique<MemoryLink>(wire, true), true, [&now] { return now; });
    Connection guest(std::make_unique<MemoryLink>(wire, false), false, [&now] { return now; });
    guest.Send(GuestHello);
    for (int i = 0; i < 2000; ++i) guest.Send(Heartbeat{i});
    int read = 0;
    while (host.Next(0)) {
        ++read;
        now += 5;  // each message takes the host 5 ms
    }
    EXPECT_EQ(read, 2001);
    EXPECT_GT(now - 1000, SilenceLimitMs);
    EXPECT_FALSE(host.Over()) << HeardEnd(host);
}

// A side that sends faster than the other reads, beyond what the flood
// limits allow in a second, is refused before its messages pile up.
TEST(ConnectionTest, TheQueueOfUnreadMessagesIsBounded) {
    Wire wire;
    int64_t now = 1000;
    Connection host(std::make_unique<MemoryLink>(wire, true), true, [&now] { return now; });
    wire.toHost.push_back(Encode(GuestHello));
    ASSERT_TRUE(host.Next(0));
    for (std::size_t i = 0; i <= Connection::MaxQueuedMessages; ++i) wire.toHost.push_back(Encode(Heartbeat{1}));
    now += Connection::ServiceEveryMs;
    host.Next(0);
    EXPECT_EQ(host.Ended().kind, EndKind::Refused);
    EXPECT_EQ(host.Ended().problem.kind, Refusal::TooMuch);
    EXPECT_TRUE(wire.toGuest.size() >= 1);
    const Decoded goodbye = Decode(wire.toGuest.back());
    ASSERT_TRUE(goodbye.message);
    EXPECT_EQ(std::get<Goodbye>(*goodbye.message).reason, GoodbyeReason::Fault);
}

// Each way the other side ends a connection reads as its own kind.
TEST(ConnectionTest, EveryEndingHasItsKind) {
    struct Case {
        const char* what;
        std::vector<Message> sent;  // by the guest, after its greeting when greet is set
        bool greet;
        EndKind kind;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a goodbye when done", {Goodbye{GoodbyeReason::Done, ""}}, true, EndKind::Done, "Bob is done"},
        {"a goodbye when quitting", {Goodbye{GoodbyeReason::Quit, ""}}, true, EndKind::Left, "Bob has left"},
        {"a game declined before greeting", {Goodbye{GoodbyeReason::Declined, ""}}, false, EndKind::Declined,
         "the other side declined the game"},
        {"a fault of ours", {Goodbye{GoodbyeReason::Fault, "a message of an unknown kind"}}, true, EndKind::Faulted,
         "Bob could not take what this side sent (a message of an unknown kind)"},
        {"a message out of order", {Start{1, 0}}, true, EndKind::Refused, "Bob sent what this game cannot take"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wire wire;
        int64_t now = 1000;
        Connection host(std::make_unique<MemoryLink>(wire, true), true, [&now] { return now; });
        if (c.greet) wire.toHost.push_back(Encode(GuestHello));
        for (const Message& m : c.sent) wire.toHost.push_back(Encode(m));
        for (int i = 0; i < 10 && !host.Over(); ++i) host.Next(0);
        EXPECT_EQ(host.Ended().kind, c.kind);
        EXPECT_NE(HeardEnd(host).find(c.logged), std::string::npos) << HeardEnd(host);
    }
}

}  // namespace
}  // namespace quarrion::net
