// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/network_game.h"

#include <QCoreApplication>
#include <algorithm>

#include "control/game_controller.h"
#include "control/replay.h"
#include "net/offered_options.h"
#include "platform/build_info.h"
#include "platform/key_codes.h"
#include "render/game_screen.h"

namespace quarrion {

namespace {

using namespace quarrion::net;

// Start and Begin carry this number, and any other number is refused.
constexpr uint32_t TheGame = 1;  // one game for each connection
constexpr int RemotePlayerNum = 2;
// Caps the messages taken in one poll, so a flood cannot hold up the window.
constexpr int MaxMessagesPerPoll = 1000;

}  // namespace

// The other machine's game, drawn in the well of the remote player: the
// mirror's player is copied there before each drawing it asks for, so the
// window's renderer draws it as it draws any well.
class MirrorScreen final : public GameScreen {
public:
    // remote is the player number in the local session whose well shows the other machine's game.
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
        // The copied board is attached to the local session, since it was copied from the
        // mirror's.
        to.PlayerBoard.attach(&local_);
    }

    // The layout belongs to the window's screen, so the mirror computes none.
    void CalculateLayout() override {}
    void RedrawScreen() override {
        Copy();
        screen_.RedrawScreen();
    }
    // The player argument is the mirror's own player 1; each drawing is redirected to remote_.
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
    // The mirror shows no parachute, and ParachuteStep reports it finished at once.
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
    // The game starts out with this side's own options; the host offers these, and a joining side
    // replaces them once the host's Hello comes.
    gameOptions_ = fx_.session.options;
    if (host_) {
        // Only the host greets first, offering its options. The joining side answers only in
        // Accept.
        connection_->Send(Hello{ProtocolVersion, BuildVersion().toStdString(), ownName_, true, 1,
                                OfferedOptions(gameOptions_)});
    }
    // The destructor clears this callback before leaving, so the controller never calls into a
    // destroyed NetworkGame.
    fx_.game.OnRecordFinished([this](const GameRecord& record) { RecordFinished(record); });
    // Polls at once, in case messages are already waiting.
    Poll(nowMs);
}

NetworkGame::~NetworkGame() {
    fx_.game.OnRecordFinished({});
    Leave();
}

QString NetworkGame::PeerName() const {
    const std::string& name = connection_->PeerName();
    // An empty peer name is shown as "The other player".
    return name.empty() ? QCoreApplication::translate("NetworkGame", "The other player") : QString::fromStdString(name);
}

QString NetworkGame::RefusalText(const Problem& problem) {
    switch (problem.kind) {
    // Refusal::None is shown as a damaged message too.
    case Refusal::None:
    case Refusal::Damaged: return QCoreApplication::translate("NetworkGame", "a damaged message");
    case Refusal::NotQuarrion: return QCoreApplication::translate("NetworkGame", "it is not a Quarrion network game");
    case Refusal::OtherProtocol:
        if (problem.otherProgram.empty()) {
            return QCoreApplication::translate("NetworkGame", "another version of the network game");
        }
        return QCoreApplication::translate("NetworkGame", "Quarrion %1, which plays another version of the network game")
            .arg(QString::fromStdString(problem.otherProgram));
    case Refusal::BadText: return QCoreApplication::translate("NetworkGame", "a name or text that cannot be shown");
    case Refusal::OutOfOrder: return QCoreApplication::translate("NetworkGame", "a message out of its place");
    case Refusal::TooMuch: return QCoreApplication::translate("NetworkGame", "more than a player could send");
    case Refusal::Forged: return QCoreApplication::translate("NetworkGame", "a game not played as agreed");
    }
    return {};
}

