// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-sim level: the look line and the starting board of a level.
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <QStringList>

#include "level_fixture.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

// Exit status with standard output and error of one simulator run; status -1 with a message in err
// means it did not finish in time.
struct SimRun {
    int status;
    std::string out, err;
};

// QCoreApplication::applicationDirPath needs an application object, so EnsureApp runs before it;
// the program is looked for in QUARRION_BIN_DIR when that is set and non-empty.
SimRun RunLevel(const QStringList& options) {
    EnsureApp();
    // The simulator is built next to the test programs.
    const char* bin = std::getenv("QUARRION_BIN_DIR");
    const QString dir = bin && *bin ? QString::fromLocal8Bit(bin) : QCoreApplication::applicationDirPath();
    QProcess sim;
    sim.start(dir + QStringLiteral("/quarrion-sim"), QStringList{"level"} + options);
    // Waits at most 30000 ms, so a hung simulator fails the status checks instead of stalling the
    // suite.
    if (!sim.waitForFinished(30000)) return {-1, "", "did not finish"};
    return {sim.exitCode(), sim.readAllStandardOutput().toStdString(), sim.readAllStandardError().toStdString()};
}

using LevelSimTest = LevelTest;

// The expected board comes from the fixture's own Build of the same level on 11 x 17, one row per
// line after the look line, so the simulator must lay out exactly as BuildLevel does.
TEST_F(LevelSimTest, PrintsTheLookAndTheBoard) {
    const struct {
        int level;
        const char* look;
    } cases[] = {
        {14, "look: background 6 style 2 decoration 0 altblend 1\n"},
        {19, "look: background 5 style 4 decoration 2 altblend 0\n"},
        {-1, "look: background 0 style 2 decoration 0 altblend 0\n"},
    };
    for (const auto& c : cases) {
        const SimRun run = RunLevel({"--level", QString::number(c.level), "--cols", "11", "--rows", "17"});
        std::string expected = c.look;
        for (const std::string& row : Build(c.level, 11, 17)) expected += row + "\n";
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, expected);
        EXPECT_EQ(run.err, "");
    }
}

// Each option set must end with status 2, nothing on standard output and a single line on standard
// error.
TEST_F(LevelSimTest, RejectsBadOptions) {
    const QStringList cases[] = {
        {"--level", "33", "--cols", "12", "--rows", "20"},
        {"--level", "-2", "--cols", "12", "--rows", "20"},
        {"--level", "5", "--cols", "21", "--rows", "20"},
        {"--level", "5", "--cols", "12"},
        {"--level", "5", "--cols", "12", "--rows", "20", "--seed", "1"},
    };
    for (const QStringList& options : cases) {
        const SimRun run = RunLevel(options);
        EXPECT_EQ(run.status, 2) << options.join(' ').toStdString();
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
}

}  // namespace
}  // namespace quarrion::test
