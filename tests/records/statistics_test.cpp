// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "records/game_recorder.h"
#include "records/statistics.h"

namespace quarrion {
namespace {

// The recorder's counts over a known run of pieces, counted by hand.
TEST(RecorderCounts, PiecesClearsTheBarsAbsenceAndWhatIntelligenceChose) {
    Session session;
    GameRecorder recorder;
    recorder.Start(session, 1, {}, 0, "test");
    ASSERT_TRUE(recorder.Recording());
    struct Fix {
        int piece, rows;
    } fixes[] = {{1, 0}, {2, 1}, {1, 0}, {3, 0}, {3, 2}, {3, 4}, {5, 0}, {1, 1}, {14, 0}};
    // Nine pieces for player 1. The counts treat shape 1 as the bar, so the runs between bars are
    // 1 (the 2), 4 (3 3 3 5) and a trailing 1 (the 14). The rows give two single clears, one
    // double and one of four.
    for (const Fix& f : fixes) recorder.PieceFixed(1, f.piece, f.rows);
    // A piece for player 2, so the test can show that its shape and its five-row clear land only
    // in the second player's stats.
    recorder.PieceFixed(2, 13, 5);
    // Chosen with Intelligence on: the even draw kept, a kinder piece, a
    // crueller one, a different one that fits as well; and one with it off.
    recorder.PieceChosen(1, {3, 3, 5, 5}, intelligence::Cruel);
    recorder.PieceChosen(1, {2, 6, 9, 0}, intelligence::Kind);
    recorder.PieceChosen(1, {6, 2, 0, 9}, intelligence::VeryCruel);
    recorder.PieceChosen(1, {4, 2, 9, 9}, intelligence::Cruel);
    // Made with Intelligence off, so it is not among the four choices counted below.
    recorder.PieceChosen(1, {7, 1, 0, 9}, intelligence::None);
    // Finish yields an optional record, and the assertion guards the dereferences that follow.
    const std::optional<GameRecord> r = recorder.Finish(session, GameEnding::Over, false, 60000);
    ASSERT_TRUE(r);
    const PlayerRecordStats& one = r->players[0].stats;
    EXPECT_EQ(one.piecesByShape[1], 3);
    EXPECT_EQ(one.piecesByShape[2], 1);
    EXPECT_EQ(one.piecesByShape[3], 3);
    EXPECT_EQ(one.piecesByShape[5], 1);
    EXPECT_EQ(one.piecesByShape[14], 1);
    // Pieces() totals piecesByShape: 3 + 1 + 3 + 1 + 1 = 9.
    EXPECT_EQ(one.Pieces(), 9);
    EXPECT_EQ(one.clearsBySize[1], 2);
    EXPECT_EQ(one.clearsBySize[2], 1);
    EXPECT_EQ(one.clearsBySize[4], 1);
    EXPECT_EQ(one.longestWithoutBar, 4) << "2, then 3 3 3 5";
    EXPECT_EQ(one.runWithoutBar, 1) << "the 14 after the last bar";
    EXPECT_EQ(one.choices, 4);
    // Three of the four choices are not the even draw kept. Of those, one counts as kinder and one
    // as crueller, and the one that fits as well counts as neither.
    EXPECT_EQ(one.choicesChanged, 3);
    EXPECT_EQ(one.kinder, 1);
    EXPECT_EQ(one.crueller, 1);
    EXPECT_EQ(r->players[1].stats.clearsBySize[5], 1);
    EXPECT_EQ(r->players[1].stats.piecesByShape[13], 1);
}

TEST(Statistics, TotalsOverGamesPerPlayerAndTimeByKind) {
    // Builds a record from a start level, a player count and ticks. Player 1's lines, single
    // clears, shape-2 pieces and bar-free run follow the arguments, while player 2 always has 7
    // lines and 9 pieces of shape 1.
    auto game = [](int level, int players, uint32_t ticks, int lines1, int pieces1) {
        GameRecord r;
        r.startLevel = level;
        r.playerCount = players;
        r.ticks = ticks;
        r.players[0].lines = lines1;
        r.players[0].stats.piecesByShape[2] = pieces1;
        r.players[0].stats.clearsBySize[1] = lines1;
        r.players[0].stats.longestWithoutBar = pieces1;
        r.players[1].lines = 7;
        r.players[1].stats.piecesByShape[1] = 9;
        return r;
    };
    // 1500 ticks are a minute.
    const Statistics s = Collect({game(1, 1, 1500, 10, 30), game(0, 2, 3000, 20, 50), game(-1, 1, 750, 5, 12)});
    EXPECT_EQ(s.games, 3);
    // At 1500 ticks a minute, each game's time goes to a kind of its own: 1500 ticks give 60000
    // ms, 3000 give 120000 and 750 give 30000.
    EXPECT_EQ(s.msByKind[0], 60000);
    EXPECT_EQ(s.msByKind[1], 120000);
    EXPECT_EQ(s.msByKind[2], 30000);
    const PlayerStatistics& one = s.players[0];
    EXPECT_EQ(one.games, 3);
    EXPECT_EQ(one.pieces, 92);
    EXPECT_EQ(one.lines, 35);
    EXPECT_EQ(one.clearsBySize[1], 35);
    // The longest run is the largest over the games, 50, not their sum.
    EXPECT_EQ(one.longestWithoutBar, 50);
    // The rates divide by all three games' time, 1 + 2 + 0.5 = 3.5 minutes, so 35 lines give 10 a
    // minute.
    EXPECT_DOUBLE_EQ(one.PiecesPerMinute(), 92.0 / 3.5);
    EXPECT_DOUBLE_EQ(one.LinesPerMinute(), 10.0);
    const PlayerStatistics& two = s.players[1];
    // Player 2's data in the one-player games is left out, so only the second game's 9 pieces and
    // 7 lines count.
    EXPECT_EQ(two.games, 1) << "only the game of two players";
    EXPECT_EQ(two.pieces, 9);
    EXPECT_EQ(two.lines, 7);
    EXPECT_NE(StatisticsText(s).find("player 2 games 1 pieces 9 lines 7"), std::string::npos) << StatisticsText(s);
}

}  // namespace
}  // namespace quarrion
