// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A whole game, headless: the real controller over fakes of the screen,
// the window, the sound, the clock, the prompts and the high score dialogs.
#pragma once

#include <gtest/gtest.h>

#include "board_setup.h"
#include "control/game_controller.h"
#include "control/game_window.h"
#include "control/key_bindings.h"
#include "fake_prompts.h"
#include "fake_services.h"
#include "memory_store.h"
#include "model/board_text.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/sound_player.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"
#include "scripted_random.h"

namespace quarrion::test {

// Records each drawing call as one line of text in calls, in the order made, so tests can compare
// whole sequences; Refresh is only counted, and the client area is always 800 by 600.
class RecordingScreen final : public GameScreen {
public:
    void CalculateLayout() override { calls.push_back("layout"); }
    void RedrawScreen() override { calls.push_back("redraw"); }
    void DrawStatusPanel(int p, bool erase) override {
        calls.push_back("panel " + std::to_string(p) + (erase ? " erase" : ""));
    }
    // A change that tests false leaves no line, so only real piece changes show up in calls.
    void DrawPieceChange(int p, const PieceChange& change) override {
        if (change) calls.push_back("piece " + std::to_string(p));
    }
    void DrawFixedPiece(int p, const FixResult& fixed) override {
        calls.push_back("fixed " + std::to_string(p) + " rows " + std::to_string(fixed.rowsRemoved));
    }
    void DrawWell(int p) override { calls.push_back("well " + std::to_string(p)); }
    void PreviewPiece(int p, bool erase) override {
        calls.push_back("preview " + std::to_string(p) + (erase ? " erase" : ""));
    }
    void DrawHeldPiece(int p) override { calls.push_back("held " + std::to_string(p)); }
    void DrawScoreComparison(bool force) override { calls.push_back(force ? "compare force" : "compare"); }
    void Refresh() override { ++refreshes; }
    void StartParachute(int x, int y) override { parachute = {x, y}; }
    // Counts down before testing, so with the default of 3 it answers true twice and then false,
    // and keeps answering false as the count goes below zero.
    bool ParachuteStep() override { return --parachuteSteps > 0; }
    int ClientWidth() const override { return 800; }
    int ClientHeight() const override { return 600; }

    std::vector<std::string> calls;
    int refreshes = 0;
    std::pair<int, int> parachute{0, 0};
    int parachuteSteps = 3;
};

// Keeps each switch the controller sets as a flag a test can read back; Minimise only counts its
// calls. It starts active, with the new-game button shown and both timers off.
class FakeWindow final : public GameWindow {
public:
    bool IsActiveWindow() const override { return active; }
    void SetAnimateTimer(bool on) override { animate = on; }
    void SetParachuteTimer(bool on) override { parachute = on; }
    bool ParachuteTimerRunning() const override { return parachute; }
    void ShowNewGameButton(bool shown) override { newGameButton = shown; }
    void ShowPausedButton(bool shown) override { pausedButton = shown; }
    void Minimise() override { ++minimised; }

    bool active = true, animate = false, parachute = false, newGameButton = true, pausedButton = false;
    int minimised = 0;
};

// The obstacle pictures of the game's atlas.
const ObstaclePictures& AtlasObstacles();

// Members are built in declaration order: store comes before io, which takes it, and every fake
// comes before game, which is handed references to them all through GameServices, so game must
// stay last.
class ControlTest : public ::testing::Test {
protected:
    ControlTest()
        : io(store),
          game(GameServices{session, screen, window, prompts, sound, clock, io, dialogs, AtlasObstacles()}) {
        // The random source is attached after construction and scripted with the single value 0.0;
        // Intelligence is set to 0 for every test, so tests wanting another value set it
        // themselves.
        session.setRandom(&random);
        SetDefaultKeys(session);
        session.options.Intelligence = 0;
    }

    GameData& Board(int p = 1) { return session.Player(p).PlayerBoard; }

    // Replaces player p's board by rows of text (of the session's size).
    void SetBoard(const std::vector<std::string>& rows, int p = 1) {
        // An ASSERT in a void helper returns only from the helper, so on a wrong row count the
        // board is left as it was and the calling test goes on.
        ASSERT_EQ(static_cast<int>(rows.size()), session.options.BoardRows);
        Board(p).ScreenData = BoardFromRows(rows);
    }

    void Type(const char* letters) {
        // A space is sent as key code 32; every other character is sent as its own character code,
        // the same form as bindings such as 'H'.
        for (const char* c = letters; *c; ++c) game.KeyDown(*c == ' ' ? 32 : *c);
    }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i) game.Tick();
    }

    Session session;
    ScriptedRandom random{{0.0}};
    RecordingScreen screen;
    FakeWindow window;
    FakePrompts prompts;
    FakeSound sound;
    FakeClock clock;
    MemoryStore store;
    ScriptedHighScoreDialogs dialogs;
    IOFunctions io;
    GameController game;
};

}  // namespace quarrion::test
