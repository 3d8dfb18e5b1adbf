// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Opens a document or a web address with the desktop's default handler.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

namespace quarrion {

class DesktopOpener {
public:
    // Whether the handler showed the address: false when none could be
    // started or it gave up.
    using Done = std::function<void(bool opened)>;

    virtual ~DesktopOpener() = default;
    // Hands url to the desktop and returns at once; done is called once,
    // now or later, with the outcome. It is never called after the opener
    // is gone.
    virtual void Open(const QUrl& url, Done done) = 0;
};

// The desktop's own handlers, through xdg-open (found on PATH), run with the
// address as its one argument, never through a shell. Its exit status is
// the outcome: it returns at once when it cannot show anything (status 3:
// no handler for the address), so it is waited for in the background,
// while the game runs on. A handler that is still running after
// settleMs has shown what it was given: some launchers wait for the viewer
// they start, and a browser closed an hour later is no failure to open.
class SystemDesktopOpener final : public DesktopOpener {
public:
    explicit SystemDesktopOpener(QString program = QStringLiteral("xdg-open"), int settleMs = 10000);
    // Ends a launcher still running (what it started runs on) and forgets
    // its outcome.
    ~SystemDesktopOpener() override;
    void Open(const QUrl& url, Done done) override;

private:
    QString program_;
    int settleMs_;
    QObject owner_;  // parent of the launchers under way
};

}  // namespace quarrion
