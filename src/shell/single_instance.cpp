// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ini_settings_store.h"

namespace quarrion {

namespace {

QString Reason(const QString& path, const QString& why) {
    return QStringLiteral("cannot lock %1: %2").arg(path, why);
}

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

}  // namespace

QString SingleInstance::DefaultLockPath() {
    return QFileInfo(IniSettingsStore::UserFileName()).dir().filePath(QStringLiteral("instance.lock"));
}

SingleInstance::SingleInstance(const QString& lockPath) {
    const QString folder = QFileInfo(lockPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        errorText_ = Reason(lockPath, QStringLiteral("the folder %1 cannot be made").arg(folder));
        return;
    }
    // Close-on-exec: a program the game starts (the help viewer, the web
    // browser) must not inherit the lock and hold it after the game ends.
    // No following of links and no waiting on a named pipe.
    fd_ = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                 0600);
    if (fd_ < 0) {
        errorText_ = Reason(lockPath, SystemReason(errno));
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        errorText_ = Reason(lockPath, QStringLiteral("not a regular file"));
    } else if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        result_ = InstanceLock::Acquired;
        return;
    } else if (errno == EWOULDBLOCK) {
        result_ = InstanceLock::HeldByAnotherCopy;
    } else {
        errorText_ = Reason(lockPath, SystemReason(errno));
    }
    ::close(fd_);
    fd_ = -1;
}

SingleInstance::~SingleInstance() {
    // Closing lets the lock go. The file stays: removing it could let a
    // copy that opened it just before lock a file no longer there.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace quarrion
