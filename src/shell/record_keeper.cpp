// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/record_keeper.h"

namespace quarrion {

// Copies each high score entry's score, lines and level in the table's order, so an empty table
// gives an empty list.
std::vector<TableResult> TableResults(const HighScoreTable& table) {
    std::vector<TableResult> results;
    for (const HighScoreEntry& e : table.entries) results.push_back({e.score, e.lines, e.level});
    return results;
}

void RecordKeeper::Keep(GameRecord record) {
    // With the Keep Game Records option off, the record is dropped; otherwise the folder gets it
    // along with the current table's results.
    if (!session_.options.KeepGameRecords) return;
    folder_.Keep(std::move(record), TableResults(session_.highScores));
}

}  // namespace quarrion
