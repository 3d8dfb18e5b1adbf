// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QProcess>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// A status of -1 stays only if no result is filled in.
struct SimResult {
    int status = -1;
    QString out, err;
};

// The tool comes from the test build folder. Closing the write channel after the input lets it see
// end of input. The wait is capped at 60 s.
SimResult Sim(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral(QUARRION_TEST_BIN_DIR "/quarrion-sim"), args);
    p.waitForStarted();
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// Empty(2, 2) gives "..\n..\n": rows copies of a line of cols dots.
QByteArray Empty(int cols, int rows) { return QByteArray(cols, '.').append('\n').repeated(rows); }

// Rows 0–14 are empty, rows 15–18 are full except column 4, and row 19 is full. So every surface
// entry is 15, except column 4, which first meets a block at row 19.
TEST(Sim, GeneratorPrintsSurfaceDeepWellFitsAndWeights) {
    QByteArray board = QByteArray("............\n").repeated(15) + QByteArray("1111.1111111\n").repeated(4) +
                       "111111111111\n";
    const SimResult r = Sim({"generator", "--cols", "12", "--rows", "20", "--intelligence", "1", "--extended"}, board);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(),
              "surface: 15 15 15 15 19 15 15 15 15 15 15 15\n"
              "deepwell: 1\n"
              "fits: 7 9 9 9 7 0 0 0 0 0 7 7 9 8 9\n"
              "weights: 0 4 4 4 6 13 13 13 13 13 6 6 0 5 4\n");
}

// The last two lines are the best score and the ties. The nine before them are the placements
// searched.
TEST(Sim, MovesListsTheSearchAndItsTies) {
    const SimResult r = Sim({"moves", "--cols", "10", "--rows", "20", "--piece", "2"}, Empty(10, 20));
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    const QStringList lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[0].toStdString(), "0 0 18 345");
    EXPECT_EQ(lines[1].toStdString(), "0 1 18 320");
    EXPECT_EQ(lines[9].toStdString(), "best: 345");
    EXPECT_EQ(lines[10].toStdString(), "ties: 0:0 0:8");
}

// The regex removes everything from " seconds " to the end of each line, because '.' does not
// match a newline. Note that replace changes a.out in place, so the comparison with seed 43 uses
// the stripped text.
TEST(Sim, PlayIsReproducibleForASeed) {
    const QStringList args{"play", "--games", "3", "--seed", "42", "--cols", "10", "--rows", "20",
                           "--intelligence", "2", "--max-pieces", "500"};
    SimResult a = Sim(args), b = Sim(args);
    ASSERT_EQ(a.status, 0) << a.err.toStdString();
    static const QRegularExpression timing(" seconds .*");
    EXPECT_EQ(a.out.replace(timing, "").toStdString(), b.out.replace(timing, "").toStdString());
    const QStringList lines = a.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("game 1 pieces "));
    EXPECT_TRUE(lines[3].startsWith("summary games 3 pieces "));
    SimResult other = Sim({"play", "--games", "3", "--seed", "43", "--cols", "10", "--rows", "20",
                           "--intelligence", "2", "--max-pieces", "500"});
    EXPECT_NE(other.out.replace(timing, ""), a.out);
}