QString NetworkGame::EndingText(const Ending& ending) const {
    const QString name = PeerName();
    switch (ending.kind) {
    case EndKind::Open:
    case EndKind::Closed:
    // Open, Closed and Done are not told to the player, so they give an empty text.
    case EndKind::Done: return {};
    case EndKind::Left: return QCoreApplication::translate("NetworkGame", "%1 has left").arg(name);
    case EndKind::Declined: return QCoreApplication::translate("NetworkGame", "%1 declined the game").arg(name);
    case EndKind::Silent:
        return QCoreApplication::translate("NetworkGame", "%1 has left (no answer for %2 seconds)")
            .arg(name)
            .arg(SilenceLimitMs / 1000);
    case EndKind::Refused:
        return QCoreApplication::translate("NetworkGame", "%1 sent what this game cannot take (%2): the connection is closed")
            .arg(name, RefusalText(ending.problem));
    case EndKind::Faulted:
        return QCoreApplication::translate("NetworkGame",
                                           "%1 could not take what this game sent: the connection is closed")
            .arg(name);
    }
    return {};
}

int NetworkGame::CountdownLeft(int64_t nowMs) const {
    if (stage_ != Stage::Countdown || nowMs >= countdownEndMs_) return 0;
    // Rounds up, so the count never shows 0 early: 2001 ms left gives 3, 1000 gives 1, and the end
    // gives 0.
    return static_cast<int>((countdownEndMs_ - nowMs + 999) / 1000);
}

void NetworkGame::Poll(int64_t nowMs) {
    // A dialog opened from here (the high score table at the end) polls
    // again from its own event loop: that one waits for this.
    if (polling_) return;
    polling_ = true;
    // Stops early once ended_ holds a text, so nothing is taken after the connection was refused.
    for (int i = 0; i < MaxMessagesPerPoll && ended_.isEmpty(); ++i) {
        std::optional<Message> m = connection_->Next(0);
        if (!m) break;
        Take(*m, nowMs);
    }
    // Refusals reach Closed through ConnectionEnded themselves, so the stage check keeps it from
    // running twice.
    if (connection_->Over() && stage_ != Stage::Closed) ConnectionEnded();
    // Messages are taken before the countdown ends, so game messages from the other side that
    // arrive first are queued in early_.
    if (stage_ == Stage::Countdown && nowMs >= countdownEndMs_) BeginPlay(nowMs);
    StepMirror();
    polling_ = false;
}

void NetworkGame::Accept() {
    if (stage_ != Stage::Deciding) return;
    // The joining side's Hello carries no options: it plays with what the host offered.
    connection_->Send(Hello{ProtocolVersion, BuildVersion().toStdString(), ownName_, false, 0, {}});
    stage_ = Stage::Starting;
}

void NetworkGame::Take(const Message& message, int64_t nowMs) {
    if (const auto* hello = std::get_if<Hello>(&message)) {
        // The host answers the joining side's Hello with Start and counts down the same length
        // itself. Any later Hello is ignored because the stage has moved on.
        if (host_ && stage_ == Stage::Greeting) {
            connection_->Send(Start{TheGame, CountdownMs});
            BeginCountdown(nowMs + CountdownMs);
        } else if (!host_ && stage_ == Stage::Greeting) {
            // The joining side keeps the host's Hello, takes its offered options into
            // gameOptions_, and waits in Deciding for Accept.
            hostHello_ = *hello;
            gameOptions_ = fx_.session.options;
            TakeOfferedOptions(gameOptions_, hello->options);
            stage_ = Stage::Deciding;
        }
    } else if (const auto* start = std::get_if<Start>(&message)) {
        if (stage_ != Stage::Starting || start->game != TheGame) {
            Refuse(Refusal::OutOfOrder, "a game started before it was agreed");
            return;
        }
        // The countdown the host asks for is capped at MaxCountdownMs.
        BeginCountdown(nowMs + std::min<int64_t>(start->countdownMs, MaxCountdownMs));
    } else if (std::holds_alternative<Begin>(message) || std::holds_alternative<Progress>(message) ||
               std::holds_alternative<Result>(message)) {
        if (stage_ == Stage::Playing) {
            TakeInGame(message, nowMs);
        } else if (stage_ == Stage::Countdown) {
            // Its countdown ended a little before this one.
            early_.push_back(message);
        } else {
            Refuse(Refusal::OutOfOrder, "a game before it was agreed");
        }
    }
    // Heartbeats need nothing; a goodbye ends the connection, seen by Poll.
}

