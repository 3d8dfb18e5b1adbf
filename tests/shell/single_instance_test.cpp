// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "case_names.h"
#include "odd_entries.h"
#include "platform/ini_settings_store.h"
#include "qt_app.h"
#include "shell/single_instance.h"

namespace quarrion::test {
namespace {

// Replaces the file's contents with the given bytes. A failed ASSERT here ends only this helper,
// so the calling test carries on after a failed open.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// SetUp makes no Quarrion folder, so a test that takes the lock without first calling mkpath
// relies on SingleInstance to create that folder.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        ASSERT_TRUE(dir.isValid());
        lockPath = dir.filePath("Quarrion/instance.lock");
    }

    QTemporaryDir dir;
    QString lockPath;
};

// Both guards live in one process, yet the second reports HeldByAnotherCopy. It has empty error
// text because a held lock counts as an answer, not as a failure.
TEST_F(SingleInstanceTest, OneCopyAtATime) {
    {
        const SingleInstance first(lockPath);
        EXPECT_EQ(first.result(), InstanceLock::Acquired);
        EXPECT_TRUE(first.IsFirst());
        const SingleInstance second(lockPath);
        EXPECT_EQ(second.result(), InstanceLock::HeldByAnotherCopy);
        EXPECT_FALSE(second.IsFirst());
        EXPECT_TRUE(second.errorText().isEmpty());
    }
    // This temporary is built after both guards in the block above were destroyed, so the lock has
    // been released by then.
    EXPECT_EQ(SingleInstance(lockPath).result(), InstanceLock::Acquired) << "let go with its owner";
}

TEST_F(SingleInstanceTest, LivesBesideTheSettingsFile) {
    EXPECT_EQ(SingleInstance::DefaultLockPath(),
              QFileInfo(IniSettingsStore::UserFileName()).absolutePath() + "/instance.lock");
}

// Each leftover content is written over the same lock file: empty, stray bytes, several text
// lines, and this process's own id. None of it may make the lock look held, because only a live
// holder counts.
TEST_F(SingleInstanceTest, WhatAnEarlierRunLeftInTheFileDoesNotMatter) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
    for (const QByteArray& left : {QByteArray(), QByteArray("\x01\xff garbage"), QByteArray("4242\nquarrion\nother-host\n"),
                                   QByteArray::number(static_cast<qint64>(::getpid())) + "\n"}) {
        Write(lockPath, left);
        EXPECT_EQ(SingleInstance(lockPath).result(), InstanceLock::Acquired) << left.toStdString();
    }
}

// The first case puts a named pipe in the real folder and reaches it through a symbolic link. The
// second case asks for a folder beneath a regular file, which cannot be created. Both cases must
// give Unavailable, still let the game start, and report a single-line error that names the path.
TEST_F(SingleInstanceTest, ALockThatCannotBeTakenLetsTheGameStartAndSaysWhy) {
    const QString folder = dir.filePath("Quarrion");
    const QString file = dir.filePath("file");
    const QString linked = dir.filePath("linked");
    Write(file, "x");
    struct Case {
        const char* what;
        std::function<void()> make;
        QString path;
    } cases[] = {
        // A folder reached through a link is not the game's to repair.
        {"a named pipe in a linked folder",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(lockPath).constData(), 0600), 0);
             ASSERT_TRUE(QFile::link(folder, linked));
         },
         linked + "/instance.lock"},
        {"no folder can be made", [] {}, file + "/Quarrion/instance.lock"},
    };
    // The first case leaves a pipe and a link behind, so every case starts again from an empty
    // folder with no link.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile::remove(linked);
        ASSERT_TRUE(QDir().mkpath(folder));
        c.make();
        const SingleInstance instance(c.path);
        EXPECT_EQ(instance.result(), InstanceLock::Unavailable);
        EXPECT_TRUE(instance.IsFirst()) << "the game starts anyway";
        EXPECT_TRUE(instance.errorText().startsWith("cannot lock " + c.path + ": ")) << instance.errorText().toStdString();
        EXPECT_FALSE(instance.errorText().contains('\n'));
    }
    // The regular file must still hold only the one byte written before the cases ran.
    EXPECT_EQ(QFile(file).size(), 1) << "nothing written through the link";
}

