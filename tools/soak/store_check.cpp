// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "store_check.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

#include "control/startup.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "persist/option_store.h"
#include "persist/settings_keys.h"
#include "platform/ini_settings_store.h"
#include "session_checks.h"
#include "shell/single_instance.h"

namespace quarrion::soak {

namespace {

// Seven entries whose names, quotes and numbers all differ, so that a torn
// or mixed-up table cannot read as the whole one.
HighScoreTable SeededTable() {
    HighScoreTable t;
    for (int i = 1; i <= MaxHighScores; ++i) {
        HighScoreEntry e;
        e.name = "Soak player " + std::to_string(i);
        e.quote = "Quote number " + std::to_string(i) + " of the kill soak";
        e.score = 100000 - 1000 * i;
        e.level = i + 3;
        e.lines = 200 - 10 * i;
        t.entries.push_back(e);
    }
    return t;
}

// Prints the file name and the reason to stderr, then returns 1 so each caller can hand it
// straight back as its exit status.
int Fail(const QString& fileName, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(fileName), what.c_str());
    return 1;
}

}  // namespace

int SeedStore(const QString& fileName) {
    Session session;
    session.highScores = SeededTable();
    IniSettingsStore store(fileName);
    IOFunctions io(store);
    SaveHighScores(session, io);
    // Only GameSpeed is stored, through the descriptor OptionFor returns, on top of the file the
    // high score save has written.
    session.options.GameSpeed = speed::Fast;
    StoreOption(io, session.options, OptionFor(&Options::GameSpeed));
    // Success needs the store to report more than one file write, and zero or one write is
    // reported as not written.
    return store.fileWrites() > 1 ? 0 : Fail(fileName, "not written");
}

int CheckStore(const QString& fileName) {
    // A missing file gets its own message here rather than showing up later as a parse or load
    // failure.
    if (!QFileInfo(fileName).isFile()) return Fail(fileName, "the settings file is gone");
    {
        // The block ends this QSettings reader before the store below opens the same file.
        const QSettings parsed(fileName, QSettings::IniFormat);
        if (parsed.status() != QSettings::NoError) return Fail(fileName, "QSettings cannot parse it");
    }
    Session session;
    IniSettingsStore store(fileName);
    IOFunctions io(store);
    LoadSettings(session, io, true);
    // An empty string from LoadedSettingsProblem means the loaded session passed, and any other
    // text is printed as the failure.
    if (const std::string p = test::LoadedSettingsProblem(session, true); !p.empty()) return Fail(fileName, p);
    // The entries are compared with a freshly built seeded table, so any field that differs fails,
    // and the message gives the loaded count.
    if (session.highScores.entries != SeededTable().entries) {
        return Fail(fileName, "the high score table holds " + std::to_string(session.highScores.HighScoreCount()) +
                                  " entries, not the seven seeded ones");
    }
    // The lock file sits in the settings file's folder, and any result other than Acquired fails
    // with the lock's own error text.
    const SingleInstance lock(QFileInfo(fileName).dir().filePath(QStringLiteral("instance.lock")));
    if (lock.result() != InstanceLock::Acquired) {
        return Fail(fileName, "the next start is blocked: " + lock.errorText().toStdString());
    }
    return 0;
}

}  // namespace quarrion::soak
