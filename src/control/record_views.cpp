// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/record_views.h"

#include "control/replay.h"

namespace quarrion {

// Flushing first lets the list reflect whatever Flush wrote.
std::vector<ReplayListEntry> ReplayList(RecordFolder& folder) {
    folder.Flush();
    std::vector<ReplayListEntry> entries;
    for (RecordFile& file : folder.List()) {
        // An unreadable file's error becomes its refusal, so it is never treated as replayable.
        std::string refusal = file.record ? ReplayRefusal(*file.record) : file.error;
        entries.push_back({std::move(file), std::move(refusal)});
    }
    return entries;
}

const GameRecord* RecordOfEntry(const std::vector<ReplayListEntry>& newestFirst, const HighScoreEntry& entry) {
    // The entry becomes a one-row result for InTable; because the scan goes newest first, the
    // newest match is returned.
    const std::vector<TableResult> result{{entry.score, entry.lines, entry.level}};
    for (const ReplayListEntry& kept : newestFirst) {
        if (kept.file.record && kept.refusal.empty() && InTable(*kept.file.record, result)) return &*kept.file.record;
    }
    return nullptr;
}

}  // namespace quarrion
