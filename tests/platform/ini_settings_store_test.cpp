// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QFileInfo>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "counting_store.h"
#include "platform/ini_settings_store.h"

namespace quarrion::test {
namespace {

// A file that cannot be opened reads as empty bytes, so a missing file compares equal to an empty
// one.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly creates the file or cuts an existing one to nothing before the bytes go in.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// 0600 gives the pipe to its owner only, like the settings files the tests make.
void MakePipe(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

// Whatever is at path goes: a folder with its contents, a link (not what
// it names), a pipe, a file.
void RemoveEntry(const QString& path) {
    // isDir follows links, so the isSymLink check keeps a link to a folder from having the named
    // folder emptied. A link, pipe or file goes through unlink, which removes only the entry
    // itself.
    const QFileInfo info(path);
    if (info.isDir() && !info.isSymLink()) {
        QDir(path).removeRecursively();
    } else {
        ::unlink(QFile::encodeName(path).constData());
    }
}

// Tells what the store's problem listener heard.
struct Problems {
    QStringList heard;
    SettingsStore::ProblemListener listener() {
        // The lambda captures this, so it writes into this Problems object for as long as the
        // store calls it.
        return [this](const QString& message) { heard.append(message); };
    }
};

class IniStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The settings file sits one folder deep, and the lock beside it is the file's path plus
        // ".lock".
        file = dir.filePath("Quarrion/Quarrion.ini");
        lock = file + ".lock";
        // The folder is made here, so each test starts from an existing, empty settings folder.
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
    }

    QTemporaryDir dir;
    QString file, lock;
};

struct Value {
    QString section, key, value;
};

TEST_F(IniStoreTest, WritesTheFileJustAsQSettingsWould) {
    // The values cover separators and quotes, leading and trailing spaces, an empty value, a
    // leading @, and tab, backslash and newline. They also cover control characters, characters
    // beyond the Basic Multilingual Plane, an embedded NUL, a non-ASCII section and key, and "="
    // and ";" in a key.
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
        // The store is scoped so it is gone before its file is compared byte for byte.
        IniSettingsStore store(file);
        for (const Value& v : values) ASSERT_TRUE(store.Save(v.section, v.key, v.value));
        ASSERT_TRUE(store.DeleteKey("Controls", "Boss Key"));
        ASSERT_TRUE(store.DeleteSection("zeta"));
    }
    const QString reference = dir.filePath("reference.ini");
    {
        QSettings settings(reference, QSettings::IniFormat);
        for (const Value& v : values) {
            // QSettings writes keys with no group under [General], so the store's "General"
            // section matches bare keys in the reference.
            settings.setValue(v.section == "General" ? v.key : v.section + "/" + v.key, v.value);
        }
        settings.remove("Controls/Boss Key");
        settings.remove("zeta");
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    // Compared as std::string, so a mismatch prints as readable text.
    EXPECT_EQ(Bytes(file).toStdString(), Bytes(reference).toStdString());
    // And it reads back whole.
    IniSettingsStore again(file);
    for (const Value& v : values) {
        // The deleted key and section must not read back.
        if (v.section == "zeta" || v.key == "Boss Key") continue;
        EXPECT_EQ(again.Get(v.section, v.key), std::optional<QString>(v.value)) << v.key.toStdString();
    }
}

// Found by fuzzing: a key under a broken section header read as a key of
// a nameless section, and a rewrite moved it into [General], where the game
// reads its play time.
TEST_F(IniStoreTest, KeysOfANamelessSectionAreLeftOutNotMovedToGeneral) {
    // The input holds a key under a header "[", a key under an empty header "[]", a line with an
    // empty key, and one proper [Settings] section. Keys are in QSettings' escaped form, where a
    // space is written as %20.
    Write(file, "[\nPlay%20Seconds=999\n[]\nSpeed=3\n=empty name\n[Settings]\nSpeed=1\n");
    {
        IniSettingsStore store(file);
        EXPECT_EQ(store.Get("General", "Play Seconds"), std::nullopt);
        EXPECT_EQ(store.Get("Settings", "Speed"), std::optional<QString>("1"));
        ASSERT_TRUE(store.Save("Settings", "Sound", "True"));
    }
    // The rewrite keeps only the named section, with its keys sorted. Every key of the nameless
    // sections is dropped.
    EXPECT_EQ(Bytes(file).toStdString(), "[Settings]\nSound=True\nSpeed=1\n");
}

TEST_F(IniStoreTest, ALeftoverSettingsLockNeverMakesAWriteWait) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> leave;
        // Every case here expects true, as the test's name demands.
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
        // Each case starts with no lock and no settings file, so what it leaves is the only thing
        // in the lock's place.
        RemoveEntry(lock);
        QFile::remove(file);
        // What each case leaves at the lock path must not stop the write or make it wait.
        c.leave(lock);
        IniSettingsStore store(file);
        EXPECT_EQ(store.Save("Settings", "Columns", "15"), c.written);
        EXPECT_EQ(QFile::exists(file), c.written);
        // Either way the game goes on with the value it chose.
        EXPECT_EQ(store.Get("Settings", "Columns"), std::optional<QString>("15"));
    }
    // The link named a file that did not exist. A write through the link would have made it.
    EXPECT_FALSE(QFile::exists(dir.filePath("elsewhere"))) << "nothing made through the link";
}

