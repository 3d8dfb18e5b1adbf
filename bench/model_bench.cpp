// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Speed of the piece generator and the computer player.
#include <benchmark/benchmark.h>

#include "levels/computer_player.h"
#include "model/session.h"

namespace {

using namespace quarrion;

// A 20 x 30 board whose surface rises and falls between rows 12 and 22,
// with a few holes under it, like a game in full swing.
void RaggedBoard(Session& s) {
    s.options.BoardCols = 20;
    s.options.BoardRows = 30;
    std::string& cells = s.Player(1).PlayerBoard.ScreenData;
    cells.assign(600, '\0');
    const int surface[20] = {14, 15, 17, 16, 12, 13, 19, 22, 18, 15, 15, 16, 20, 21, 17, 14, 13, 18, 16, 15};
    for (int c = 0; c < 20; ++c) {
        for (int r = surface[c]; r < 30; ++r) {
            if ((r * 7 + c * 3) % 11 != 0) cells[static_cast<std::size_t>(c + r * 20)] = static_cast<char>(1 + (c + r) % 8);
        }
    }
}

void BM_ChooseComputerMove(benchmark::State& state) {
    Session s;
    RaggedBoard(s);
    s.Player(1).PlayerLevel = -1;  // the demo
    GameData& b = s.Player(1).PlayerBoard;
    b.SetNextPieceNumber(static_cast<int>(state.range(0)));
    b.NextPiece();
    for (auto _ : state) {
        ChooseComputerMove(s, 1);
        benchmark::DoNotOptimize(b.BestPieceX);
    }
}
BENCHMARK(BM_ChooseComputerMove)->Arg(1)->Arg(3)->Arg(2);

void BM_GeneratePiece(benchmark::State& state) {
    Session s;
    RaggedBoard(s);
    s.options.Intelligence = static_cast<int>(state.range(0));
    s.options.ExtendedBlockSet = true;
    GameData& b = s.Player(1).PlayerBoard;
    for (auto _ : state) {
        b.GeneratePiece();
        benchmark::DoNotOptimize(b.NextPieceData());
    }
}
BENCHMARK(BM_GeneratePiece)->Arg(0)->Arg(2);

}  // namespace
