// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The invariants of a session that no stored value, typed text, key or tick
// may break. Each check returns the first broken one as a sentence, or an
// empty text. Header only and without GoogleTest, so that the fuzz targets
// and the long soak program use the same checks as the tests.
#pragma once

#include <QString>
#include <string>

#include "control/key_bindings.h"
#include "model/game_data.h"
#include "model/session.h"
#include "platform/key_codes.h"

namespace quarrion::test {

namespace detail {

// Both bounds are inclusive. For example, Within("GameSpeed", 5, 0, 3) gives "GameSpeed is 5,
// outside 0..3", and a value of 3 gives the empty text.
inline std::string Within(const char* what, long long value, long long low, long long high) {
    if (value >= low && value <= high) return {};
    return std::string(what) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
           std::to_string(high);
}

// Length in UTF-16 units, as the store and the dialogs count characters.
inline qsizetype Characters(const std::string& utf8) { return QString::fromStdString(utf8).size(); }

// Only a space byte at the first or last position counts; an empty text never counts.
inline bool HasOuterSpace(const std::string& utf8) {
    return !utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' ');
}

// The range is checked first, so KeyName only ever sees codes from 0 to MaxKeyCode.
inline std::string KeyProblem(const char* what, int code) {
    if (std::string p = Within(what, code, 0, MaxKeyCode); !p.empty()) return p;
    if (KeyName(code).isEmpty()) return std::string(what) + " " + std::to_string(code) + " names no key";
    return {};
}

}  // namespace detail

// Entries are numbered from 1. The count is checked before the walk, so at most MaxHighScores
// entries are read.
inline std::string HighScoreTableProblem(const HighScoreTable& table) {
    using detail::Within;
    if (table.HighScoreCount() > MaxHighScores) return "the table holds " + std::to_string(table.HighScoreCount()) + " entries";
    for (int i = 1; i <= table.HighScoreCount(); ++i) {
        const HighScoreEntry& e = table.Entry(i);
        const std::string at = "entry " + std::to_string(i) + ": ";
        if (e.name.empty()) return at + "empty name";
        if (detail::Characters(e.name) > MaxPlayerNameLength) return at + "name longer than 24 characters";
        if (detail::HasOuterSpace(e.name) || detail::HasOuterSpace(e.quote)) return at + "untrimmed text";
        // Characters counts UTF-16 units, so a character outside the Basic Multilingual Plane uses
        // two of the 80.
        if (detail::Characters(e.quote) > 80) return at + "quote longer than 80 characters";
        if (e.score < 0) return at + "negative score";
        if (e.lines < 0) return at + "negative lines";
        // Stored entries must lie on levels 1 to 32, a narrower range than the -1..LastLevel that
        // BoardProblem allows a player.
        if (std::string p = Within("level", e.level, 1, 32); !p.empty()) return at + p;
    }
    return {};
}

// Everything the startup reading sets, against its clamp.
inline std::string LoadedSettingsProblem(const Session& s, bool soundAvailable) {
    using detail::Within;
    const Options& o = s.options;
    const Players& pl = s.players;
    // Every check in the array runs first, and the array order decides which problem is reported
    // when several are broken.
    const std::string checks[] = {
        Within("PlayerCount", pl.PlayerCount, 1, 2),
        Within("BoardCols", o.BoardCols, MinBoardCols, MaxBoardCols),
        Within("BoardRows", o.BoardRows, MinBoardRows, MaxBoardRows),
        Within("GameSpeed", o.GameSpeed, 0, 3),
        Within("Intelligence", o.Intelligence, -2, 2),
        Within("PractiseBackground", o.PractiseBackground, 0, 13),
        Within("PractiseBlockStyle", o.PractiseBlockStyle, 0, 5),
        Within("PlaySeconds", s.PlaySeconds, 0, 2000000000),
        detail::KeyProblem("BossKey", pl.BossKey),
    };
    for (const std::string& p : checks) {
        if (!p.empty()) return p;
    }
    // Sound may be on only when its files are present; with sound available, either setting
    // passes.
    if (!soundAvailable && o.SoundOn) return "sound is on without its files";
    if (o.NoClipping) return "no-clipping is on after startup";
    // The sides must be players 1 and 2 in either order, whatever PlayerCount is.
    if (!((pl.LeftPlayer == 1 && pl.RightPlayer == 2) || (pl.LeftPlayer == 2 && pl.RightPlayer == 1))) {
        return "the sides are " + std::to_string(pl.LeftPlayer) + " and " + std::to_string(pl.RightPlayer);
    }
    // Both players' names and keys are checked, even in a one-player setup.
    for (int p = 1; p <= 2; ++p) {
        const std::string& name = s.Player(p).PlayerName;
        const std::string who = "player " + std::to_string(p) + "'s name";
        if (name.empty()) return who + " is empty";
        if (detail::Characters(name) > MaxPlayerNameLength) return who + " is longer than 24 characters";
        if (detail::HasOuterSpace(name)) return who + " is not trimmed";
        for (int k = 0; k < ControlCount; ++k) {
            const int code = s.Player(p).KeyBindings[static_cast<std::size_t>(k)];
            if (std::string problem = detail::KeyProblem("a key binding", code); !problem.empty()) return problem;
        }
    }
    const std::string& first = s.Player(1).PlayerName;
    // QString compares without case, so "Ann" and "ANN" count as the same name.
    if (QString::fromStdString(first).compare(QString::fromStdString(s.Player(2).PlayerName), Qt::CaseInsensitive) == 0) {
        return "both players are called " + first;
    }
    // This runs only after every single code has passed KeyProblem.
    if (DuplicateKeyBindings(s)) return "a key serves two bindings";
    // The high score table is checked last, so its problem appears only when all the settings are
    // fine.
    return HighScoreTableProblem(s.highScores);
}

