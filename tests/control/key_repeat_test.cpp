// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game's own key repeat on a clock the test moves.
#include <gtest/gtest.h>

#include "control/key_bindings.h"
#include "control/key_repeat.h"
#include "platform/key_codes.h"

namespace quarrion::test {
namespace {

class KeyRepeatTest : public ::testing::Test {
protected:
    KeyRepeatTest() {
        SetDefaultKeys(session);  // player 1 arrows, player 2 Z C S X
        session.players.PlayerCount = 2;
        session.options.RepeatDelay = 170;
        session.options.RepeatInterval = 50;
    }
    // The keys repeated at each of the times, as "time:key" pairs.
    std::vector<std::pair<int64_t, int>> RunTo(int64_t until, int64_t step = 1) {
        std::vector<std::pair<int64_t, int>> repeats;
        for (; now <= until; now += step) {
            for (int key : repeat.Due(now)) repeats.emplace_back(now, key);
        }
        return repeats;
    }
    using Repeats = std::vector<std::pair<int64_t, int>>;

    Session session;
    KeyRepeat repeat{session};
    int64_t now = 0;
};

TEST_F(KeyRepeatTest, AHeldKeyRepeatsAfterTheDelayThenAtEveryInterval) {
    repeat.Pressed(Vk::Left, 0);
    EXPECT_EQ(repeat.NextDueMs(), 170);
    EXPECT_EQ(RunTo(320), (Repeats{{170, Vk::Left}, {220, Vk::Left}, {270, Vk::Left}, {320, Vk::Left}}));
    repeat.Released(Vk::Left);
    EXPECT_EQ(RunTo(1000), Repeats{});
    EXPECT_EQ(repeat.NextDueMs(), std::nullopt);
}

// Player 1 holds Move Right, player 2 Quick Drop a little later: each keeps
// its own times; letting go of one leaves the other repeating.
TEST_F(KeyRepeatTest, TwoPlayersKeysRepeatEachOnTheirOwn) {
    repeat.Pressed(Vk::Right, 0);
    now = 0;
    RunTo(29);
    repeat.Pressed('X', 30);
    EXPECT_EQ(RunTo(250), (Repeats{{170, Vk::Right}, {200, 'X'}, {220, Vk::Right}, {250, 'X'}}));
    repeat.Released(Vk::Right);
    EXPECT_EQ(RunTo(350), (Repeats{{300, 'X'}, {350, 'X'}}));
}

// Only Move Left, Move Right and Quick Drop repeat, for a player who plays;
// the desktop's repeats of any key of a control are left out.
TEST_F(KeyRepeatTest, OnlyMovesAndQuickDropRepeat) {
    session.Player(1).KeyBindings[DropToFloor] = Vk::Space;
    const struct {
        int key;
        int players;
        bool repeats, desktopRepeatIgnored;
    } cases[] = {
        {Vk::Left, 1, true, true},    {Vk::Down, 1, true, true},
        {Vk::Up, 1, false, true},     {Vk::Space, 1, false, true},  // turning, dropping to the floor
        {'C', 1, false, false},       {'C', 2, true, true},         // player 2's, only when playing
        {'Q', 2, false, false},                                     // no control at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        session.players.PlayerCount = c.players;
        repeat.ReleaseAll();
        now = 0;
        repeat.Pressed(c.key, 0);
        EXPECT_EQ(!RunTo(300).empty(), c.repeats);
        EXPECT_EQ(repeat.IgnoresDesktopRepeat(c.key), c.desktopRepeatIgnored);
    }
}

// 0 is the desktop's repeat: nothing repeats and every desktop repeat
// passes. Other times are kept within their limits.
TEST_F(KeyRepeatTest, TheTimesAndTheirLimits) {
    const struct {
        int delay, interval;
        RepeatTiming timing;
    } cases[] = {
        {0, 0, {0, 0}},           {170, 0, {0, 0}},       {0, 50, {0, 0}},
        {170, 50, {170, 50}},     {20, 5, {50, 10}},      {5000, 900, {1000, 500}},
    };
    for (const auto& c : cases) {
        session.options.RepeatDelay = c.delay;
        session.options.RepeatInterval = c.interval;
        const RepeatTiming t = RepeatTimingOf(session.options);
        EXPECT_EQ(t.delayMs, c.timing.delayMs) << c.delay;
        EXPECT_EQ(t.intervalMs, c.timing.intervalMs) << c.interval;
        if (!t.On()) {
            repeat.Pressed(Vk::Left, 0);
            now = 0;
            EXPECT_TRUE(RunTo(2000, 10).empty());
            EXPECT_FALSE(repeat.IgnoresDesktopRepeat(Vk::Left));
        }
    }
}

// A timer that comes late repeats once and goes on from then, never with a
// burst of the repeats it missed.
TEST_F(KeyRepeatTest, ALateTimerMakesOneRepeat) {
    repeat.Pressed(Vk::Left, 0);
    EXPECT_EQ(repeat.Due(600), std::vector<int>{Vk::Left});
    EXPECT_EQ(repeat.Due(600), std::vector<int>{});
    EXPECT_EQ(repeat.NextDueMs(), 650);
}

}  // namespace
}  // namespace quarrion::test
