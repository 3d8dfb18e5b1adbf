// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/spoken_game.h"

#include <QLocale>
#include <array>

#include "model/pieces.h"
#include "render/screen_texts.h"

namespace quarrion {

QString PieceName(int piece) {
    static const std::array<const char*, ExtendedPieceCount + 1> names = {
        "",  "I", "O", "L", "J", "T", "Z", "S", "plus", "long Z", "long S", "U", "V", "short I", "long T", "corner"};
    return piece >= 1 && piece < static_cast<int>(names.size()) ? QString::fromLatin1(names[piece]) : QString();
}

namespace {

QString Number(int32_t value) {
    // Grouped thousands in every locale, the C locale included.
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value);
}

QString WellDescription(const PlayerState& p) {
    QString text = p.PlayerLevel > 0    ? QStringLiteral("Level %1").arg(p.PlayerLevel)
                   : p.PlayerLevel == 0 ? QStringLiteral("Practise")
                                        : QStringLiteral("Demo");
    text += QStringLiteral(", score %1, lines %2").arg(Number(p.PlayerScore), Number(p.PlayerLines));
    const GameData& board = p.PlayerBoard;
    if (board.GameOver) return text + QStringLiteral(", game over");
    const QString next = PieceName(board.NextPieceNumber());
    if (!next.isEmpty()) text += QStringLiteral(", next piece: ") + next;
    const QString held = PieceName(p.HeldPiece);
    if (!held.isEmpty()) text += QStringLiteral(", held piece: ") + held;
    return text;
}

}  // namespace

SpokenGame DescribeGame(const Session& session) {
    SpokenGame game;
    game.state = session.GameState;
    if (session.GameState == GameState::Title) {
        game.title = TitleText();
        return game;
    }
    const Players& pl = session.players;
    const int count = pl.PlayerCount == 2 ? 2 : 1;
    for (int side = 0; side < count; ++side) {
        const int player = count == 1 ? 1 : side == 0 ? pl.LeftPlayer : pl.RightPlayer;
        const PlayerState& p = session.Player(player);
        game.wells.push_back({player, QString::fromStdString(p.PlayerName), WellDescription(p), p.PlayerLevel,
                              p.PlayerBoard.GameOver});
    }
    if (count == 2) game.comparison = ScoreComparisonText(session, RightPlayerShare(session));
    return game;
}

QStringList Announcements(const SpokenGame& before, const SpokenGame& after) {
    QStringList said;
    if (before.state == GameState::Running && after.state == GameState::Paused) said << QStringLiteral("Paused");
    if (before.state == GameState::Paused && after.state == GameState::Running) said << QStringLiteral("Resumed");
    // From the title screen, or to another number of wells, there is
    // nothing to compare.
    if (before.state == GameState::Title || before.wells.size() != after.wells.size()) return said;
    const bool twoPlayers = after.wells.size() == 2;
    for (std::size_t i = 0; i < after.wells.size(); ++i) {
        const SpokenWell& was = before.wells[i];
        const SpokenWell& is = after.wells[i];
        if (was.player != is.player) return said;
        // A new game of the same kind begins with every board empty again:
        // nothing is announced, the wells are read afresh.
        if (was.gameOver && !is.gameOver) return said;
        const QString who = twoPlayers ? is.name + QStringLiteral(": ") : QString();
        if (is.level > was.level && is.level > 0) said << who + QStringLiteral("Level %1").arg(is.level);
        if (is.gameOver && !was.gameOver) said << who + QStringLiteral("Game over");
    }
    if (twoPlayers && after.comparison != before.comparison && after.comparison.endsWith(QStringLiteral(" has won")))
        said << after.comparison;
    return said;
}

}  // namespace quarrion
