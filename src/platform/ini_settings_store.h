// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The real store: an INI file in the user's XDG config folder,
// Quarrion/Quarrion.ini, in the format QSettings reads and writes.
//
// QSettings parses the text; the store writes the file itself, because
// QSettings waits without a limit for its own lock file
// ("Quarrion.ini.lock") and does not see a write that fails late: a lock
// left behind by a killed program froze the next start, and a full disk
// turned the file into an empty one. Here a write takes a kernel lock on
// that file without waiting, writes a temporary copy whose every byte is
// checked down to the disk, and only then renames it over the file. A
// failed write leaves the old file whole; the values stay in memory and go
// out with the next write.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/settings_store.h"

namespace quarrion {

class IniSettingsStore final : public SettingsStore {
public:
    // A settings file larger than this is taken as damaged: nothing the
    // game writes comes near it, and reading a huge file would hold up the
    // start and fill the memory.
    static constexpr qint64 MaxFileSize = 1 << 20;

    // Reads the file at once. Anything but a readable regular file (or a
    // link to one) of at most MaxFileSize bytes counts as missing and is
    // never written over.
    explicit IniSettingsStore(const QString& fileName);
    // The store of the current user ($XDG_CONFIG_HOME/Quarrion/Quarrion.ini).
    static QString UserFileName();

    std::optional<QString> Get(const QString& section, const QString& key) override;
    bool Save(const QString& section, const QString& key, const QString& value) override;
    bool DeleteKey(const QString& section, const QString& key) override;
    bool DeleteSection(const QString& section) override;
    void BeginBatch() override;
    bool EndBatch() override;
    void SetProblemListener(ProblemListener listener) override;

    QString fileName() const { return fileName_; }
    // How many times the whole file has been written.
    int fileWrites() const { return fileWrites_; }

    // The file's text for these values: what QSettings writes for them.
    static QByteArray IniText(const QMap<QString, QString>& values);

    // Removes the temporary copies an interrupted write leaves beside the
    // settings file: regular files of this user named exactly as the store
    // names them ("Quarrion.ini.quarrion-write-" and six letters or
    // digits), nothing else. Only the copy of the game that holds the
    // single-instance lock may call it, before its store writes anything.
    // Returns the paths removed.
    static QStringList RemoveLeftovers(const QString& fileName);

private:
    // Writes the file when nothing holds it back: outside batches, and only
    // when something changed. A change that could not be written stays
    // pending, so every later change and batch tries again.
    bool Commit();
    // Empty on success, else why the file could not be written; `busy`
    // tells that another copy of the game held the lock.
    QString WriteFile(bool& busy);
    void ReportProblem(const QString& message);

    QString fileName_;
    // "Section/Key", or the key alone for the [General] section.
    QMap<QString, QString> values_;
    bool writable_ = true;
    bool changed_ = false;
    int batchDepth_ = 0;
    int fileWrites_ = 0;
    ProblemListener problemListener_;
    QString problem_;          // the first problem, until a listener hears it
    bool problemTold_ = false;
};

}  // namespace quarrion
