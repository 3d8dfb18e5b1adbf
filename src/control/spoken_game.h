// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The game in words, for screen readers: a sentence for each well that is
// kept current, and short announcements of what just happened (a new
// level, a game over, a pause, the winner).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "model/session.h"

namespace quarrion {

// What a screen reader is told of one well.
struct SpokenWell {
    int player = 1;  // whose well
    QString name;    // the player's name
    // "Level 3, score 1,240, lines 33, next piece: L", and so on.
    QString description;
    int level = 0;
    bool gameOver = false;
    bool operator==(const SpokenWell&) const = default;
};

// What a screen reader is told of the game: the wells from left to right
// (none on the title screen), the state and the comparison of a
// two-player game.
struct SpokenGame {
    GameState state = GameState::Title;
    std::vector<SpokenWell> wells;
    QString comparison;  // empty for one player
    bool decided = false;  // the comparison names the winner
    QString title;       // the title screen's text; empty once a game began
    bool operator==(const SpokenGame&) const = default;
};

// A piece of the piece table (1..15) by the name players give it.
QString PieceName(int piece);

SpokenGame DescribeGame(const Session& session);

// What changed from one description to the next that is worth saying at
// once, in the order it should be said. A new game says nothing of its
// own: its wells are read afresh.
QStringList Announcements(const SpokenGame& before, const SpokenGame& after);

}  // namespace quarrion
