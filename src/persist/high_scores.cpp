// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "persist/high_scores.h"

#include <algorithm>

#include "persist/settings_keys.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

const QString AnonymousName = QStringLiteral("(Anonymous)");

// -1, 0 or 1 as (score, level, lines) a ranks below, equal to or above b.
template <typename A, typename B>
int Compare(const A& a, const B& b) {
    if (a.score != b.score) return a.score > b.score ? 1 : -1;
    if (a.level != b.level) return a.level > b.level ? 1 : -1;
    if (a.lines != b.lines) return a.lines > b.lines ? 1 : -1;
    return 0;
}

struct Result {
    int32_t score;
    int level;
    int32_t lines;
};

Result PlayerResult(const Session& session, int playerNum) {
    const PlayerState& p = session.Player(playerNum);
    return {p.PlayerScore, p.PlayerLevel, p.PlayerLines};
}

}  // namespace

bool BeatsHighScore(const Session& session, int playerNum, int entry) {
    const Result player = PlayerResult(session, playerNum);
    if (entry < 1) return player.score > 0;
    // Past the stored entries nothing is there, so anything ranks above it.
    if (entry > session.highScores.HighScoreCount()) return true;
    const HighScoreEntry& stored = session.highScores.Entry(entry);
    return Compare(player, Result{stored.score, stored.level, stored.lines}) > 0;
}

int LeadingPlayer(const Session& session) {
    if (session.players.PlayerCount < 2) return 0;
    const int c = Compare(PlayerResult(session, 1), PlayerResult(session, 2));
    return c > 0 ? 1 : c < 0 ? 2 : 0;
}

int HighScorePosition(const Session& session, int playerNum) {
    int i = 1;
    while (i <= session.highScores.HighScoreCount() && !BeatsHighScore(session, playerNum, i)) ++i;
    return i;
}

void CheckHighScores(Session& session, IOFunctions& io, HighScoreDialogs& dialogs) {
    if (!GameInProgress(session.GameState) || !IsLevelGame(session.Player(1).PlayerLevel)) return;

    HighScoreTable& t = session.highScores;
    // With a full table that the leading second player enters at most as its
    // last entry, the first player's entry would be pushed out at once.
    int first = 1;
    if (session.players.RemotePlayer == 0 && t.HighScoreCount() == MaxHighScores && LeadingPlayer(session) == 2 && !BeatsHighScore(session, 2, MaxHighScores - 1)) {
        first = 2;
    }

    bool asked = false;
    for (int i = first; i <= session.players.PlayerCount; ++i) {
        // The other machine offers its own player its own table.
        if (i == session.players.RemotePlayer) continue;
        if (t.HighScoreCount() < MaxHighScores || BeatsHighScore(session, i, t.HighScoreCount())) {
            t.HighScorePlayer = i;
            const HighScoreEntryText text = dialogs.AskNewHighScore(session, io);
            AddHighScore(session, io, text.name, text.quote);
            asked = true;
        }
    }
    if (asked) dialogs.ShowHighScores(session, io);
}

void AddHighScore(Session& session, IOFunctions& io, const QString& name, const QString& quote) {
    HighScoreTable& t = session.highScores;
    const int player = std::clamp<int>(t.HighScorePlayer, 1, 2);

    // A name of spaces alone would read back as empty and drop the entry at
    // the next start, so it counts as no name at all.
    QString entryName = TidyToLength(name, MaxHighScoreNameLength);
    if (entryName.isEmpty()) entryName = AnonymousName;
    const QString entryQuote = TidyToLength(quote, MaxHighScoreQuoteLength);

    if (session.players.PlayerCount == 1)
        io.WriteSetting(settings::Defaults, settings::DefaultHighScoreName, entryName);

    const int i = HighScorePosition(session, player);
    if (i > MaxHighScores) return;
    const PlayerState& pl = session.Player(player);
    t.entries.insert(t.entries.begin() + (i - 1), HighScoreEntry{entryName.toStdString(), entryQuote.toStdString(),
                                                                 pl.PlayerScore, pl.PlayerLines, pl.PlayerLevel});
    // With a full table the old last entry drops out.
    if (t.HighScoreCount() > MaxHighScores) t.entries.resize(MaxHighScores);

    SaveHighScores(session, io);
}

void SaveHighScores(const Session& session, IOFunctions& io) {
    const HighScoreTable& t = session.highScores;
    // Deleting and rewriting key by key would leave an empty or half-written
    // table on disk if the program died in between.
    SettingsBatch batch(io.store());
    io.DeleteSettings(settings::HighScores);
    io.WriteSetting(settings::HighScores, settings::Count, QString::number(t.HighScoreCount()));
    for (int j = 1; j <= t.HighScoreCount(); ++j) {
        const HighScoreEntry& e = t.Entry(j);
        io.WriteSetting(settings::HighScores, settings::HighScoreName(j), QString::fromStdString(e.name), Scramble::Yes);
        io.WriteSetting(settings::HighScores, settings::HighScoreQuote(j), QString::fromStdString(e.quote), Scramble::Yes);
        io.WriteSetting(settings::HighScores, settings::HighScoreScore(j), QString::number(e.score), Scramble::Yes);
        io.WriteSetting(settings::HighScores, settings::HighScoreLevel(j), QString::number(e.level), Scramble::Yes);
        io.WriteSetting(settings::HighScores, settings::HighScoreLines(j), QString::number(e.lines), Scramble::Yes);
    }
}

namespace {
// Names and quotes of the table are kept scrambled and may be empty.
constexpr TextRead ScrambledEntryText{.tidy = true, .allowEmpty = true, .scrambled = Scramble::Yes};
}  // namespace

void LoadHighScores(Session& session, IOFunctions& io) {
    std::vector<HighScoreEntry>& entries = session.highScores.entries;
    entries.clear();
    const int count = io.ReadLongSetting(settings::HighScores, settings::Count, 0, 0, MaxHighScores);
    for (int j = 1; j <= count; ++j) {
        // An entry whose name reads as empty is dropped and the rest close up.
        const QString name = io.ReadStringSetting(settings::HighScores, settings::HighScoreName(j), QString(),
                                                  MaxHighScoreNameLength, ScrambledEntryText);
        if (name.isEmpty()) continue;
        HighScoreEntry& e = entries.emplace_back();
        e.name = name.toStdString();
        e.quote = io.ReadStringSetting(settings::HighScores, settings::HighScoreQuote(j), QString(),
                                       MaxHighScoreQuoteLength, ScrambledEntryText)
                      .toStdString();
        e.score = io.ReadLongSetting(settings::HighScores, settings::HighScoreScore(j), 0, 0, INT32_MAX, Scramble::Yes);
        e.lines = io.ReadLongSetting(settings::HighScores, settings::HighScoreLines(j), 0, 0, INT32_MAX, Scramble::Yes);
        e.level = io.ReadLongSetting(settings::HighScores, settings::HighScoreLevel(j), 1, 1, LastLevel, Scramble::Yes);
    }
}

void ClearHighScores(Session& session, IOFunctions& io) {
    session.highScores.entries.clear();
    io.DeleteSettings(settings::HighScores);
}

}  // namespace quarrion
