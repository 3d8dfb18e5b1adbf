// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the kept games tell, worked out from their records: per player,
// the pieces by shape, the line clears by size, the pace, the longest wait
// for the straight bar and what the Intelligence option did; and the time
// spent in each kind of game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "records/game_record.h"

namespace quarrion {

enum class GameKind { Level, Practise, Demo };
GameKind KindOfGame(const GameRecord& record);
const char* KindName(GameKind kind);  // "Level game", "Practise", "Demo"

struct PlayerStatistics {
    int64_t games = 0;
    std::array<int64_t, 16> piecesByShape{};  // by piece 1..15
    std::array<int64_t, 8> clearsBySize{};    // by rows removed at once, 1..7
    int64_t pieces = 0;
    int64_t lines = 0;
    int64_t playMs = 0;
    int longestWithoutBar = 0;
    int64_t choices = 0;         // next pieces chosen with Intelligence on
    int64_t choicesChanged = 0;  // not what an even draw gave
    int64_t kinder = 0;
    int64_t crueller = 0;

    double PiecesPerMinute() const;
    double LinesPerMinute() const;
};

struct Statistics {
    int64_t games = 0;
    std::array<PlayerStatistics, 2> players;      // player 1, player 2
    std::array<int64_t, 3> msByKind{};            // by GameKind
};

Statistics Collect(const std::vector<GameRecord>& records);

// The statistics as text, a line each: what quarrion-sim prints.
std::string StatisticsText(const Statistics& statistics);

}  // namespace quarrion
