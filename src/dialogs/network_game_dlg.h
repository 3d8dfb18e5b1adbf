// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Game > Network Game...: host a game on a port (the machine's addresses
// shown for the other player to type) or join one at an address. The
// joining player sees the host's options and agrees to them before the
// game starts. The dialog closes, accepted, when both sides have agreed and
// the countdown runs; the network game made is then taken from it.
//
// Joining never holds up the window: the name is looked up and the host's
// answer awaited while the dialog polls, and Cancel in place of Join stops
// it. Given the session and the settings, the dialog also shows the name
// this machine plays under (player 1's) and the address and port last
// joined; each is stored when a game is hosted or joined with it.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "control/network_game.h"

class QHostAddress;
class QHostInfo;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace quarrion {

class IOFunctions;
class LanGames;
class Session;

class NetworkGameDlg final : public QDialog {
    Q_OBJECT
public:
    // Makes the game over a connection this dialog has made. The name of
    // player 1 in the session is the one to play under: the dialog has
    // stored the player's choice there before.
    using GameMaker = std::function<std::unique_ptr<NetworkGame>(std::unique_ptr<net::Connection>, bool host)>;
    using MonotonicMs = std::function<int64_t()>;
    // Shows player 1's name of the session and the address last joined, and
    // stores them (in the session and io) once used.
    NetworkGameDlg(GameMaker makeGame, MonotonicMs nowMs, Session& session, IOFunctions& io,
                   QWidget* parent = nullptr);
    ~NetworkGameDlg() override;

    // How long joining waits for the host to answer, and for the name of
    // its machine to be looked up before that.
    static constexpr int JoinWaitMs = 5000;
    static constexpr int LookupWaitMs = 10000;
    // The longest address kept (a name has at most 253 characters).
    static constexpr int MaxAddressLength = 255;

    // The game agreed, once the dialog has been accepted.
    std::unique_ptr<NetworkGame> TakeGame() { return std::move(game_); }
    // The machine's addresses as shown, for the other player to type.
    static QStringList MachineAddresses();
    // The host's options in words, as the joining player sees them.
    static QString OptionsText(const Options& options);

    // For tests: the controls.
    QSpinBox* hostPort() const { return hostPort_; }
    QLineEdit* joinAddress() const { return joinAddress_; }
    QSpinBox* joinPort() const { return joinPort_; }
    QLineEdit* playerName() const { return playerName_; }
    QPushButton* hostButton() const { return hostButton_; }
    QPushButton* joinButton() const { return joinButton_; }
    QPushButton* playButton() const { return playButton_; }
    QLabel* status() const { return status_; }
    QListWidget* offered() const { return offered_; }

    void Host();
    // Starts joining the address typed; the dialog's polls carry it on.
    void Join();
    // Stops joining (looking the name up or waiting for the host) and leaves
    // the dialog as it was before, for another try.
    void CancelJoin();
    bool Joining() const { return joining_ != nullptr || lookupId_ >= 0; }
    void Play();
    // Polls the link being made and the game, every few milliseconds.
    void Poll();

protected:
    void reject() override;

private:
    void Busy(bool busy);
    void ShowJoining(bool joining);
    void Fail(const QString& message);
    // The name typed, tidied; stored as player 1's when it is fit to play
    // under, else the reason is shown and false returned.
    bool TakePlayerName();
    void Looked(const QHostInfo& info);
    void Connect(const QHostAddress& address);
    void PollJoin();
    void StopJoining();

    GameMaker makeGame_;
    MonotonicMs nowMs_;
    Session& session_;
    IOFunctions& io_;
    std::unique_ptr<net::Link> waiting_;  // a host's link before anyone joined
    std::unique_ptr<net::Link> joining_;  // a link connecting to the host
    int lookupId_ = -1;                   // the name being looked up, if any
    QString joinTyped_;                   // what the player typed, to name it
    QString joinHost_;                    // the name or number in it
    uint16_t joinTo_ = 0;                 // the port joined
    int64_t joinPressedMs_ = 0;
    int64_t connectStartMs_ = 0;
    std::unique_ptr<NetworkGame> game_;
    QTimer poll_;
    QTabWidget* tabs_ = nullptr;
    QSpinBox* hostPort_ = nullptr;
    QLineEdit* joinAddress_ = nullptr;
    QSpinBox* joinPort_ = nullptr;
    QLineEdit* playerName_ = nullptr;
    QListWidget* offered_ = nullptr;
    QPushButton* hostButton_ = nullptr;
    QPushButton* joinButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QLabel* status_ = nullptr;
    LanGames* lan_ = nullptr;
};

}  // namespace quarrion
