// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/screen_texts.h"

#include <cstdint>

#include "model/session.h"
#include "platform/build_info.h"

namespace quarrion {

float RightPlayerShare(const Session& session) {
    // The sum is taken in 64 bits: two large scores must not overflow.
    const int64_t sum = int64_t{session.Player(1).PlayerScore} + session.Player(2).PlayerScore;
    if (sum == 0) return 0.5f;
    return static_cast<float>(session.Player(session.players.RightPlayer).PlayerScore) / static_cast<float>(sum);
}

QString ScoreComparisonText(const Session& session, float rightShare) {
    if (!session.players.RemoteGone.empty()) return QString::fromStdString(session.players.RemoteGone);
    if (rightShare == 0.5f) return QStringLiteral("Both players are equal");
    const Players& pl = session.players;
    const int leader = rightShare < 0.5f ? pl.LeftPlayer : pl.RightPlayer;
    const bool won = session.Player(OtherPlayer(leader)).PlayerBoard.GameOver;
    return QString::fromStdString(session.Player(leader).PlayerName) +
           (won ? QStringLiteral(" has won") : QStringLiteral(" is winning"));
}

QString TitleText() {
    return QStringLiteral("For other programs, updates, cheat codes, and much more, visit ") + WebAddress();
}

}  // namespace quarrion
