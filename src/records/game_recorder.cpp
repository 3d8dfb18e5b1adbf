// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "records/game_recorder.h"

#include "model/option_table.h"

namespace quarrion {

namespace {
// The straight bar of the standard set.
constexpr int StraightBar = 1;

// Flattens player 1's bindings, then player 2's, then the boss key: 2 × ControlCount + 1 values,
// in the order a KeyBindings event holds them.
std::vector<int> KeyValues(const std::array<std::array<int, ControlCount>, 2>& keys, int bossKey) {
    std::vector<int> values;
    for (const auto& player : keys) values.insert(values.end(), player.begin(), player.end());
    values.push_back(bossKey);
    return values;
}
}  // namespace

// Makes one pair per row of OptionTable, in table order. Sync compares two such lists index by
// index, so the order must not change within a game.
std::vector<std::pair<std::string, int>> RecordedOptions(const Options& options) {
    std::vector<std::pair<std::string, int>> values;
    for (const OptionRow& row : OptionTable) {
        values.emplace_back(std::string(row.section) + "/" + row.key, OptionValue(options, row));
    }
    return values;
}

void GameRecorder::Start(const Session& session, int startLevel, const ControllerCarry& carry, int64_t nowMs,
                         const std::string& programVersion) {
    // Reset first, so that a session whose random state cannot be read leaves nothing recording,
    // and later calls do nothing.
    record_.reset();
    const std::optional<RandomState> random = session.random().State();
    if (!random) return;
    GameRecord r;
    r.programVersion = programVersion;
    r.startedMs = nowMs;
    r.startLevel = startLevel;
    // A network game's record holds the game played here; the other
    // machine keeps its own.
    r.playerCount = session.players.PlayerCount - (session.players.RemotePlayer != 0 ? 1 : 0);
    r.leftPlayer = session.players.LeftPlayer;
    r.bossKey = session.players.BossKey;
    for (int p = 1; p <= 2; ++p) {
        PlayerRecord& player = r.players[static_cast<std::size_t>(p - 1)];
        player.name = session.Player(p).PlayerName;
        player.keys = session.Player(p).KeyBindings;
        player.boardBefore = session.Player(p).PlayerBoard.ScreenData;
        // keys_, options_, noClipping_ and bossKey_ are the baseline Sync compares against, so
        // they are set to the values just recorded.
        keys_[static_cast<std::size_t>(p - 1)] = player.keys;
    }
    r.options = RecordedOptions(session.options);
    r.noClipping = session.options.NoClipping;
    r.random = *random;
    r.tickCounter = carry.tickCounter;
    r.pieceFixedThisTick = carry.pieceFixedThisTick;
    r.typedKeys = carry.typedKeys;
    options_ = r.options;
    noClipping_ = r.noClipping;
    bossKey_ = r.bossKey;
    record_ = std::move(r);
}

void GameRecorder::Add(GameEvent event) {
    if (!record_) return;
    // Each event is stamped with the ticks run so far, so every event between two TickRan calls
    // gets the same tick.
    event.tick = record_->ticks;
    record_->events.push_back(std::move(event));
}

void GameRecorder::Sync(const Session& session) {
    if (!record_) return;
    const auto options = RecordedOptions(session.options);
    // Options are compared by position. Each changed one becomes an Option event with its
    // "Section/Key" name and its new value.
    for (std::size_t i = 0; i < options.size() && i < options_.size(); ++i) {
        if (options[i].second != options_[i].second) {
            GameEvent event = Event(EventKind::Option, 0, options[i].second);
            event.text = options[i].first;
            Add(std::move(event));
        }
    }
    options_ = options;
    // The cheat is typed as keys, which replay it; nothing to add.
    noClipping_ = session.options.NoClipping;
    const std::array<std::array<int, ControlCount>, 2> keys{session.Player(1).KeyBindings,
                                                            session.Player(2).KeyBindings};
    // A change to any binding or to the boss key adds one event that carries the full set, not
    // just the single change.
    if (keys != keys_ || session.players.BossKey != bossKey_) {
        keys_ = keys;
        bossKey_ = session.players.BossKey;
        GameEvent event = Event(EventKind::KeyBindings);
        event.values = KeyValues(keys_, bossKey_);
        Add(std::move(event));
    }
}

PlayerRecordStats* GameRecorder::Stats(int player) {
    // Null when nothing is being recorded or the player is not 1 or 2; the callers below then do
    // nothing.
    if (!record_ || player < 1 || player > 2) return nullptr;
    return &record_->players[static_cast<std::size_t>(player - 1)].stats;
}

void GameRecorder::PieceChosen(int player, const PieceChoice& choice, int intelligence) {
    PlayerRecordStats* s = Stats(player);
    // Choices are counted only with Intelligence on. choicesChanged counts every choice that
    // differs from the even draw, but one with equal fits counts as neither kinder nor crueller.
    if (!s || intelligence == 0) return;
    ++s->choices;
    if (choice.piece == choice.evenPiece) return;
    ++s->choicesChanged;
    if (choice.fits > choice.evenFits) ++s->kinder;
    if (choice.fits < choice.evenFits) ++s->crueller;
}

void GameRecorder::PieceFixed(int player, int piece, int rowsRemoved) {
    PlayerRecordStats* s = Stats(player);
    if (!s) return;
    // Index 0 of piecesByShape and clearsBySize is never counted; pieces or row counts outside the
    // arrays are ignored.
    if (piece >= 1 && piece < static_cast<int>(s->piecesByShape.size())) ++s->piecesByShape[static_cast<std::size_t>(piece)];
    if (rowsRemoved >= 1 && rowsRemoved < static_cast<int>(s->clearsBySize.size())) {
        ++s->clearsBySize[static_cast<std::size_t>(rowsRemoved)];
    }
    // Example: pieces 3, 4, 1, 5 set runWithoutBar to 1, 2, 0, 1 and leave longestWithoutBar at 2.
    if (piece == StraightBar) {
        s->runWithoutBar = 0;
    } else {
        ++s->runWithoutBar;
        s->longestWithoutBar = std::max(s->longestWithoutBar, s->runWithoutBar);
    }
}

std::optional<GameRecord> GameRecorder::Finish(const Session& session, GameEnding ending, bool enteredHighScores,
                                               int64_t durationMs) {
    if (!record_) return std::nullopt;
    // The record is moved out and reset, so a second Finish returns nothing and later events are
    // dropped.
    GameRecord r = std::move(*record_);
    record_.reset();
    // A negative duration is stored as 0.
    r.durationMs = std::max<int64_t>(durationMs, 0);
    r.ending = ending;
    r.enteredHighScores = enteredHighScores;
    // Both players' results are taken, even in a one-player game, to match the two PlayerRecords a
    // record always holds.
    for (int p = 1; p <= 2; ++p) {
        PlayerRecord& player = r.players[static_cast<std::size_t>(p - 1)];
        const PlayerState& state = session.Player(p);
        player.score = state.PlayerScore;
        player.lines = state.PlayerLines;
        player.level = state.PlayerLevel;
        player.boardHash = BoardHash(state.PlayerBoard.ScreenData);
        player.gameOver = state.PlayerBoard.GameOver;
        player.gameComplete = state.PlayerBoard.GameComplete;
    }
    return r;
}

}  // namespace quarrion
