// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// SIGTERM (a shutdown, a logout, kill), SIGHUP (the terminal closed) and
// SIGINT (Ctrl+C) end the game the way the end of the desktop session
// does: the application is asked to quit, its windows close without a
// question, and what the run has to store is stored. Without this they
// ended the process at once and the run's play time and window placement
// were lost.
//
// The handler only writes the signal's number to a pipe; everything else
// happens on the event loop, which reads it.
#pragma once

#include <QSocketNotifier>
#include <array>
#include <csignal>
#include <functional>
#include <memory>

namespace quarrion {

class SessionEndSignals {
public:
    static constexpr std::array<int, 3> Handled{SIGTERM, SIGHUP, SIGINT};

    // Installs the handlers, for as long as the object lives (one object at
    // a time). onSignal runs on the event loop for the first signal only: a
    // second one while the game closes is ignored. By default it sends the
    // application the QEvent::Quit that the end of a desktop session sends.
    // A signal that the game was started with ignored (nohup) stays ignored.
    explicit SessionEndSignals(std::function<void()> onSignal = {});
    // Puts the handlers back as they were.
    ~SessionEndSignals();
    SessionEndSignals(const SessionEndSignals&) = delete;
    SessionEndSignals& operator=(const SessionEndSignals&) = delete;

    // The first signal received, 0 before any.
    int received() const { return received_; }

private:
    void Read();

    std::function<void()> onSignal_;
    std::array<int, 2> pipe_{-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    std::array<struct sigaction, Handled.size()> previous_{};
    std::array<bool, Handled.size()> installed_{};
    int received_ = 0;
};

}  // namespace quarrion
