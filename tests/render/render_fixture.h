// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A renderer over a session, with the synthetic atlas, fake prompts and a
// recorded program end.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_prompts.h"
#include "model/board_text.h"
#include "model/session.h"
#include "platform/program_exit.h"
#include "qt_app.h"
#include "render/renderer.h"
#include "synthetic_atlas.h"

namespace quarrion::test {

class RecordingExit final : public ProgramExit {
public:
    void EndProgram() override { ++ended; }
    int ended = 0;
};

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        EnsureApp();
        renderer.SetAtlas(SyntheticAtlas());
        for (int p = 1; p <= 2; ++p) {
            Board(p).ScreenData.assign(240, '\0');
        }
    }

    GameData& Board(int p) { return session.Player(p).PlayerBoard; }

    // Sets player p's board from rows of text (the board size follows them).
    void SetBoard(int p, const std::vector<std::string>& rows) {
        session.options.BoardCols = static_cast<int>(rows.front().size());
        session.options.BoardRows = static_cast<int>(rows.size());
        Board(p).ScreenData = BoardFromRows(rows);
    }

    // Lays out and draws a running game for `players` players in a window of
    // w x h on a screen of the given scale.
    void ShowGame(int players, int w = 1024, int h = 700, double ratio = 1.0) {
        session.GameState = GameState::Running;
        session.players.PlayerCount = players;
        for (int p = 1; p <= 2; ++p) {
            auto& data = Board(p).ScreenData;
            data.resize(static_cast<std::size_t>(session.options.BoardCols * session.options.BoardRows), '\0');
        }
        renderer.Resize(w, h, ratio);
        renderer.CalculateLayout();
        renderer.RedrawScreen();
    }

    QRgb Pixel(int x, int y) const { return renderer.windowImage().pixel(x, y) & 0xFFFFFFu; }
    QRgb BackPixel(int x, int y) const { return renderer.picBack().pixel(x, y) & 0xFFFFFFu; }
    const Layout& layout() const { return renderer.layout(); }

    Session session;
    FakePrompts prompts;
    RecordingExit programExit;
    Renderer renderer{session, prompts, programExit};
};

}  // namespace quarrion::test
