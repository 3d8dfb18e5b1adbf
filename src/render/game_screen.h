// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the game control asks of the screen. The renderer implements it;
// tests of the controller replace it with a recorder.
#pragma once

#include "model/game_data.h"

namespace quarrion {

class GameScreen {
public:
    virtual ~GameScreen() = default;

    // Lays the window out for its client size, the game state, the player
    // count and sides, and the board size.
    virtual void CalculateLayout() = 0;
    // Rebuilds the surfaces and redraws the whole window (assumes a current
    // layout).
    virtual void RedrawScreen() = 0;
    virtual void DrawStatusPanel(int playerNum, bool eraseBackground) = 0;

    // What the rules changed on a player's board, shown: a move or turn of
    // the falling piece, and a piece fixed (rows removed, the game over
    // picture of a filled well).
    virtual void DrawPieceChange(int playerNum, const PieceChange& change) = 0;
    virtual void DrawFixedPiece(int playerNum, const FixResult& fixed) = 0;
    // The whole well as the game stands: the completion picture of a
    // completed game, else every cell, with the game over picture of a
    // game that has ended.
    virtual void DrawWell(int playerNum) = 0;
    // The next piece in the panel.
    virtual void PreviewPiece(int playerNum, bool eraseBackground) = 0;
    // The held piece in the panel, under the next piece.
    virtual void DrawHeldPiece(int playerNum) = 0;
    // Draws the comparison strip of a two-player game; unless forced, only
    // when the score share has changed since the last time.
    virtual void DrawScoreComparison(bool forceRedraw) = 0;
    // Shows what has been drawn since the last refresh.
    virtual void Refresh() = 0;

    // The parachutist of the title screen: starts with its top left at
    // (x, y) in window pixels; each step (every 100 ms) moves it 14 pixels down and returns
    // false once it has left the window, when the caller stops its timer
    // and shows the "Start a new game" button again.
    virtual void StartParachute(int x, int y) = 0;
    virtual bool ParachuteStep() = 0;

    virtual int ClientWidth() const = 0;
    virtual int ClientHeight() const = 0;
};

}  // namespace quarrion
