// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The sections and keys of the settings store, in one place.
#pragma once

#include <QString>

#include "platform/key_codes.h"

namespace quarrion::settings {

// Sections.
inline const QString MainForm = QStringLiteral("Main Form");
inline const QString General = QStringLiteral("General");
inline const QString Players = QStringLiteral("Players");
inline const QString Controls = QStringLiteral("Controls");
inline const QString HighScores = QStringLiteral("High Scores");
inline const QString Defaults = QStringLiteral("Defaults");
inline const QString Network = QStringLiteral("Network");

// "Main Form": the window placement, in twips.
inline const QString Max = QStringLiteral("Max");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Width = QStringLiteral("Width");
inline const QString Height = QStringLiteral("Height");

// "General".
inline const QString PlaySeconds = QStringLiteral("Play Seconds");

// "Players".
inline const QString Count = QStringLiteral("Count");  // also the size of "High Scores"
inline const QString Reversed = QStringLiteral("Reversed");
inline QString PlayerName(int player) { return QStringLiteral("Name ") + QString::number(player); }

// "Controls": "Move Left 1" ... "Drop To Floor 2", and the boss key.
inline QString ControlKey(int control, int player) {
    return ControlName(control) + QLatin1Char(' ') + QString::number(player);
}
inline const QString BossKey = QStringLiteral("Boss Key");

// "Settings" and "Gamepads" hold the options: model/option_table.h.
// "Gamepads" also holds the pad each player chose and the buttons of their
// controls, under "Pad 1", "Pad 2" and the control keys above.
inline const QString Gamepads = QStringLiteral("Gamepads");
inline QString PadName(int player) { return QStringLiteral("Pad ") + QString::number(player); }

// "High Scores": "Count", then five keys for each entry 1..Count.
inline QString HighScoreName(int entry) { return QStringLiteral("Name ") + QString::number(entry); }
inline QString HighScoreQuote(int entry) { return QStringLiteral("Quote ") + QString::number(entry); }
inline QString HighScoreScore(int entry) { return QStringLiteral("Score ") + QString::number(entry); }
inline QString HighScoreLevel(int entry) { return QStringLiteral("Level ") + QString::number(entry); }
inline QString HighScoreLines(int entry) { return QStringLiteral("Lines ") + QString::number(entry); }

// "Defaults".
inline const QString DefaultHighScoreName = QStringLiteral("High Score Name");

// "Network": where the player last joined a network game, as typed.
inline const QString JoinAddress = QStringLiteral("Join Address");
inline const QString JoinPort = QStringLiteral("Join Port");

}  // namespace quarrion::settings
