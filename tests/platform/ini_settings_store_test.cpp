// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "counting_store.h"
#include "platform/ini_settings_store.h"

namespace quarrion::test {
namespace {

QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void MakePipe(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

class IniStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath("Quarrion/Quarrion.ini");
        lock = file + ".lock";
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
    }

    QTemporaryDir dir;
    QString file, lock;
};

struct Value {
    QString section, key, value;
};

TEST_F(IniStoreTest, WritesTheFileJustAsQSettingsWould) {
    const std::vector<Value> values{
        {"Main Form", "Width", "9000"},
        {"Main Form", "Max", "True"},
        {"General", "Play Seconds", "61"},
        {"Players", "Name 1", QString::fromUtf8("Zoë, the \"best\"; = #1")},
        {"Players", "Name 2", " padded "},
        {"Players", "Reversed", ""},
        {"High Scores", "Quote 1", QString::fromUtf8("¡Olé! @home")},
        {"High Scores", "Name 1", "@at the start"},
        {"High Scores", "Name 2", "tab\there, back\\slash\nand a new line"},
        {"High Scores", "Name 3", QString::fromUtf8("\x01" "1 control then digit, \x7f, \xc3\xbf")},
        {"High Scores", "Name 4", QString::fromUtf8("日本語 and 😀")},
        {"High Scores", "Name 5", QString("NUL") + QChar(0) + "1 inside"},
        {"Controls", "Move Left 1", "37"},
        {"Controls", "Boss Key", "0"},
        {QString::fromUtf8("Défauts"), QString::fromUtf8("Ключ"), "x"},
        {"zeta", "a=b;c", "semi;colon"},
    };
    {
        IniSettingsStore store(file);
        for (const Value& v : values) ASSERT_TRUE(store.Save(v.section, v.key, v.value));
        ASSERT_TRUE(store.DeleteKey("Controls", "Boss Key"));
        ASSERT_TRUE(store.DeleteSection("zeta"));
    }
    const QString reference = dir.filePath("reference.ini");
    {
        QSettings settings(reference, QSettings::IniFormat);
        for (const Value& v : values) {
            settings.setValue(v.section == "General" ? v.key : v.section + "/" + v.key, v.value);
        }
        settings.remove("Controls/Boss Key");
        settings.remove("zeta");
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    EXPECT_EQ(Bytes(file).toStdString(), Bytes(reference).toStdString());
    // And it reads back whole.
    IniSettingsStore again(file);
    for (const Value& v : values) {
        if (v.section == "zeta" || v.key == "Boss Key") continue;
        EXPECT_EQ(again.Get(v.section, v.key), std::optional<QString>(v.value)) << v.key.toStdString();
    }
}

// Found by fuzzing: a key under a broken section header read as a key of
// a nameless section, and a rewrite moved it into [General], where the game
// reads its play time.
TEST_F(IniStoreTest, KeysOfANamelessSectionAreLeftOutNotMovedToGeneral) {
    Write(file, "[\nPlay%20Seconds=999\n[]\nSpeed=3\n=empty name\n[Settings]\nSpeed=1\n");
    {
        IniSettingsStore store(file);
        EXPECT_EQ(store.Get("General", "Play Seconds"), std::nullopt);
        EXPECT_EQ(store.Get("Settings", "Speed"), std::optional<QString>("1"));
        ASSERT_TRUE(store.Save("Settings", "Sound", "True"));
    }
    EXPECT_EQ(Bytes(file).toStdString(), "[Settings]\nSound=True\nSpeed=1\n");
}

TEST_F(IniStoreTest, ALeftoverSettingsLockNeverMakesAWriteWait) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> leave;
        bool written;  // false: the write gives up at once
    } cases[] = {
        {"an empty file", [](const QString& p) { Write(p, ""); }, true},
        {"another program's lock text", [](const QString& p) { Write(p, "12345\nquarrion\nelsewhere\n"); }, true},
        // In the user's own folder anything else in the lock's place is
        // replaced (see LockFile), so the write goes ahead.
        {"a folder", [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + "/inside")); }, true},
        {"a named pipe", [](const QString& p) { MakePipe(p); }, true},
        {"a link", [this](const QString& p) { ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), p)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IniSettingsStore::RemoveLeftovers(file);
        QFile::remove(file);
        c.leave(lock);
        IniSettingsStore store(file);
        EXPECT_EQ(store.Save("Settings", "Columns", "15"), c.written);
        EXPECT_EQ(QFile::exists(file), c.written);
        // Either way the game goes on with the value it chose.
        EXPECT_EQ(store.Get("Settings", "Columns"), std::optional<QString>("15"));
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere"))) << "nothing made through the link";
}

TEST_F(IniStoreTest, AWriteWhileAnotherHoldsTheLockGivesUpAtOnce) {
    IniSettingsStore store(file);
    ASSERT_TRUE(store.Save("Settings", "Rows", "20"));
    const int other = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(store.Save("Settings", "Rows", "25"));
    EXPECT_TRUE(Bytes(file).contains("Rows=20"));
    ::close(other);
    // The next write, once the lock is free, carries the change too.
    EXPECT_TRUE(store.Save("Settings", "Columns", "11"));
    EXPECT_TRUE(Bytes(file).contains("Rows=25"));
    EXPECT_TRUE(Bytes(file).contains("Columns=11"));
}

