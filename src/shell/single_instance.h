// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Only one copy of the game runs per user. The lock is a kernel lock (flock)
// on a file beside the settings file it protects, so two copies can never
// overwrite each other's high scores, and the kernel lets it go when the
// process ends, however it ends: a crash never leaves a lock behind.
// Something else in the lock file's place is replaced (see LockFile).
#pragma once

#include <QString>
#include <memory>

namespace quarrion {

class LockFile;

enum class InstanceLock {
    Acquired,           // this copy runs, and owns the config folder
    HeldByAnotherCopy,  // another live copy holds it: "already running"
    Unavailable,        // no lock could be taken at all (see errorText)
};

class SingleInstance {
public:
    // Takes the lock at lockPath, without waiting, and holds it for the
    // object's life.
    explicit SingleInstance(const QString& lockPath = DefaultLockPath());
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // "instance.lock" in the folder of IniSettingsStore::UserFileName().
    static QString DefaultLockPath();

    InstanceLock result() const { return result_; }
    // Why the lock is Unavailable: the lock file's path and the system's
    // reason, one line; empty otherwise.
    const QString& errorText() const { return errorText_; }
    // Whether this copy may start: also when no lock could be taken.
    bool IsFirst() const { return result_ != InstanceLock::HeldByAnotherCopy; }

private:
    std::unique_ptr<LockFile> lock_;
    InstanceLock result_ = InstanceLock::Unavailable;
    QString errorText_;
};

}  // namespace quarrion