TEST_F(IniStoreTest, AWriteWhileAnotherHoldsTheLockGivesUpAtOnce) {
    IniSettingsStore store(file);
    ASSERT_TRUE(store.Save("Settings", "Rows", "20"));
    // The first Save made the lock file, so it can be opened here without creating it.
    const int other = ::open(QFile::encodeName(lock).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(other, 0);
    // The exclusive, non-blocking lock taken here holds the lock as another process would.
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    // The store must give up at once rather than wait for the lock, and the file keeps its old
    // value.
    EXPECT_FALSE(store.Save("Settings", "Rows", "25"));
    EXPECT_TRUE(Bytes(file).contains("Rows=20"));
    ::close(other);
    // The next write, once the lock is free, carries the change too.
    EXPECT_TRUE(store.Save("Settings", "Columns", "11"));
    // The refused change stayed in memory and goes to disk with the next successful write.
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
        // Each case starts from an empty settings folder and no leftover pipe.
        ASSERT_TRUE(QDir(dir.filePath("Quarrion")).removeRecursively());
        QFile::remove(dir.filePath("pipe"));
        ASSERT_TRUE(QDir().mkpath(dir.filePath("Quarrion")));
        c.make();
        IniSettingsStore store(file);  // a pipe would block QSettings here
        EXPECT_EQ(store.Get("Settings", "Columns"), c.columns);
        EXPECT_EQ(store.Save("Settings", "Rows", "17"), c.written);
        // Only a link to a regular file is written through, and then into the file it names.
        EXPECT_EQ(Bytes(target).contains("Rows=17"), c.written);
    }
    // After the last case, the write changed what the link names and left the link in place.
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
        // Batches are scoped objects: the file is written when the outermost one ends, and only if
        // something changed.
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
        // Max is already True from the first batch, and High Scores was never saved. Neither call
        // changes anything, so this batch writes nothing.
        store.Save("Main Form", "Max", "True");
        store.DeleteSection("High Scores");
    }
    {
        const SettingsBatch outer(store);
        const SettingsBatch inner(store);
        store.DeleteKey("Main Form", "Top");
    }  // 3
    store.DeleteSection("Main Form");  // 4
    // The expected count is returned so both stores are checked against the same number.
    return 4;
}

TEST_F(IniStoreTest, ABatchWritesOnceHoweverDeepItNests) {
    IniSettingsStore real(file);
    const int expected = Rewrites(real);
    // fileWrites counts the times the real file was rewritten.
    EXPECT_EQ(real.fileWrites(), expected);
    CountingStore counting;
    Rewrites(counting);
    // The counting store must batch exactly as the real one does.
    EXPECT_EQ(counting.rewrites, expected);
    // A fresh store reads the value saved inside the nested batch, so the batch did reach the
    // disk.
    EXPECT_EQ(IniSettingsStore(file).Get("General", "Play Seconds"), std::optional<QString>("5"));
}