// One player's board: its size, its codes, its piece. checkPlace is false
// while a piece that the no-clipping cheat let into blocks is still falling.
inline std::string BoardProblem(const Session& s, int p, bool checkPlace = true) {
    const Options& o = s.options;
    const GameData& b = s.Player(p).PlayerBoard;
    const std::string at = "player " + std::to_string(p) + ": ";
    // The cell count must equal BoardCols times BoardRows; a 10 x 20 board needs 200 bytes.
    if (b.ScreenData.size() != static_cast<std::size_t>(o.BoardCols * o.BoardRows)) {
        return at + "the board holds " + std::to_string(b.ScreenData.size()) + " cells for " +
               std::to_string(o.BoardCols) + "x" + std::to_string(o.BoardRows);
    }
    for (char c : b.ScreenData) {
        // The cast to uint8_t makes bytes above 127 compare as codes and not as negative chars.
        const auto code = static_cast<uint8_t>(c);
        if (code != EmptyCell && !IsOrdinaryBlock(code) && !IsFixedBlock(code)) return at + "cell code " + std::to_string(code);
    }
    // Width and height must each be at least 1, so an empty piece fails here even though 0 x 0
    // would match empty data.
    if (b.PieceWidth < 1 || b.PieceHeight < 1 ||
        b.PieceData.size() != static_cast<std::size_t>(b.PieceWidth * b.PieceHeight)) {
        return at + "the piece holds " + std::to_string(b.PieceData.size()) + " cells for " +
               std::to_string(b.PieceWidth) + "x" + std::to_string(b.PieceHeight);
    }
    // Only the product is checked for the next piece, so empty data with a zero size passes.
    if (b.NextPieceData().size() != static_cast<std::size_t>(b.NextPieceWidth() * b.NextPieceHeight())) {
        return at + "the next piece does not fit its size";
    }
    // A complete game must also be over.
    if (b.GameComplete && !b.GameOver) return at + "complete but not over";
    // The piece's place is not checked once the game is over, nor when checkPlace is false.
    if (checkPlace && !b.GameOver && !b.PiecePositionValid()) return at + "the piece lies where it cannot be";
    const PlayerState& player = s.Player(p);
    if (player.PlayerScore < 0) return at + "negative score";
    if (player.PlayerLines < 0) return at + "negative lines";
    if (std::string q = detail::Within("the level", player.PlayerLevel, -1, LastLevel); !q.empty()) return at + q;
    // The drop mode must lie between drop::ToFloor and drop::QuickDropTicks, both inclusive.
    if (std::string q = detail::Within("the drop mode", player.DropMode, drop::ToFloor, drop::QuickDropTicks); !q.empty()) {
        return at + q;
    }
    return {};
}

// The boards of every player of the game.
inline std::string BoardsProblem(const Session& s, bool checkPlace = true) {
    // Only players 1 to PlayerCount are checked, in order, so player 1's problem is reported
    // before player 2's.
    for (int p = 1; p <= s.players.PlayerCount; ++p) {
        if (std::string q = BoardProblem(s, p, checkPlace); !q.empty()) return q;
    }
    return {};
}

}  // namespace quarrion::test
