// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/replay.h"

#include <QCoreApplication>
#include <QString>
#include <algorithm>
#include <sstream>

#include "control/startup.h"
#include "model/option_table.h"
#include "platform/build_info.h"

namespace quarrion {

namespace {

const OptionRow* RowOf(const std::string& key) {
    for (const OptionRow& row : OptionTable) {
        if (key == std::string(row.section) + "/" + row.key) return &row;
    }
    return nullptr;
}

void SetOption(Options& options, const std::string& key, int value) {
    const OptionRow* row = RowOf(key);
    if (!row) return;
    SetOptionValue(options, *row, std::clamp(value, row->minimum, row->maximum));
}

void SetKeys(Session& session, const std::vector<int>& values) {
    // Each player's keys, then the boss key; records made before a control
    // was added hold fewer keys a player, and the new ones have none.
    const std::size_t perPlayer = values.empty() ? 0 : (values.size() - 1) / 2;
    std::size_t i = 0;
    for (int p = 1; p <= 2; ++p) {
        auto& keys = session.Player(p).KeyBindings;
        for (std::size_t k = 0; k < keys.size(); ++k) keys[k] = k < perPlayer ? values[i + k] : 0;
        i += perPlayer;
    }
    if (i < values.size()) session.players.BossKey = values[i];
}

}  // namespace

std::string ReplayRefusal(const GameRecord& record) {
    if (record.rulesVersion != RulesVersion) {
        return QCoreApplication::translate("Replay",
                                           "It was recorded by Quarrion %1, which plays by other rules: "
                                           "it cannot be replayed exactly by this version.")
            .arg(QString::fromStdString(record.programVersion))
            .toStdString();
    }
    // Setting the random source where the record says takes a step for
    // every number drawn before: a record further along than a month of
    // play would hold the program up for good.
    if (record.random.draws > MaxReplayDraws) {
        return QCoreApplication::translate("Replay",
                                           "Its random numbers start further along than this version replays.")
            .toStdString();
    }
    for (const auto& [key, value] : record.options) {
        if (!RowOf(key)) {
            return QCoreApplication::translate(
                       "Replay", "It was recorded with the option \"%1\", which this version does not have.")
                .arg(QString::fromStdString(key))
                .toStdString();
        }
    }
    return {};
}

Replay::Replay(const GameRecord& record, const ObstaclePictures& obstacles, const ScreenMaker& makeScreen,
               SoundPlayer* sound)
    : record_(record),
      random_(record.random),
      game_(obstacles, makeScreen, sound),
      session_(game_.session),
      controller_(game_.controller) {
    session_.setRandom(&random_);
    for (const auto& [key, value] : record_.options) SetOption(session_.options, key, value);
    session_.options.NoClipping = record_.noClipping;
    session_.players.PlayerCount = record_.playerCount;
    SetPlayerSides(session_, record_.leftPlayer == 2);
    session_.players.BossKey = record_.bossKey;
    for (int p = 1; p <= 2; ++p) {
        const PlayerRecord& player = record_.players[static_cast<std::size_t>(p - 1)];
        session_.Player(p).PlayerName = player.name;
        session_.Player(p).KeyBindings = player.keys;
        session_.Player(p).PlayerBoard.ScreenData = player.boardBefore;
    }
    controller_.TickCounter = record_.tickCounter;
    controller_.PieceFixedThisTick = record_.pieceFixedThisTick;
    controller_.TypedKeys = QString::fromStdString(record_.typedKeys);
    controller_.NewGame(record_.startLevel);
}

void Replay::Apply(const GameEvent& e) {
    switch (e.kind) {
    case EventKind::Key:
        // The level-skip box opens inside the key's handling: its answer,
        // recorded after the key, is ready before. What happened while the
        // box was open (the game paused as the window lost the focus) may
        // lie between them.
        for (std::size_t i = nextEvent_; i < record_.events.size(); ++i) {
            const GameEvent& next = record_.events[i];
            if (next.kind == EventKind::Key) break;
            if (next.kind == EventKind::Answer) game_.answers.queued.push_back(next.text);
        }
        controller_.KeyDown(e.value);
        game_.answers.queued.clear();
        break;
    case EventKind::Control: controller_.PlayerControl(e.player, static_cast<Control>(e.value)); break;
    case EventKind::Pause: controller_.SetGameState(GameState::Paused); break;
    case EventKind::Resume: controller_.SetGameState(GameState::Running); break;
    case EventKind::Answer: break;  // taken with its key
    case EventKind::Option: SetOption(session_.options, e.text, e.value); break;
    case EventKind::KeyBindings: SetKeys(session_, e.values); break;
    case EventKind::FallWaits: controller_.SetFallWaits(e.value != 0); break;
    }
}

bool Replay::Done() const { return done_; }

bool Replay::Step() {
    if (done_) return false;
    while (nextEvent_ < record_.events.size() && record_.events[nextEvent_].tick <= ticksRun_) {
        Apply(record_.events[nextEvent_++]);
    }
    // A game that no longer runs has nothing more to play: the record is
    // played to its end, or the game went another way than recorded. A live
    // one waits at the last tick known for more.
    // A paused one waits too: its player resumes later.
    if (live_ && ticksRun_ >= record_.ticks && GameInProgress(session_.GameState)) return false;
    if (ticksRun_ >= record_.ticks || session_.GameState != GameState::Running) {
        done_ = true;
        return false;
    }
    controller_.Tick();
    ++ticksRun_;
    return true;
}

void Replay::Extend(const std::vector<GameEvent>& events, uint32_t ticks) {
    // A game that stopped here takes nothing more: it would only pile up.
    if (!live_ || done_) return;
    // A live game keeps only what it has still to play.
    record_.events.erase(record_.events.begin(), record_.events.begin() + static_cast<std::ptrdiff_t>(nextEvent_));
    nextEvent_ = 0;
    record_.events.insert(record_.events.end(), events.begin(), events.end());
    record_.ticks = std::max(record_.ticks, ticks);
}

void Replay::End(uint32_t ticks) {
    if (!live_) return;
    record_.ticks = std::max(record_.ticks, ticks);
    live_ = false;
}

void Replay::StepPiece() {
    while (Step()) {
        if (controller_.PieceFixedThisTick) return;
    }
}

void Replay::RunToEnd() {
    while (Step()) {}
}

std::string Replay::Difference() const {
    for (int p = 1; p <= record_.playerCount; ++p) {
        const PlayerRecord& want = record_.players[static_cast<std::size_t>(p - 1)];
        const PlayerState& got = session_.Player(p);
        std::ostringstream at;
        at << "player " << p << ": ";
        auto differs = [&](const char* what, auto recorded, auto played) {
            std::ostringstream s;
            s << at.str() << what << " " << played << ", recorded " << recorded;
            return s.str();
        };
        if (got.PlayerScore != want.score) return differs("score", want.score, got.PlayerScore);
        if (got.PlayerLines != want.lines) return differs("lines", want.lines, got.PlayerLines);
        if (got.PlayerLevel != want.level) return differs("level", want.level, got.PlayerLevel);
        const uint64_t hash = BoardHash(got.PlayerBoard.ScreenData);
        if (hash != want.boardHash) return differs("board", want.boardHash, hash);
    }
    if (ticksRun_ != record_.ticks) {
        std::ostringstream s;
        s << "ticks " << ticksRun_ << ", recorded " << record_.ticks;
        return s.str();
    }
    return {};
}

}  // namespace quarrion
