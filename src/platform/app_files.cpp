// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/app_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>

namespace quarrion {

namespace {
// The installed data folder as seen from the installed executable's folder
// ("../share/quarrion" for the usual layout), computed by the build from
// the same install directories that place the files there.
const QString DataFromBin = QStringLiteral(QUARRION_DATA_FROM_BIN);
// Appended to each XDG data folder, so "/usr/share" gives "/usr/share/quarrion".
const QString DataSubfolder = QStringLiteral("quarrion");
}  // namespace

bool IsRegularFile(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat info {};
    // stat follows symbolic links; a dangling link fails.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString JoinPath(const QString& folder, const QString& fileName) {
    // An empty file name returns empty text rather than the folder, so a folder is never taken for
    // the file.
    if (fileName.isEmpty()) return {};
    if (folder.isEmpty()) return fileName;
    if (folder.endsWith(QLatin1Char('/'))) return folder + fileName;
    return folder + QLatin1Char('/') + fileName;
}

QStringList DataFolders(const QString& executableFolder, const QStringList& xdgDataFolders) {
    QStringList folders;
    if (!executableFolder.isEmpty()) {
        // cleanPath folds the ".." away: "/usr/bin" with "../share/quarrion" becomes
        // "/usr/share/quarrion".
        folders.append(QDir::cleanPath(JoinPath(executableFolder, DataFromBin)));
        folders.append(executableFolder);
    }
    for (const QString& xdg : xdgDataFolders) {
        // Empty entries are skipped, since JoinPath would turn them into the bare relative name
        // "quarrion".
        if (!xdg.isEmpty()) folders.append(JoinPath(xdg, DataSubfolder));
    }
    return folders;
}

QString FindAppFile(const QString& fileName, const QString& executableFolder,
                    const QStringList& xdgDataFolders) {
    if (fileName.isEmpty()) return {};
    for (const QString& folder : DataFolders(executableFolder, xdgDataFolders)) {
        const QString path = JoinPath(folder, fileName);
        if (IsRegularFile(path)) return path;
    }
    // When no folder holds the file, the path beside the executable comes back even though it was
    // just found not to be a regular file; with an empty executable folder it is the bare file
    // name.
    return JoinPath(executableFolder, fileName);
}

QString AppFilePath(const QString& fileName) {
    return FindAppFile(fileName, QCoreApplication::applicationDirPath(),
                       QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

namespace {
QString XdgHome(const char* variable, const QString& fallback) {
    const QString value = QFile::decodeName(qgetenv(variable));
    // An empty or relative value is ignored: with XDG_CONFIG_HOME set to "cfg", the result is the
    // home folder joined with ".config".
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return JoinPath(QDir::homePath(), fallback);
}
}  // namespace

QString XdgConfigHome() { return XdgHome("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString XdgDataHome() { return XdgHome("XDG_DATA_HOME", QStringLiteral(".local/share")); }

bool IsUsableSoundFile(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat info {};
    // Type and size come from one stat call, which follows symbolic links, so the limit applies to
    // the file a link points to.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_size <= MaxSoundFileBytes;
}

bool SoundFilesPresent(const QString& executableFolder, const QStringList& xdgDataFolders) {
    // Each name is looked up on its own, so the three files may come from different folders; the
    // first unusable one ends the check.
    for (const char* name : {"Level.wav", "Line.wav", "Over.wav"}) {
        if (!IsUsableSoundFile(FindAppFile(QString::fromLatin1(name), executableFolder, xdgDataFolders))) return false;
    }
    return true;
}

bool SoundFilesPresent() {
    return SoundFilesPresent(QCoreApplication::applicationDirPath(),
                             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation));
}

}  // namespace quarrion
