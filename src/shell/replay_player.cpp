// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/replay_player.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "control/replay.h"
#include "dialogs/dialog_helpers.h"
#include "dialogs/replays_dlg.h"
#include "dialogs/statistics_dlg.h"
#include "platform/key_codes.h"
#include "records/statistics.h"
#include "render/renderer.h"
#include "shell/game_surface.h"

namespace quarrion {

namespace {

// The game's tick, at the speed of play.
constexpr int TickMs = 40;

// Makes an unfocusable button under the given object name and appends it to the strip's layout, so
// the strip must already have its layout.
QPushButton* StripButton(const QString& caption, const char* name, QWidget* strip) {
    auto* button = new QPushButton(caption, strip);
    button->setObjectName(QLatin1String(name));
    // The surface keeps the keyboard: a click on the strip must not take it.
    button->setFocusPolicy(Qt::NoFocus);
    strip->layout()->addWidget(button);
    return button;
}

}  // namespace

// The strip is built once here and reused by every replay; each timer tick drives Tick, and
// PreciseTimer keeps the short intervals close to 40 divided by the speed.
ReplayPlayer::ReplayPlayer(GameSurface& surface, Renderer& game, Prompts& prompts, ProgramExit& programExit,
                           std::function<void(bool)> watching)
    : surface_(surface), game_(game), prompts_(prompts), programExit_(programExit), watching_(std::move(watching)) {
    timer_.setObjectName(QStringLiteral("timReplay"));
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ReplayPlayer::Tick);
    BuildStrip();
}

// The surface is told to show nothing before the member destructors free renderer_, so it keeps no
// pointer to a freed renderer.
ReplayPlayer::~ReplayPlayer() {
    timer_.stop();
    surface_.Show(nullptr);
}

// The strip is a child of the surface and stays hidden until Watch shows it: the caption on the
// left, then Pause, Next piece, one checkable button per entry of Speeds, and End.
void ReplayPlayer::BuildStrip() {
    strip_ = new QWidget(&surface_);
    strip_->setObjectName(QStringLiteral("fraReplay"));
    strip_->setAccessibleName(QCoreApplication::translate("ReplayPlayer", "Replay"));
    strip_->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(strip_);
    layout->setContentsMargins(6, 3, 6, 3);
    caption_ = new QLabel(strip_);
    caption_->setObjectName(QStringLiteral("lblReplay"));
    caption_->setTextFormat(Qt::PlainText);  // the names come from the record
    layout->addWidget(caption_);
    layout->addStretch();
    pauseButton_ = StripButton(QCoreApplication::translate("ReplayPlayer", "Pause"), "cmdReplayPause", strip_);
    connect(pauseButton_, &QPushButton::clicked, this, &ReplayPlayer::ToggleReplayPause);
    stepButton_ = StripButton(QCoreApplication::translate("ReplayPlayer", "Next piece"), "cmdReplayStep", strip_);
    connect(stepButton_, &QPushButton::clicked, this, &ReplayPlayer::StepPiece);
    // Names and captions come from the speed: 4 gives the object name "cmdReplaySpeed4" and the
    // caption "4x".
    for (std::size_t i = 0; i < Speeds.size(); ++i) {
        const int speed = Speeds[i];
        const QByteArray name = "cmdReplaySpeed" + QByteArray::number(speed);
        speedButtons_[i] =
            StripButton(QCoreApplication::translate("ReplayPlayer", "%1x").arg(speed), name.constData(), strip_);
        speedButtons_[i]->setCheckable(true);
        speedButtons_[i]->setAccessibleName(QCoreApplication::translate("ReplayPlayer", "Speed %1x").arg(speed));
        connect(speedButtons_[i], &QPushButton::clicked, this, [this, speed] { SetSpeed(speed); });
    }
    auto* end = StripButton(QCoreApplication::translate("ReplayPlayer", "End"), "cmdReplayEnd", strip_);
    end->setAccessibleName(QCoreApplication::translate("ReplayPlayer", "End the replay"));
    connect(end, &QPushButton::clicked, this, &ReplayPlayer::EndReplay);
    strip_->hide();
}

// Blocks until the dialog closes, then returns the dialog's chosen() as the answer.
std::optional<std::size_t> ReplayPlayer::AskReplay(const std::vector<ReplayListEntry>& entries) {
    ReplaysDlg dialog(entries, surface_.window());
    dialog.exec();
    return dialog.chosen();
}

void ReplayPlayer::ShowStatistics(const Statistics& lastGame, const Statistics& all) {
    StatisticsDlg dialog(lastGame, all, surface_.window());
    dialog.exec();
}