// Records of games played through the game's own controller replay
// identically; a damaged record or one of other rules is told apart, and the
// tool then ends with a failure.
TEST(Sim, RecordedGamesReplayIdenticallyAndBadRecordsAreToldApart) {
    QTemporaryDir dir;
    // Each kind records two games with two players into its own folder. Each record written is
    // announced with " record ".
    for (const char* kind : {"level", "practise", "demo"}) {
        const SimResult play = Sim({"play", "--record", dir.filePath(kind), "--games", "2", "--seed", "11", "--cols",
                                    "12", "--rows", "20", "--intelligence", "2", "--extended", "--kind", kind,
                                    "--players", "2", "--max-pieces", "60"});
        ASSERT_EQ(play.status, 0) << play.err.toStdString();
        EXPECT_EQ(play.out.count(QStringLiteral(" record ")), 2) << play.out.toStdString();
    }
    QStringList files;
    for (const char* kind : {"level", "practise", "demo"}) {
        for (const QString& name : QDir(dir.filePath(kind)).entryList({"*.qrec"})) {
            files.append(dir.filePath(kind) + "/" + name);
        }
    }
    ASSERT_EQ(files.size(), 6);
    // All six files are replayed in one call, and each must report ": identical".
    const SimResult replay = Sim(QStringList{"replay"} + files);
    EXPECT_EQ(replay.status, 0) << replay.out.toStdString();
    EXPECT_EQ(replay.out.count(QStringLiteral(": identical\n")), 6) << replay.out.toStdString();

    const SimResult stats = Sim(QStringList{"stats"} + files);
    EXPECT_EQ(stats.status, 0);
    EXPECT_TRUE(stats.out.startsWith("games 6\n")) << stats.out.toStdString();
    EXPECT_TRUE(stats.out.contains("player 2 games 6")) << stats.out.toStdString();

    // A record cut short and a record whose result was altered.
    QFile first(files[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    const QByteArray bytes = first.readAll();
    const QString cut = dir.filePath("cut.qrec"), altered = dir.filePath("altered.qrec");
    {
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first half of the first record is kept, so reading it runs out of data.
        f.write(bytes.left(bytes.size() / 2));
    }
    {
        QByteArray changed = bytes;
        changed[changed.size() - 40] = static_cast<char>(changed[changed.size() - 40] ^ 0x01);
        QFile f(altered);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(changed);
    }
    // One output line is expected per file, in argument order: good, cut, altered, missing. Any
    // bad file makes the exit status 1.
    const SimResult bad = Sim({"replay", files[1], cut, altered, dir.filePath("missing.qrec")});
    EXPECT_EQ(bad.status, 1);
    const QStringList lines = bad.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4) << bad.out.toStdString();
    EXPECT_TRUE(lines[0].endsWith(": identical"));
    EXPECT_TRUE(lines[1].contains(": cannot be read: the record ends too soon")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(": differs: ") || lines[2].contains(": cannot be read: ")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(": cannot be read: ")) << lines[3].toStdString();
}

TEST(Sim, BadInputIsRefusedWithOneMessage) {
    struct Case {
        QStringList args;
        QByteArray input;
        const char* mentions;
    } cases[] = {
        {{"generator", "--cols", "12", "--rows", "20", "--intelligence", "1"}, Empty(11, 20), "line 1"},
        {{"generator", "--cols", "12", "--rows", "20", "--intelligence", "1"}, Empty(12, 19), "rows"},
        {{"moves", "--cols", "10", "--rows", "16", "--piece", "1"}, Empty(10, 3) + "...x......\n" + Empty(10, 12),
         "line 4, column 4"},
        {{"generator", "--cols", "21", "--rows", "20", "--intelligence", "1"}, Empty(21, 20), "--cols"},
        {{"generator", "--cols", "12", "--rows", "20", "--intelligence", "3"}, Empty(12, 20), "--intelligence"},
        {{"moves", "--cols", "10", "--rows", "16", "--piece", "16"}, Empty(10, 16), "--piece"},
        {{"play", "--games", "1", "--seed", "1", "--cols", "10", "--rows", "20"}, {}, "--intelligence"},
        {{"play", "--games", "x", "--seed", "1", "--cols", "10", "--rows", "20", "--intelligence", "0"}, {}, "--games"},
        {{"play", "--colour", "red"}, {}, "--colour"},
        {{"dance"}, {}, "dance"},
    };
    for (const Case& c : cases) {
        const SimResult r = Sim(c.args, c.input);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.mentions)) << r.err.toStdString();
    }
}

}  // namespace
