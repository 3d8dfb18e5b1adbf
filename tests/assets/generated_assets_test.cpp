// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The committed assets are exactly what the generators make today.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "asset_paths.h"

namespace quarrion {
namespace {

// Runs a generator with its arguments; true when it ends with status 0.
bool RunTool(const QString& tool, const QStringList& arguments) {
    // The generator runs to completion before anything is compared. waitForFinished blocks for up
    // to 120000 ms, two minutes. A start failure and a timeout both land in this branch and are
    // reported with Qt's error string.
    QProcess process;
    process.start(test::BinPath(tool), arguments);
    if (!process.waitForFinished(120000)) {
        ADD_FAILURE() << tool.toStdString() << ": " << process.errorString().toStdString();
        return false;
    }
    // A crash fails the run even if its exit code reads 0, which is why the exit status is checked
    // before the code. The generator's standard error goes into the failure message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << ": " << process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

// A missing or unreadable file gives an empty array rather than an error, so callers have to tell
// "absent" apart from "empty" themselves.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERTs here return only from this helper, so one unreadable image skips its own comparison
// while the calling loop goes on to the next file. Format and colour table are compared as well,
// so a changed palette fails even if every pixel's colour agrees. The size must match before the
// loop, because the loop indexes both images with a's dimensions.
void ExpectSameImage(const QString& made, const QString& committed) {
    const QImage a(made), b(committed);
    ASSERT_FALSE(a.isNull()) << made.toStdString();
    ASSERT_FALSE(b.isNull()) << committed.toStdString();
    EXPECT_EQ(a.format(), b.format()) << committed.toStdString();
    EXPECT_EQ(a.colorTable(), b.colorTable()) << committed.toStdString();
    ASSERT_EQ(a.size(), b.size()) << committed.toStdString();
    // All differing pixels are counted instead of stopping at the first, so one failure line
    // reports how many changed. pixel() gives ARGB values, so the comparison is by colour, not by
    // palette index.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += a.pixel(x, y) != b.pixel(x, y);
    EXPECT_EQ(differing, 0) << committed.toStdString();
}

TEST(GeneratedAssets, AtlasIsWhatTheGeneratorMakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only atlas.png is named, yet the 2x and 4x files are expected beside it in the same folder.
    ASSERT_TRUE(RunTool("quarrion-atlasgen", {"atlas", dir.filePath("atlas.png")}));
    for (const char* name : {"atlas.png", "atlas-2x.png", "atlas-4x.png"})
        ExpectSameImage(dir.filePath(name), test::SourcePath(QString("assets/") + name));
}

TEST(GeneratedAssets, IconsAreWhatTheGeneratorMakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(RunTool("quarrion-atlasgen", {"icons", dir.path()}));
    // Each icon must match its committed copy and also be square at its nominal size, so
    // quarrion-48.png must be 48×48.
    for (int size : {16, 32, 48, 64, 128, 256, 512}) {
        const QString name = QString("quarrion-%1.png").arg(size);
        ExpectSameImage(dir.filePath(name), test::SourcePath("assets/icons/" + name));
        EXPECT_EQ(QImage(dir.filePath(name)).size(), QSize(size, size));
    }
    // The shape check before the byte comparison gives a clearer failure when the tool writes
    // something that is not SVG at all.
    const QByteArray svg = ReadAll(dir.filePath("quarrion.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml") && svg.contains("<svg ") && svg.trimmed().endsWith("</svg>"));
    EXPECT_TRUE(svg == ReadAll(test::SourcePath("assets/icons/quarrion.svg")));
}

TEST(GeneratedAssets, BlockSymbolsAreWhatTheGeneratorMakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(RunTool("quarrion-atlasgen", {"symbols", dir.path()}));
    const struct {
        const char* name;
        int scale;
    } files[] = {{"symbols.png", 1}, {"symbols-2x.png", 2}, {"symbols-4x.png", 4}};
    for (const auto& file : files) {
        ExpectSameImage(dir.filePath(file.name), test::SourcePath(QString("assets/") + file.name));
        // The base strip is 400×50 and scales with the file, so symbols-4x.png must be 1600×200.
        EXPECT_EQ(QImage(dir.filePath(file.name)).size(), QSize(400 * file.scale, 50 * file.scale)) << file.name;
    }
}

TEST(GeneratedAssets, SoundsAreWhatTheGeneratorMakes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(RunTool("quarrion-soundgen", {dir.path()}));
    for (const char* name : {"Level.wav", "Line.wav", "Over.wav"}) {
        const QByteArray made = ReadAll(dir.filePath(name));
        // ReadAll returns empty for a missing file. Without this check, a sound that was never
        // written would pass if its committed copy were also missing.
        EXPECT_FALSE(made.isEmpty()) << name;
        EXPECT_TRUE(made == ReadAll(test::SourcePath(QString("assets/") + name))) << name;
    }
}

}  // namespace
}  // namespace quarrion
