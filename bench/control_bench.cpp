// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// One tick of a two-player game with its redraws, as the window runs it.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "bench_app.h"
#include "control/game_controller.h"
#include "control/game_window.h"
#include "control/headless.h"
#include "control/record_sink.h"
#include "control/record_views.h"
#include "control/key_bindings.h"
#include "persist/high_scores.h"
#include "records/record_folder.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/program_exit.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "platform/sound_player.h"
#include "render/renderer.h"

namespace {

using namespace quarrion;

struct Quiet final : Prompts, SoundPlayer, GameWindow, HighScoreDialogs, SettingsStore {
    PromptAnswer MessageBox(const QString&, const QString&, PromptIcon, PromptButtons) override { return PromptAnswer::Ok; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void Play(const QString&) override {}
    bool IsActiveWindow() const override { return true; }
    void SetAnimateTimer(bool) override {}
    void SetParachuteTimer(bool) override {}
    bool ParachuteTimerRunning() const override { return false; }
    void ShowNewGameButton(bool) override {}
    void ShowPausedButton(bool) override {}
    void Minimise() override {}
    HighScoreEntryText AskNewHighScore(const Session&, IOFunctions&) override { return {}; }
    void ShowHighScores(Session&, IOFunctions&) override {}
    std::optional<QString> Get(const QString&, const QString&) override { return std::nullopt; }
    bool Save(const QString&, const QString&, const QString&) override { return true; }
    bool DeleteKey(const QString&, const QString&) override { return true; }
    bool DeleteSection(const QString&) override { return true; }
};

// Takes the records of finished games and lets them go.
struct DroppedRecords final : RecordSink {
    void Keep(GameRecord) override { ++kept; }
    int kept = 0;
};

// A two-player demo at very fast speed: the computer turns, slides, drops
// and fixes a piece on every few ticks of each board, and the wells refill.
// Argument 1: the game is recorded as it is played.
void BM_TwoPlayerTick(benchmark::State& state) {
    bench::EnsureGuiApp();
    Session session(11);
    Quiet quiet;
    ImmediateExit exit;
    SystemClock clock;
    IOFunctions io(quiet);
    Renderer renderer(session, quiet, exit);
    DroppedRecords records;
    GameController game(GameServices{session, renderer, quiet, quiet, quiet, clock, io, quiet, renderer.obstaclePictures(),
                                     state.range(0) != 0 ? &records : nullptr});
    int64_t dirtyPixels = 0;
    renderer.setRefreshListener([&](const QRegion& r) {
        for (const QRect& rect : r) dirtyPixels += int64_t{rect.width()} * rect.height();
    });
    SetDefaultKeys(session);
    session.players.PlayerCount = 2;
    session.options.GameSpeed = 3;
    renderer.Resize(1920, 1080);
    game.NewGame(-1);
    dirtyPixels = 0;
    for (auto _ : state) game.Tick();
    state.counters["dirty_px_per_tick"] =
        benchmark::Counter(static_cast<double>(dirtyPixels) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TwoPlayerTick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening the list of replays over a full folder: every kept game read
// and checked.
void BM_ReplayListOfAFullFolder(benchmark::State& state) {
    bench::EnsureGuiApp();
    Session forAtlas(12);
    Quiet quiet;
    ImmediateExit exit;
    const Renderer renderer(forAtlas, quiet, exit);
    struct Last final : RecordSink {
        void Keep(GameRecord record) override { last = std::move(record); }
        GameRecord last;
    } sink;
    HeadlessGame game(renderer.obstaclePictures(), {}, nullptr, &sink);
    SetDefaultKeys(game.session);
    game.controller.NewGame(-1);
    for (int i = 0; i < 20000; ++i) game.controller.Tick();  // about two minutes of a demo
    game.controller.EndGameRecord();
    QTemporaryDir dir;
    RecordFolder folder(dir.path().toStdString());
    for (std::size_t i = 0; i < RecordFolder::KeptGames; ++i) {
        sink.last.startedMs += 1000;
        folder.Keep(sink.last, {});
    }
    folder.Flush();
    for (auto _ : state) benchmark::DoNotOptimize(ReplayList(folder));
    state.counters["record_bytes"] = static_cast<double>(EncodeRecord(sink.last).size());
}
BENCHMARK(BM_ReplayListOfAFullFolder)->Unit(benchmark::kMillisecond);

}  // namespace
