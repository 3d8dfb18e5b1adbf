#include "control/startup.h"

#include "control/key_bindings.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/key_codes.h"

namespace quarrion {

namespace {

// A stored key code counts only when it names a key; otherwise the
// built-in binding stays.
void ReadKey(IOFunctions& io, const QString& key, int16_t& binding) {
    const int code = io.ReadLongSetting(QStringLiteral("Controls"), key, -1, 0, 111);
    if (!KeyName(code).isEmpty()) binding = static_cast<int16_t>(code);
}

}  // namespace

void SetPlayerSides(Session& session, bool reversed) {
    session.players.LeftPlayer = reversed ? 2 : 1;
    session.players.RightPlayer = reversed ? 1 : 2;
}

void LoadSettings(Session& session, IOFunctions& io, bool soundAvailable) {
    Players& pl = session.players;
    Options& o = session.options;
    const QString players = QStringLiteral("Players"), settings = QStringLiteral("Settings");

    pl.PlayerCount = static_cast<int16_t>(io.ReadLongSetting(players, QStringLiteral("Count"), 1, 1, 2));
    SetDefaultKeys(session);
    for (int p = 1; p <= 2; ++p) {
        const QString number = QString::number(p);
        pl.PlayerName[static_cast<std::size_t>(p)] =
            io.ReadStringSetting(players, QStringLiteral("Name ") + number, QStringLiteral("Player ") + number, 24)
                .toStdString();
        for (int k = 0; k < ControlCount; ++k) {
            ReadKey(io, ControlName(k) + QLatin1Char(' ') + number,
                    pl.KeyBindings[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)]);
        }
    }
    ReadKey(io, QStringLiteral("Boss Key"), pl.BossKey);

    const QString first = QString::fromStdString(pl.PlayerName[1]);
    if (first.compare(QString::fromStdString(pl.PlayerName[2]), Qt::CaseInsensitive) == 0) {
        pl.PlayerName[2] = first.toLower() == QStringLiteral("player 2") ? "Player 2b" : "Player 2";
    }
    if (DuplicateKeyBindings(session)) SetDefaultKeys(session);
    SetPlayerSides(session, io.ReadBooleanSetting(players, QStringLiteral("Reversed"), false));

    o.SoundOn = soundAvailable && io.ReadBooleanSetting(settings, QStringLiteral("Sound"), true);
    o.BoardCols = static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Columns"), 12, 10, 20));
    o.BoardRows = static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Rows"), 20, 16, 30));
    o.UpsideDown = io.ReadBooleanSetting(settings, QStringLiteral("Upside Down"), false);
    o.GameSpeed = static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Speed"), 1, 0, 3));
    o.Intelligence = static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Intelligence"), 1, -2, 2));
    o.ExtendedBlockSet = io.ReadBooleanSetting(settings, QStringLiteral("Extended Block Set"), false);
    o.PractiseBackground =
        static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Practise Background"), 0, 0, 13));
    o.PractiseBlockStyle =
        static_cast<int16_t>(io.ReadLongSetting(settings, QStringLiteral("Practise Block Style"), 2, 0, 5));

    LoadHighScores(session, io);
    session.PlaySeconds = io.ReadLongSetting(QStringLiteral("General"), QStringLiteral("Play Seconds"), 0, 0, 2000000000);
}

}  // namespace quarrion
