// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The high score table: ranking, entry of new results, and its section of
// the settings store, which is always rewritten whole.
#pragma once

#include <QString>
#include <cstdint>

#include "model/session.h"
#include "persist/io_functions.h"

namespace quarrion {

constexpr int MaxHighScoreNameLength = MaxPlayerNameLength;
constexpr int MaxHighScoreQuoteLength = 80;

struct HighScoreEntryText {
    QString name;
    QString quote;
};

// The two modal dialogs of the table. The widgets implement it; tests script it.
class HighScoreDialogs {
public:
    virtual ~HighScoreDialogs() = default;
    // Asks player session.highScores.HighScorePlayer for a name and a quote
    // and returns them as the player left them; the caller enters them.
    virtual HighScoreEntryText AskNewHighScore(const Session& session, IOFunctions& io) = 0;
    // Shows the table; it may clear it.
    virtual void ShowHighScores(Session& session, IOFunctions& io) = 0;
};

// Whether player playerNum's current result ranks above entry `entry`
// (entry < 1: whether the player scored at all).
bool BeatsHighScore(const Session& session, int playerNum, int entry);
// 0 with one player or equal results, else the player who ranks higher.
int LeadingPlayer(const Session& session);
// Where player playerNum's result would go: 1..HighScoreCount + 1.
int HighScorePosition(const Session& session, int playerNum);

// After a level game (running or paused): asks every qualifying player for
// an entry, one after the other, then shows the table if anyone was asked.
void CheckHighScores(Session& session, IOFunctions& io, HighScoreDialogs& dialogs);

// Enters player HighScorePlayer's result under name and quote at its rank
// and rewrites the store. An empty name becomes "(Anonymous)".
void AddHighScore(Session& session, IOFunctions& io, const QString& name, const QString& quote);

// Replaces the stored "High Scores" section by the table, in one write.
void SaveHighScores(const Session& session, IOFunctions& io);
// Reads the stored table, dropping entries without a name.
void LoadHighScores(Session& session, IOFunctions& io);
// Empties the table and deletes its section.
void ClearHighScores(Session& session, IOFunctions& io);

}  // namespace quarrion
