// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Speed of the renderer: the full redraw, one board area, and one piece move
// with its redraw.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
#include "levels/level_builder.h"
#include "model/session.h"
#include "platform/program_exit.h"
#include "platform/prompts.h"
#include "render/renderer.h"

namespace {

using namespace quarrion;

class SilentPrompts final : public Prompts {
public:
    PromptAnswer MessageBox(const QString&, const QString&, PromptIcon, PromptButtons) override {
        return PromptAnswer::Ok;
    }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// A running game whose boards hold a mixed stack in their lower half.
struct Scene {
    // A window of w x h window pixels on a screen of the given scale.
    explicit Scene(int players, int w, int h, double ratio = 1.0) {
        bench::EnsureGuiApp();
        session.GameState = GameState::Running;
        session.players.PlayerCount = players;
        const int levels[] = {0, 11, 14};
        for (int p = 1; p <= players; ++p) {
            session.Player(p).PlayerLevel = levels[p];
            GameData& b = session.Player(p).PlayerBoard;
            b.GeneratePiece();
            BuildLevel(session, renderer.obstaclePictures(), p);
            for (std::size_t i = b.ScreenData.size() / 2; i < b.ScreenData.size(); ++i) {
                if (b.ScreenData[i] == 0 && i % 7 != 0) b.ScreenData[i] = static_cast<char>(1 + i % 8);
            }
        }
        renderer.Resize(w, h, ratio);
        renderer.CalculateLayout();
        renderer.RedrawScreen();
    }
    Session session{3};
    SilentPrompts prompts;
    ImmediateExit programExit;
    Renderer renderer{session, prompts, programExit};
};

void BM_RedrawScreenTwoPlayers1920x1080(benchmark::State& state) {
    Scene scene(2, 1920, 1080);
    for (auto _ : state) {
        scene.renderer.RedrawScreen();
        benchmark::DoNotOptimize(scene.renderer.windowImage().constBits());
    }
}
BENCHMARK(BM_RedrawScreenTwoPlayers1920x1080)->Unit(benchmark::kMillisecond);

// The same window on a 3840 x 2160 screen at scale factor 2: four times the
// device pixels, panel text at twice the size.
void BM_RedrawScreenTwoPlayers3840x2160Device(benchmark::State& state) {
    Scene scene(2, 1920, 1080, 2.0);
    if (scene.renderer.windowImage().size() != QSize(3840, 2160)) state.SkipWithError("not 3840 x 2160");
    for (auto _ : state) {
        scene.renderer.RedrawScreen();
        benchmark::DoNotOptimize(scene.renderer.windowImage().constBits());
    }
}
BENCHMARK(BM_RedrawScreenTwoPlayers3840x2160Device)->Unit(benchmark::kMillisecond);

// One player on a 12 x 20 board at 1024 x 828 gives 40-pixel cells.
void BM_DrawBoardArea4x4At40(benchmark::State& state) {
    Scene scene(1, 1024, 828);
    if (scene.renderer.layout().BlockSize != 40) state.SkipWithError("cell size is not 40");
    const std::string cells(240, '\x03');
    for (auto _ : state) {
        scene.renderer.DrawBoardArea(cells, 12, 4, 8, 7, 11, 1, true);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoardArea4x4At40)->Unit(benchmark::kMicrosecond);

// Argument 1: with the landing shadow, which follows the piece sideways.
void BM_MovePieceWithRedraw(benchmark::State& state) {
    Scene scene(1, 1024, 828);
    scene.session.options.LandingShadow = state.range(0) != 0;
    scene.renderer.RedrawScreen();
    GameData& b = scene.session.Player(1).PlayerBoard;
    b.SetNextPieceNumber(6);
    b.NextPiece();
    b.PieceY = 2;
    int direction = 1;
    for (auto _ : state) {
        const PieceChange moved = b.MovePiece(direction, 0);
        scene.renderer.DrawPieceChange(1, moved);
        if (!moved) direction = -direction;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MovePieceWithRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