void NetworkGame::TakeInGame(const Message& message, int64_t nowMs) {
    if (const auto* begin = std::get_if<Begin>(&message)) {
        // A second Begin is refused, since one mirror already exists.
        if (begin->game != TheGame || mirror_) {
            Refuse(Refusal::OutOfOrder, "a game began out of turn");
            return;
        }
        // A Begin whose record ReplayRefusal rejects is refused as forged.
        if (const std::string refusal = ReplayRefusal(begin->record); !refusal.empty()) {
            Refuse(Refusal::Forged, "its game cannot be mirrored here: " + refusal);
            return;
        }
        if (begin->record.playerCount != 1) {
            Refuse(Refusal::Forged, "its game is not one player's");
            return;
        }
        // Every option agreed must appear in the record with the same value. A missing option is
        // refused the same way as a different one.
        for (const auto& agreed : OfferedOptions(gameOptions_)) {
            const auto& options = begin->record.options;
            const auto it =
                std::find_if(options.begin(), options.end(), [&](const auto& o) { return o.first == agreed.first; });
            if (it == options.end() || it->second != agreed.second) {
                Refuse(Refusal::Forged, "its game is not played with the options agreed (" + agreed.first + ")");
                return;
            }
        }
        // The mirror screen exists before the Replay, since the Replay's callback hands it out.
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
            Refuse(Refusal::OutOfOrder, "progress of a game not begun");
            return;
        }
        // Its ticks come at the pace of a clock like this one: a side that
        // claims more than the time since the start allows is not playing.
        const int64_t allowed = std::max<int64_t>(nowMs - countdownEndMs_ + AheadSlackMs, 0) / TickMs;
        if (progress->ticks > allowed) {
            Refuse(Refusal::Forged, "its game ran ahead of the clock");
            return;
        }
        for (const GameEvent& e : progress->events) {
            // The cheats are off in a network game, on both sides: a key
            // that would run one, or the answer to one, is no player's.
            if ((e.kind == EventKind::Key && e.value >= Vk::F9 && e.value <= Vk::F12) || e.kind == EventKind::Answer) {
                Refuse(Refusal::Forged, "its game used a cheat");
                return;
            }
            // Option events may appear, but they must not change an option that was agreed.
            if (e.kind != EventKind::Option) continue;
            for (const auto& [key, value] : OfferedOptions(gameOptions_)) {
                if (e.text == key && e.value != value) {
                    Refuse(Refusal::Forged, "its game changed the options agreed");
                    return;
                }
            }
        }
        mirror_->Extend(progress->events, progress->ticks);
    } else if (const auto* result = std::get_if<Result>(&message)) {
        if (!mirror_) {
            Refuse(Refusal::OutOfOrder, "a result of a game not begun");
            return;
        }
        peerResult_ = *result;
        // The mirror is told the last tick, so it plays on to the result and then stops.
        mirror_->End(result->ticks);
        // A game given up there (its window closed, another game begun)
        // leaves this player alone at once.
        if (!result->gameOver) PeerLeft();
        // Both results are now exchanged, so the connection closes. RecordFinished closes it when
        // the other result came first.
        if (resultSent_) connection_->Close(GoodbyeReason::Done);
    }
}

