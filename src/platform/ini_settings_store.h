// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The real store: an INI file in the user's XDG config folder,
// Quarrion/Quarrion.ini, in the format QSettings reads and writes.
//
// QSettings reads the file; the store writes it itself, because QSettings
// waits without a limit for its own lock file ("Quarrion.ini.lock"): a lock
// left behind by a killed program froze the next start, a folder in its
// place blocked every write for good. Here a write takes a kernel lock on
// that file without waiting, and gives up at once when it cannot: a failed
// write ends in nothing, the values stay in memory and the game goes on.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/settings_store.h"

namespace quarrion {

class IniSettingsStore final : public SettingsStore {
public:
    // Reads the file at once. Anything but a regular file (or a link to
    // one) counts as missing and is never written over.
    explicit IniSettingsStore(const QString& fileName);
    // The store of the current user ($XDG_CONFIG_HOME/Quarrion/Quarrion.ini).
    static QString UserFileName();

    std::optional<QString> Get(const QString& section, const QString& key) override;
    bool Save(const QString& section, const QString& key, const QString& value) override;
    bool DeleteKey(const QString& section, const QString& key) override;
    bool DeleteSection(const QString& section) override;
    void BeginBatch() override;
    bool EndBatch() override;

    QString fileName() const { return fileName_; }
    // How many times the whole file has been written.
    int fileWrites() const { return fileWrites_; }

    // The file's text for these values: what QSettings writes for them.
    static QByteArray IniText(const QMap<QString, QString>& values);

    // Removes what an interrupted write leaves beside the settings file: the
    // lock file ("Quarrion.ini.lock", whatever it holds, a folder included)
    // and temporary copies ("Quarrion.ini.XXXXXX"). Only the copy of the
    // game that holds the single-instance lock may call it, before its
    // store writes anything. Returns the paths removed.
    static QStringList RemoveLeftovers(const QString& fileName);

private:
    // Writes the file when nothing holds it back: outside batches, and only
    // when something changed.
    bool Commit();
    bool WriteFile();

    QString fileName_;
    // "Section/Key", or the key alone for the [General] section.
    QMap<QString, QString> values_;
    bool writable_ = true;
    bool changed_ = false;
    int batchDepth_ = 0;
    int fileWrites_ = 0;
};

}  // namespace quarrion
