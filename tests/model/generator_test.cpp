// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "model/pieces.h"

namespace quarrion::test {
namespace {

// A 12 x 20 board empty above surfaceRow and full of 1 from there to the floor.
std::vector<std::string> Flat12(int surfaceRow) {
    std::vector<std::string> rows(20, "............");
    for (int r = surfaceRow; r < 20; ++r) rows[static_cast<std::size_t>(r)] = "111111111111";
    return rows;
}

// Skips element 0 and returns elements 1 to n, as the arrays are read by piece number from 1.
std::vector<int> Slice(const std::array<int32_t, 16>& values, int n) {
    return std::vector<int>(values.begin() + 1, values.begin() + 1 + n);
}

// On this board each weight follows its fit: intelligence -1 gives fit + 1, -2 its square, 1 gives
// 13 - fit, 2 its square, 0 gives 1. A fit of 9 thus gives 10, 100, 4 and 16, and the intelligence
// 1 row totals 4 + 2 + 2 + 2 + 3 + 13 + 13 = 39.
TEST(SurfaceAnalysisTest, EmptyBoardFitsAndWeights) {
    const std::string empty(240, '\0');
    struct Case {
        int pieces, intelligence;
        std::vector<int> fits, weights;
        int total;
    } cases[] = {
        {7, -1, {9, 11, 11, 11, 10, 0, 0}, {10, 12, 12, 12, 11, 1, 1}, 59},
        {7, -2, {9, 11, 11, 11, 10, 0, 0}, {100, 144, 144, 144, 121, 1, 1}, 655},
        {7, 1, {9, 11, 11, 11, 10, 0, 0}, {4, 2, 2, 2, 3, 13, 13}, 39},
        {7, 2, {9, 11, 11, 11, 10, 0, 0}, {16, 4, 4, 4, 9, 169, 169}, 375},
        {7, 0, {9, 11, 11, 11, 10, 0, 0}, {1, 1, 1, 1, 1, 1, 1}, 7},
        {15, 1, {9, 11, 11, 11, 10, 0, 0, 0, 0, 0, 10, 10, 10, 10, 11},
         {4, 2, 2, 2, 3, 13, 13, 13, 13, 13, 3, 3, 3, 3, 2}, 92},
    };
    for (const Case& c : cases) {
        const SurfaceAnalysis a = AnalyseSurface(empty, 12, 20, c.pieces, c.intelligence);
        EXPECT_FALSE(a.DeepWell);
        EXPECT_EQ(Slice(a.Fits, c.pieces), c.fits) << "intelligence " << c.intelligence;
        EXPECT_EQ(Slice(a.Weights, c.pieces), c.weights) << "intelligence " << c.intelligence;
        EXPECT_EQ(a.Total, c.total) << "intelligence " << c.intelligence;
    }
}

// Column 4 is open down to row 18 under a surface at row 15, so its surface row is 19, four deeper
// than both neighbours; at intelligence 1 pieces 1 and 13 then weigh 0.
TEST(SurfaceAnalysisTest, DeepWellWithholdsTheBarsWhenCruel) {
    auto rows = Flat12(15);
    for (int r = 15; r < 19; ++r) rows[static_cast<std::size_t>(r)][4] = '.';
    const SurfaceAnalysis a = AnalyseSurface(BoardFromRows(rows), 12, 20, 15, 1);
    EXPECT_TRUE(a.DeepWell);
    EXPECT_EQ(a.SurfaceRow[4], 19);
    EXPECT_EQ(Slice(a.Weights, 15), (std::vector<int>{0, 4, 4, 4, 6, 13, 13, 13, 13, 13, 6, 6, 0, 5, 4}));
    // Kind settings never withhold a piece.
    EXPECT_GT(AnalyseSurface(BoardFromRows(rows), 12, 20, 15, -1).Weights[1], 0);
}

// Larger surface rows are lower. Column 4 at 13 between neighbours at 10 is three deeper and
// counts; at 12, or with a neighbour at 11, it does not. A wall column is judged against its one
// neighbour only: column 11 at 8 beside 5.
TEST(SurfaceAnalysisTest, DeepWellNeedsThreeRowsAgainstEveryNeighbour) {
    struct Case {
        const char* what;
        std::vector<int> surface;  // per column of a 12-wide board
        bool deep;
    } cases[] = {
        {"three deeper than both", {10, 10, 10, 10, 13, 10, 10, 10, 10, 10, 10, 10}, true},
        {"two deeper than both", {10, 10, 10, 10, 12, 10, 10, 10, 10, 10, 10, 10}, false},
        {"three deeper than one side only", {10, 10, 10, 10, 13, 11, 10, 10, 10, 10, 10, 10}, false},
        {"left wall, three", {13, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, true},
        {"left wall, two", {12, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, false},
        {"right wall, three", {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 13}, true},
        {"right wall judged against one neighbour", {10, 10, 10, 10, 10, 10, 10, 10, 10, 2, 5, 8}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> rows(20, "............");
        for (int col = 0; col < 12; ++col) {
            for (int r = c.surface[static_cast<std::size_t>(col)]; r < 20; ++r) rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] = '2';
        }
        EXPECT_EQ(AnalyseSurface(BoardFromRows(rows), 12, 20, 7, 1).DeepWell, c.deep) << c.what;
    }
}

// A block in row 0 leaves column 0 reading as empty, with surface row 20.
TEST(SurfaceAnalysisTest, RowZeroIsNotExamined) {
    std::vector<std::string> rows(20, "............");
    rows[0] = "1...........";
    EXPECT_EQ(AnalyseSurface(BoardFromRows(rows), 12, 20, 7, 1).SurfaceRow[0], 20);
}

TEST(SurfaceAnalysisTest, ShortOrMissingBoardReadsAsEmpty) {
    const SurfaceAnalysis fromNothing = AnalyseSurface("", 20, 30, 15, 2);
    const SurfaceAnalysis fromEmpty = AnalyseSurface(std::string(600, '\0'), 20, 30, 15, 2);
    EXPECT_EQ(fromNothing.SurfaceRow, fromEmpty.SurfaceRow);
    EXPECT_EQ(fromNothing.Weights, fromEmpty.Weights);
    // A 12 x 20 board string read as 20 x 30 never reads past its end.
    const SurfaceAnalysis fromOld = AnalyseSurface(BoardFromRows(Flat12(15)), 20, 30, 15, 1);
    EXPECT_EQ(fromOld.SurfaceRow[0], 9);  // cell 180 of the old string, row 9 of the new width
}

class GeneratePieceTest : public BoardTest {};

// Intelligence 0 takes one draw and picks piece floor(r x count) + 1: 0.99 x 7 = 6.93 gives 7, 3/7
// x 7 = 3 gives 4, and 14.5/15 x 15 = 14.5 gives 15. Expected shapes come from a fresh reference
// session.
TEST_F(GeneratePieceTest, UniformChoiceWithoutIntelligence) {
    session.options.Intelligence = 0;
    GameData& b = Board(std::vector<std::string>(20, "............"));
    struct Case {
        bool extended;
        double r;
        int piece;
    } cases[] = {{false, 0.0, 1}, {false, 0.99, 7}, {false, 3.0 / 7, 4}, {true, 0.0, 1}, {true, 14.5 / 15, 15}};
    for (const Case& c : cases) {
        session.options.ExtendedBlockSet = c.extended;
        random.Set({c.r});
        random.draws = 0;
        b.GeneratePiece();
        Session reference;
        GameData expected(&reference);
        expected.SetNextPieceNumber(c.piece);
        EXPECT_EQ(b.NextPieceData(), expected.NextPieceData()) << c.r;
        EXPECT_EQ(random.draws, 1);
    }
}

// The first scripted value, 0.5, is drawn before the one that picks. The second, times 39, walks
// the running totals 4, 6, 8, 10, 13, 26, 39: 3.5 stays in piece 1, 4 moves on to piece 2, 12.5 is
// piece 5 and 13 is piece 6.
TEST_F(GeneratePieceTest, WeightedChoiceDrawsTwiceAndWalksTheWeights) {
    session.options.Intelligence = 1;  // empty 12 x 20: weights 4 2 2 2 3 13 13, total 39
    GameData& b = Board(std::vector<std::string>(20, "............"));
    struct Case {
        double r;
        int piece;
    } cases[] = {{0.0, 1}, {3.5 / 39, 1}, {4.0 / 39, 2}, {12.5 / 39, 5}, {13.0 / 39, 6}, {38.9 / 39, 7}};
    for (const Case& c : cases) {
        random.Set({0.5, c.r});
        random.draws = 0;
        b.GeneratePiece();
        GameData expected(&session);
        expected.SetNextPieceNumber(c.piece);
        EXPECT_EQ(b.NextPieceData(), expected.NextPieceData()) << c.r;
        EXPECT_EQ(random.draws, 2);
    }
}

// Column 0 is open for five rows against the wall; across 2000 draws from a fixed seed neither the
// four-cell bar nor the three-cell bar, piece 13, may appear.
TEST_F(GeneratePieceTest, CruelNeverGivesABarWhileADeepWellWaits) {
    session.options.Intelligence = 2;
    session.options.ExtendedBlockSet = true;
    auto rows = Flat12(15);
    for (int r = 15; r < 20; ++r) rows[static_cast<std::size_t>(r)][0] = '.';
    GameData& b = Board(rows);
    SeededRandom seeded(7);
    session.setRandom(&seeded);
    for (int i = 0; i < 2000; ++i) {
        b.GeneratePiece();
        EXPECT_NE(b.NextPieceData(), BoardFromRows({"1111"}));
        EXPECT_NE(b.NextPieceData(), BoardFromRows({"555"}));
    }
}

// Player 2's board string was never filled, yet with 20 x 30 options GeneratePiece must still pick
// a piece with a width.
TEST_F(GeneratePieceTest, StartupBoardWithoutCellsIsSafe) {
    session.options.Intelligence = 2;
    session.options.BoardCols = 20;
    session.options.BoardRows = 30;
    GameData& b = session.Player(2).PlayerBoard;  // never cleared: empty board string
    random.Set({0.5, 0.999});
    b.GeneratePiece();
    EXPECT_GT(b.NextPieceWidth(), 0);
}

}  // namespace
}  // namespace quarrion::test
