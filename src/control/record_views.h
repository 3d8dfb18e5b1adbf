// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the window shows of the kept games: the list to pick a replay from,
// the statistics, and the replay itself, played in the main window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "records/record_folder.h"
#include "records/statistics.h"

namespace quarrion {

// One kept game as the list of replays shows it.
struct ReplayListEntry {
    RecordFile file;
    std::string refusal;  // why it cannot be replayed here; empty when it can
};

// The kept games, newest first (the games being written included), each
// with the reason it cannot be replayed here.
std::vector<ReplayListEntry> ReplayList(RecordFolder& folder);

// The newest kept game that entered the high score table with this entry's
// result and can be replayed here, if there is one.
const GameRecord* RecordOfEntry(const std::vector<ReplayListEntry>& newestFirst, const HighScoreEntry& entry);

class RecordViews {
public:
    virtual ~RecordViews() = default;
    // The list of kept games; the one chosen to watch, if any.
    virtual std::optional<std::size_t> AskReplay(const std::vector<ReplayListEntry>& entries) = 0;
    virtual void ShowStatistics(const Statistics& lastGame, const Statistics& all) = 0;
    // Plays the record in the main window in place of the game, which waits.
    virtual void Watch(const GameRecord& record) = 0;
    virtual bool Watching() const = 0;
    virtual void EndReplay() = 0;
    // Pauses a replay that plays or plays one that is paused.
    virtual void ToggleReplayPause() = 0;
};

}  // namespace quarrion
