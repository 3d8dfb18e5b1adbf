// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/session_end_signals.h"

#include <QCoreApplication>
#include <QEvent>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quarrion {

namespace {

// A signal handler reaches nothing but globals: the pipe's writing end.
std::atomic<int> signalPipe{-1};

extern "C" void NoteSignal(int number) {
    const int saved = errno;
    const int fd = signalPipe.load();
    const unsigned char byte = static_cast<unsigned char>(number);
    if (fd >= 0) {
        const ssize_t written = ::write(fd, &byte, 1);  // a full pipe has told enough already
        static_cast<void>(written);
    }
    errno = saved;
}

void QuitAsTheSessionEnds() {
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
}

}  // namespace

SessionEndSignals::SessionEndSignals(std::function<void()> onSignal)
    : onSignal_(onSignal ? std::move(onSignal) : QuitAsTheSessionEnds) {
    if (signalPipe.load() >= 0) return;  // another object handles them
    if (::pipe2(pipe_.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { Read(); });
    signalPipe.store(pipe_[1]);
    for (size_t i = 0; i < Handled.size(); ++i) {
        struct sigaction current {};
        if (::sigaction(Handled[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = NoteSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        installed_[i] = ::sigaction(Handled[i], &action, &previous_[i]) == 0;
    }
}

SessionEndSignals::~SessionEndSignals() {
    for (size_t i = 0; i < Handled.size(); ++i) {
        if (installed_[i]) ::sigaction(Handled[i], &previous_[i], nullptr);
    }
    if (pipe_[1] < 0) return;
    signalPipe.store(-1);
    notifier_.reset();
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

void SessionEndSignals::Read() {
    unsigned char bytes[64];
    int first = 0;
    for (ssize_t n; (n = ::read(pipe_[0], bytes, sizeof bytes)) > 0;) {
        if (first == 0) first = bytes[0];
    }
    if (first == 0 || received_ != 0) return;
    // Noted before the game closes, so that a signal arriving while it
    // closes (its dialogs run the event loop) does not start it again.
    received_ = first;
    onSignal_();
}

}  // namespace quarrion
