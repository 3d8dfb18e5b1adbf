// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "platform/text_helpers.h"

namespace quarrion {
namespace {

TEST(TextHelpers, TrimSpacesTakesOnlySpaces) {
    // Only U+0020 is cut, from both ends; an all-space string becomes empty, and a space between
    // words stays.
    EXPECT_EQ(TrimSpaces(QStringLiteral("  Ann  ")), "Ann");
    EXPECT_EQ(TrimSpaces(QStringLiteral("   ")), "");
    EXPECT_EQ(TrimSpaces(QStringLiteral("Ann Lee")), "Ann Lee");
    EXPECT_EQ(TrimSpaces(QStringLiteral("\tAnn ")), "\tAnn") << "other white space stays";
}

// Lengths count UTF-16 units, and a cut that would fall inside a surrogate pair drops the whole
// character instead.
TEST(TextHelpers, CutToLengthNeverSplitsACharacter) {
    EXPECT_EQ(CutToLength(QStringLiteral("abcdef"), 4), "abcd");
    EXPECT_EQ(CutToLength(QStringLiteral("abc"), 4), "abc");
    // U+1F600 takes two UTF-16 units: cutting between them drops it whole.
    const QString smile = QString::fromUtf8("ab\xF0\x9F\x98\x80");
    // smile is four units long; a limit of 3 ends between the two halves of U+1F600, so only ab is
    // left, while 4 keeps it whole.
    EXPECT_EQ(CutToLength(smile, 3), "ab");
    EXPECT_EQ(CutToLength(smile, 4), smile);
}

TEST(TextHelpers, NumbersAreGroupedWithTheLocaleSeparator) {
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(FormatNumber(0, english), "0");
    EXPECT_EQ(FormatNumber(999, english), "999");
    EXPECT_EQ(FormatNumber(1000, english), "1,000");
    EXPECT_EQ(FormatNumber(1234567, english), "1,234,567");
    // The largest 32-bit int still groups in threes without overflow.
    EXPECT_EQ(FormatNumber(2147483647, english), "2,147,483,647");
    EXPECT_EQ(FormatNumber(1234567, german), "1.234.567");
    // The C locale groups with commas as well.
    EXPECT_EQ(FormatNumber(1234567, QLocale::c()), "1,234,567");
    // Without a locale the default one is used.
    const QLocale saved;
    QLocale::setDefault(german);
    EXPECT_EQ(FormatNumber(1234567), "1.234.567");
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace quarrion
