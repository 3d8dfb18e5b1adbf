// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The high score table through the real per-user store, in a temporary
// config folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "high_score_tables.h"
#include "persist/settings_keys.h"
#include "platform/ini_settings_store.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

class HighScoreStoreTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8());
        fileName_ = IniSettingsStore::UserFileName();
        ASSERT_TRUE(fileName_.startsWith(dir_.path()));
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", oldConfigHome_); }

    // A fresh store object each time, as a new run of the program would have.
    std::vector<Entry> Reload() {
        IniSettingsStore store(fileName_);
        IOFunctions io(store);
        Session session;
        LoadHighScores(session, io);
        return Table(session);
    }

    QTemporaryDir dir_;
    QByteArray oldConfigHome_;
    QString fileName_;
};

TEST_F(HighScoreStoreTest, RoundTripKeepsEveryEntry) {
    const std::vector<Entry> entries{
        {"Zoë ÿ \"Quoted\"", 2147483647, 32, 2147483647, "; = # [x] @at, commas, and \\ backslash"},
        {"@home", 5000, 31, 120, ""},
        {"Müller–Łukasz", 1, 1, 0, "\u00e9t\u00e9 \u263a"},
    };
    {
        IniSettingsStore store(fileName_);
        IOFunctions io(store);
        Session session;
        SetTable(session, entries);
        SaveHighScores(session, io);
    }
    EXPECT_EQ(Reload(), entries);

    // Names, quotes and numbers are not stored as plain text.
    QFile file(fileName_);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_TRUE(raw.contains("Count=3"));
    for (const char* plain : {"home", "Quoted", "5000", "commas"}) EXPECT_FALSE(raw.contains(plain)) << plain;
}

TEST_F(HighScoreStoreTest, LoadDropsNamelessEntriesAndClampsValues) {
    {
        IniSettingsStore store(fileName_);
        IOFunctions io(store);
        const QString s = settings::HighScores;
        io.WriteSetting(s, "Count", "9");  // read as 7
        const auto put = [&](int j, const char* name, const char* quote, const char* score, const char* level,
                             const char* lines) {
            const QString n = QString::number(j);
            io.WriteSetting(s, "Name " + n, QString::fromUtf8(name), Scramble::Yes);
            io.WriteSetting(s, "Quote " + n, QString::fromUtf8(quote), Scramble::Yes);
            io.WriteSetting(s, "Score " + n, score, Scramble::Yes);
            io.WriteSetting(s, "Level " + n, level, Scramble::Yes);
            io.WriteSetting(s, "Lines " + n, lines, Scramble::Yes);
        };
        put(1, "  Ann  ", "  hello  ", "900", "4", "30");
        put(2, "", "lost", "800", "4", "30");
        put(3, "   ", "lost too", "700", "4", "30");
        put(4, "Bob", "", "-5", "40", "lots");
        // Entry 5 is missing altogether.
        put(6, "Cy", "", "1e12", "0", "12.5");
        put(7, "Dee", "", "3", "31", "7");
        put(8, "Beyond the count", "", "1", "1", "1");
        io.WriteSetting(s, "Name 9", "x");  // not scrambled, beyond the count anyway
    }
    const std::vector<Entry> expected{
        {"Ann", 900, 4, 30, "hello"},
        {"Bob", 0, 32, 0, ""},
        {"Cy", 0, 1, 12, ""},  // a score beyond 32 bits falls back to 0; 12.5 rounds to even
        {"Dee", 3, 31, 7, ""},
    };
    EXPECT_EQ(Reload(), expected);
}

TEST_F(HighScoreStoreTest, ClearingSurvivesARestart) {
    IniSettingsStore store(fileName_);
    IOFunctions io(store);
    Session session;
    SetTable(session, FullTable());
    SaveHighScores(session, io);
    io.WriteSetting("Settings", "Columns", "15");
    ASSERT_EQ(Reload().size(), 7u);

    ClearHighScores(session, io);

    EXPECT_TRUE(Reload().empty());
    EXPECT_EQ(IOFunctions(store).ReadLongSetting("Settings", "Columns", 12, 10, 20), 15);
}

