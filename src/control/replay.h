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

#include "control/game_controller.h"
#include "control/game_window.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "records/game_record.h"

namespace quarrion {

class GameScreen;

// Why this program cannot play a record exactly; empty when it can.
std::string ReplayRefusal(const GameRecord& record);

class Replay {
public:
    // The record must be one ReplayRefusal accepts. Nothing is owned but
    // what the replay makes for itself; the screen and sound must outlive it.
    Replay(const GameRecord& record, GameScreen& screen, SoundPlayer& sound, const ObstaclePictures& obstacles);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    Session& session() { return session_; }
    const GameRecord& record() const { return record_; }

    // Plays the events due and the next tick; false once the record has
    // been played to its end.
    bool Step();
    bool Done() const;
    // Plays on until another piece has landed (or the end).
    void StepPiece();
    void RunToEnd();
    uint32_t TicksRun() const { return ticksRun_; }

    // The first way the game as played here differs from its record's
    // result; empty when it is identical.
    std::string Difference() const;

private:
    // The window of a replay: always active; its timers are the caller's.
    class Window final : public GameWindow {
    public:
        bool IsActiveWindow() const override { return true; }
        void SetAnimateTimer(bool) override {}
        void SetParachuteTimer(bool) override {}
        bool ParachuteTimerRunning() const override { return false; }
        void ShowNewGameButton(bool) override {}
        void ShowPausedButton(bool) override {}
        void Minimise() override {}
    };
    // Answers the level-skip box as the player did, every other box with OK.
    class Answers final : public Prompts {
    public:
        PromptAnswer MessageBox(const QString&, const QString&, PromptIcon, PromptButtons buttons) override {
            return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
        }
        std::optional<QString> InputBox(const QString&, const QString&, const QString&) override;
        std::deque<std::string> queued;
    };
    // A replayed game enters no high score table.
    class NoHighScores final : public HighScoreDialogs {
    public:
        HighScoreEntryText AskNewHighScore(const Session&, IOFunctions&) override { return {}; }
        void ShowHighScores(Session&, IOFunctions&) override {}
    };
    class StillClock final : public Clock {
    public:
        int64_t NowMs() override { return 0; }
        int64_t MonotonicMs() override { return 0; }
    };
    // Keeps nothing: a replay writes no settings.
    class NoStore final : public SettingsStore {
    public:
        std::optional<QString> Get(const QString&, const QString&) override { return std::nullopt; }
        bool Save(const QString&, const QString&, const QString&) override { return true; }
        bool DeleteKey(const QString&, const QString&) override { return true; }
        bool DeleteSection(const QString&) override { return true; }
    };

    void Apply(const GameEvent& event);

    GameRecord record_;
    Session session_;
    SeededRandom random_;
    Window window_;
    Answers answers_;
    NoHighScores highScores_;
    StillClock clock_;
    NoStore store_;
    IOFunctions io_{store_};
    GameController controller_;
    std::size_t nextEvent_ = 0;
    uint32_t ticksRun_ = 0;
};

}  // namespace quarrion
