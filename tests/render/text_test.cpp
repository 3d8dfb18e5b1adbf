// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include "qt_app.h"
#include "render/text.h"

namespace quarrion::test {
namespace {

class WrappedText : public ::testing::Test {
protected:
    void SetUp() override { EnsureApp(); }

    // Draws text wrapped into a 30-pixel margin of a blank image; returns
    // for each line band (lineSpacing high) whether it holds any ink, and
    // whether it reaches the rectangle's left and right edges.
    struct Band {
        bool ink = false, nearLeft = false, nearRight = false;
    };
    std::vector<Band> Draw(const QString& text, int width, int bands = 4) {
        const QFont font = GameFont(true);
        lineHeight = FontTextMetrics(font).lineHeight;
        image = QImage(width + 60, lineHeight * bands, QImage::Format_RGB32);
        image.fill(0);
        const QRect rect(30, 0, width, image.height());
        DrawText(image, rect, text, 0xFFFFFF, font, TextLayout::WrapFromTop);
        std::vector<Band> result(static_cast<std::size_t>(bands));
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == 0) continue;
                EXPECT_TRUE(rect.contains(x, y)) << "ink outside the rectangle at " << x << "," << y;
                Band& b = result[static_cast<std::size_t>(y / lineHeight)];
                b.ink = true;
                b.nearLeft = b.nearLeft || x < rect.left() + 4;
                b.nearRight = b.nearRight || x > rect.right() - 4;
            }
        }
        return result;
    }
    int Width(const QString& text) const { return FontTextMetrics(GameFont(true)).width(text); }

    QImage image;
    int lineHeight = 0;
};

TEST_F(WrappedText, BreaksOnlyAtSpaces) {
    // Room for the address up to its last "/", not for the whole of it:
    // it stays on one line rather than break after the "/".
    const QString address = QStringLiteral("https://www.example.org/quarrion");
    const int width = Width(QStringLiteral("https://www.example.org/")) + 4;
    ASSERT_LT(width, Width(address));
    const std::vector<Band> bands = Draw(address, width);
    EXPECT_TRUE(bands[0].ink);
    EXPECT_FALSE(bands[1].ink) << "no second line";
    EXPECT_TRUE(bands[0].nearLeft && bands[0].nearRight) << "centred over the whole width, clipped at both sides";
}

TEST_F(WrappedText, ALongWordStandsAloneOnItsLine) {
    const QString word = QStringLiteral("MMMMMMMMMMMMMMMMMMMM");
    const std::vector<Band> bands = Draw(QStringLiteral("ab ") + word + QStringLiteral(" cd"), Width(word) / 2);
    EXPECT_TRUE(bands[0].ink && !bands[0].nearLeft && !bands[0].nearRight) << "\"ab\", centred";
    EXPECT_TRUE(bands[1].ink && bands[1].nearLeft && bands[1].nearRight) << "the long word, whole";
    EXPECT_TRUE(bands[2].ink && !bands[2].nearLeft && !bands[2].nearRight) << "\"cd\", centred";
    EXPECT_FALSE(bands[3].ink);
}

TEST_F(WrappedText, KeepsLineBreaksAndWrapsGreedily) {
    const int width = Width(QStringLiteral("Press F2 to")) + 2;
    const std::vector<Band> bands = Draw(QStringLiteral("Press F2 to\nstart again"), width);
    EXPECT_TRUE(bands[0].ink && bands[1].ink);
    EXPECT_FALSE(bands[2].ink);
    EXPECT_EQ(WrapText(QStringLiteral("Press F2 to start again"), width, FontTextMetrics(GameFont(true))),
              (QStringList{"Press F2 to", "start again"}));
}

// A text drawn in a box too small for it comes out smaller, never cut; one
// that fits keeps the game's font, as every English caption does.
TEST(FittedText, ShrinksOnlyWhatDoesNotFitAndThenFits) {
    EnsureApp();
    const QFont font = GameFont(true);
    const struct {
        const char* text;
        QRect box;
        TextLayout layout;
        bool fitsAsIs;
    } cases[] = {
        {"Next Piece", {0, 0, 110, 22}, TextLayout::SingleLine, true},
        {"Prochaine pièce suivante du joueur", {0, 0, 110, 22}, TextLayout::SingleLine, false},
        {"Press F2 to\nstart again", {0, 0, 110, 44}, TextLayout::WrapFromTop, true},
        // Three lines where two fit: smaller, so that the last is whole.
        {"Warten auf\nden anderen\nMitspieler", {0, 0, 110, 44}, TextLayout::WrapFromTop, false},
        // A word wider than the box.
        {"Zusammenspielverwaltung", {0, 0, 110, 44}, TextLayout::WrapFromTop, false},
        // Cut with an ellipsis by design: never shrunk.
        {"A player with a very long name indeed", {0, 0, 110, 22}, TextLayout::SingleLineEllipsis, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(TextFits(c.box, text, font, c.layout), c.fitsAsIs);
        const QFont fitted = FittedFont(c.box, text, font, c.layout);
        EXPECT_TRUE(TextFits(c.box, text, fitted, c.layout));
        if (c.fitsAsIs) {
            EXPECT_EQ(fitted, font);
        } else {
            EXPECT_LT(fitted.pixelSize(), font.pixelSize());
            // The largest size that fits: one pixel more does not.
            QFont larger = fitted;
            larger.setPixelSize(fitted.pixelSize() + 1);
            EXPECT_FALSE(TextFits(c.box, text, larger, c.layout));
            EXPECT_EQ(fitted.bold(), font.bold());
        }
    }
}

}  // namespace
}  // namespace quarrion::test
