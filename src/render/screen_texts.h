// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The sentences drawn on the game screen, also read out to screen readers.
#pragma once

#include <QString>

namespace quarrion {

class Session;

// A player's name as shown: in a network game where both players go by
// the same name, with who hosts it ("Ann (host)", "Ann (guest)").
QString ShownPlayerName(const Session& session, int playerNum);
// The right-hand player's share of the two scores, 0.5 when both are
// equal (also when both are 0).
float RightPlayerShare(const Session& session);
// "NAME is winning", "NAME has won" (the other player's game is over) or
// "Both players are equal", for that share.
QString ScoreComparisonText(const Session& session, float rightShare);
// Whether that comparison names a winner: one player leads and the other's
// game is over.
bool ComparisonHasWinner(const Session& session, float rightShare);
// The text of the title screen, with the maker's web address.
QString TitleText();

}  // namespace quarrion
