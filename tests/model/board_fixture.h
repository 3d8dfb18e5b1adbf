// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A session with one board set up from rows of text.
#pragma once

#include <gtest/gtest.h>

#include "board_setup.h"
#include "model/board_text.h"
#include "model/session.h"
#include "scripted_random.h"

namespace quarrion::test {

class BoardTest : public ::testing::Test {
protected:
    BoardTest() { session.setRandom(&random); }

    // Sets the size from the rows and the board's cells from their text.
    GameData& Board(const std::vector<std::string>& rows, int player = 1) {
        session.options.BoardCols = static_cast<int>(rows.front().size());
        session.options.BoardRows = static_cast<int>(rows.size());
        GameData& b = session.Player(player).PlayerBoard;
        b.ScreenData = BoardFromRows(rows);
        return b;
    }

    std::vector<std::string> RowsOf(const GameData& b) const { return BoardToRows(b.ScreenData, session.options.BoardCols); }

    Session session;
    ScriptedRandom random;
};

}  // namespace quarrion::test