void ReplayPlayer::Watch(const GameRecord& record) {
    // A replay already under way is ended first, so only one Replay and one replay renderer exist
    // at a time.
    EndReplay();
    // The replay is laid out above the strip, so the strip hides none of it.
    const int w = surface_.width(), h = std::max(1, surface_.height() - strip_->sizeHint().height());
    // renderer_ is set only here, when the Replay asks for a screen for its own session; the
    // renderer refreshes the surface region it changed, scaled by its pixel ratio.
    auto makeScreen = [this, w, h](Session& session) -> GameScreen* {
        session.StartupComplete = true;
        renderer_ = std::make_unique<Renderer>(session, prompts_, programExit_);
        renderer_->setRefreshListener(
            [this](const QRegion& region) { surface_.UpdateImageRegion(region, renderer_->metrics().ratio); });
        renderer_->Resize(w, h, surface_.devicePixelRatioF());
        return renderer_.get();
    };
    replay_ = std::make_unique<Replay>(record, game_.obstaclePictures(), makeScreen);
    surface_.Show(renderer_.get());
    finished_ = false;
    paused_ = false;
    const GameRecord& r = replay_->record();
    // The caption names one player, or both when playerCount is 2, giving for example "Replay:
    // <kind>, A and B".
    QString who = QString::fromStdString(r.players[0].name);
    if (r.playerCount == 2)
        who = QCoreApplication::translate("ReplayPlayer", "%1 and %2")
                  .arg(who, QString::fromStdString(r.players[1].name));
    title_ = QCoreApplication::translate("ReplayPlayer", "Replay: %1, %2").arg(KindCaption(KindOfGame(r)), who);
    if (watching_) watching_(true);
    // paused_ and finished_ were just cleared, so ShowState starts the timer at the speed kept
    // from the last replay.
    SetSpeed(speed_);
    strip_->show();
    // Raised above the surface's other children, then placed at the foot.
    strip_->raise();
    PlaceStrip();
}

void ReplayPlayer::EndReplay() {
    // The timer stops even with no replay; without one the rest is skipped, so watching_ hears
    // false only when a replay really ends.
    timer_.stop();
    if (!replay_) return;
    strip_->hide();
    surface_.Show(nullptr);
    replay_.reset();
    renderer_.reset();
    surface_.update();
    if (watching_) watching_(false);
}

void ReplayPlayer::Tick() {
    // A false from Step marks the end: ShowState then stops the timer, greys Pause and Next piece,
    // and the last frame stays shown.
    if (!replay_) return;
    if (!replay_->Step()) {
        finished_ = true;
        ShowState();
    }
}

void ReplayPlayer::ToggleReplayPause() {
    // Does nothing once the replay has ended; when pausing, ShowState stops the timer.
    if (!replay_ || finished_) return;
    paused_ = !paused_;
    ShowState();
}

void ReplayPlayer::StepPiece() {
    if (!replay_ || finished_) return;
    // Stepping always leaves the replay paused, and Done is checked because one piece may reach
    // the end.
    paused_ = true;
    replay_->StepPiece();
    finished_ = replay_->Done();
    ShowState();
}

void ReplayPlayer::SetSpeed(int speed) {
    speed_ = speed;
    ShowState();
}

void ReplayPlayer::ShowState() {
    // Integer milliseconds: 1x gives 40, 2x gives 20, 4x gives 10, 8x gives 5.
    timer_.setInterval(TickMs / speed_);
    const bool playing = replay_ && !paused_ && !finished_;
    if (playing && !timer_.isActive()) timer_.start();
    if (!playing) timer_.stop();
    pauseButton_->setText(paused_ ? QCoreApplication::translate("ReplayPlayer", "Play")
                                  : QCoreApplication::translate("ReplayPlayer", "Pause"));
    pauseButton_->setEnabled(!finished_);
    stepButton_->setEnabled(!finished_);
    // Only the button whose speed equals speed_ stays checked.
    for (std::size_t i = 0; i < Speeds.size(); ++i) speedButtons_[i]->setChecked(Speeds[i] == speed_);
    caption_->setText(finished_ ? QCoreApplication::translate("ReplayPlayer", "%1 (ended)").arg(title_) : title_);
}

// Digits pick from Speeds in order, so '3' gives 4x and '4' gives 8x; any other key is taken and
// ignored.
void ReplayPlayer::Key(int keyCode) {
    switch (keyCode) {
    case Vk::Escape:
        EndReplay();
        break;
    case Vk::Space:
    case 'P':
        ToggleReplayPause();
        break;
    case Vk::Right:
    case 'N':
        StepPiece();
        break;
    default:
        for (std::size_t i = 0; i < Speeds.size(); ++i) {
            if (keyCode == '1' + static_cast<int>(i)) SetSpeed(Speeds[i]);
        }
        break;
    }
}

void ReplayPlayer::Resized() {
    // The strip is placed first so its height is current; the renderer then gets the space above
    // it, lays out again and redraws.
    PlaceStrip();
    if (!renderer_) return;
    renderer_->Resize(surface_.width(), std::max(1, surface_.height() - strip_->height()), surface_.devicePixelRatioF());
    renderer_->CalculateLayout();
    renderer_->RedrawScreen();
}

void ReplayPlayer::PlaceStrip() {
    const int height = strip_->sizeHint().height();
    strip_->setGeometry(0, surface_.height() - height, surface_.width(), height);
}

}  // namespace quarrion
