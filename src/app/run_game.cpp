// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "app/run_game.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <cstdio>

#include "control/menu_commands.h"
#include "dialogs/high_score_dialogs.h"
#include "dialogs/setup_dialogs.h"
#include "platform/app_files.h"
#include "platform/build_info.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/ini_settings_store.h"
#include "platform/prompts.h"
#include "platform/session_end_signals.h"
#include "platform/startup_trace.h"
#include "platform/translations.h"
#include "records/record_folder.h"
#include "shell/effect_sound_player.h"
#include "shell/main_form.h"
#include "shell/single_instance.h"
#include "shell/widget_prompts.h"

namespace quarrion {

int RunGame(int argc, char** argv, const GamepadOptions& padOptions) {
    StartupTrace trace(StartupTrace::Requested());
    QApplication app(argc, argv);
    trace.Mark(QStringLiteral("application and platform plugin ") + QGuiApplication::platformName());
    QApplication::setApplicationName(AppTitle);
    QApplication::setApplicationVersion(BuildVersion());
    QApplication::setDesktopFileName(QStringLiteral("io.github.quarrion.Quarrion"));
    // Every text from here on is in the desktop's language, when we have it.
    const auto translators = InstallDesktopTranslations();
    trace.Mark(QStringLiteral("translations"));

    const SingleInstance instance;
    switch (instance.result()) {
    case InstanceLock::HeldByAnotherCopy:
        QMessageBox::information(nullptr, AppTitle,
                                 QCoreApplication::translate("RunGame", "This application is already running."));
        return 0;
    case InstanceLock::Unavailable:
        std::fprintf(stderr, "quarrion: %s; starting anyway\n", qPrintable(instance.errorText()));
        break;
    case InstanceLock::Acquired:
        // The copy that holds the lock owns the settings folder: what an
        // interrupted write left there goes before the store opens.
        IniSettingsStore::RemoveLeftovers(IniSettingsStore::UserFileName());
        break;
    }
    trace.Mark(QStringLiteral("instance lock"));

    IniSettingsStore store(IniSettingsStore::UserFileName());
    // The window's own dialogs go over it once it exists.
    WidgetPrompts prompts;
    WidgetHighScoreDialogs highScoreDialogs(nullptr, prompts);
    WidgetSetupDialogs setupDialogs(nullptr, prompts);
    EffectSoundPlayer sound;
    SystemClock clock;
    SystemDesktopOpener opener;
    MainFormServices services{store, prompts, sound, clock, highScoreDialogs, setupDialogs, opener,
                              [padOptions](bool enabled) {
                                  GamepadOptions options = padOptions;
                                  options.enabled = enabled;
                                  return OpenGamepads(options);
                              }};
    services.soundFilesPresent = SoundFilesPresent();
    services.seed = static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    services.trace = &trace;
    // The records of the games played: written in the background, finished
    // before the program ends.
    RecordFolder records((XdgDataHome() + QStringLiteral("/Quarrion/games")).toStdString());
    // Like the settings folder, the records folder belongs to the copy that
    // holds the lock: the writes another run left half done go, in the
    // background.
    if (instance.result() == InstanceLock::Acquired) records.RemoveLeftovers();
    services.records = &records;
    trace.Mark(QStringLiteral("settings store and sound files checked"));

    MainForm form(services);
    prompts.SetOwner(&form);
    highScoreDialogs.SetOwner(&form);
    highScoreDialogs.SetWatching({[&form] { return form.commands().RecordsOfHighScores(); },
                                  [&form](const GameRecord& record) { form.commands().Watch(record); }});
    setupDialogs.SetOwner(&form);
    trace.Mark(QStringLiteral("window built"));
    form.show();
    trace.Mark(QStringLiteral("window shown"));
    // From here on a signal that ends the process closes the window as the
    // end of the desktop session does, storing the run. Installed only now:
    // before the event loop runs, nothing has been played to store.
    const SessionEndSignals endSignals;
    const int status = QApplication::exec();
    // Qt's sample cache would hang an exit that comes while a sound loads.
    sound.FinishLoading(2000);
    return status;
}

}  // namespace quarrion
