// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <random>

#include "control_fixture.h"
#include "session_checks.h"

namespace quarrion::test {
namespace {

// Adds a check of the board invariants to the control fixture.
class Soak : public ControlTest {
protected:
    // The board invariants that no key, cheat or tick may break.
    // A piece that no-clipping let into blocks stays there when the cheat is
    // switched off, until it lands; checkPlace is false after that.
    void CheckInvariants(const char* when, bool checkPlace = true) {
        // BoardsProblem gives an empty string while every board is whole, otherwise a description,
        // printed here with when.
        ASSERT_EQ(BoardsProblem(session, checkPlace), "") << when;
    }
};

TEST_F(Soak, KeyAndCheatStormsKeepTheBoardsWhole) {
    // Fixed seeds make every run replay the same storm: rng picks options and actions, pieces the
    // piece sequence.
    std::mt19937 rng(2024);
    SeededRandom pieces(99);
    session.setRandom(&pieces);
    const std::vector<int> keys{37, 38, 39, 40, 'Z', 'C', 'S', 'X', 32, 120, 121, 122, 123, 'R', 'D'};
    const char* words[] = {"MNQYBMR", "WHULLNT", "UKJQP", "CQMVXSM", "VMFXPRDA", "MSZLZN"};
    session.Player(1).KeyBindings[RotateRight] = 'R';
    session.Player(1).KeyBindings[DropToFloor] = 'D';
    // Each of the 40 rounds draws new options: 10 to 20 columns, 16 to 30 rows, speed 0 to 3 and
    // intelligence -2 to 2.
    for (int round = 0; round < 40; ++round) {
        session.options.BoardCols = static_cast<int>(10 + rng() % 11);
        session.options.BoardRows = static_cast<int>(16 + rng() % 15);
        session.options.GameSpeed = static_cast<int>(rng() % 4);
        session.options.Intelligence = static_cast<int>(static_cast<int>(rng() % 5) - 2);
        session.options.ExtendedBlockSet = rng() % 2;
        session.options.UpsideDown = rng() % 2;
        session.options.NoClipping = false;
        session.players.PlayerCount = static_cast<int>(1 + rng() % 2);
        // 1 appears twice, so a level game is drawn half the time, a practise (0) and a demo (-1)
        // a quarter each.
        const int modes[] = {1, 1, 0, -1};
        game.NewGame(modes[rng() % 4]);
        bool clipped = false;
        for (int step = 0; step < 400 && session.GameState != GameState::Ended; ++step) {
            // 0 to 4 ticks, 5 to 8 press a key and 9 runs a cheat: half, four tenths and one tenth
            // of the steps.
            const int what = static_cast<int>(rng() % 10);
            if (what < 5) {
                game.Tick();
            } else if (what < 9) {
                game.KeyDown(keys[rng() % keys.size()]);
            } else {
                // Any prompt the cheat asks is answered with a number from 0 to 33 before a word
                // is typed and a key from 120 to 123 pressed.
                prompts.inputs = {QString::number(static_cast<int>(rng() % 34))};
                Type(words[rng() % 6]);
                game.KeyDown(120 + static_cast<int>(rng() % 4));
            }
            // A game left paused would stop the ticks from testing anything, so it is resumed at
            // once.
            if (session.GameState == GameState::Paused) game.SetGameState(GameState::Running);
            // clipped is reset each round, but once no-clipping was on, the place check stays off
            // until the round ends.
            clipped = clipped || session.options.NoClipping;
            CheckInvariants("storm", !clipped);
        }
    }
}

TEST_F(Soak, LongTwoPlayerDemo) {
    SeededRandom pieces(5);
    session.setRandom(&pieces);
    session.players.PlayerCount = 2;
    session.options.GameSpeed = 3;
    session.options.Intelligence = 2;
    game.NewGame(-1);
    // Counts landed pieces; more than 1000 in 20000 ticks shows the computer players keep playing
    // rather than stalling.
    int fixed = 0;
    for (int tick = 0; tick < 20000; ++tick) {
        game.Tick();
        fixed += game.PieceFixedThisTick ? 1 : 0;
        // Checked every 100th tick, 200 checks in all.
        if (tick % 100 == 0) CheckInvariants("demo");
    }
    EXPECT_EQ(session.GameState, GameState::Running);  // a demo never ends
    EXPECT_GT(fixed, 1000);
}

}  // namespace
}  // namespace quarrion::test
