// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A recorded game played again: a session of its own set up as the record
// says (options, players, the random source, what the controller carried
// into the game), and the same controller, fed the recorded events before
// the ticks they came before. The screen it draws on is given: the main
// window's, or nothing at all for a replay without a window.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "control/headless.h"
#include "records/game_record.h"

namespace quarrion {

class GameScreen;

// The most numbers a record's random source may have drawn before its game
// (a month of play and more; setting it takes well under a second).
constexpr uint64_t MaxReplayDraws = uint64_t{1} << 28;

// Why this program cannot play a record exactly; empty when it can.
std::string ReplayRefusal(const GameRecord& record);

class Replay {
public:
    // The record must be one ReplayRefusal accepts. The screen made and
    // the sound, when given, must outlive it; without them it plays unseen
    // and unheard.
    Replay(const GameRecord& record, const ObstaclePictures& obstacles, const ScreenMaker& makeScreen = {},
           SoundPlayer* sound = nullptr);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    Session& session() { return session_; }
    const GameController& controller() const { return controller_; }
    const GameRecord& record() const { return record_; }

    // Plays the events due and the next tick; false once the record has
    // been played to its end.
    bool Step();
    bool Done() const;
    // Plays on until another piece has landed (or the end).
    void StepPiece();
    void RunToEnd();
    uint32_t TicksRun() const { return ticksRun_; }

    // A game still being played elsewhere (the other side of a network
    // game): made from its record without events or result, it is given the
    // events and the ticks run as they come. Step plays up to the ticks
    // known and then waits, false but not Done, until Extend brings more or
    // End says how many ticks the game had in all. It keeps only the
    // events still to play, so the record() of a live game is not whole.
    void Live() { live_ = true; }
    // The events taken and not played yet.
    std::size_t EventsWaiting() const { return record_.events.size() - nextEvent_; }
    void Extend(const std::vector<GameEvent>& events, uint32_t ticks);
    void End(uint32_t ticks);
    bool Waiting() const { return live_ && !done_ && ticksRun_ >= record_.ticks; }

    // The first way the game as played here differs from its record's
    // result; empty when it is identical.
    std::string Difference() const;

private:
    void Apply(const GameEvent& event);

    GameRecord record_;
    SeededRandom random_;
    HeadlessGame game_;
    Session& session_;
    GameController& controller_;
    std::size_t nextEvent_ = 0;
    uint32_t ticksRun_ = 0;
    bool done_ = false;
    bool live_ = false;
};

}  // namespace quarrion
