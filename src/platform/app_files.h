// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Files that lie beside the program: the sounds and the help page.
#pragma once

#include <QString>
#include <QStringList>

namespace quarrion {

// Whether path names a regular file, directly or through symbolic links.
// Nothing else is ever opened as a file: a named pipe would block the
// program on opening, a device or a folder is no sound, page or settings.
bool IsRegularFile(const QString& path);

// folder + "/" + fileName. An empty file name gives the empty text, an
// empty folder the file name alone, and a folder that already ends with
// "/" gets no second one.
QString JoinPath(const QString& folder, const QString& fileName);

// The folders that may hold the program's data files, in the order they
// are searched: the installed data folder relative to the executable (so
// an install under any prefix finds its files), the executable's own
// folder (the build tree copies the files there), then "quarrion" under
// each of the XDG data folders. An empty executable folder contributes
// nothing.
QStringList DataFolders(const QString& executableFolder, const QStringList& xdgDataFolders);

// The path of fileName in the first of those folders that holds it as a
// regular file (IsRegularFile); when
// none does, the path beside the executable. Empty for an empty name.
QString FindAppFile(const QString& fileName, const QString& executableFolder,
                    const QStringList& xdgDataFolders);

// FindAppFile for this program: its executable's folder and the desktop's
// XDG data folders.
QString AppFilePath(const QString& fileName);

// The user's folders for settings and for data: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME when they hold an absolute path, else ~/.config and
// ~/.local/share. A relative path is not valid there and is ignored, so the
// game finds the same files whatever folder it starts in.
QString XdgConfigHome();
QString XdgDataHome();

// The largest sound file handed to the sound system. The game's own sounds
// are under 200 KB. A sound is decoded whole into memory, so a damaged or
// replaced file of gigabytes took that much memory, and its loading held
// up the end of the program for many seconds; 16 MiB is far more than a
// sound of a few seconds needs and far less than what hurts.
constexpr qint64 MaxSoundFileBytes = 16 * 1024 * 1024;

// A regular file (IsRegularFile) of at most MaxSoundFileBytes: a larger
// one counts as damaged, like a missing one.
bool IsUsableSoundFile(const QString& path);

// "Level.wav", "Line.wav" and "Over.wav" all exist as usable sound files.
bool SoundFilesPresent();
// The same, with the files looked up as FindAppFile does.
bool SoundFilesPresent(const QString& executableFolder, const QStringList& xdgDataFolders);

}  // namespace quarrion