// Variant k of the table: 7 entries when k is even, 3 when odd, every value
// derived from k, so a table read back names the rewrite it came from.
std::vector<Entry> Variant(int k) {
    std::vector<Entry> entries;
    const int count = k % 2 == 0 ? 7 : 3;
    for (int i = 1; i <= count; ++i) {
        entries.push_back({"R" + std::to_string(k) + "-" + std::to_string(i), k * 100 + (8 - i) * 10,
                           static_cast<int>(1 + (k + i) % 32), k + i,
                           "Quote of rewrite " + std::to_string(k) + " entry " + std::to_string(i)});
    }
    return entries;
}

int VariantOf(const std::vector<Entry>& table) {
    if (table.empty()) return -1;
    const std::string& name = table.front().name;
    if (name.size() < 2 || name[0] != 'R') return -1;
    return std::atoi(name.c_str() + 1);
}

constexpr const char* KillFileVar = "QUARRION_HIGH_SCORE_KILL_FILE";
constexpr const char* KillStartVar = "QUARRION_HIGH_SCORE_KILL_START";

// The child of the test below: rewrites the table over and over, reporting
// each finished rewrite, until it is killed.
TEST(HighScoreStoreChild, DISABLED_RewritesUntilKilled) {
    const QString fileName = qEnvironmentVariable(KillFileVar);
    if (fileName.isEmpty()) GTEST_SKIP() << "run by KilledRewritesLeaveAWholeTable";
    const int start = qEnvironmentVariableIntValue(KillStartVar);
    const pid_t parent = getppid();
    IniSettingsStore store(fileName);
    IOFunctions io(store);
    Session session;
    for (int k = start; k < start + 100000 && getppid() == parent; ++k) {
        SetTable(session, Variant(k));
        SaveHighScores(session, io);
        std::printf("written %d\n", k);
        std::fflush(stdout);
    }
}

int LastWritten(const QByteArray& output) {
    int last = -1;
    for (const QByteArray& line : output.split('\n')) {
        if (line.startsWith("written ")) last = line.mid(8).toInt();
    }
    return last;
}

TEST_F(HighScoreStoreTest, KilledRewritesLeaveAWholeTable) {
    EnsureApp();
    {
        IniSettingsStore store(fileName_);
        IOFunctions io(store);
        io.WriteSetting("Settings", "Columns", "15");
        Session session;
        SetTable(session, Variant(0));
        SaveHighScores(session, io);
    }
    int next = 1;
    for (int round = 0; round < 40; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(KillFileVar, fileName_);
        env.insert(KillStartVar, QString::number(next));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests", "--gtest_filter=HighScoreStoreChild.*"});
        ASSERT_TRUE(child.waitForStarted(10000));
        // Let it get going, then kill it at a point that differs from round
        // to round: sometimes between rewrites, mostly in the middle of one.
        QByteArray output;
        while (LastWritten(output) < 0 && child.state() == QProcess::Running) {
            child.waitForReadyRead(100);
            output += child.readAllStandardOutput();
        }
        ASSERT_EQ(child.state(), QProcess::Running) << output.constData();
        QThread::usleep(static_cast<unsigned long>((round * 7919) % 12000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(10000));
        output += child.readAllStandardOutput();
        const int last = LastWritten(output);

        const std::vector<Entry> table = Reload();
        const int k = VariantOf(table);
        // The file holds the last rewrite reported, or the one after it if
        // that finished just before the kill, and holds it whole.
        ASSERT_TRUE(k == last || k == last + 1) << "round " << round << ": read " << k << ", last " << last;
        ASSERT_EQ(table, Variant(k)) << "round " << round;
        IniSettingsStore store(fileName_);
        ASSERT_EQ(IOFunctions(store).ReadLongSetting("Settings", "Columns", 12, 10, 20), 15);
        next = k + 1;
    }
}

}  // namespace
}  // namespace quarrion::test
