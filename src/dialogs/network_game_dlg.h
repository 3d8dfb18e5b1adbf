// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Game > Network Game...: host a game on a port (the machine's addresses
// shown for the other player to type) or join one at an address. The
// joining player sees the host's options and agrees to them before the
// game starts. The dialog closes, accepted, when both sides have agreed and
// the countdown runs; the network game made is then taken from it.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>
#include <memory>

#include "control/network_game.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace quarrion {

class LanGames;

class NetworkGameDlg final : public QDialog {
    Q_OBJECT
public:
    // Makes the game over a connection this dialog has made.
    using GameMaker = std::function<std::unique_ptr<NetworkGame>(std::unique_ptr<net::Connection>, bool host)>;
    using MonotonicMs = std::function<int64_t()>;
    NetworkGameDlg(GameMaker makeGame, MonotonicMs nowMs, QWidget* parent = nullptr);
    ~NetworkGameDlg() override;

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
    QPushButton* hostButton() const { return hostButton_; }
    QPushButton* joinButton() const { return joinButton_; }
    QPushButton* playButton() const { return playButton_; }
    QLabel* status() const { return status_; }
    QListWidget* offered() const { return offered_; }

    void Host();
    void Join();
    void Play();
    // Polls the link being made and the game, every few milliseconds.
    void Poll();

protected:
    void reject() override;

private:
    void Busy(bool busy);
    void Fail(const QString& message);

    GameMaker makeGame_;
    MonotonicMs nowMs_;
    std::unique_ptr<net::Link> waiting_;  // a host's link before anyone joined
    std::unique_ptr<NetworkGame> game_;
    QTimer poll_;
    QTabWidget* tabs_ = nullptr;
    QSpinBox* hostPort_ = nullptr;
    QLineEdit* joinAddress_ = nullptr;
    QSpinBox* joinPort_ = nullptr;
    QListWidget* offered_ = nullptr;
    QPushButton* hostButton_ = nullptr;
    QPushButton* joinButton_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QLabel* status_ = nullptr;
    LanGames* lan_ = nullptr;
};

}  // namespace quarrion