// Each OddEntry's make function puts something in place of the lock file and returns a reason when
// it cannot, which skips that case. Its kept function is then checked after both guards have let
// go.
class OddInstanceLockTest : public SingleInstanceTest, public ::testing::WithParamInterface<OddEntry> {};

// Before, any of these took the single-instance guard away for good, and
// two copies overwrote each other's settings.
TEST_P(OddInstanceLockTest, IsReplacedAndGuardsAgain) {
    ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
    const std::string why = GetParam().make(lockPath);
    if (!why.empty()) GTEST_SKIP() << "cannot make " << GetParam().name << " here: " << why;
    {
        const SingleInstance first(lockPath);
        ASSERT_EQ(first.result(), InstanceLock::Acquired) << first.errorText().toStdString();
        const SingleInstance second(lockPath);
        EXPECT_EQ(second.result(), InstanceLock::HeldByAnotherCopy);
    }
    GetParam().kept(lockPath);
}

INSTANTIATE_TEST_SUITE_P(InPlaceOfTheLock, OddInstanceLockTest, ::testing::ValuesIn(OddEntries()),
                         CaseName<OddEntry>);

constexpr const char* HolderPathVar = "QUARRION_INSTANCE_LOCK_PATH";

// The child of the test below: takes the lock, says so, and holds it until
// it is killed (or its parent is gone).
TEST(SingleInstanceHolder, DISABLED_HoldsTheLockUntilKilled) {
    const QString path = qEnvironmentVariable(HolderPathVar);
    if (path.isEmpty()) GTEST_SKIP() << "run by AnotherLiveCopyHoldsItUntilItDies";
    const pid_t parent = ::getppid();
    const SingleInstance instance(path);
    // The parent waits for this marker line. It is flushed at once because stdout going into a
    // pipe is buffered.
    std::printf("result %d\n", static_cast<int>(instance.result()));
    std::fflush(stdout);
    // The loop waits at most 6000 × 10 ms = 60 s. It stops early once the parent id changes,
    // meaning the parent has exited.
    for (int i = 0; i < 6000 && ::getppid() == parent; ++i) ::usleep(10000);
}

// The child is this same test binary, filtered down to the holder test above.
TEST_F(SingleInstanceTest, AnotherLiveCopyHoldsItUntilItDies) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(HolderPathVar, lockPath);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=SingleInstanceHolder.*"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray output;
    while (!output.contains("result") && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        output += child.readAllStandardOutput();
    }
    ASSERT_TRUE(output.contains("result 0")) << output.constData();
    EXPECT_EQ(SingleInstance(lockPath).result(), InstanceLock::HeldByAnotherCopy);
    // Killing the child runs no destructors, so release can only come from the process ending.
    child.kill();  // as a crash would end it
    ASSERT_TRUE(child.waitForFinished(10000));
    EXPECT_EQ(SingleInstance(lockPath).result(), InstanceLock::Acquired) << "no lock outlives its process";
}

// `sleep` is started while the lock is held and is still running after the guard is destroyed. The
// fresh guard acquiring the lock shows the child did not keep it.
TEST_F(SingleInstanceTest, ProgramsTheGameStartsDoNotInheritIt) {
    QProcess viewer;
    {
        const SingleInstance instance(lockPath);
        ASSERT_EQ(instance.result(), InstanceLock::Acquired);
        viewer.start("sleep", {"30"});
        ASSERT_TRUE(viewer.waitForStarted(10000));
    }
    EXPECT_EQ(SingleInstance(lockPath).result(), InstanceLock::Acquired) << "the game has ended, its viewer runs on";
    viewer.kill();
    viewer.waitForFinished(10000);
}

}  // namespace
}  // namespace quarrion::test