TEST_F(IniStoreTest, TheFolderOwnerRemovesOnlyItsOwnTemporaryCopies) {
    const QString folder = dir.filePath("Quarrion");
    Write(file, "[Settings]\nColumns=14\n");
    // What a person or another program may keep beside the settings file.
    const QStringList kept{"Quarrion.ini.backup", "Quarrion.ini.before", "Quarrion.ini.broken",
                           "Quarrion.ini.bak001", "Quarrion.ini.orig12", "Quarrion.ini.2026ab",
                           "Quarrion.ini.Ab12Cd", "Quarrion.ini.quarrion-write-Ab12C",
                           "Quarrion.ini.quarrion-write-Ab12Cde", "Quarrion.ini.quarrion-write-ab-12c",
                           "Other.ini.quarrion-write-Ab12Cd", "instance.lock"};
    for (const QString& name : kept) Write(folder + "/" + name, "x");
    ASSERT_TRUE(QDir().mkpath(lock + "/inside"));
    Write(lock + "/inside/notes.txt", "mine");
    ASSERT_TRUE(QDir().mkpath(folder + "/Quarrion.ini.quarrion-write-Folder/inside"));
    const QString target = dir.filePath("target");
    Write(target, "keep");
    ASSERT_TRUE(QFile::link(target, folder + "/Quarrion.ini.quarrion-write-Link01"));
    // What an interrupted write of the store leaves.
    Write(folder + "/Quarrion.ini.quarrion-write-Zx81aB", "[Settings]\nColu");
    Write(folder + "/Quarrion.ini.quarrion-write-000000", "");

    // The removed paths are returned, so they are sorted before comparing.
    QStringList removed = IniSettingsStore::RemoveLeftovers(file);
    removed.sort();
    EXPECT_EQ(removed, QStringList({folder + "/Quarrion.ini.quarrion-write-000000",
                                    folder + "/Quarrion.ini.quarrion-write-Zx81aB"}));
    for (const QString& name : kept) EXPECT_TRUE(QFileInfo::exists(folder + "/" + name)) << name.toStdString();
    EXPECT_EQ(Bytes(lock + "/inside/notes.txt"), "mine");
    EXPECT_TRUE(QFileInfo::exists(folder + "/Quarrion.ini.quarrion-write-Folder/inside"));
    EXPECT_TRUE(QFileInfo(folder + "/Quarrion.ini.quarrion-write-Link01").isSymLink());
    EXPECT_EQ(Bytes(target), "keep");
    EXPECT_EQ(Bytes(file), "[Settings]\nColumns=14\n");
    // The second call finds nothing, so a repeat run does no harm.
    EXPECT_TRUE(IniSettingsStore::RemoveLeftovers(file).isEmpty()) << "nothing left to remove";
}

TEST_F(IniStoreTest, AnotherUsersFileNamedLikeACopyStays) {
    // Only root can give a file to another user.
    if (::getuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
    const QString name = dir.filePath("Quarrion/Quarrion.ini.quarrion-write-Other1");
    Write(name, "x");
    ASSERT_EQ(::chown(QFile::encodeName(name).constData(), 65534, 65534), 0);
    // A name that matches is not enough: a copy owned by another user stays.
    EXPECT_TRUE(IniSettingsStore::RemoveLeftovers(file).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(name));
}

TEST_F(IniStoreTest, TheWriteLeavesNoCopyBehindAndKeepsTheFilesMode) {
    Write(file, "[Settings]\nColumns=14\n");
    // 0600: the mode the write must keep on the file it replaces.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
    IniSettingsStore store(file);
    ASSERT_TRUE(store.Save("Settings", "Rows", "17"));
    EXPECT_EQ(Bytes(file), "[Settings]\nColumns=14\nRows=17\n");
    // The test process owns the file, so Qt reports the owner's flags also as the current user's
    // flags.
    EXPECT_EQ(QFile::permissions(file), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QStringList left = QDir(dir.filePath("Quarrion")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    left.sort();
    // Only the settings file and its lock are left, so the temporary copy made by the write is
    // gone.
    EXPECT_EQ(left, QStringList({"Quarrion.ini", "Quarrion.ini.lock"}));
}

// Reading makes no file anywhere: the text is parsed in memory, so a kill
// during the read leaves no copy of the player's data behind.
TEST_F(IniStoreTest, ReadingCopiesTheTextNowhere) {
    Write(file, "[Players]\nName%201=Zo\\xeb\n[Settings]\nColumns=14\n");
    QTemporaryDir temporary;
    // The old value is kept so TMPDIR can be put back after the test.
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    // Points temporary files into a folder that is watched below.
    qputenv("TMPDIR", temporary.path().toUtf8());
    // Non-blocking, so read returns -1 at once when no file was created.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    for (const QString& folder : {temporary.path(), dir.filePath("Quarrion"), QDir::tempPath()}) {
        ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE), 0);
    }
    std::optional<QString> columns;
    // Three separate stores each read the file, so a copy made by any read would show.
    for (int run = 0; run < 3; ++run) columns = IniSettingsStore(file).Get("Settings", "Columns");
    char events[4096];
    const ssize_t n = ::read(watch, events, sizeof events);
    ::close(watch);
    qputenv("TMPDIR", oldTemporary);
    EXPECT_EQ(columns, std::optional<QString>("14"));
    // A negative result means no creation event was queued in any of the three folders.
    EXPECT_LT(n, 0) << "a file was made while the settings were read";
}

