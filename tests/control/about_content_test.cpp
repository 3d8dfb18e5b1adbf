// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QLocale>

#include "control/about_content.h"

namespace quarrion {
namespace {

// The fixture pins the default locale to US English so that digit grouping in the expected strings
// is predictable, and it restores the earlier default afterwards.
class AboutContentTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(saved_); }

private:
    // A default-constructed QLocale copies the default locale in force when the fixture is built,
    // which is before SetUp changes it. That lets TearDown undo the German locale set in one test.
    const QLocale saved_;
};

// Units are written from the largest one reached down to seconds, and the smaller units appear
// even when they are 0. Counts of 1 are singular. The last two parts are joined by "and", the
// others by commas. For example, 2147483647 = 24855×86400 + 11647, and 11647 = 3×3600 + 14×60 + 7.
// Negative input reads as 0 seconds.
TEST_F(AboutContentTest, FormatDurationWritesEveryUnitFromTheLargestReached) {
    const struct {
        int32_t seconds;
        const char* text;
    } cases[] = {
        {0, "0 seconds"},
        {1, "1 second"},
        {59, "59 seconds"},
        {60, "1 minute and 0 seconds"},
        {61, "1 minute and 1 second"},
        {3600, "1 hour, 0 minutes and 0 seconds"},
        {3661, "1 hour, 1 minute and 1 second"},
        {7322, "2 hours, 2 minutes and 2 seconds"},
        {86399, "23 hours, 59 minutes and 59 seconds"},
        {86400, "1 day, 0 hours, 0 minutes and 0 seconds"},
        {90061, "1 day, 1 hour, 1 minute and 1 second"},
        {2 * 86400, "2 days, 0 hours, 0 minutes and 0 seconds"},
        {1000 * 86400, "1,000 days, 0 hours, 0 minutes and 0 seconds"},
        {2147483647, "24,855 days, 3 hours, 14 minutes and 7 seconds"},
        {-5, "0 seconds"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}

// German groups thousands with '.', so 1234 days is written "1.234".
TEST_F(AboutContentTest, DaysAreGroupedWithTheLocalesSeparator) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDuration(1234 * 86400 + 1), "1.234 days, 0 hours, 0 minutes and 1 second");
}

// Minor numbers are printed as integers: {1, 10} reads "1.10", not "1.1".
TEST_F(AboutContentTest, HeadingNamesTheTitleAndPlainVersionNumbers) {
    EXPECT_EQ(AboutHeading("Quarrion", {1, 0}), "Quarrion version 1.0");
    EXPECT_EQ(AboutHeading("Quarrion", {1, 10}), "Quarrion version 1.10");
    EXPECT_EQ(AboutHeading("Game", {12, 3}), "Game version 12.3");
    EXPECT_EQ(AboutCaption("Quarrion"), "About Quarrion");
}

// Only the major and minor parts of the build's version macro are compared. Any third part is
// ignored.
TEST_F(AboutContentTest, BuiltVersionIsTheProjectVersion) {
    const QStringList parts = QStringLiteral(QUARRION_VERSION).split('.');
    ASSERT_GE(parts.size(), 2);
    const ProgramVersion v = BuiltVersion();
    EXPECT_EQ(v.major, parts[0].toInt());
    EXPECT_EQ(v.minor, parts[1].toInt());
}

TEST_F(AboutContentTest, ReleaseBuildReadsVersionOnePointZero) {
    EXPECT_EQ(QStringLiteral(QUARRION_VERSION), "1.0.0");
    EXPECT_EQ(AboutHeading("Quarrion", BuiltVersion()), "Quarrion version 1.0");
}

// The stored total decides whether the sentence appears. A running first game with 95 s but
// nothing stored prints only the notice. A paused game's stretch adds nothing, and a running one
// is added: 61 s + 59000 ms gives 120 s, "2 minutes and 0 seconds".
TEST_F(AboutContentTest, BodyTellsThePlayTimeOnlyWhenSomeIsStored) {
    const QString notice = "Notice.";
    const struct {
        const char* name;
        PlayTime time;
        const char* body;
    } cases[] = {
        {"nothing stored, no game", {0, false, 0}, "Notice."},
        {"nothing stored, first game running", {0, true, 95'000}, "Notice."},
        {"stored, no game", {61, false, 0}, "You have now wasted 1 minute and 1 second playing this game.\n\nNotice."},
        {"stored, a paused game's stretch is not counted", {61, false, 10'000},
         "You have now wasted 1 minute and 1 second playing this game.\n\nNotice."},
        {"stored, running stretch added", {61, true, 59'000},
         "You have now wasted 2 minutes and 0 seconds playing this game.\n\nNotice."},
    };
    for (const auto& c : cases) EXPECT_EQ(AboutBody(c.time, notice), c.body) << c.name;
}

// The stretch in milliseconds is rounded to whole seconds with halves going to even. So 1499→1
// (total 11), 1500→2 (12), 2500→2 (12) and 2501→3 (13). A negative stretch or a stopped game adds
// nothing. A sum above int32 range, such as 2e9 + 5e8 seconds, is clamped to 2147483647.
TEST_F(AboutContentTest, RunningStretchRoundsHalvesToEvenAndStaysInRange) {
    const struct {
        PlayTime time;
        int32_t total;
    } cases[] = {
        {{10, true, 1'499}, 11},
        {{10, true, 1'500}, 12},
        {{10, true, 2'500}, 12},
        {{10, true, 2'501}, 13},
        {{10, true, -60'000}, 10},  // clock set back
        {{10, false, 60'000}, 10},
        {{2'000'000'000, true, 500'000'000'000}, 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(TotalPlaySeconds(c.time), c.total) << c.time.runningStretchMs;
}

TEST_F(AboutContentTest, LegalNoticeIsTwoSentencesNamingTheProjectAndLicence) {
    const QStringList lines = LegalNotice().split('\n');
    // Splitting on '\n' must give exactly two pieces, so the notice has no trailing newline.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Copyright")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("Quarrion"));
    EXPECT_TRUE(lines[1].contains("GNU General Public License, version 3 or later"));
    EXPECT_TRUE(lines[1].contains("no warranty"));
}

}  // namespace
}  // namespace quarrion
