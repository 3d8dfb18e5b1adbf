// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "platform/lock_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace quarrion {

namespace {

QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A descriptor closed when it goes out of scope.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

QString KindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(info.st_mode)) return QStringLiteral("a named pipe");
    if (S_ISSOCK(info.st_mode)) return QStringLiteral("a socket");
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return QStringLiteral("a device");
    if (S_ISLNK(info.st_mode)) return QStringLiteral("a symbolic link");
    if (info.st_uid != ::geteuid()) return QStringLiteral("a file of another user");
    return QStringLiteral("a file that cannot be opened");
}

// One try at the lock file `name` in the folder dirFd (AT_FDCWD with a
// whole path): created when missing, used only when it is a regular file
// of this user, never followed through a link, never waited on.
struct Attempt {
    enum Outcome { Locked, Busy, Unusable, Error } outcome = Error;
    int fd = -1;    // the locked file, for Locked
    int error = 0;  // errno, for Error
    QString what;   // what is in the way, for Unusable
};

Attempt TryLock(int dirFd, const char* name) {
    Attempt attempt;
    struct stat info {};
    // Looked at before it is opened: opening a device may do things of its own.
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
            attempt.outcome = Attempt::Unusable;
            attempt.what = KindOf(info);
            return attempt;
        }
    } else if (errno != ENOENT) {
        attempt.error = errno;
        return attempt;
    }
    // Close-on-exec: a program the game starts (the help viewer, the web
    // browser) must not inherit the lock and hold it after the game ends.
    Fd fd(::openat(dirFd, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    if (fd.get() < 0) {
        // Replaced since it was looked at, or a file of this user without
        // the right to write it.
        attempt.outcome = Attempt::Unusable;
        attempt.what = errno == ELOOP ? QStringLiteral("a symbolic link")
                                      : QStringLiteral("a file that cannot be opened (%1)").arg(SystemReason(errno));
        return attempt;
    }
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        attempt.outcome = Attempt::Unusable;
        attempt.what = KindOf(info);
        return attempt;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) == 0) {
        attempt.outcome = Attempt::Locked;
        attempt.fd = fd.release();
    } else if (errno == EWOULDBLOCK) {
        attempt.outcome = Attempt::Busy;
    } else {
        attempt.error = errno;
    }
    return attempt;
}

// Whether a live process holds a lock on the regular file `name`, which
// this user cannot use (another user's, or one without write rights): such
// a file is never taken from under it.
bool HeldByAProcess(int dirFd, const char* name) {
    const Fd fd(::openat(dirFd, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) return false;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

// The folder's entry `name` renamed to "<name>.moved-aside" or, when that
// is taken, "<name>.moved-aside.2" and on. Empty when it could not be.
QByteArray MoveAside(int dirFd, const QByteArray& name) {
    for (int n = 1; n <= 1000; ++n) {
        QByteArray target = name + ".moved-aside";
        if (n > 1) target += '.' + QByteArray::number(n);
        struct stat info {};
        if (::fstatat(dirFd, target.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
        if (errno != ENOENT) return {};
        // Nobody else renames in this folder: the caller holds its lock.
        if (::renameat(dirFd, name.constData(), dirFd, target.constData()) == 0) return target;
        return {};
    }
    return {};
}

// Waits a little for the folder's lock: another copy of the game may be
// repairing the same file, which takes a moment; a folder lock held for
// longer than that is someone else's business.
bool LockFolder(int dirFd) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (::flock(dirFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace

LockFile::LockFile(const QString& path) { Take(path); }

LockFile::~LockFile() {
    if (fd_ >= 0) ::close(fd_);
}

void LockFile::Take(const QString& path) {
    const auto fail = [this, &path](const QString& why) {
        result_ = LockResult::Failed;
        errorText_ = QStringLiteral("cannot lock %1: %2").arg(path, why);
    };
    const auto finish = [this, &fail](const Attempt& attempt) {
        switch (attempt.outcome) {
        case Attempt::Locked:
            result_ = LockResult::Locked;
            fd_ = attempt.fd;
            break;
        case Attempt::Busy: result_ = LockResult::Busy; break;
        case Attempt::Error: fail(SystemReason(attempt.error)); break;
        case Attempt::Unusable: fail(attempt.what); break;
        }
    };

    const QByteArray whole = QFile::encodeName(path);
    const Attempt first = TryLock(AT_FDCWD, whole.constData());
    if (first.outcome != Attempt::Unusable) {
        finish(first);
        return;
    }

    // Something is in the way. Replaced only in a real folder of this user:
    // anything else is not the game's to change.
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray name = QFile::encodeName(info.fileName());
    const Fd dir(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat folderInfo {};
    if (dir.get() < 0) {
        fail(first.what + (errno == ELOOP || errno == ENOTDIR
                               ? QStringLiteral(", in %1, which is a link to another folder").arg(folder)
                               : QStringLiteral(", in %1: %2").arg(folder, SystemReason(errno))));
        return;
    }
    if (::fstat(dir.get(), &folderInfo) != 0 || folderInfo.st_uid != ::geteuid()) {
        fail(first.what + QStringLiteral(", in %1, which belongs to another user").arg(folder));
        return;
    }
    // Two copies starting at once repair one after the other, so that the
    // second finds the first one's new lock file, and its lock, in place.
    if (!LockFolder(dir.get())) {
        fail(first.what + QStringLiteral(", and the folder %1 cannot be locked to replace it").arg(folder));
        return;
    }
    const Attempt again = TryLock(dir.get(), name.constData());
    if (again.outcome != Attempt::Unusable) {
        finish(again);
        return;
    }

    struct stat entry {};
    if (::fstatat(dir.get(), name.constData(), &entry, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISREG(entry.st_mode) && HeldByAProcess(dir.get(), name.constData())) {
            result_ = LockResult::Busy;
            return;
        }
        if (S_ISDIR(entry.st_mode)) {
            // An empty folder may go; one with anything in it is kept whole.
            if (::unlinkat(dir.get(), name.constData(), AT_REMOVEDIR) == 0) {
                replaced_ = path;
            } else if (errno == ENOTEMPTY || errno == EEXIST) {
                const QByteArray aside = MoveAside(dir.get(), name);
                if (aside.isEmpty()) {
                    fail(again.what + QStringLiteral(" that cannot be moved aside"));
                    return;
                }
                replaced_ = path + QStringLiteral(" -> ") + QDir(folder).filePath(QFile::decodeName(aside));
            } else {
                fail(again.what + QStringLiteral(" that cannot be removed: ") + SystemReason(errno));
                return;
            }
        } else if (::unlinkat(dir.get(), name.constData(), 0) == 0) {
            replaced_ = path;
        } else {
            fail(again.what + QStringLiteral(" that cannot be removed: ") + SystemReason(errno));
            return;
        }
    }
    finish(TryLock(dir.get(), name.constData()));
}

}  // namespace quarrion
