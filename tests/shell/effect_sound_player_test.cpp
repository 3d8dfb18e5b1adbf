// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <utility>

#include "qt_app.h"
#include "shell/effect_sound_player.h"

namespace quarrion::test {
namespace {

// Only a regular file is handed to the sound system: a named pipe in its
// place would block the loader, and with it the end of the program.
TEST(EffectSoundPlayer, PlaysNothingButRegularFiles) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&dir](const QString& name) { return dir.filePath(name); };
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("Level.wav")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir("Line.wav"));
    ASSERT_TRUE(QFile::link(path("Level.wav"), path("Over.wav")));
    EffectSoundPlayer player(path);
    for (const char* name : {"Level.wav", "Line.wav", "Over.wav", "Missing.wav"}) {
        player.Play(QString::fromLatin1(name));
        EXPECT_FALSE(player.HasLoaded(QString::fromLatin1(name))) << name;
    }
}

// A sound file of gigabytes (sparse here) took that much memory and held
// up the end of the program; it is silence now, while a sound of the
// usual size is loaded.
TEST(EffectSoundPlayer, PlaysNothingOverTheSizeCap) {
    EnsureApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto path = [&dir](const QString& name) { return dir.filePath(name); };
    ASSERT_TRUE(QFile::copy(QUARRION_TEST_SOURCE_DIR "/assets/Line.wav", path("Line.wav")));
    for (const auto& [name, size] : {std::pair{"Level.wav", qint64(2) << 30}, std::pair{"Over.wav", qint64(4) << 30}}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    EffectSoundPlayer player(path);
    player.Load();
    EXPECT_FALSE(player.HasLoaded("Level.wav"));
    EXPECT_FALSE(player.HasLoaded("Over.wav"));
    EXPECT_TRUE(player.HasLoaded("Line.wav")) << "a sound of the usual size";
    player.FinishLoading(5000);
}

}  // namespace
}  // namespace quarrion::test
