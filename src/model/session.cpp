// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/session.h"

namespace quarrion {

// The session starts on its own seeded generator, and random_ points at it until setRandom points
// it elsewhere; each player's board is attached to this session.
Session::Session(uint64_t seed)
    : ownRandom_(std::make_unique<SeededRandom>(seed)), random_(ownRandom_.get()) {
    players_[0].PlayerName = "Player 1";
    players_[1].PlayerName = "Player 2";
    for (PlayerState& player : players_) player.PlayerBoard.attach(this);
}

void Session::NotePieceChosen(const GameData& board, const PieceChoice& choice) {
    if (!onPieceChosen) return;
    for (int p = 1; p <= 2; ++p) {
        // The board is matched to its player by address, so a board belonging to neither player
        // reaches onPieceChosen not at all.
        if (&Player(p).PlayerBoard == &board) onPieceChosen(p, choice);
    }
}

bool PlayerDone(const Session& session, int playerNum) {
    if (session.Player(playerNum).PlayerBoard.GameOver) return true;
    return playerNum == session.players.RemotePlayer && session.players.RemoteLeft;
}

}  // namespace quarrion
