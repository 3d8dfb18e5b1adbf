// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/network_game.h"

#include <QCoreApplication>
#include <algorithm>

#include "control/game_controller.h"
#include "control/replay.h"
#include "net/offered_options.h"
#include "platform/build_info.h"
#include "render/game_screen.h"

namespace quarrion {

namespace {

using namespace quarrion::net;

constexpr uint32_t TheGame = 1;  // one game for each connection
constexpr int RemotePlayerNum = 2;
constexpr int MaxMessagesPerPoll = 1000;

}  // namespace

// The other machine's game, drawn in the well of the remote player: the
// mirror's player is copied there before each drawing it asks for, so the
// window's renderer draws it as it draws any well.
class MirrorScreen final : public GameScreen {
public:
    MirrorScreen(Session& local, GameScreen& screen, int remote) : local_(local), screen_(screen), remote_(remote) {}
    void Watch(Session& mirror) { mirror_ = &mirror; }

    void Copy() {
        if (!mirror_) return;
        // A well of another size cannot be drawn in this one (the other
        // side is refused before it gets here; this keeps the window whole).
        if (mirror_->options.BoardCols != local_.options.BoardCols ||
            mirror_->options.BoardRows != local_.options.BoardRows) {
            return;
        }
        const PlayerState& from = mirror_->Player(1);
        PlayerState& to = local_.Player(remote_);
        to.PlayerScore = from.PlayerScore;
        to.PlayerLines = from.PlayerLines;
        to.PlayerLevel = from.PlayerLevel;
        to.DropMode = from.DropMode;
        to.HeldPiece = from.HeldPiece;
        to.HoldUsed = from.HoldUsed;
        to.PlayerBackground = from.PlayerBackground;
        to.PlayerBlockStyle = from.PlayerBlockStyle;
        to.PlayerTopDecoration = from.PlayerTopDecoration;
        to.PlayerAltBlend = from.PlayerAltBlend;
        to.PlayerBoard = from.PlayerBoard;
        to.PlayerBoard.attach(&local_);
    }

