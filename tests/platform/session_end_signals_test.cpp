// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <csignal>
#include <cstring>

#include "platform/session_end_signals.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

class SessionEndSignalsTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        EnsureApp();
        // As started from a desktop, whatever the test runner was given.
        for (int number : SessionEndSignals::Handled) std::signal(number, SIG_DFL);
    }
    void TearDown() override {
        for (int number : SessionEndSignals::Handled) std::signal(number, SIG_DFL);
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    static bool IsDefault(int number) {
        struct sigaction current {};
        return ::sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_DFL;
    }
};

// Before, each of them ended the process on the spot (this test with it).
TEST_P(SessionEndSignalsTest, TheFirstSignalActsOnTheEventLoopOnce) {
    int calls = 0;
    {
        SessionEndSignals handlers([&calls] {
            ++calls;
            // The game closes: its dialogs run the event loop, and another
            // signal comes meanwhile.
            std::raise(SIGTERM);
            Settle();
        });
        std::raise(GetParam());
        EXPECT_EQ(calls, 0) << "nothing done inside the signal handler";
        EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 20000));
        EXPECT_EQ(handlers.received(), GetParam());
        for (int number : SessionEndSignals::Handled) std::raise(number);
        Settle();
        EXPECT_EQ(calls, 1) << "later signals are ignored";
    }
    for (int number : SessionEndSignals::Handled) EXPECT_TRUE(IsDefault(number)) << "put back: " << number;
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionEndSignalsTest, ::testing::ValuesIn(SessionEndSignals::Handled),
                         [](const ::testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

// nohup and a shell's background jobs start a program with SIGHUP or SIGINT
// ignored; it stays so.
TEST_F(SessionEndSignalsTest, ASignalIgnoredAtTheStartStaysIgnored) {
    std::signal(SIGHUP, SIG_IGN);
    int calls = 0;
    {
        const SessionEndSignals handlers([&calls] { ++calls; });
        std::raise(SIGHUP);
        Settle();
        EXPECT_EQ(calls, 0);
        std::raise(SIGTERM);
        EXPECT_TRUE(QTest::qWaitFor([&calls] { return calls > 0; }, 20000)) << "the others are handled";
    }
    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace quarrion::test
