// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The folder of kept game records ($XDG_DATA_HOME/Quarrion/games): each
// game one file, written in the background so that play never waits, and
// the oldest removed beyond the last KeptGames, but for games that are in
// the high score table and files that cannot be read.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "records/game_record.h"

namespace quarrion {

// A result in the high score table, as a record's game can be matched
// against it.
struct TableResult {
    int32_t score = 0;
    int32_t lines = 0;
    int level = 0;
    bool operator==(const TableResult&) const = default;
};

// One file of the folder, read.
struct RecordFile {
    std::string path;
    std::optional<GameRecord> record;
    std::string error;  // why it could not be read
};

// Whether a record's game stands in the table.
bool InTable(const GameRecord& record, const std::vector<TableResult>& table);

// Of the files (newest first), the ones to remove: every file beyond the
// newest `keep`, except those whose game stands in the table and those that
// could not be read, whose game is not known.
std::vector<std::string> RecordsToRemove(const std::vector<RecordFile>& newestFirst,
                                         const std::vector<TableResult>& table, std::size_t keep);

class RecordFolder {
public:
    static constexpr std::size_t KeptGames = 100;

    explicit RecordFolder(std::string folder);
    // Finishes the writes asked for.
    ~RecordFolder();
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    const std::string& folder() const { return folder_; }

    // Writes the record to a file of its own (whole or not at all), then
    // removes what is too old; table says which games the high score
    // table holds now. Returns at once: the writing happens in the
    // background.
    void Keep(GameRecord record, std::vector<TableResult> table);
    // Removes, in the background and before any write asked for after it,
    // the files that writes cut short left in the folder: regular files of
    // this user named exactly as a record being written is, nothing else.
    // Only the copy of the game that holds the single-instance lock may ask
    // for it: another copy may be writing.
    void RemoveLeftovers();
    // Waits until every record asked for is written (and the leftovers
    // asked for are removed).
    void Flush();
    // The last write that failed, and why; empty when none did.
    std::string LastError() const;

    // Every record file, newest first; one that cannot be read comes with
    // its reason and never stops the others from being listed.
    std::vector<RecordFile> List() const;

    // Reads one file.
    static RecordFile Read(const std::string& path);
    // Removes the leftovers of cut-short writes in folder now; returns
    // their paths, sorted.
    static std::vector<std::string> RemoveLeftoversIn(const std::string& folder);

private:
    struct Job {
        GameRecord record;
        std::vector<TableResult> table;
    };
    void Work();
    void Write(const Job& job);

    std::string folder_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    bool removeLeftovers_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::string lastError_;
    std::thread worker_;
};

}  // namespace quarrion
