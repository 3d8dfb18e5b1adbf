// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "render/about_layout.h"

namespace quarrion {
namespace {

// Every character 6 pixels wide, lines 10 (or 12) pixels apart.
TextMetrics Fixed(int lineHeight = 10) {
    // Measures a string at six pixels a character, so n characters take 6n pixels, and passes the
    // line height through.
    return {[](const QString& s) { return 6 * static_cast<int>(s.size()); }, lineHeight};
}

TEST(WrapText, BreaksAtSpacesAndLineBreaks) {
    const struct {
        const char* name;
        const char* text;
        int width;
        QStringList lines;
    } cases[] = {
        {"fits", "abc def", 100, {"abc def"}},
        {"exactly fits", "abc def", 42, {"abc def"}},
        {"one pixel short", "abc def", 41, {"abc", "def"}},
        {"greedy", "aa bb cc dd", 30, {"aa bb", "cc dd"}},
        {"hyphens and slashes stay", "well-known a/b", 60, {"well-known", "a/b"}},
        {"line breaks kept", "one\n\ntwo", 600, {"one", "", "two"}},
        {"spaces collapse at breaks", "aa   bb", 12, {"aa", "bb"}},
        {"long word alone, unbroken", "abcdefghij kl", 24, {"abcdefghij", "kl"}},
        {"long word after others", "ab abcdefghij kl", 24, {"ab", "abcdefghij", "kl"}},
        {"long word not joined by the next", "abcdef g", 30, {"abcdef", "g"}},
        {"narrower than a character", "ab", 3, {"ab"}},
        {"address whole", "visit https://www.example.org/quarrion", 150,
         {"visit", "https://www.example.org/quarrion"}},
        {"empty", "", 100, {}},
        {"only a break", "\n", 100, {"", ""}},
        {"ampersand literal", "A & B", 30, {"A & B"}},
    };
    // At six pixels a character, "abc def" needs 42 pixels, so 42 fits and 41 breaks. A word wider
    // than the line, such as ten letters in 24 pixels, stays whole on a line of its own. An empty
    // text gives no lines, while a lone line break gives two empty ones.
    for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width, Fixed()), c.lines) << c.name;
}

TEST(LayOutAbout, RectanglesFollowTheWrappedTexts) {
    // At the default width of 271 the text column starts at 49 and stops 8 from the right, 214
    // wide. The heading's one line is 12 high, then comes a 16-pixel gap, then the body's 10-pixel
    // line from 36 to 46.
    const AboutLayout l = LayOutAbout("Head", "Body", Fixed(12), Fixed(10));
    EXPECT_EQ(l.heading, QRect(49, 8, 214, 12));
    EXPECT_EQ(l.body, QRect(49, 8 + 12 + 16, 214, 10));
    // The body ends at 46, below the icon (41): the buttons follow the body.
    EXPECT_EQ(l.okButton, QRect(182, 46 + 25, 81, 25));
    // OK ends at 182 + 81 = 263, 8 from the right edge, as the web button starts 8 from the left.
    // The client height adds the 25-pixel buttons and an 8-pixel margin below them.
    EXPECT_EQ(l.webButton, QRect(8, 46 + 25, 137, 25));
    EXPECT_EQ(l.clientSize, QSize(271, 46 + 25 + 25 + 8));
}

TEST(LayOutAbout, ShortTextsKeepTheButtonsClearOfTheIcon) {
    // Empty texts still get rectangles one pixel high. The body then ends at 26, above the icon's
    // bottom at 41, so the buttons go 25 below the icon instead.
    const AboutLayout l = LayOutAbout("", "", Fixed(), Fixed());
    EXPECT_EQ(l.heading, QRect(49, 8, 214, 1));
    EXPECT_EQ(l.body, QRect(49, 8 + 1 + 16, 214, 1));
    EXPECT_EQ(l.okButton.top(), 41 + 25);
    EXPECT_EQ(l.webButton.top(), 41 + 25);
    EXPECT_EQ(l.clientSize.height(), 41 + 25 + 25 + 8);
}

TEST(LayOutAbout, LongTextGrowsTheHeightOnly) {
    // Two hundred four-letter words joined by single spaces, 999 characters.
    const QString words = QString("word ").repeated(200).trimmed();
    const AboutLayout shortBox = LayOutAbout("Head", "Body", Fixed(), Fixed());
    const AboutLayout tallBox = LayOutAbout(words, words, Fixed(), Fixed());
    // 214 pixels hold 35 characters: seven "word"s a line, 200 words in 29 lines.
    EXPECT_EQ(tallBox.headingLines.size(), 29);
    EXPECT_EQ(tallBox.heading, QRect(49, 8, 214, 290));
    EXPECT_EQ(tallBox.body, QRect(49, 8 + 290 + 16, 214, 290));
    // 8 + 290 + 16 + 290 for the two texts, then 25 of gap, 25 of button and 8 of margin.
    EXPECT_EQ(tallBox.clientSize, QSize(271, 8 + 290 + 16 + 290 + 25 + 25 + 8));
    EXPECT_EQ(shortBox.clientSize.width(), tallBox.clientSize.width());
    // Seven words take 34 characters, 204 pixels, so every wrapped line stays within 214.
    for (const QString& line : tallBox.bodyLines) EXPECT_LE(6 * line.size(), 214);
}

TEST(LayOutAbout, ButtonsShareATopAndMirrorTheirMargins) {
    for (int width : {271, 300, 400}) {
        // The fifth argument sets the client width, and the text column keeps its 49-pixel left
        // and 8-pixel right margins at each width.
        const AboutLayout l = LayOutAbout("Head", "Some body text", Fixed(), Fixed(), width);
        EXPECT_EQ(l.webButton.top(), l.okButton.top());
        EXPECT_EQ(width - (l.okButton.x() + l.okButton.width()), l.webButton.x());
        EXPECT_EQ(l.body.width(), width - 49 - 8);
        EXPECT_EQ(l.clientSize.width(), width);
    }
}

TEST(LayOutAbout, WebButtonWidensForItsCaptionButKeepsAGapBeforeOk) {
    const struct {
        int wish, width;
    } cases[] = {{0, 137}, {120, 137}, {137, 137}, {150, 150}, {166, 166}, {500, 166}};
    for (const auto& c : cases) {
        // The sixth argument is the web button's wished width, held between 137 and 166. At 166
        // the button ends at 174, still 8 pixels before OK at 182.
        const AboutLayout l = LayOutAbout("Head", "Body", Fixed(), Fixed(), 271, c.wish);
        EXPECT_EQ(l.webButton, QRect(8, l.okButton.y(), c.width, 25)) << c.wish;
        EXPECT_EQ(l.okButton.x(), 182);
    }
}

}  // namespace
}  // namespace quarrion
