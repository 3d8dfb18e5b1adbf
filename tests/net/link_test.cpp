// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The ENet link on the loopback: joining without waiting, a host that does
// not answer, and the blocking join the headless tools use.
#include "net/link.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarrion::net {
namespace {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Link::Available()) GTEST_SKIP() << "built without the network game";
        std::string error;
        host = Link::Host(0, error);
        ASSERT_TRUE(host) << error;
        port = host->Port();
    }
    // Services the joining link (and the host, when it answers) until the
    // join is decided; bounded, whatever the links do.
    void Settle(Link& joining, bool hostAnswers) {
        for (int i = 0; i < 400 && joining.Connecting(); ++i) {
            if (hostAnswers) host->Service(0);
            joining.Service(10);
        }
    }
    std::string At() const { return "127.0.0.1:" + std::to_string(port); }

    std::unique_ptr<Link> host;
    uint16_t port = 0;
};

TEST_F(LinkTest, StartJoinReturnsAtOnceAndServiceConnects) {
    std::string error;
    std::unique_ptr<Link> joining = Link::StartJoin("127.0.0.1", port, 5000, error);
    ASSERT_TRUE(joining) << error;
    // Nothing was serviced yet: the host cannot have answered.
    EXPECT_TRUE(joining->Connecting());
    EXPECT_FALSE(joining->Connected());
    EXPECT_TRUE(joining->Ended().empty());
    EXPECT_FALSE(joining->Send("too early")) << "nothing goes out before the host answered";

    Settle(*joining, true);
    EXPECT_FALSE(joining->Connecting());
    ASSERT_TRUE(joining->Connected()) << joining->Ended();
    for (int i = 0; i < 100 && !host->Connected(); ++i) host->Service(10);
    EXPECT_TRUE(host->Connected());

    // The link carries messages as any other.
    ASSERT_TRUE(joining->Send("hello"));
    for (int i = 0; i < 200 && host->received.empty(); ++i) {
        joining->Service(0);
        host->Service(10);
    }
    ASSERT_EQ(host->received.size(), 1u);
    EXPECT_EQ(host->received.front(), "hello");
}

TEST_F(LinkTest, AHostThatDoesNotAnswerEndsTheJoinWithTheReasonAfterTheWait) {
    std::string error;
    std::unique_ptr<Link> joining = Link::StartJoin("127.0.0.1", port, 200, error);
    ASSERT_TRUE(joining) << error;
    Settle(*joining, false);
    EXPECT_FALSE(joining->Connecting());
    EXPECT_FALSE(joining->Connected());
    EXPECT_EQ(joining->Ended(), "no game answered at " + At());
    joining->Service(0);
    EXPECT_EQ(joining->Ended(), "no game answered at " + At()) << "the reason stays";
}

TEST_F(LinkTest, ClosingAJoinStillConnectingStopsIt) {
    std::string error;
    std::unique_ptr<Link> joining = Link::StartJoin("127.0.0.1", port, 5000, error);
    ASSERT_TRUE(joining) << error;
    joining->Close(0);
    EXPECT_FALSE(joining->Connecting());
    EXPECT_FALSE(joining->Connected());
    EXPECT_EQ(joining->Ended(), "the connection was closed");
    // The host hears of no one.
    for (int i = 0; i < 20; ++i) host->Service(5);
    EXPECT_FALSE(host->Connected());
}

TEST_F(LinkTest, StartJoinTakesNumbersOnlyAndLooksNothingUp) {
    for (const char* notANumber : {"localhost", "::1", "", "127.0.0"}) {
        SCOPED_TRACE(notANumber);
        std::string error;
        EXPECT_FALSE(Link::StartJoin(notANumber, port, 5000, error));
        EXPECT_EQ(error, "\"" + std::string(notANumber) + "\" is not an IPv4 address");
    }
}

TEST_F(LinkTest, TheBlockingJoinWaitsForTheAnswer) {
    // The headless tools join so: the host that does not answer is given up
    // after the wait.
    std::string error;
    EXPECT_FALSE(Link::Join("127.0.0.1", port, 200, error));
    EXPECT_EQ(error, "no game answered at " + At());
}

}  // namespace
}  // namespace quarrion::net
