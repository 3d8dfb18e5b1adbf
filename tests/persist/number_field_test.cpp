// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <random>

#include "persist/io_functions.h"
#include "persist/number_field.h"

namespace quarrion::test {
namespace {

// Each case types a text with a range and checks three things: whether it is accepted, the text
// shown, and whether the light-blue word was seen. A number outside the range is clamped, not
// refused. A refused text is shown trimmed. Empty text counts as 0 only when 0 is in the range.
// Here 20 digits give 20, unlike ReadLongSetting, which falls back to its default for a value too
// large. "1e-300" rounds to 0 and then clamps to 10.
TEST(CheckNumberField, TidiesWhatIsTyped) {
    struct Case {
        const char* typed;
        int minimum, maximum;
        bool accepted;
        const char* shown;
        bool lightBlue;
    } cases[] = {
        {"25", 10, 20, true, "20", false},          // above the range
        {"9", 10, 20, true, "10", false},           // below it
        {"15.7", 10, 20, true, "16", false},        // rounded
        {"40", 16, 30, true, "30", false},          // rows
        {"1e1", 10, 20, true, "10", false},         // exponent
        {"1.7E1", 10, 20, true, "17", false},
        {" 12 ", 10, 20, true, "12", false},        // surrounding spaces
        {"\t12\t", 10, 20, true, "12", false},      // and tabs
        {"+13", 10, 20, true, "13", false},
        {"14.", 10, 20, true, "14", false},
        {"12.5", 10, 20, true, "12", false},        // halves to the even neighbour
        {"13.5", 10, 20, true, "14", false},
        {"-5", 10, 20, true, "10", false},
        {"99999999999999999999", 10, 20, true, "20", false},
        {"1e-300", 10, 20, true, "10", false},
        {"nocdeksdh", 10, 20, true, "10", true},    // the light-blue word puts the minimum
        {"  NoCdEkSdH ", 16, 30, true, "16", true},
        {"abc", 10, 20, false, "abc", false},       // letters refused, text kept trimmed
        {"  12a ", 10, 20, false, "12a", false},
        {"", 10, 20, false, "", false},             // empty refused while 0 is out of range
        {"   ", 10, 20, false, "", false},
        {"", -5, 5, true, "0", false},              // and taken as 0 when it is in range
        {"0x10", 10, 20, false, "0x10", false},
        {"1,5", 10, 20, false, "1,5", false},
        {".", 10, 20, false, ".", false},
        {"1e400", 10, 20, false, "1e400", false},   // beyond any number
        {"nan", 10, 20, false, "nan", false},
        {"inf", 10, 20, false, "inf", false},
        {"12 13", 10, 20, false, "12 13", false},
    };
    for (const Case& c : cases) {
        const NumberFieldResult r = CheckNumberField(QString::fromUtf8(c.typed), c.minimum, c.maximum);
        EXPECT_EQ(r.accepted, c.accepted) << '"' << c.typed << '"';
        EXPECT_EQ(r.text, QString::fromUtf8(c.shown)) << '"' << c.typed << '"';
        EXPECT_EQ(r.lightBlueWord, c.lightBlue) << '"' << c.typed << '"';
    }
}

// The word must match as a whole and in any case. A shorter prefix, an extra character and the
// empty string are all refused.
TEST(CheckNumberField, LightBlueWordIsOneWordInAnyCase) {
    EXPECT_TRUE(IsLightBlueWord("nocdeksdh"));
    EXPECT_TRUE(IsLightBlueWord("NOCDEKSDH"));
    EXPECT_FALSE(IsLightBlueWord("nocdeksd"));
    EXPECT_FALSE(IsLightBlueWord("nocdeksdh2"));
    EXPECT_FALSE(IsLightBlueWord(""));
}

// Random typing: an accepted text is always a whole number in range, and a
// refused one never is.
TEST(CheckNumberField, RandomTypingNeverLeavesTheRange) {
    // The alphabet mixes digits, signs, exponent letters, separators, a tab and the letters of the
    // light-blue word, so random strings reach every branch.
    const QString alphabet = QStringLiteral("0123456789 .eE+-x,nocdeksdhNOCDEKSDH\t");
    const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
    // A fixed seed keeps each run the same, so a failure can be repeated.
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> length(0, 12), pick(0, int(alphabet.size()) - 1), bound(-50, 50);
    int accepted = 0;
    for (int n = 0; n < 20000; ++n) {
        QString typed;
        for (int k = length(random); k > 0; --k) typed += alphabet[pick(random)];
        // Every 50th text is the light-blue word with spaces around it, so that branch runs no
        // matter what the random draws give.
        if (n % 50 == 0) typed = QStringLiteral(" nocdeksdh ");
        const int minimum = bound(random);
        // The maximum is the minimum plus a value from 0 to 100, so the range is never empty.
        const int maximum = minimum + bound(random) + 50;
        const NumberFieldResult r = CheckNumberField(typed, minimum, maximum);
        double value = 0;
        if (r.accepted) {
            ++accepted;
            ASSERT_TRUE(wholeNumber.match(r.text).hasMatch()) << typed.toStdString() << " -> " << r.text.toStdString();
            const int shown = r.text.toInt();
            ASSERT_GE(shown, minimum) << typed.toStdString();
            ASSERT_LE(shown, maximum) << typed.toStdString();
            // An accepted text must have come from the light-blue word, from blank input, or from
            // a successful ParseNumber on the trimmed input.
            ASSERT_TRUE(r.lightBlueWord || typed.trimmed().isEmpty() || ParseNumber(typed.trimmed(), value))
                << typed.toStdString();
        } else {
            // A refused text is just the trimmed input, and ParseNumber must also fail on it, so
            // refusing and parsing agree.
            ASSERT_EQ(r.text, typed.trimmed());
            ASSERT_FALSE(ParseNumber(r.text, value)) << typed.toStdString();
            ASSERT_FALSE(r.lightBlueWord);
        }
    }
    // At least 1000 of the 20000 texts must be accepted, so the range checks above really run.
    EXPECT_GT(accepted, 1000);  // the alphabet makes plenty of numbers
}

}  // namespace
}  // namespace quarrion::test
