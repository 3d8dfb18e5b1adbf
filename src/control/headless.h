// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A game without a window: the controller over services that show
// nothing, keep no settings and answer every box. Replays play through it,
// the game records' tool plays whole games with it.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "control/game_controller.h"
#include "control/game_window.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "render/game_screen.h"

namespace quarrion {

class BlankScreen final : public GameScreen {
public:
    void CalculateLayout() override {}
    void RedrawScreen() override {}
    void DrawStatusPanel(int, bool) override {}
    void DrawPieceChange(int, const PieceChange&) override {}
    void DrawFixedPiece(int, const FixResult&) override {}
    void DrawWell(int) override {}
    void PreviewPiece(int, bool) override {}
    void DrawHeldPiece(int) override {}
    void DrawScoreComparison(bool) override {}
    void Refresh() override {}
    void StartParachute(int, int) override {}
    bool ParachuteStep() override { return false; }
    int ClientWidth() const override { return 800; }
    int ClientHeight() const override { return 600; }
};

// Always the active window; whoever drives the game keeps the time.
class WindowOfNoTimers final : public GameWindow {
public:
    bool IsActiveWindow() const override { return true; }
    void SetAnimateTimer(bool) override {}
    void SetParachuteTimer(bool) override {}
    bool ParachuteTimerRunning() const override { return false; }
    void ShowNewGameButton(bool) override {}
    void ShowPausedButton(bool) override {}
    void Minimise() override {}
};

// Message boxes are answered with OK (Yes); the input box with the texts
// queued, in turn, then with Cancel.
class QueuedAnswers final : public Prompts {
public:
    PromptAnswer MessageBox(const QString&, const QString&, PromptIcon, PromptButtons buttons) override {
        return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override;
    std::deque<std::string> queued;
};

class SilentSound final : public SoundPlayer {
public:
    void Play(const QString&) override {}
};

class StillClock final : public Clock {
public:
    int64_t NowMs() override { return 0; }
    int64_t MonotonicMs() override { return 0; }
};

// A headless game enters no high score table.
class NoHighScores final : public HighScoreDialogs {
public:
    HighScoreEntryText AskNewHighScore(const Session&, IOFunctions&) override { return {}; }
    void ShowHighScores(Session&, IOFunctions&) override {}
};

// Keeps no settings.
class NoSettings final : public SettingsStore {
public:
    std::optional<QString> Get(const QString&, const QString&) override { return std::nullopt; }
    bool Save(const QString&, const QString&, const QString&) override { return true; }
    bool DeleteKey(const QString&, const QString&) override { return true; }
    bool DeleteSection(const QString&) override { return true; }
};

// Makes the screen a game draws on, for the game's own session (a replay
// in the main window draws through a renderer of its own); null draws
// nothing.
using ScreenMaker = std::function<GameScreen*(Session& session)>;

// The session and its controller over the services above; the screen and
// the sound may be given (a replay in the main window draws and sounds).
class HeadlessGame {
public:
    HeadlessGame(const ObstaclePictures& obstacles, const ScreenMaker& makeScreen = {}, SoundPlayer* sound = nullptr,
                 RecordSink* records = nullptr);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    Session session;
    QueuedAnswers answers;

private:
    BlankScreen blank_;
    SilentSound silent_;
    WindowOfNoTimers window_;
    StillClock clock_;
    NoHighScores highScores_;
    NoSettings store_;
    IOFunctions io_{store_};

public:
    GameController controller;
};

}  // namespace quarrion
