// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A kernel lock (flock) on a file of its own, taken without waiting: the
// single-instance lock and the settings file's lock.
//
// Something else in the lock file's place (a folder, a named pipe, a
// socket, a device, a symbolic link, a file of another user left by a run
// under sudo) would block the lock for good. When the folder that holds it
// is a real folder of the current user, that entry is replaced: a folder
// with anything in it is renamed aside ("<name>.moved-aside", then
// ".moved-aside.2" and on), never emptied; an empty folder is removed;
// anything else is unlinked (a link goes, never what it points at). In a
// folder of someone else, or reached through a link, nothing is touched.
#pragma once

#include <QString>

namespace quarrion {

enum class LockResult {
    Locked,  // this object holds the lock
    Busy,    // another process holds it
    Failed,  // no lock could be taken (see errorText)
};

class LockFile {
public:
    // Takes the lock on path, creating the file (mode 0600) when missing.
    // The folder must exist.
    explicit LockFile(const QString& path);
    // Closing the file lets the lock go. The file stays: removing it could
    // let a process that opened it just before lock a file no longer there.
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    LockResult result() const { return result_; }
    bool locked() const { return result_ == LockResult::Locked; }
    // Why the lock Failed, one line: "cannot lock <path>: <reason>".
    const QString& errorText() const { return errorText_; }
    // What stood in the lock's place and was moved aside or removed, as
    // "<path>" or "<path> -> <new path>"; empty when nothing was.
    const QString& replaced() const { return replaced_; }

private:
    void Take(const QString& path);

    int fd_ = -1;
    LockResult result_ = LockResult::Failed;
    QString errorText_;
    QString replaced_;
};

}  // namespace quarrion