void NetworkGame::BeginCountdown(int64_t endMs) {
    countdownEndMs_ = endMs;
    stage_ = Stage::Countdown;
    Session& s = fx_.session;
    // The settings are saved before anything changes, so Restore brings back the session the
    // player had.
    saved_ = Saved{s.options, s.players, s.Player(RemotePlayerNum).PlayerName};
    // A game still on the screen ends here (one with a high score was
    // settled before the network game was asked for): nothing of it may
    // come up while the players count down. The title gives way too: the
    // count is drawn over the wells of the game to come.
    if (s.GameState != GameState::Ended) fx_.game.SetGameState(GameState::Ended);
    Options options = s.options;
    // The agreed options are laid over a copy of this side's own options.
    TakeOfferedOptions(options, OfferedOptions(gameOptions_));
    s.options = options;
    s.players.PlayerCount = 2;
    s.players.RemotePlayer = RemotePlayerNum;
    s.players.RemoteLeft = false;
    // RemoteHosts is true on the joining side, whose other player hosts.
    s.players.RemoteHosts = !host_;
    s.Player(RemotePlayerNum).PlayerName = connection_->PeerName();
    // The count is drawn over empty wells.
    for (int p = 1; p <= 2; ++p) {
        PlayerState& player = s.Player(p);
        player.PlayerScore = 0;
        player.PlayerLines = 0;
        player.HeldPiece = 0;
        player.PlayerBoard.EmptyWell();
        player.PlayerBoard.GameOver = false;
        player.PlayerBoard.GameComplete = false;
    }
    fx_.screen.CalculateLayout();
    fx_.screen.RedrawScreen();
    fx_.screen.Refresh();
}

void NetworkGame::BeginPlay(int64_t nowMs) {
    // The local game starts when the countdown ends. began_ records that play was reached.
    fx_.game.NewGame(1);
    stage_ = Stage::Playing;
    began_ = true;
    const GameRecord* record = fx_.game.RecordSoFar();
    if (!record) {
        // Refuse already filled ended_ through ConnectionEnded; the next line replaces that text
        // with this side's own reason.
        Refuse(Refusal::None, "the game here is not recorded");
        ended_ = QCoreApplication::translate("NetworkGame",
                                             "This game is not recorded, so it cannot be sent to the other player.");
        return;
    }
    connection_->Send(Begin{TheGame, *record});
    // These mark what Begin carried, so each Progress sends only the events and ticks that came
    // after.
    sentEvents_ = record->events.size();
    sentTicks_ = record->ticks;
    // Queued messages are taken in the order they came, stopping as soon as one is refused.
    while (!early_.empty() && ended_.isEmpty()) {
        const Message m = std::move(early_.front());
        early_.pop_front();
        TakeInGame(m, nowMs);
    }
}

void NetworkGame::AfterTick(int64_t nowMs) {
    // Once the result is sent, nothing more is sent.
    if (stage_ != Stage::Playing || resultSent_) return;
    SendProgress(nowMs);
}

void NetworkGame::SendProgress(int64_t nowMs) {
    const GameRecord* record = fx_.game.RecordSoFar();
    if (!record) return;
    // With no new ticks or events, no message is sent.
    if (record->ticks == sentTicks_ && record->events.size() == sentEvents_) return;
    // The message spans the ticks from the last one sent to the record's current count.
    Progress p{TheGame, sentTicks_, record->ticks, nowMs, {}};
    p.events.assign(record->events.begin() + static_cast<std::ptrdiff_t>(sentEvents_), record->events.end());
    sentEvents_ = record->events.size();
    sentTicks_ = record->ticks;
    connection_->Send(p);
}

