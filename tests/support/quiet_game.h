// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A whole game without a window and without memory of what it did: the
// real controller over fakes that draw nothing and keep only counts, so
// that millions of ticks and keys run in constant memory. For the long
// soak program and the fuzz targets; the unit tests use the recording
// fakes of control_fixture.h instead.
#pragma once

#include <QImage>
#include <functional>
#include <optional>

#include "control/game_controller.h"
#include "control/game_window.h"
#include "control/headless.h"
#include "control/key_bindings.h"
#include "memory_store.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"
#include "render/atlas_cells.h"
#include "render/game_screen.h"

namespace quarrion::test {

using QuietScreen = BlankScreen;

class QuietWindow final : public GameWindow {
public:
    bool IsActiveWindow() const override { return true; }
    void SetAnimateTimer(bool) override {}
    void SetParachuteTimer(bool on) override { parachute = on; }
    bool ParachuteTimerRunning() const override { return parachute; }
    void ShowNewGameButton(bool) override {}
    void ShowPausedButton(bool) override {}
    void Minimise() override { ++minimised; }
    bool parachute = false;
    long long minimised = 0;
};

// Answers every input box with what `answer` gives (nothing: Cancel) and
// keeps the last message box.
class QuietPrompts final : public Prompts {
public:
    PromptAnswer MessageBox(const QString& text, const QString&, PromptIcon icon, PromptButtons buttons) override {
        ++messages;
        lastMessage = text;
        lastIcon = icon;
        return buttons == PromptButtons::YesNo ? PromptAnswer::Yes : PromptAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString& title, const QString&) override {
        ++inputs;
        lastInputTitle = title;
        return answer ? answer() : std::nullopt;
    }
    std::function<std::optional<QString>()> answer;
    long long messages = 0, inputs = 0;
    QString lastMessage, lastInputTitle;
    PromptIcon lastIcon = PromptIcon::None;
};

class QuietSound final : public SoundPlayer {
public:
    void Play(const QString&) override { ++played; }
    long long played = 0;
};

// Every reading moves the clock on by 40 ms, one tick.
class SteppingClock final : public Clock {
public:
    int64_t NowMs() override { return now += 40; }
    int64_t MonotonicMs() override { return now += 40; }
    int64_t now = 1'000'000;
};

// Enters every qualifying result as "Soak" with an empty quote.
class QuietHighScoreDialogs final : public HighScoreDialogs {
public:
    HighScoreEntryText AskNewHighScore(const Session&, IOFunctions&) override {
        ++asked;
        return {QStringLiteral("Soak"), QString()};
    }
    void ShowHighScores(Session&, IOFunctions&) override { ++shown; }
    long long asked = 0, shown = 0;
};

// The obstacle pictures of the game's own atlas (a resource of the render
// library); QImage reads it without an application object.
inline ObstaclePictures AtlasObstaclePictures() {
    return ReadObstaclePictures(QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32));
}

// A session with the built-in keys and every service quiet.
struct QuietGame {
    explicit QuietGame(const ObstaclePictures& obstacles, uint64_t seed = 1)
        : session(seed),
          io(store),
          game(GameServices{session, screen, window, prompts, sound, clock, io, dialogs, obstacles}) {
        SetDefaultKeys(session);
    }
    Session session;
    QuietScreen screen;
    QuietWindow window;
    QuietPrompts prompts;
    QuietSound sound;
    SteppingClock clock;
    MemoryStore store;
    QuietHighScoreDialogs dialogs;
    IOFunctions io;
    GameController game;
};

}  // namespace quarrion::test
