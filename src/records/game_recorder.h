// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Writes down a game as it is played: the game controller tells it when a
// game starts and ends, every tick and every input that changes the game;
// it keeps what shapes the game and, with the result, what each player did.
#pragma once

#include <optional>
#include <string>

#include "records/game_record.h"

namespace quarrion {

// What reaches from one game into the next through the controller.
struct ControllerCarry {
    int tickCounter = 0;
    bool pieceFixedThisTick = false;
    std::string typedKeys;
};

class GameRecorder {
public:
    // A game begins, before it draws its first random number. Nothing is
    // recorded for a session whose random source cannot be set again.
    void Start(const Session& session, int startLevel, const ControllerCarry& carry, int64_t nowMs,
               const std::string& programVersion);
    bool Recording() const { return record_.has_value(); }
    // The game being recorded, so far; null when none is.
    const GameRecord* Current() const { return record_ ? &*record_ : nullptr; }

    // Notes options or key bindings changed since the last call, as events:
    // called before every input and tick.
    void Sync(const Session& session);
    void TickRan() {
        if (record_) ++record_->ticks;
    }
    void Key(int keyCode) { Add(Event(EventKind::Key, 0, keyCode)); }
    void Control(int player, int control) { Add(Event(EventKind::Control, player, control)); }
    void Pause() { Add(Event(EventKind::Pause)); }
    void Resume() { Add(Event(EventKind::Resume)); }
    void Answer(const std::string& text) {
        GameEvent event = Event(EventKind::Answer);
        event.text = text;
        Add(std::move(event));
    }
    void FallWaits(bool waits) { Add(Event(EventKind::FallWaits, 0, waits ? 1 : 0)); }

    void PieceChosen(int player, const PieceChoice& choice, int intelligence);
    void PieceFixed(int player, int piece, int rowsRemoved);

    // The game is over or given up: its record, with the result taken from
    // the session. Nothing when nothing was being recorded.
    // durationMs: how long the game lasted, pauses included.
    std::optional<GameRecord> Finish(const Session& session, GameEnding ending, bool enteredHighScores,
                                     int64_t durationMs);

private:
    static GameEvent Event(EventKind kind, int player = 0, int value = 0) {
        GameEvent event;
        event.kind = kind;
        event.player = player;
        event.value = value;
        return event;
    }
    void Add(GameEvent event);
    PlayerRecordStats* Stats(int player);

    std::optional<GameRecord> record_;
    std::vector<std::pair<std::string, int>> options_;  // as last seen
    bool noClipping_ = false;
    std::array<std::array<int, ControlCount>, 2> keys_{};
    int bossKey_ = 0;
};

// The options of the option table as a record keeps them, and the cheat.
std::vector<std::pair<std::string, int>> RecordedOptions(const Options& options);

}  // namespace quarrion
