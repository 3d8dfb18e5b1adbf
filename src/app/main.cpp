// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "platform/app_files.h"
#include "platform/build_info.h"
#include "platform/gamepads.h"
#include "platform/ini_settings_store.h"
#include "platform/prompts.h"
#include "platform/session_end_signals.h"
#include "platform/startup_trace.h"
#include "shell/main_form.h"
#include "shell/single_instance.h"

int main(int argc, char** argv) {
    quarrion::StartupTrace trace(quarrion::StartupTrace::Requested());
    QApplication app(argc, argv);
    trace.Mark(QStringLiteral("application and platform plugin ") + QGuiApplication::platformName());
    QApplication::setApplicationName(quarrion::AppTitle);
    QApplication::setApplicationVersion(quarrion::BuildVersion());
    QApplication::setDesktopFileName(QStringLiteral("io.github.quarrion.Quarrion"));

    const quarrion::SingleInstance instance;
    switch (instance.result()) {
    case quarrion::InstanceLock::HeldByAnotherCopy:
        QMessageBox::information(nullptr, quarrion::AppTitle, QStringLiteral("This application is already running."));
        return 0;
    case quarrion::InstanceLock::Unavailable:
        std::fprintf(stderr, "quarrion: %s; starting anyway\n", qPrintable(instance.errorText()));
        break;
    case quarrion::InstanceLock::Acquired:
        // The copy that holds the lock owns the settings folder: what an
        // interrupted write left there goes before the store opens.
        quarrion::IniSettingsStore::RemoveLeftovers(quarrion::IniSettingsStore::UserFileName());
        break;
    }

    trace.Mark(QStringLiteral("instance lock"));
    quarrion::IniSettingsStore store(quarrion::IniSettingsStore::UserFileName());
    quarrion::MainFormServices services{store};
    services.soundFilesPresent = quarrion::SoundFilesPresent();
    services.gamepadOptions = quarrion::TestPadSwitch();  // virtual pads for tests only; normally none
    services.trace = &trace;
    trace.Mark(QStringLiteral("settings store and sound files checked"));
    quarrion::MainForm form(services);
    trace.Mark(QStringLiteral("window built"));
    form.show();
    trace.Mark(QStringLiteral("window shown"));
    // From here on a signal that ends the process closes the window as the
    // end of the desktop session does, storing the run. Installed only now:
    // before the event loop runs, nothing has been played to store.
    const quarrion::SessionEndSignals endSignals;
    const int status = QApplication::exec();
    form.FinishSoundLoading();
    return status;
}
