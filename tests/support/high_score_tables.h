// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// High score tables written as rows of "name score level lines quote".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "persist/high_scores.h"

namespace quarrion::test {

// An entry written in the order a table is read: name, score, level, lines
// and quote.
struct Entry : HighScoreEntry {
    Entry(std::string n, int32_t s, int lv, int32_t ln, std::string q = {})
        : HighScoreEntry{std::move(n), std::move(q), s, ln, lv} {}
    Entry(const HighScoreEntry& e) : HighScoreEntry(e) {}  // NOLINT: converts on purpose
};

inline void SetTable(Session& session, const std::vector<Entry>& entries) {
    session.highScores.entries.assign(entries.begin(), entries.end());
}

inline std::vector<Entry> Table(const Session& session) {
    const auto& entries = session.highScores.entries;
    return {entries.begin(), entries.end()};
}

inline std::vector<std::string> Names(const Session& session) {
    std::vector<std::string> names;
    for (const Entry& e : Table(session)) names.push_back(e.name);
    return names;
}

// Seven entries with scores 7000, 6000, ... 1000, all on level 5 with 50 lines.
inline std::vector<Entry> FullTable() {
    std::vector<Entry> entries;
    for (int i = 1; i <= 7; ++i) entries.push_back({"E" + std::to_string(i), (8 - i) * 1000, 5, 50, ""});
    return entries;
}

inline void SetResult(Session& session, int player, int32_t score, int level, int32_t lines) {
    session.Player(player).PlayerScore = score;
    session.Player(player).PlayerLevel = level;
    session.Player(player).PlayerLines = lines;
}

}  // namespace quarrion::test
