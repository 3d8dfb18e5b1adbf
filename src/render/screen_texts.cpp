// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/screen_texts.h"

#include <QCoreApplication>
#include <cstdint>

#include "model/session.h"
#include "platform/build_info.h"

namespace quarrion {

// Divides the right-hand player's score by the sum of both, so scores of 30 for the right player
// and 10 for the left give 30 / 40 = 0.75.
float RightPlayerShare(const Session& session) {
    // The sum is taken in 64 bits: two large scores must not overflow.
    const int64_t sum = int64_t{session.Player(1).PlayerScore} + session.Player(2).PlayerScore;
    // Returning exactly 0.5 here keeps the division from running on zero, and callers that test
    // for 0.5f read it as a tie.
    if (sum == 0) return 0.5f;
    return static_cast<float>(session.Player(session.players.RightPlayer).PlayerScore) / static_cast<float>(sum);
}

QString ShownPlayerName(const Session& session, int playerNum) {
    const QString name = QString::fromStdString(session.Player(playerNum).PlayerName);
    const Players& pl = session.players;
    // Outside a network game, or when the two names differ, the name is shown as it stands.
    if (pl.RemotePlayer == 0 || session.Player(1).PlayerName != session.Player(2).PlayerName) return name;
    // True when this is the remote player and the remote side hosts, or the local player and it
    // does not: with RemotePlayer 2 and RemoteHosts set, player 1 gives (false == true), so
    // "guest".
    const bool hosts = (playerNum == pl.RemotePlayer) == pl.RemoteHosts;
    return hosts ? QCoreApplication::translate("ScreenTexts", "%1 (host)").arg(name)
                 : QCoreApplication::translate("ScreenTexts", "%1 (guest)").arg(name);
}

QString ScoreComparisonText(const Session& session, float rightShare) {
    // A remote player who has left is named ahead of any score comparison.
    if (session.players.RemotePlayer != 0 && session.players.RemoteLeft) {
        return QCoreApplication::translate("ScreenTexts", "%1 has left")
            .arg(ShownPlayerName(session, session.players.RemotePlayer));
    }
    if (rightShare == 0.5f) return QCoreApplication::translate("ScreenTexts", "Both players are equal");
    const Players& pl = session.players;
    // A share below one half means the left player has the larger score.
    const int leader = rightShare < 0.5f ? pl.LeftPlayer : pl.RightPlayer;
    const bool won = ComparisonHasWinner(session, rightShare);
    const QString name = ShownPlayerName(session, leader);
    return (won ? QCoreApplication::translate("ScreenTexts", "%1 has won")
                : QCoreApplication::translate("ScreenTexts", "%1 is winning"))
        .arg(name);
}

bool ComparisonHasWinner(const Session& session, float rightShare) {
    if (rightShare == 0.5f) return false;
    const Players& pl = session.players;
    const int leader = rightShare < 0.5f ? pl.LeftPlayer : pl.RightPlayer;
    // The leader has won only once the board of OtherPlayer(leader) shows its game over.
    return session.Player(OtherPlayer(leader)).PlayerBoard.GameOver;
}

QString TitleText() {
    return QCoreApplication::translate("ScreenTexts",
                                       "For other programs, updates, cheat codes, and much more, visit %1")
        .arg(WebAddress());
}

}  // namespace quarrion
