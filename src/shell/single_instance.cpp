// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/single_instance.h"

#include <QDir>
#include <QFileInfo>

#include "platform/ini_settings_store.h"
#include "platform/lock_file.h"

namespace quarrion {

QString SingleInstance::DefaultLockPath() {
    // The lock file sits in the same folder as the user's settings file.
    return QFileInfo(IniSettingsStore::UserFileName()).dir().filePath(QStringLiteral("instance.lock"));
}

SingleInstance::SingleInstance(const QString& lockPath) {
    // The folder is made first because the lock file cannot be made in a missing folder; on
    // failure no LockFile exists, result_ stays Unavailable, and IsFirst still lets this copy
    // start.
    const QString folder = QFileInfo(lockPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        errorText_ = QStringLiteral("cannot lock %1: the folder %2 cannot be made").arg(lockPath, folder);
        return;
    }
    lock_ = std::make_unique<LockFile>(lockPath);
    // Each of LockFile's three outcomes maps to one InstanceLock, and only Failed brings error
    // text.
    switch (lock_->result()) {
    case LockResult::Locked: result_ = InstanceLock::Acquired; break;
    case LockResult::Busy: result_ = InstanceLock::HeldByAnotherCopy; break;
    case LockResult::Failed: result_ = InstanceLock::Unavailable; errorText_ = lock_->errorText(); break;
    }
}

// Defined here, where LockFile is complete, because the unique_ptr must be able to delete it.
SingleInstance::~SingleInstance() = default;

}  // namespace quarrion
