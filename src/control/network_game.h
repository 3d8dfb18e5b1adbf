// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A game against a player on another machine, in the window: the greetings,
// the countdown, this machine's game played by its player 1 in the well of
// player 1, the other machine's game mirrored, a little later, in the well
// of player 2 from the events it sends, and the results. Stepped by the
// window (a poll every few milliseconds, a call after each tick of the
// game); the clock is given, so a test steps it without waiting.
#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "control/headless.h"
#include "net/connection.h"

namespace quarrion {

class GameController;
class GameScreen;
class Replay;
class MirrorScreen;

struct NetworkGameServices {
    Session& session;
    GameController& game;
    GameScreen& screen;
    const ObstaclePictures& obstacles;
};

class NetworkGame {
public:
    enum class Stage {
        Greeting,   // waiting for the other side's greeting
        Deciding,   // joined: the host's options are shown, to accept or not
        Starting,   // waiting for the host's start (joined) or the guest's greeting (host)
        Countdown,  // both have agreed; the game starts when the countdown ends
        Playing,    // the game is on (and stays so while a well still plays)
        Closed,     // the connection has ended; the game, if any, plays on alone
    };

    // How long the host counts down before a game.
    static constexpr int CountdownMs = 3000;
    static constexpr int TickMs = 40;
    // How far the other side's game may run ahead of this side's clock (its
    // countdown may end a little earlier, its messages come late).
    static constexpr int AheadSlackMs = 3000;
    // How long a joining player may take to decide.
    static constexpr int DecideWaitMs = 120'000;
    // The mirror's ticks played in one poll at most, so a long wait for the
    // other side is caught up in steps.
    static constexpr int MirrorTicksPerPoll = 250;

    // host: this side listens and governs the options. ownName: this
    // side's player. nowMs: the monotonic clock.
    NetworkGame(const NetworkGameServices& services, std::unique_ptr<net::Connection> connection, bool host,
                const std::string& ownName, int64_t nowMs);
    ~NetworkGame();
    NetworkGame(const NetworkGame&) = delete;
    NetworkGame& operator=(const NetworkGame&) = delete;

    // Takes what the other side sent, starts the game when its countdown
    // ends and plays the mirror on.
    void Poll(int64_t nowMs);
    // After each tick of the game here: sends its progress.
    void AfterTick(int64_t nowMs);
    // The joining side plays with the host's options.
    void Accept();
    // Says goodbye (when still connected) and gives the session back its
    // own settings; the game on screen stays as it is.
    void Leave();

    Stage stage() const { return stage_; }
    bool Host() const { return host_; }
    // The host's greeting, once it has come (joined side).
    const std::optional<net::Hello>& HostGreeting() const { return hostHello_; }
    // The other player's name, as it greeted.
    QString PeerName() const;
    // Seconds left of the countdown (rounded up), 0 outside it.
    int CountdownLeft(int64_t nowMs) const;
    // Why the connection ended, for the player; empty while it lasts, and
    // when it ended as it should.
    QString Ended() const { return ended_; }
    // This side's game has begun (the countdown has ended); a connection
    // that ends before has nothing on the screen to show it.
    bool Began() const { return began_; }
    // The other side declined the game offered (a host may wait for another).
    bool Declined() const { return connection_->Ended().kind == net::EndKind::Declined; }
    // The words for what the other side sent that could not be taken, and
    // for how a connection ended.
    static QString RefusalText(const net::Problem& problem);
    QString EndingText(const net::Ending& ending) const;
    net::Connection& connection() { return *connection_; }
    Replay* mirror() { return mirror_.get(); }
    // The options the game is played with (the host's), once agreed.
    const Options& GameOptions() const { return gameOptions_; }

private:
    void Take(const net::Message& message, int64_t nowMs);
    void TakeInGame(const net::Message& message, int64_t nowMs);
    void BeginCountdown(int64_t endMs);
    void BeginPlay(int64_t nowMs);
    void SendProgress(int64_t nowMs);
    void RecordFinished(const GameRecord& record);
    void StepMirror();
    void Refuse(net::Refusal kind, const std::string& why);
    void ConnectionEnded();
    void PeerLeft();
    void Restore();

    NetworkGameServices fx_;
    std::unique_ptr<net::Connection> connection_;
    bool host_;
    std::string ownName_;
    Stage stage_ = Stage::Greeting;
    std::optional<net::Hello> hostHello_;
    Options gameOptions_;
    int64_t countdownEndMs_ = 0;
    bool began_ = false;
    QString ended_;

    // What the session held before the game, given back after it.
    struct Saved {
        Options options;
        Players players;
        std::string secondName;
    };
    std::optional<Saved> saved_;

    // This side's game as sent so far.
    std::size_t sentEvents_ = 0;
    uint32_t sentTicks_ = 0;
    bool resultSent_ = false;
    // The other side's game.
    std::deque<net::Message> early_;  // came before this side's game began
    std::unique_ptr<MirrorScreen> mirrorScreen_;
    std::unique_ptr<Replay> mirror_;
    std::optional<net::Result> peerResult_;
    bool polling_ = false;
};

}  // namespace quarrion
