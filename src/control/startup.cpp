// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/startup.h"

#include <QCoreApplication>

#include "control/key_bindings.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "persist/option_store.h"
#include "persist/settings_keys.h"
#include "platform/key_codes.h"

namespace quarrion {

namespace {

// A stored key code counts only when it names a key; otherwise the
// built-in binding stays.
void ReadKey(IOFunctions& io, const QString& key, int& binding) {
    const int code = io.ReadLongSetting(settings::Controls, key, -1, 0, MaxKeyCode);
    if (!KeyName(code).isEmpty()) binding = code;
}

}  // namespace

void SetPlayerSides(Session& session, bool reversed) {
    session.players.LeftPlayer = reversed ? 2 : 1;
    session.players.RightPlayer = reversed ? 1 : 2;
}

namespace {

// "Player 1", "Player 2" in the player's language: the names until the
// players give their own.
QString DefaultPlayerName(int player) {
    return QCoreApplication::translate("Startup", "Player %1").arg(player);
}

}  // namespace

void LoadSettings(Session& session, IOFunctions& io, bool soundAvailable) {
    quarrion::Players& pl = session.players;
    Options& o = session.options;

    pl.PlayerCount = io.ReadLongSetting(settings::Players, settings::Count, 1, 1, 2);
    SetDefaultKeys(session);
    for (int p = 1; p <= 2; ++p) {
        PlayerState& player = session.Player(p);
        player.PlayerName = io.ReadStringSetting(settings::Players, settings::PlayerName(p),
                                                 DefaultPlayerName(p), MaxPlayerNameLength)
                                .toStdString();
        for (int k = 0; k < ControlCount; ++k) {
            ReadKey(io, settings::ControlKey(k, p), player.KeyBindings[static_cast<std::size_t>(k)]);
        }
    }
    ReadKey(io, settings::BossKey, pl.BossKey);

    const QString first = QString::fromStdString(session.Player(1).PlayerName);
    if (first.compare(QString::fromStdString(session.Player(2).PlayerName), Qt::CaseInsensitive) == 0) {
        const QString second = DefaultPlayerName(2);
        session.Player(2).PlayerName =
            (first.compare(second, Qt::CaseInsensitive) == 0 ? second + QLatin1Char('b') : second).toStdString();
    }
    if (DuplicateKeyBindings(session)) SetDefaultKeys(session);
    SetPlayerSides(session, io.ReadBooleanSetting(settings::Players, settings::Reversed, false));

    LoadOptions(o, io);
    // Without its files there is no sound, whatever was stored.
    o.SoundOn = o.SoundOn && soundAvailable;

    LoadHighScores(session, io);
    session.PlaySeconds = io.ReadLongSetting(settings::General, settings::PlaySeconds, 0, 0, 2000000000);
}

}  // namespace quarrion
