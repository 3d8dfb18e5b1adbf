// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/spoken_game.h"

#include <QCoreApplication>
#include <QLocale>
#include <array>

#include "model/pieces.h"
#include "render/screen_texts.h"

namespace quarrion {

// Index 0 is empty so piece numbers index the table directly; 0, a negative number or anything
// past ExtendedPieceCount yields an empty string, which callers take as no piece.
// QT_TRANSLATE_NOOP only marks the names, and they are translated on each call.
QString PieceName(int piece) {
    static const std::array<const char*, ExtendedPieceCount + 1> names = {"",
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "I"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "O"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "L"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "J"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "T"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "Z"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "S"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "plus"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "long Z"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "long S"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "U"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "V"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "short I"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "long T"),
                                                                          QT_TRANSLATE_NOOP("SpokenGame", "corner")};
    return piece >= 1 && piece < static_cast<int>(names.size())
               ? QCoreApplication::translate("SpokenGame", names[piece])
               : QString();
}

namespace {

QString Number(int32_t value) {
    // Grouped thousands in every locale, the C locale included.
    QLocale locale;
    // A default-constructed QLocale follows the application's default locale; resetting its
    // options clears OmitGroupSeparator, so 1234567 reads 1,234,567 with English separators.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(value);
}

QString WellDescription(const PlayerState& p) {
    // Positive levels are read by number, 0 as practise and any negative level as demo.
    QString text = p.PlayerLevel > 0    ? QCoreApplication::translate("SpokenGame", "Level %1").arg(p.PlayerLevel)
                   : p.PlayerLevel == 0 ? QCoreApplication::translate("SpokenGame", "Practise")
                                        : QCoreApplication::translate("SpokenGame", "Demo");
    text += QCoreApplication::translate("SpokenGame", ", score %1, lines %2")
                .arg(Number(p.PlayerScore), Number(p.PlayerLines));
    const GameData& board = p.PlayerBoard;
    // A finished board says only game over, without its next or held piece.
    if (board.GameOver) return text + QCoreApplication::translate("SpokenGame", ", game over");
    const QString next = PieceName(board.NextPieceNumber());
    // A piece number PieceName does not know, such as 0, leaves this part out.
    if (!next.isEmpty()) text += QCoreApplication::translate("SpokenGame", ", next piece: %1").arg(next);
    const QString held = PieceName(p.HeldPiece);
    if (!held.isEmpty()) text += QCoreApplication::translate("SpokenGame", ", held piece: %1").arg(held);
    return text;
}

}  // namespace

SpokenGame DescribeGame(const Session& session) {
    SpokenGame game;
    game.state = session.GameState;
    // The title screen has no wells: only the title text is given.
    if (session.GameState == GameState::Title) {
        game.title = TitleText();
        return game;
    }
    const Players& pl = session.players;
    // Any player count other than 2 is read as one well, and that well is always player 1's.
    const int count = pl.PlayerCount == 2 ? 2 : 1;
    for (int side = 0; side < count; ++side) {
        // Wells go left to right, so with player 2 on the left, player 2's well comes first.
        const int player = count == 1 ? 1 : side == 0 ? pl.LeftPlayer : pl.RightPlayer;
        const PlayerState& p = session.Player(player);
        game.wells.push_back({player, ShownPlayerName(session, player), WellDescription(p), p.PlayerLevel,
                              p.PlayerBoard.GameOver});
    }
    if (count == 2) {
        // One share feeds both the comparison text and the winner test so they agree.
        const float share = RightPlayerShare(session);
        game.comparison = ScoreComparisonText(session, share);
        game.decided = ComparisonHasWinner(session, share);
    }
    return game;
}

// Compares descriptions taken before and after a change and lists what is worth saying aloud;
// pause and resume are announced even when the wells cannot be compared.
QStringList Announcements(const SpokenGame& before, const SpokenGame& after) {
    QStringList said;
    if (before.state == GameState::Running && after.state == GameState::Paused)
        said << QCoreApplication::translate("SpokenGame", "Paused");
    if (before.state == GameState::Paused && after.state == GameState::Running)
        said << QCoreApplication::translate("SpokenGame", "Resumed");
    // From the title screen, or to another number of wells, there is
    // nothing to compare.
    if (before.state == GameState::Title || before.wells.size() != after.wells.size()) return said;
    const bool twoPlayers = after.wells.size() == 2;
    for (std::size_t i = 0; i < after.wells.size(); ++i) {
        const SpokenWell& was = before.wells[i];
        const SpokenWell& is = after.wells[i];
        // If a side now shows another player, the wells cannot be compared; what was said so far
        // is kept.
        if (was.player != is.player) return said;
        // A new game of the same kind begins with every board empty again:
        // nothing is announced, the wells are read afresh.
        if (was.gameOver && !is.gameOver) return said;
        // In a two-player game each announcement says whose well it is.
        const auto whose = [&](const QString& what) {
            return twoPlayers ? QCoreApplication::translate("SpokenGame", "%1: %2").arg(is.name, what) : what;
        };
        // A rise counts only to a positive level: going from 3 to 4 says Level 4, but a move from
        // demo to practise says nothing.
        if (is.level > was.level && is.level > 0)
            said << whose(QCoreApplication::translate("SpokenGame", "Level %1").arg(is.level));
        // Game over is said once, on the change, not on every call after it.
        if (is.gameOver && !was.gameOver) said << whose(QCoreApplication::translate("SpokenGame", "Game over"));
    }
    // The comparison is spoken only when its text changed and it names a winner; an undecided
    // change stays silent.
    if (twoPlayers && after.comparison != before.comparison && after.decided) said << after.comparison;
    return said;
}

}  // namespace quarrion