TEST_F(IniStoreTest, OnlyARegularFileIsReadOrWritten) {
    const QString target = dir.filePath("real.ini");
    Write(target, "[Settings]\nColumns=14\n");
    struct Case {
        const char* what;
        std::function<void()> make;
        std::optional<QString> columns;  // as read
        bool written;
    } cases[] = {
        {"a named pipe", [this] { MakePipe(file); }, std::nullopt, false},
        {"a folder", [this] { ASSERT_TRUE(QDir().mkpath(file)); }, std::nullopt, false},
        {"a link to a pipe", [this] { MakePipe(dir.filePath("pipe")); QFile::link(dir.filePath("pipe"), file); },
         std::nullopt, false},
        {"a link to a file", [this, &target] { ASSERT_TRUE(QFile::link(target, file)); }, "14", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir(dir.filePath("Quarrion")).removeRecursively());
        QFile::remove(dir.filePath("pipe"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
        c.make();
        IniSettingsStore store(file);  // a pipe would block QSettings here
        EXPECT_EQ(store.Get("Settings", "Columns"), c.columns);
        EXPECT_EQ(store.Save("Settings", "Rows", "17"), c.written);
        EXPECT_EQ(Bytes(target).contains("Rows=17"), c.written);
    }
    EXPECT_TRUE(QFileInfo(file).isSymLink()) << "the link stays a link";
}

// One script of changes, run against the real store and the counting one.
// Nested batches reach the file once, at the end of the outermost; a change
// that changes nothing writes nothing.
int Rewrites(SettingsStore& store) {
    store.Save("Main Form", "Width", "9000");  // 1
    store.Save("Main Form", "Width", "9000");  // unchanged
    store.DeleteKey("Main Form", "Height");    // not there
    {
        const SettingsBatch outer(store);
        store.Save("Main Form", "Max", "True");
        {
            const SettingsBatch inner(store);
            store.Save("Main Form", "Left", "0");
            store.Save("Main Form", "Top", "0");
        }
        store.Save("General", "Play Seconds", "5");
    }  // 2
    {
        const SettingsBatch unchanged(store);
        store.Save("Main Form", "Max", "True");
        store.DeleteSection("High Scores");
    }
    {
        const SettingsBatch outer(store);
        const SettingsBatch inner(store);
        store.DeleteKey("Main Form", "Top");
    }  // 3
    store.DeleteSection("Main Form");  // 4
    return 4;
}

TEST_F(IniStoreTest, ABatchWritesOnceHoweverDeepItNests) {
    IniSettingsStore real(file);
    const int expected = Rewrites(real);
    EXPECT_EQ(real.fileWrites(), expected);
    CountingStore counting;
    Rewrites(counting);
    EXPECT_EQ(counting.rewrites, expected);
    EXPECT_EQ(IniSettingsStore(file).Get("General", "Play Seconds"), std::optional<QString>("5"));
}

TEST_F(IniStoreTest, TheFolderOwnerRemovesWhatInterruptedWritesLeft) {
    const QString folder = dir.filePath("Quarrion");
    Write(file, "[Settings]\nColumns=14\n");
    ASSERT_TRUE(QDir().mkpath(lock + "/inside"));
    for (const char* name : {"Quarrion.ini.Ab12Cd", "Quarrion.ini.zzzzzz", "Quarrion.ini.Ab12C", "Quarrion.ini.Ab12Cde",
                             "Quarrion.ini.ab-12c", "Other.ini.Ab12Cd", "instance.lock"})
        Write(folder + "/" + name, "x");
    ASSERT_TRUE(QDir(folder).mkdir("Quarrion.ini.folder"));
    QStringList removed = IniSettingsStore::RemoveLeftovers(file);
    removed.sort();
    EXPECT_EQ(removed, QStringList({folder + "/Quarrion.ini.Ab12Cd", folder + "/Quarrion.ini.lock",
                                    folder + "/Quarrion.ini.zzzzzz"}));
    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    EXPECT_EQ(left, QStringList({"Other.ini.Ab12Cd", "Quarrion.ini", "Quarrion.ini.Ab12C", "Quarrion.ini.Ab12Cde",
                                 "Quarrion.ini.ab-12c", "Quarrion.ini.folder", "instance.lock"}));
    EXPECT_EQ(Bytes(file), "[Settings]\nColumns=14\n");

    // A lock of any other kind goes too; a link goes, not what it names.
    const QString kept = dir.filePath("kept");
    Write(kept, "keep");
    for (const std::function<void()>& leave : std::vector<std::function<void()>>{
             [&] { Write(lock, ""); }, [&] { MakePipe(lock); }, [&] { QFile::link(kept, lock); }}) {
        leave();
        EXPECT_EQ(IniSettingsStore::RemoveLeftovers(file), QStringList{folder + "/Quarrion.ini.lock"});
        EXPECT_FALSE(QFileInfo::exists(lock) || QFileInfo(lock).isSymLink());
    }
    EXPECT_EQ(Bytes(kept), "keep");
    EXPECT_TRUE(IniSettingsStore::RemoveLeftovers(file).isEmpty()) << "nothing left to remove";
}

}  // namespace
}  // namespace quarrion::test
