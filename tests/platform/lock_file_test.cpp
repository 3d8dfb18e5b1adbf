// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "case_names.h"
#include "odd_entries.h"
#include "platform/ini_settings_store.h"
#include "platform/lock_file.h"

namespace quarrion::test {
namespace {

struct stat Lstat(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) info.st_mode = 0;
    return info;
}

bool IsOwnRegularFile(const QString& path) {
    const struct stat info = Lstat(path);
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

class LockFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        folder = dir.filePath("Quarrion");
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QTemporaryDir dir;
    QString folder;
};

class OddLockTest : public LockFileTest, public ::testing::WithParamInterface<OddEntry> {
protected:
    // Puts the entry at path, or skips the test where this machine cannot.
    void Make(const QString& path) {
        const std::string why = GetParam().make(path);
        if (!why.empty()) GTEST_SKIP() << "cannot make " << GetParam().name << " here: " << why;
    }
};

// Each lock file of the game, with the odd entry in its place.
TEST_P(OddLockTest, IsReplacedAndTheLockTaken) {
    for (const char* name : {"instance.lock", "Quarrion.ini.lock"}) {
        SCOPED_TRACE(name);
        const QString path = folder + "/" + name;
        Make(path);
        if (IsSkipped()) return;
        {
            const LockFile lock(path);
            ASSERT_EQ(lock.result(), LockResult::Locked) << lock.errorText().toStdString();
            EXPECT_TRUE(lock.errorText().isEmpty());
            EXPECT_TRUE(lock.replaced().startsWith(path)) << lock.replaced().toStdString();
            EXPECT_TRUE(IsOwnRegularFile(path));
            const LockFile second(path);
            EXPECT_EQ(second.result(), LockResult::Busy) << "one holder at a time, also after a repair";
            EXPECT_TRUE(second.replaced().isEmpty());
        }
        GetParam().kept(path);
        const LockFile again(path);
        EXPECT_EQ(again.result(), LockResult::Locked);
        EXPECT_TRUE(again.replaced().isEmpty()) << "a good lock file is used as it is";
    }
}

// The settings store writes again: before, every write gave up for good.
TEST_P(OddLockTest, TheSettingsStoreWritesAgain) {
    const QString file = folder + "/Quarrion.ini";
    Make(file + ".lock");
    if (IsSkipped()) return;
    {
        IniSettingsStore store(file);
        EXPECT_TRUE(store.Save("Settings", "Columns", "15"));
    }
    EXPECT_EQ(IniSettingsStore(file).Get("Settings", "Columns"), std::optional<QString>("15"));
    GetParam().kept(file + ".lock");
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheLock, OddLockTest, ::testing::ValuesIn(OddEntries()), CaseName<OddEntry>);

TEST_F(LockFileTest, NothingIsReplacedInAFolderThatIsNotTheUsersOwn) {
    // A folder reached through a link may be anyone's, anywhere.
    const QString linked = dir.filePath("linked");
    ASSERT_TRUE(QFile::link(folder, linked));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/instance.lock").constData(), 0600), 0);
    const LockFile throughLink(linked + "/instance.lock");
    EXPECT_EQ(throughLink.result(), LockResult::Failed);
    EXPECT_TRUE(throughLink.errorText().startsWith("cannot lock " + linked + "/instance.lock: a named pipe, in "))
        << throughLink.errorText().toStdString();
    EXPECT_TRUE(S_ISFIFO(Lstat(folder + "/instance.lock").st_mode)) << "left as it is";

    if (::geteuid() != 0) GTEST_SKIP() << "only root can give the folder to another user (run the tests as root)";
    ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 65534, 65534), 0);
    const LockFile foreign(folder + "/instance.lock");
    EXPECT_EQ(foreign.result(), LockResult::Failed);
    EXPECT_TRUE(foreign.errorText().contains("belongs to another user")) << foreign.errorText().toStdString();
    EXPECT_TRUE(S_ISFIFO(Lstat(folder + "/instance.lock").st_mode)) << "left as it is";
}

TEST_F(LockFileTest, AFileOfAnotherUserThatALiveProcessLocksIsKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user (run the tests as root)";
    const QString path = folder + "/instance.lock";
    WriteAll(path, "");
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    // A copy of the game run under that user holds it.
    const int holder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    {
        const LockFile lock(path);
        EXPECT_EQ(lock.result(), LockResult::Busy);
        EXPECT_EQ(Lstat(path).st_uid, 65534u) << "not replaced under its holder";
    }
    ::close(holder);
    EXPECT_EQ(LockFile(path).result(), LockResult::Locked) << "replaced once nobody holds it";
}

// A second copy that found the lock odd waits for the first one's repair
// and then finds the new lock file taken, instead of replacing it too.
TEST_F(LockFileTest, TwoCopiesRepairingAtOnceDoNotBothHoldIt) {
    const QString path = folder + "/instance.lock";
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folderFd, 0);
    ASSERT_EQ(::flock(folderFd, LOCK_EX), 0);  // the first copy is repairing
    auto second = std::async(std::launch::async, [&path] { return LockFile(path).result(); });
    // Time for the second copy to find the pipe and wait for the folder; it
    // must see Busy whether or not it got that far.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(::unlink(name.constData()), 0);
    const int first = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(first, 0);
    ASSERT_EQ(::flock(first, LOCK_EX | LOCK_NB), 0);
    const ino_t firstFile = Lstat(path).st_ino;
    ::close(folderFd);  // the repair is done
    EXPECT_EQ(second.get(), LockResult::Busy);
    EXPECT_EQ(Lstat(path).st_ino, firstFile) << "the first copy's lock file stays in place";
    ::close(first);
}

}  // namespace
}  // namespace quarrion::test