    void CalculateLayout() override {}
    void RedrawScreen() override {
        Copy();
        screen_.RedrawScreen();
    }
    void DrawStatusPanel(int, bool eraseBackground) override {
        Copy();
        screen_.DrawStatusPanel(remote_, eraseBackground);
    }
    void DrawPieceChange(int, const PieceChange& change) override {
        Copy();
        screen_.DrawPieceChange(remote_, change);
    }
    void DrawFixedPiece(int, const FixResult& fixed) override {
        Copy();
        screen_.DrawFixedPiece(remote_, fixed);
    }
    void DrawWell(int) override {
        Copy();
        screen_.DrawWell(remote_);
    }
    void PreviewPiece(int, bool eraseBackground) override {
        Copy();
        screen_.PreviewPiece(remote_, eraseBackground);
    }
    void DrawHeldPiece(int) override {
        Copy();
        screen_.DrawHeldPiece(remote_);
    }
    void DrawScoreComparison(bool forceRedraw) override {
        Copy();
        screen_.DrawScoreComparison(forceRedraw);
    }
    void Refresh() override { screen_.Refresh(); }
    void StartParachute(int, int) override {}
    bool ParachuteStep() override { return false; }
    int ClientWidth() const override { return screen_.ClientWidth(); }
    int ClientHeight() const override { return screen_.ClientHeight(); }

private:
    Session& local_;
    GameScreen& screen_;
    int remote_;
    Session* mirror_ = nullptr;
};

NetworkGame::NetworkGame(const NetworkGameServices& services, std::unique_ptr<Connection> connection, bool host,
                         const std::string& ownName, int64_t nowMs)
    : fx_(services), connection_(std::move(connection)), host_(host), ownName_(ownName) {
    connection_->SetGreetingWait(DecideWaitMs);
    gameOptions_ = fx_.session.options;
    if (host_) {
        connection_->Send(Hello{ProtocolVersion, BuildVersion().toStdString(), ownName_, true, 1,
                                OfferedOptions(gameOptions_)});
    }
    fx_.game.OnRecordFinished([this](const GameRecord& record) { RecordFinished(record); });
    Poll(nowMs);
}

NetworkGame::~NetworkGame() {
    fx_.game.OnRecordFinished({});
    Leave();
}

QString NetworkGame::PeerName() const { return QString::fromStdString(connection_->PeerName()); }

int NetworkGame::CountdownLeft(int64_t nowMs) const {
    if (stage_ != Stage::Countdown || nowMs >= countdownEndMs_) return 0;
    return static_cast<int>((countdownEndMs_ - nowMs + 999) / 1000);
}

void NetworkGame::Poll(int64_t nowMs) {
    // A dialog opened from here (the high score table at the end) polls
    // again from its own event loop: that one waits for this.
    if (polling_) return;
    polling_ = true;
    for (int i = 0; i < MaxMessagesPerPoll && ended_.isEmpty(); ++i) {
        std::optional<Message> m = connection_->Next(0);
        if (!m) break;
        Take(*m, nowMs);
    }
    if (!connection_->Ended().empty() && stage_ != Stage::Closed) ConnectionEnded();
    if (stage_ == Stage::Countdown && nowMs >= countdownEndMs_) BeginPlay(nowMs);
    StepMirror();
    polling_ = false;
}

void NetworkGame::Accept() {
    if (stage_ != Stage::Deciding) return;
    connection_->Send(Hello{ProtocolVersion, BuildVersion().toStdString(), ownName_, false, 0, {}});
    stage_ = Stage::Starting;
}

void NetworkGame::Take(const Message& message, int64_t nowMs) {
    if (const auto* hello = std::get_if<Hello>(&message)) {
        if (host_ && stage_ == Stage::Greeting) {
            connection_->Send(Start{TheGame, CountdownMs});
            countdownEndMs_ = nowMs + CountdownMs;
            stage_ = Stage::Countdown;
        } else if (!host_ && stage_ == Stage::Greeting) {
            hostHello_ = *hello;
            gameOptions_ = fx_.session.options;
            TakeOfferedOptions(gameOptions_, hello->options);
            stage_ = Stage::Deciding;
        }
    } else if (const auto* start = std::get_if<Start>(&message)) {
        if (stage_ != Stage::Starting || start->game != TheGame) {
            Refuse("a game started before it was agreed");
            return;
        }
        countdownEndMs_ = nowMs + std::min<int64_t>(start->countdownMs, MaxCountdownMs);
        stage_ = Stage::Countdown;
    } else if (std::holds_alternative<Begin>(message) || std::holds_alternative<Progress>(message) ||
               std::holds_alternative<Result>(message)) {
        if (stage_ == Stage::Playing) {
            TakeInGame(message, nowMs);
        } else if (stage_ == Stage::Countdown) {
            // Its countdown ended a little before this one.
            early_.push_back(message);
        } else {
            Refuse("a game before it was agreed");
        }
    }
    // Heartbeats need nothing; a goodbye ends the connection, seen by Poll.
}

void NetworkGame::TakeInGame(const Message& message, int64_t nowMs) {
    if (const auto* begin = std::get_if<Begin>(&message)) {
        if (begin->game != TheGame || mirror_) {
            Refuse("a game began out of turn");
            return;
        }
        if (const std::string refusal = ReplayRefusal(begin->record); !refusal.empty()) {
            Refuse("its game cannot be mirrored here: " + refusal);
            return;
        }
        if (begin->record.playerCount != 1) {
            Refuse("its game is not one player's");
            return;
        }
        for (const auto& agreed : OfferedOptions(gameOptions_)) {
            const auto& options = begin->record.options;
            const auto it =
                std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == agreed.first; });
            if (it == options.end() || it->second != agreed.second) {
                Refuse("its game is not played with the options agreed (" + agreed.first + ")");
                return;
            }
        }
        mirrorScreen_ = std::make_unique<MirrorScreen>(fx_.session, fx_.screen, RemotePlayerNum);
        mirror_ = std::make_unique<Replay>(begin->record, fx_.obstacles, [this](Session& mirrored) -> GameScreen* {
            mirrorScreen_->Watch(mirrored);
            return mirrorScreen_.get();
        });
        mirror_->Live();
        mirrorScreen_->RedrawScreen();
        fx_.screen.Refresh();
    } else if (const auto* progress = std::get_if<Progress>(&message)) {
        if (!mirror_) {
            Refuse("progress of a game not begun");
            return;
        }
        // Its ticks come at the pace of a clock like this one: a side that
        // claims more than the time since the start allows is not playing.
        const int64_t allowed = std::max<int64_t>(nowMs - countdownEndMs_ + AheadSlackMs, 0) / TickMs;
        if (progress->ticks > allowed) {
            Refuse("its game ran ahead of the clock");
            return;
        }
        for (const GameEvent& e : progress->events) {
            if (e.kind != EventKind::Option) continue;
            for (const auto& [key, value] : OfferedOptions(gameOptions_)) {
                if (e.text == key && e.value != value) {
                    Refuse("its game changed the options agreed");
                    return;
                }
            }
        }
        mirror_->Extend(progress->events, progress->ticks);
    } else if (const auto* result = std::get_if<Result>(&message)) {
        if (!mirror_) {
            Refuse("a result of a game not begun");
            return;
        }
        peerResult_ = *result;
        mirror_->End(result->ticks);
        if (resultSent_) connection_->Close(GoodbyeReason::Done);
    }
}