// The text read is the text on disk now, even when a file of the same size
// and time was read before.
TEST_F(IniStoreTest, EveryReadSeesTheFileAsItIsNow) {
    for (const char* columns : {"11", "12", "13"}) {
        // Each pass writes a file of the same length, and possibly within the same second. A read
        // that trusted size and time would see "11" again.
        Write(file, QByteArray("[Settings]\nColumns=") + columns + "\n");
        EXPECT_EQ(IniSettingsStore(file).Get("Settings", "Columns"), std::optional<QString>(columns));
    }
}

TEST_F(IniStoreTest, AFileOverTheCapIsDamagedLeftAloneAndToldOnce) {
    struct Case {
        const char* what;
        qint64 size;
        bool read;
    } cases[] = {
        {"exactly the cap", IniSettingsStore::MaxFileSize, true},
        {"a byte more", IniSettingsStore::MaxFileSize + 1, false},
        {"three gigabytes", qint64{3} << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A real table first, then the file made that long (sparse: no disk
        // space is used).
        const QByteArray table = "[High Scores]\nCount=1\nName%201=Ann\n";
        Write(file, table);
        // Truncating to a larger size extends the file sparsely and keeps the table at its start.
        ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), c.size), 0);
        const QFileInfo before(file);
        Problems problems;
        IniSettingsStore store(file);
        store.SetProblemListener(problems.listener());
        EXPECT_EQ(store.Get("High Scores", "Count"), c.read ? std::optional<QString>("1") : std::nullopt);
        EXPECT_EQ(store.Save("Settings", "Sound", "False"), c.read);
        // A second save to the oversized file must not add a second message.
        store.Save("Settings", "Sound", "True");
        const QFileInfo after(file);
        if (c.read) {
            EXPECT_TRUE(problems.heard.isEmpty());
            continue;
        }
        ASSERT_EQ(problems.heard.size(), 1);
        EXPECT_TRUE(problems.heard[0].contains(file)) << problems.heard[0].toStdString();
        EXPECT_TRUE(problems.heard[0].contains("larger than 1 MB"));
        // Size, time and leading bytes are unchanged, so the oversized file was neither rewritten
        // nor cut.
        EXPECT_EQ(after.size(), c.size);
        EXPECT_EQ(after.lastModified(), before.lastModified());
        QFile start(file);
        ASSERT_TRUE(start.open(QIODevice::ReadOnly));
        EXPECT_EQ(start.read(table.size()), table);
    }
}

TEST_F(IniStoreTest, AStoreThatCannotWriteSaysSoOnceNamingTheFile) {
    // The settings folder's place is taken by a file: nothing can be saved.
    const QString blocked = dir.filePath("blocked/Quarrion.ini");
    // A plain file takes the settings folder's place, so no write can succeed.
    Write(dir.filePath("blocked"), "not a folder");
    IniSettingsStore store(blocked);
    Problems problems;
    store.SetProblemListener(problems.listener());
    EXPECT_TRUE(problems.heard.isEmpty()) << "nothing is wrong before a write";
    EXPECT_FALSE(store.Save("Settings", "Sound", "False"));
    EXPECT_FALSE(store.Save("Settings", "Speed", "2"));
    // Two failed saves yield one message.
    ASSERT_EQ(problems.heard.size(), 1);
    EXPECT_TRUE(problems.heard[0].contains(blocked));
    EXPECT_EQ(store.Get("Settings", "Speed"), std::optional<QString>("2")) << "the game goes on with its values";

    // A settings file that is no file is told at once, even to a listener
    // that comes later.
    MakePipe(file);
    IniSettingsStore pipe(file);
    Problems later;
    pipe.SetProblemListener(later.listener());
    ASSERT_EQ(later.heard.size(), 1);
    EXPECT_TRUE(later.heard[0].contains(file));
    EXPECT_FALSE(pipe.Save("Settings", "Sound", "False"));
    // A save that fails on the pipe adds no second message.
    EXPECT_EQ(later.heard.size(), 1);
}

