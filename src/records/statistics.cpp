// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "records/statistics.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace quarrion {

// Sorts each game record into a kind by its start level (demo is checked before practise, anything
// else is a level game), adds the records up into Statistics, and prints those as text. Collect
// walks every record once. The game's play time, its ticks times 40 ms, goes to its kind's total
// and to each of up to two players. Their shape and clear counts, pieces, lines and choice counts
// are summed, and the longest wait without the bar is the largest seen. StatisticsText reads only
// that total, and the per-minute paces are worked out from pieces, lines and play time when
// printed.
GameKind KindOfGame(const GameRecord& record) {
    return IsDemo(record.startLevel) ? GameKind::Demo : IsPractise(record.startLevel) ? GameKind::Practise
                                                                                       : GameKind::Level;
}

const char* KindName(GameKind kind) {
    switch (kind) {
    case GameKind::Level: return "Level game";
    case GameKind::Practise: return "Practise";
    case GameKind::Demo: return "Demo";
    }
    // Reached only with a value outside the three kinds, which then prints as an empty name.
    return "";
}

namespace {
// Scales a count over ms milliseconds to one minute: 30 pieces in 90000 ms give 30 * 60000 / 90000
// = 20.0. No play time gives 0 rather than a division by zero.
double PerMinute(int64_t count, int64_t ms) { return ms > 0 ? static_cast<double>(count) * 60000.0 / ms : 0.0; }
}  // namespace

double PlayerStatistics::PiecesPerMinute() const { return PerMinute(pieces, playMs); }
double PlayerStatistics::LinesPerMinute() const { return PerMinute(lines, playMs); }

Statistics Collect(const std::vector<GameRecord>& records) {
    Statistics s;
    for (const GameRecord& r : records) {
        ++s.games;
        // Play is measured in ticks, 40 ms each: pauses do not count.
        const int64_t playMs = int64_t{r.ticks} * 40;
        // The enum's order Level, Practise, Demo is the index into msByKind.
        s.msByKind[static_cast<std::size_t>(KindOfGame(r))] += playMs;
        // Only the game's own players count, and never more than the two that Statistics holds; a
        // one-player game leaves player 2's totals alone.
        for (int p = 0; p < r.playerCount && p < 2; ++p) {
            const PlayerRecord& player = r.players[static_cast<std::size_t>(p)];
            PlayerStatistics& t = s.players[static_cast<std::size_t>(p)];
            const PlayerRecordStats& g = player.stats;
            ++t.games;
            // Index k adds to index k, so the record's arrays must be at least as long as these 16
            // and 8.
            for (std::size_t k = 0; k < t.piecesByShape.size(); ++k) t.piecesByShape[k] += g.piecesByShape[k];
            for (std::size_t k = 0; k < t.clearsBySize.size(); ++k) t.clearsBySize[k] += g.clearsBySize[k];
            t.pieces += g.Pieces();
            // A negative line count adds nothing.
            t.lines += std::max(player.lines, 0);
            t.playMs += playMs;
            // The wait for the bar is a maximum over all games, not a sum.
            t.longestWithoutBar = std::max(t.longestWithoutBar, g.longestWithoutBar);
            t.choices += g.choices;
            t.choicesChanged += g.choicesChanged;
            t.kinder += g.kinder;
            t.crueller += g.crueller;
        }
    }
    return s;
}

std::string StatisticsText(const Statistics& s) {
    std::ostringstream out;
    out << "games " << s.games << '\n';
    // Milliseconds print as whole seconds, rounded down: 59999 ms prints as 59 s.
    for (std::size_t k = 0; k < s.msByKind.size(); ++k) {
        out << "time " << KindName(static_cast<GameKind>(k)) << ' ' << s.msByKind[k] / 1000 << " s\n";
    }
    for (std::size_t p = 0; p < s.players.size(); ++p) {
        const PlayerStatistics& t = s.players[p];
        // A player with no games prints no lines at all, so a history of one-player games shows
        // player 1 only.
        if (t.games == 0) continue;
        out << "player " << p + 1 << " games " << t.games << " pieces " << t.pieces << " lines " << t.lines << '\n';
        out << "player " << p + 1 << " shapes";
        // Index 0 is skipped because shapes count from 1 to 15 and clears from 1 to 7 rows, so
        // these lines list 15 and 7 numbers.
        for (std::size_t k = 1; k < t.piecesByShape.size(); ++k) out << ' ' << t.piecesByShape[k];
        out << "\nplayer " << p + 1 << " clears";
        for (std::size_t k = 1; k < t.clearsBySize.size(); ++k) out << ' ' << t.clearsBySize[k];
        // Two %.1f numbers and the words fit in 96 bytes; snprintf cuts the text short rather than
        // writing past the buffer.
        char pace[96];
        std::snprintf(pace, sizeof pace, "%.1f pieces and %.1f lines a minute", t.PiecesPerMinute(),
                      t.LinesPerMinute());
        out << "\nplayer " << p + 1 << ' ' << pace << '\n';
        out << "player " << p + 1 << " longest without the bar " << t.longestWithoutBar << '\n';
        out << "player " << p + 1 << " intelligence chose " << t.choices << " pieces, " << t.choicesChanged
            << " not the even draw's: " << t.kinder << " kinder, " << t.crueller << " crueller\n";
    }
    return out.str();
}

}  // namespace quarrion
