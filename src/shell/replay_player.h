// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A kept game played again in the main window: its own session, controller
// and renderer, shown on the game surface in place of the game, which
// waits meanwhile. A strip of buttons at the foot pauses it, steps it one
// piece at a time, sets its speed and ends it; the keys do the same and
// never steer.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "control/record_views.h"

class QLabel;
class QPushButton;
class QWidget;

namespace quarrion {

class GameSurface;
class ProgramExit;
class Prompts;
class Renderer;
class Replay;

class ReplayPlayer final : public QObject, public RecordViews {
public:
    // watching is told true when a replay takes the surface, false when it
    // gives it back.
    ReplayPlayer(GameSurface& surface, Renderer& game, Prompts& prompts, ProgramExit& programExit,
                 std::function<void(bool watching)> watching);
    ~ReplayPlayer() override;

    // RecordViews
    std::optional<std::size_t> AskReplay(const std::vector<ReplayListEntry>& entries) override;
    void ShowStatistics(const Statistics& lastGame, const Statistics& all) override;
    void Watch(const GameRecord& record) override;
    bool Watching() const override { return replay_ != nullptr; }
    void EndReplay() override;
    void ToggleReplayPause() override;

    // A key pressed while a replay is watched; every key is taken.
    void Key(int keyCode);
    // The surface has a new size.
    void Resized();
    // Plays one piece on, paused.
    void StepPiece();
    void SetSpeed(int speed);  // 1, 2, 4 or 8
    int Speed() const { return speed_; }
    bool Paused() const { return paused_; }
    bool Finished() const { return finished_; }
    Replay* replay() { return replay_.get(); }
    const Renderer* renderer() const { return renderer_.get(); }
    QWidget* strip() { return strip_; }

    static constexpr std::array<int, 4> Speeds{1, 2, 4, 8};

private:
    void Tick();
    void BuildStrip();
    void ShowState();
    void PlaceStrip();

    GameSurface& surface_;
    Renderer& game_;
    Prompts& prompts_;
    ProgramExit& programExit_;
    std::function<void(bool)> watching_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Replay> replay_;
    QTimer timer_;
    int speed_ = 1;
    bool paused_ = false;
    bool finished_ = false;
    QWidget* strip_ = nullptr;
    QString title_;
    QLabel* caption_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QPushButton* stepButton_ = nullptr;
    std::array<QPushButton*, Speeds.size()> speedButtons_{};
};

}  // namespace quarrion
