// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The demo's computer player: tries every orientation and column of the
// current piece and leaves the best one in BestRotation and BestPieceX.
#pragma once

#include <functional>

namespace quarrion {

class Session;

void ChooseComputerMove(Session& session, int playerNum);

// The same search, reporting every position it evaluates (turn count,
// column, resting row, score) in search order. For tools and tests.
using MoveVisitor = std::function<void(int turns, int x, int y, int score)>;
void ChooseComputerMove(Session& session, int playerNum, const MoveVisitor& visit);

}  // namespace quarrion