// A disk that takes no more bytes: either a real small file system filled
// to its last byte (tests/platform/small_fs_test.sh mounts a 64 KB one and
// names it in QUARRION_SMALL_FS), or, anywhere, a limit on file sizes that
// makes every write past it fail the same way.
class RefusingDisk {
public:
    // An empty QUARRION_SMALL_FS means the file size limit is used, inside a temporary folder.
    RefusingDisk() : mount_(qEnvironmentVariable("QUARRION_SMALL_FS")) {
        if (mount_.isEmpty()) {
            EXPECT_TRUE(temporary_.isValid());
            folder_ = temporary_.path();
        } else {
            folder_ = mount_;
        }
    }
    // The destructor restores room, so an early return from a failed assertion cannot leave the
    // limit or the filler in place.
    ~RefusingDisk() { Allow(); }
    QString folder() const { return folder_; }
    bool realFileSystem() const { return !mount_.isEmpty(); }

    void Refuse() {
        if (realFileSystem()) {
            QFile fill(filler());
            // Unbuffered, so every write reaches the file system at once, and the first refused
            // write ends its loop.
            ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(512, 'f');
            // 512-byte blocks fill most of the space, then single bytes take what is left, down to
            // the last byte.
            while (fill.write(block) == block.size()) {}
            while (fill.write("f", 1) == 1) {}
            return;
        }
        // The current limits are kept so Allow can restore them.
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_), 0);
        ::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
        rlimit limited = old_;
        // 64 bytes: a file may not grow past 64 bytes. The seeded table is far longer, with seven
        // 70-character quotes, so a full copy cannot be written.
        limited.rlim_cur = 64;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        limited_ = true;
    }
    void Allow() {
        // Safe to call more than once: the filler is removed only on a real file system, and
        // limits are put back only after a Refuse.
        if (realFileSystem()) QFile::remove(filler());
        if (limited_) ::setrlimit(RLIMIT_FSIZE, &old_);
        limited_ = false;
    }

private:
    QString filler() const { return folder_ + "/filler"; }
    QString mount_;
    QTemporaryDir temporary_;
    QString folder_;
    rlimit old_{};
    bool limited_ = false;
};

TEST(IniStoreFullDisk, AFullDiskLeavesTheFileWholeAndTheChangeIsWrittenLater) {
    RefusingDisk disk;
    SCOPED_TRACE(disk.realFileSystem() ? "a full file system" : "a limit on file sizes");
    const QString file = disk.folder() + "/Quarrion/Quarrion.ini";
    {
        IniSettingsStore store(file);
        // One batch, so the table is written in a single rewrite before the disk refuses.
        const SettingsBatch batch(store);
        store.Save("High Scores", "Count", "7");
        for (int i = 1; i <= 7; ++i) {
            store.Save("High Scores", QString("Name %1").arg(i), QString("Player number %1").arg(i));
            store.Save("High Scores", QString("Quote %1").arg(i), QString(70, QChar('a' + i)));
            store.Save("High Scores", QString("Score %1").arg(i), QString::number(1000 - i));
        }
        store.Save("Settings", "Sound", "True");
    }
    const QByteArray seeded = Bytes(file);
    ASSERT_TRUE(seeded.contains("Count=7"));

    disk.Refuse();
    IniSettingsStore store(file);
    Problems problems;
    store.SetProblemListener(problems.listener());
    EXPECT_FALSE(store.Save("Settings", "Sound", "False"));  // F7
    EXPECT_FALSE(store.Save("Settings", "Speed", "3"));
    // The refused writes left the seeded bytes untouched.
    EXPECT_EQ(Bytes(file), seeded) << "the old file stays whole";
    ASSERT_EQ(problems.heard.size(), 1);
    EXPECT_TRUE(problems.heard[0].contains(file)) << problems.heard[0].toStdString();
    QStringList left = QDir(disk.folder() + "/Quarrion").entryList(QDir::Files);
    left.sort();
    // Only files are listed. The failed writes left no temporary copy beside the settings file.
    EXPECT_EQ(left, QStringList({"Quarrion.ini", "Quarrion.ini.lock"})) << "no half-written copy is left";

    // With room again, the next write (here the one at exit, which changes
    // nothing of its own) carries every change that was not saved.
    disk.Allow();
    {
        const SettingsBatch atExit(store);
        store.Save("Settings", "Speed", "3");
    }
    const QByteArray now = Bytes(file);
    EXPECT_TRUE(now.contains("Sound=False"));
    EXPECT_TRUE(now.contains("Speed=3"));
    EXPECT_TRUE(now.contains("Count=7"));
    // 'a' + 7 is 'h', so Quote 7 is 70 of 'h'. It came through the rewrite intact.
    EXPECT_EQ(IniSettingsStore(file).Get("High Scores", "Quote 7"), std::optional<QString>(QString(70, QChar('h'))));
    // The successful write adds no message.
    EXPECT_EQ(problems.heard.size(), 1);
}

}  // namespace
}  // namespace quarrion::test