void NetworkGame::BeginPlay(int64_t nowMs) {
    Session& s = fx_.session;
    saved_ = Saved{s.options, s.players, s.Player(RemotePlayerNum).PlayerName};
    Options options = s.options;
    TakeOfferedOptions(options, OfferedOptions(gameOptions_));
    s.options = options;
    s.players.PlayerCount = 2;
    s.players.RemotePlayer = RemotePlayerNum;
    s.players.RemoteGone.clear();
    s.Player(RemotePlayerNum).PlayerName = connection_->PeerName();
    // The game given up for this one (if any) is no part of it.
    fx_.game.NewGame(1);
    stage_ = Stage::Playing;
    const GameRecord* record = fx_.game.RecordSoFar();
    if (!record) {
        Refuse("the game here is not recorded");
        ended_ = QCoreApplication::translate("NetworkGame",
                                             "This game is not recorded, so it cannot be sent to the other player.");
        return;
    }
    connection_->Send(Begin{TheGame, *record});
    sentEvents_ = record->events.size();
    sentTicks_ = record->ticks;
    while (!early_.empty() && ended_.isEmpty()) {
        const Message m = std::move(early_.front());
        early_.pop_front();
        TakeInGame(m, nowMs);
    }
}

void NetworkGame::AfterTick(int64_t nowMs) {
    if (stage_ != Stage::Playing || resultSent_) return;
    SendProgress(nowMs);
}

void NetworkGame::SendProgress(int64_t nowMs) {
    const GameRecord* record = fx_.game.RecordSoFar();
    if (!record) return;
    if (record->ticks == sentTicks_ && record->events.size() == sentEvents_) return;
    Progress p{TheGame, sentTicks_, record->ticks, nowMs, {}};
    p.events.assign(record->events.begin() + static_cast<std::ptrdiff_t>(sentEvents_), record->events.end());
    sentEvents_ = record->events.size();
    sentTicks_ = record->ticks;
    connection_->Send(p);
}

void NetworkGame::RecordFinished(const GameRecord& record) {
    if (stage_ != Stage::Playing || resultSent_ || fx_.session.players.RemotePlayer == 0) return;
    const int64_t now = connection_->NowMs();
    if (record.ticks != sentTicks_ || record.events.size() != sentEvents_) {
        Progress p{TheGame, sentTicks_, record.ticks, now, {}};
        p.events.assign(record.events.begin() + static_cast<std::ptrdiff_t>(std::min(sentEvents_, record.events.size())),
                        record.events.end());
        connection_->Send(p);
        sentEvents_ = record.events.size();
        sentTicks_ = record.ticks;
    }
    const PlayerRecord& mine = record.players[0];
    connection_->Send(Result{TheGame, record.ticks, mine.score, mine.lines, mine.level, mine.boardHash,
                             record.ending == GameEnding::Over});
    resultSent_ = true;
    if (peerResult_) connection_->Close(GoodbyeReason::Done);
}

void NetworkGame::StepMirror() {
    if (!mirror_) return;
    const bool overBefore = fx_.session.Player(RemotePlayerNum).PlayerBoard.GameOver;
    for (int i = 0; i < MirrorTicksPerPoll && mirror_->Step(); ++i) {
    }
    if (fx_.session.players.RemotePlayer == 0) return;
    if (!overBefore && fx_.session.Player(RemotePlayerNum).PlayerBoard.GameOver) fx_.game.RemoteWellChanged();
}

void NetworkGame::Refuse(const std::string& why) {
    const QString name = PeerName();
    connection_->Close(GoodbyeReason::Fault, why);
    ended_ =
        QCoreApplication::translate("NetworkGame", "%1 sent what this game cannot take (%2): the connection is closed")
            .arg(name, QString::fromStdString(why));
    ConnectionEnded();
}

void NetworkGame::ConnectionEnded() {
    if (ended_.isEmpty()) {
        // Both results given, or a goodbye after the other's: nothing to tell.
        const bool over = peerResult_ && (resultSent_ || connection_->PartedWell());
        if (!over) ended_ = QString::fromStdString(connection_->Ended());
    }
    if (stage_ != Stage::Playing) {
        stage_ = Stage::Closed;
        return;
    }
    // A game that sent its result plays on to it in the mirror; one that did
    // not stays as far as it came.
    if (!peerResult_ && fx_.session.players.RemotePlayer != 0) {
        fx_.session.players.RemoteGone =
            QCoreApplication::translate("NetworkGame", "%1 has left").arg(PeerName()).toStdString();
        fx_.game.RemoteWellChanged();
        fx_.screen.DrawScoreComparison(true);
        fx_.screen.Refresh();
    }
    stage_ = Stage::Closed;
}

void NetworkGame::Leave() {
    if (connection_->Ended().empty()) connection_->Close(GoodbyeReason::Quit);
    mirror_.reset();
    mirrorScreen_.reset();
    Restore();
    if (stage_ != Stage::Closed) stage_ = Stage::Closed;
}

void NetworkGame::Restore() {
    if (!saved_) return;
    Session& s = fx_.session;
    s.options = saved_->options;
    s.players = saved_->players;
    s.Player(RemotePlayerNum).PlayerName = saved_->secondName;
    saved_.reset();
}

}  // namespace quarrion
