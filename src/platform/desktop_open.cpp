// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/desktop_open.h"

#include <QProcess>
#include <QTimer>
#include <memory>

namespace quarrion {

SystemDesktopOpener::SystemDesktopOpener(QString program, int settleMs)
    : program_(std::move(program)), settleMs_(settleMs) {}

SystemDesktopOpener::~SystemDesktopOpener() {
    for (QProcess* launcher : owner_.findChildren<QProcess*>()) {
        launcher->disconnect();
        launcher->kill();
        launcher->waitForFinished(1000);
    }
}

void SystemDesktopOpener::Open(const QUrl& url, Done done) {
    // A relative address would be read as a file name, or as an option
    // when it starts with "-".
    if (!url.isValid() || url.isRelative()) {
        done(false);
        return;
    }
    auto* launcher = new QProcess(&owner_);
    launcher->setProgram(program_);
    launcher->setArguments({url.toString(QUrl::FullyEncoded)});
    // Nothing to read from it: its output and the handler's go where the
    // game's own go, and no pipe of ours can break under them later.
    launcher->setStandardInputFile(QProcess::nullDevice());
    launcher->setProcessChannelMode(QProcess::ForwardedChannels);

    // The first outcome counts; the launcher goes once it has ended.
    auto answer = std::make_shared<Done>(std::move(done));
    const auto tell = [answer](bool opened) {
        if (!*answer) return;
        const Done once = std::move(*answer);
        *answer = nullptr;
        once(opened);
    };
    QObject::connect(launcher, &QProcess::finished, launcher, [launcher, tell](int code, QProcess::ExitStatus status) {
        tell(status == QProcess::NormalExit && code == 0);
        launcher->deleteLater();
    });
    QObject::connect(launcher, &QProcess::errorOccurred, launcher, [launcher, tell](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the others end in finished
        tell(false);
        launcher->deleteLater();
    });
    QTimer::singleShot(settleMs_, launcher, [tell] { tell(true); });
    launcher->start();
}

}  // namespace quarrion