void NetworkGame::RecordFinished(const GameRecord& record) {
    // Only a game being played against a remote player, with no result sent and the connection
    // still open, sends its result.
    if (stage_ != Stage::Playing || resultSent_ || fx_.session.players.RemotePlayer == 0 || connection_->Over()) return;
    const int64_t now = connection_->NowMs();
    if (record.ticks != sentTicks_ || record.events.size() != sentEvents_) {
        Progress p{TheGame, sentTicks_, record.ticks, now, {}};
        // std::min keeps the start within the record even if it holds fewer events than were sent.
        p.events.assign(record.events.begin() + static_cast<std::ptrdiff_t>(std::min(sentEvents_, record.events.size())),
                        record.events.end());
        connection_->Send(p);
        sentEvents_ = record.events.size();
        sentTicks_ = record.ticks;
    }
    // players[0] is this side's player.
    const PlayerRecord& mine = record.players[0];
    connection_->Send(Result{TheGame, record.ticks, mine.score, mine.lines, mine.level, mine.boardHash,
                             record.ending == GameEnding::Over});
    resultSent_ = true;
    if (peerResult_) connection_->Close(GoodbyeReason::Done);
}

void NetworkGame::StepMirror() {
    if (!mirror_) return;
    const bool overBefore = fx_.session.Player(RemotePlayerNum).PlayerBoard.GameOver;
    // At most MirrorTicksPerPoll steps run per poll, so a long backlog is caught up over several
    // polls.
    for (int i = 0; i < MirrorTicksPerPoll && mirror_->Step(); ++i) {
    }
    if (fx_.session.players.RemotePlayer == 0) return;
    // Only the change into game over is reported, once.
    if (!overBefore && fx_.session.Player(RemotePlayerNum).PlayerBoard.GameOver) fx_.game.RemoteWellChanged();
}

void NetworkGame::Refuse(Refusal kind, const std::string& why) {
    // Ends at once, without waiting for Poll to see the connection close.
    connection_->Close(GoodbyeReason::Fault, Problem{kind, why, 0, {}});
    ConnectionEnded();
}

void NetworkGame::ConnectionEnded() {
    if (ended_.isEmpty()) {
        // A result without a game over means the other game was given up, and that outweighs
        // whatever the connection reports.
        if (peerResult_ && !peerResult_->gameOver) {
            // Its game was given up: whatever came after, its player left.
            ended_ = EndingText({EndKind::Left, {}, {}});
        } else if (!(peerResult_ && (resultSent_ || connection_->PartedWell()))) {
            // Both results given, or a goodbye after the other's: nothing to tell.
            ended_ = EndingText(connection_->Ended());
        }
    }
    const bool playing = stage_ == Stage::Playing;
    stage_ = Stage::Closed;
    // A game that sent its result of a game over plays on to it in the
    // mirror; any other stays as far as it came.
    if (playing && !(peerResult_ && peerResult_->gameOver)) PeerLeft();
}

void NetworkGame::PeerLeft() {
    Session& s = fx_.session;
    // Does nothing without a remote player, and a second call changes nothing.
    if (s.players.RemotePlayer == 0 || s.players.RemoteLeft) return;
    s.players.RemoteLeft = true;
    fx_.game.RemoteWellChanged();
    fx_.screen.DrawScoreComparison(true);
    fx_.screen.Refresh();
}

void NetworkGame::Leave() {
    // A joining player who leaves before agreeing declines the game.
    if (!connection_->Over()) {
        // Leaving before agreeing sends Declined; leaving at any later stage sends Quit.
        connection_->Close(stage_ == Stage::Deciding ? GoodbyeReason::Declined : GoodbyeReason::Quit);
    }
    mirror_.reset();
    mirrorScreen_.reset();
    // Runs after the mirror is gone, so nothing copies into the remote player's state during or
    // after the restore.
    Restore();
    if (stage_ != Stage::Closed) stage_ = Stage::Closed;
}

void NetworkGame::Restore() {
    // Settings are saved only when the countdown begins, so leaving earlier restores nothing.
    // Clearing saved_ makes a second Restore do nothing.
    if (!saved_) return;
    Session& s = fx_.session;
    s.options = saved_->options;
    s.players = saved_->players;
    s.Player(RemotePlayerNum).PlayerName = saved_->secondName;
    saved_.reset();
}

}  // namespace quarrion
