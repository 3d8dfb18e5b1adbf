// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The gamepads open and the sound system loads once the first frame is on
// the screen, never on the way to it, and the sounds only when sound is on;
// a sound asked for before it has loaded is played once it is ready, not lost.
#include <gtest/gtest.h>

#include <QTest>

#include "game_window_fixture.h"
#include "shell/effect_sound_player.h"
#include "shell/game_surface.h"

namespace quarrion::test {
namespace {

// What the sound player had been asked to load, and how often the pads
// had been read, when the surface first received a paint event.
struct FirstPaintWatch final : QObject {
    FirstPaintWatch(QWidget& surface, const FakeSound& sound, const FakePadSource& pads) : sound_(sound), pads_(pads) {
        surface.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && loadsAtFirstPaint < 0) {
            loadsAtFirstPaint = sound_.loads;
            padPollsAtFirstPaint = pads_.polls;
        }
        return false;
    }
    const FakeSound& sound_;
    const FakePadSource& pads_;
    int loadsAtFirstPaint = -1;  // no paint yet
    int padPollsAtFirstPaint = -1;
};

class AfterFirstFrameTest : public GameWindowTest {
protected:
    // Builds and shows the window, and runs its events until the first
    // frame has been painted and what it queued has run.
    void OpenAndPaint(const char* soundSetting, bool soundFilesPresent = true) {
        store.values[{"Settings", "Sound"}] = QString::fromLatin1(soundSetting);
        MainFormServices services{store, prompts, sound, clock, highScores, setupDialogs, opener, OpenFakePads(pads)};
        services.soundFilesPresent = soundFilesPresent;
        services.seed = 7;
        form = std::make_unique<MainForm>(services);
        EXPECT_EQ(sound.loads, 0) << "loaded while the window was being built";
        FirstPaintWatch watch(form->surface(), sound, pads);
        form->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return watch.loadsAtFirstPaint >= 0; }, 5000));
        EXPECT_EQ(watch.loadsAtFirstPaint, 0) << "loaded before the first frame";
        EXPECT_EQ(watch.padPollsAtFirstPaint, 0) << "pads read before the first frame";
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

TEST_F(AfterFirstFrameTest, LoadsOnceAfterTheFirstFrameWhenSoundIsOn) {
    OpenAndPaint("True");
    EXPECT_EQ(sound.loads, 1);
    EXPECT_GE(pads.polls, 1);  // and the pads are read from then on
    form->resize(760, 540);  // later paints load nothing more
    QCoreApplication::processEvents();
    EXPECT_EQ(sound.loads, 1);
}

// Sound off by the player's choice, or for want of the files (whose check
// and warning still come at the start): nothing loads.
TEST_F(AfterFirstFrameTest, LoadsNothingWhenSoundIsOff) {
    OpenAndPaint("False");
    EXPECT_EQ(sound.loads, 0);
}

TEST_F(AfterFirstFrameTest, MissingFilesWarnAtTheStartAndLoadNothing) {
    OpenAndPaint("True", false);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Some of the sound files required by Quarrion cannot be found.\nAs a result, sound will be unavailable.");
    EXPECT_EQ(sound.loads, 0);
}

// The real player over the game's own sound files: loading hands all three
// to the sound system at once; a sound played before that loads on its
// own, and one played while loading is queued by the effect, not dropped.
TEST(EffectSoundPlayerLoad, LoadsAllThreeAndPlaysWhileLoading) {
    EnsureApp();
    const auto path = [](const QString& name) {
        return QStringLiteral(QUARRION_TEST_SOURCE_DIR "/assets/") + name;
    };
    EffectSoundPlayer early(path);
    early.Play(QStringLiteral("Line.wav"));  // before any Load()
    EXPECT_TRUE(early.HasLoaded(QStringLiteral("Line.wav")));
    EXPECT_FALSE(early.HasLoaded(QStringLiteral("Over.wav")));

    EffectSoundPlayer player(path);
    player.Load();
    for (const char* name : {"Level.wav", "Line.wav", "Over.wav"}) {
        EXPECT_TRUE(player.HasLoaded(QString::fromLatin1(name))) << name;
    }
    player.Play(QStringLiteral("Over.wav"));  // at once, while the file may still be loading
    player.Load();                            // a second load makes no second effect
    EXPECT_TRUE(player.HasLoaded(QStringLiteral("Over.wav")));

    // Done before the end, or Qt's sample cache may hang the exit.
    for (EffectSoundPlayer* p : {&early, &player}) {
        p->FinishLoading(10000);
        EXPECT_FALSE(p->Loading());
    }
}

}  // namespace
}  // namespace quarrion::test
