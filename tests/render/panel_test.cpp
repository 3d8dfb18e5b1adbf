// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QLocale>

#include "render/atlas_map.h"
#include "render/raster.h"
#include "render/text.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

// LevelText maps 0 to Practising and -1 to Demo, shows levels 1 to 30 as numbers, and shows 31 and
// 32 as Secret 1 and Secret 2.
TEST(PanelText, LevelTexts) {
    const std::pair<int, const char*> cases[] = {
        {0, "Practising"}, {-1, "Demo"}, {1, "1"}, {30, "30"}, {31, "Secret 1"}, {32, "Secret 2"}};
    for (auto [level, text] : cases) EXPECT_EQ(LevelText(level), QString::fromLatin1(text)) << level;
}

// Panel fixture. SetUp fixes the locale so that scores are grouped as 1,234,567, and gives both
// boards next piece number 1.
class PanelTest : public RenderTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        for (int p = 1; p <= 2; ++p) Board(p).SetNextPieceNumber(1);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // Whether the window shows, over rect, picBack with exactly this text.
    bool ShowsText(const QRect& rect, const QString& text, QRgb colour, bool bold, TextLayout how) const {
        QImage expected = renderer.picBack().copy();
        DrawText(expected, rect, text, colour, GameFont(bold), how);
        return renderer.windowImage().copy(rect) == expected.copy(rect);
    }
    bool ShowsBack(const QRect& r) const { return renderer.windowImage().copy(r) == renderer.picBack().copy(r); }
    // Panel rows start below PanelTop by 44 per player plus an offset: the level is at 0, the
    // score at 66, the lines at 132, Next Piece at 176 and the end text at 198, with the name 88
    // above the level.
    QRect PanelRow(int p, int yOffset, int height = 22) const {
        return {layout().Well(p).PanelLeft, layout().PanelTop + 44 * session.players.PlayerCount + yOffset,
                layout().PanelWidth, height};
    }
    // The left half of the comparison strip, inset by 2 pixels on each side, where the sentence is
    // wrapped.
    QRect CompareText() const {
        return {layout().CompareLeft + 2, layout().CompareTop, layout().CompareWidth / 2 - 4, 44};
    }
    // True when the two yellow probes at mx - 5 and mx + 5 are set and the four probes just
    // outside them, to the left, right, above and below, show the background; this pins the marker
    // to mx.
    bool MarkerAt(int mx) const {
        const int top = layout().CompareTop;
        return Pixel(mx - 5, top + 5) == 0xFFFF00u && Pixel(mx + 5, top + 16) == 0xFFFF00u &&
               Pixel(mx - 6, top + 5) == BackPixel(mx - 6, top + 5) &&
               Pixel(mx + 6, top + 16) == BackPixel(mx + 6, top + 16) &&
               Pixel(mx, top + 4) == BackPixel(mx, top + 4) && Pixel(mx, top + 17) == BackPixel(mx, top + 17);
    }
};

TEST_F(PanelTest, ShowsLevelScoreLinesAndNextPiece) {
    const std::pair<int, const char*> levels[] = {{0, "Practising"}, {-1, "Demo"}, {12, "12"}, {31, "Secret 1"}};
    ShowGame(2);
    for (auto [level, text] : levels) {
        session.Player(2).PlayerLevel = level;
        session.Player(2).PlayerScore = 1234567;
        session.Player(2).PlayerLines = 0;
        // Erasing first matters here: ShowsText compares the whole row, so a longer earlier text
        // such as Practising left under 12 would fail.
        renderer.DrawStatusPanel(2, true);
        EXPECT_TRUE(ShowsText(PanelRow(2, 0), QString::fromLatin1(text), 0xFFFFFF, true, TextLayout::SingleLine))
            << text;
        EXPECT_TRUE(ShowsText(PanelRow(2, 66), "1,234,567", 0xFFFFFF, true, TextLayout::SingleLine));
        EXPECT_TRUE(ShowsText(PanelRow(2, 132), "0", 0xFFFFFF, true, TextLayout::SingleLine));
        EXPECT_TRUE(ShowsText(PanelRow(2, 176), "Next Piece", 0xFFFF00, false, TextLayout::SingleLine));
    }
    // The name lives on picBack, in yellow italics over the window's tile.
    QImage back = renderer.picBack().copy();
    const QRect tile = atlas::Background(0);
    TileBlt(back, 0, 0, back.width(), back.height(), renderer.picStore(), tile.x(), tile.y(), 50, 50);
    const QRect name = PanelRow(2, -88);
    DrawText(back, name, "Player 2", 0xFFFF00, GameFont(false, true), TextLayout::SingleLineEllipsis);
    EXPECT_EQ(back.copy(name), renderer.picBack().copy(name));
}

TEST_F(PanelTest, PreviewShowsTheShapeInOutlinesMirroredUnderAntiGravity) {
    ShowGame(1);
    // A 2 x 2 box holding one square, top left.
    const std::string piece = std::string(1, '\x05') + std::string(3, '\0');
    // The 44-pixel box, two 22-pixel cells wide, is centred in the panel.
    const int left = layout().Well(1).PanelLeft + (layout().PanelWidth - 44) / 2;
    const int base = layout().PanelTop + 253;
    for (bool upsideDown : {false, true}) {
        SCOPED_TRACE(upsideDown);
        session.options.UpsideDown = upsideDown;
        renderer.PreviewPiece(piece, 2, 2, 1, true);
        // Under anti-gravity the box's top row is drawn at the bottom, 22 pixels lower, and the
        // other row stays empty.
        const int top = upsideDown ? base + 22 : base;
        // The four corners and the middle of the top edge are white, so the outline covers both
        // edges of the cell, at 0 and at 22.
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{22, 0}, std::pair{0, 22}, std::pair{22, 22}, std::pair{11, 0}})
            EXPECT_EQ(Pixel(left + dx, top + dy), 0xFFFFFFu) << dx << "," << dy;
        EXPECT_EQ(Pixel(left + 11, top + 11), BackPixel(left + 11, top + 11)) << "outline only";
        const int emptyEdge = upsideDown ? base : base + 44;
        EXPECT_EQ(Pixel(left + 11, emptyEdge), BackPixel(left + 11, emptyEdge)) << "the other row stays empty";
    }
}

// With the Hold Piece option the panel shows a "Hold" box under the next
// piece, with the held piece's outlines once there is one; without it the
// place shows the background, as it always did.
TEST_F(PanelTest, HoldBoxOnlyWithTheOption) {
    for (int players : {1, 2}) {
        SCOPED_TRACE(players);
        session.options.HoldPiece = false;
        session.Player(1).HeldPiece = 0;
        ShowGame(players, 1024, 900);
        const QRect caption = PanelRow(1, HoldCaptionTop);
        const QRect box = PanelRow(1, HoldPieceTop, PreviewHeight - 2);
        EXPECT_TRUE(ShowsBack(caption.united(box)));

        session.options.HoldPiece = true;
        renderer.RedrawScreen();
        EXPECT_TRUE(ShowsText(caption, QStringLiteral("Hold"), 0xFFFF00, false, TextLayout::SingleLine));
        // With the option on but HeldPiece at 0, the caption shows and the box stays background.
        EXPECT_TRUE(ShowsBack(box)) << "nothing held yet";

        session.Player(1).HeldPiece = 2;  // the square
        renderer.Refresh();
        renderer.DrawHeldPiece(1);
        const int left = layout().Well(1).PanelLeft + (layout().PanelWidth - 44) / 2;
        const int top = box.top();
        // The held square's outline runs from (left, top) to (left + 44, top + 44), the same
        // 44-pixel box as the preview.
        EXPECT_EQ(Pixel(left, top), 0xFFFFFFu);
        EXPECT_EQ(Pixel(left + 44, top + 44), 0xFFFFFFu);
        EXPECT_EQ(Pixel(left + 11, top + 11), BackPixel(left + 11, top + 11)) << "outline only";
        // Every pixel of the caption and the box must lie inside the dirty region after
        // DrawHeldPiece, or part of the box would not be repainted in the window.
        EXPECT_TRUE(QRegion(caption.united(box)).subtracted(renderer.dirtyRegion()).isEmpty())
            << "the whole box is repainted";

        session.options.HoldPiece = false;
        renderer.RedrawScreen();
        EXPECT_TRUE(ShowsBack(caption.united(box))) << "gone with the option";
    }
}

TEST_F(PanelTest, EndTextsForOneAndTwoPlayers) {
    struct Case { int players; bool over1, over2; const char* text1; const char* text2; };
    // A single player whose game is over is told to restart. In a two-player game, a player who is
    // over while the other still plays is told to wait, and once both are over both are told to
    // restart.
    const Case cases[] = {
        {1, true, false, "Press F2 to\nstart again", nullptr},
        {2, true, false, "Waiting for\nother player", nullptr},
        {2, true, true, "Press F2 to\nstart again", "Press F2 to\nstart again"},
    };
    for (const Case& c : cases) {
        Board(1).GameOver = c.over1;
        Board(2).GameOver = c.over2;
        ShowGame(c.players);
        const char* texts[] = {nullptr, c.text1, c.text2};
        for (int p = 1; p <= c.players; ++p) {
            if (!texts[p]) continue;
            SCOPED_TRACE(texts[p]);
            EXPECT_TRUE(ShowsText(PanelRow(p, 198, 44), QString::fromLatin1(texts[p]), 0xFFFFFF, true,
                                  TextLayout::WrapFromTop));
            // The Next Piece caption at row 176 is replaced by background once a game is over.
            EXPECT_TRUE(ShowsBack(PanelRow(p, 176))) << "no \"Next Piece\" once over";
        }
    }
}

TEST_F(PanelTest, ComparisonSentenceAndMarker) {
    // At 1024 x 700 the strip spans x 138 to 886; its scale runs from 534 to
    // 864, 330 pixels long.
    struct Case { int left, right; const char* text; double ratio; int markerX; };
    // The share is the right player's score over both scores, taken as 0.5 when both are 0. The
    // marker sits at 534 + share x 330, so 0.5 gives 699 and 1 gives 864.
    const Case cases[] = {
        {0, 0, "Both players are equal", 0.5, 699},
        {100, 300, "Player 2 is winning", 0.75, 782},  // 534 + 247.5, the half to the even pixel
        {500, 0, "Player 1 is winning", 0.0, 534},
        {0, 500, "Player 2 is winning", 1.0, 864},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        session.Player(1).PlayerScore = c.left;
        session.Player(2).PlayerScore = c.right;
        ShowGame(2);
        EXPECT_TRUE(ShowsText(CompareText(), QString::fromLatin1(c.text), 0xFFFFFF, false, TextLayout::WrapFromTop));
        EXPECT_TRUE(MarkerAt(c.markerX));
        // LastScoreRatio returns the share that was just drawn.
        EXPECT_FLOAT_EQ(renderer.LastScoreRatio(), static_cast<float>(c.ratio));
    }
}

// The marker's position is rounded once, with halves going to the even pixel: 780.5 gives 780 and
// 781.5 gives 782, so the start of the scale decides which way a half goes.
TEST_F(PanelTest, MarkerPositionIsRoundedAsAWhole) {
    struct Case {
        const char* what;
        int w, h, cols;
        int left, right;
        int compareLeft, compareWidth;
        int markerX;
    } cases[] = {
        // Scale from 533 to 863, 330 long: 533 + 247.5 = 780.5 goes to 780.
        {"three quarters from an odd start", 1022, 700, 12, 100, 300, 137, 748, 780},
        // A half of 365 (odd) and a scale of 321 from 533: 533 + 160.5 = 693.5 goes to 694.
        {"the middle of an odd-length scale", 1022, 650, 13, 0, 0, 146, 730, 694},
        {"the middle, even start and length", 1024, 700, 12, 7, 7, 138, 748, 699},
        // 534 + 247.5 = 781.5 goes to 782.
        {"three quarters from an even start", 1024, 700, 12, 100, 300, 138, 748, 782},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session.options.BoardCols = c.cols;
        session.Player(1).PlayerScore = c.left;
        session.Player(2).PlayerScore = c.right;
        ShowGame(2, c.w, c.h);
        // The strip is asserted first, so the marker values rest on the scale the comments
        // describe.
        ASSERT_EQ(layout().CompareLeft, c.compareLeft);
        ASSERT_EQ(layout().CompareWidth, c.compareWidth);
        EXPECT_TRUE(MarkerAt(c.markerX));
    }
}

TEST_F(PanelTest, UnchangedShareRedrawsOnlyWhenForced) {
    session.Player(1).PlayerScore = 100;
    session.Player(2).PlayerScore = 300;
    ShowGame(2);
    // The game being over changes the sentence but not the share of 100 to 300. An unforced call
    // therefore leaves the window alone, and only a forced one shows Player 2 has won.
    Board(1).GameOver = true;
    const QImage before = renderer.windowImage().copy();
    renderer.DrawScoreComparison(false);
    EXPECT_EQ(renderer.windowImage(), before) << "same share, not forced";
    renderer.DrawScoreComparison(true);
    EXPECT_TRUE(ShowsText(CompareText(), "Player 2 has won", 0xFFFFFF, false, TextLayout::WrapFromTop));
}

TEST_F(PanelTest, GameOverPictureIsCentredOnTheWell) {
    ShowGame(2);
    renderer.DrawGameOver(2);
    // The 52 x 28 picture is centred on the well, with any half pixel rounded down.
    const int x = layout().Well(2).WellLeft + (layout().WellWidth - 52) / 2;
    const int y = layout().WellTop + (layout().WellHeight - 28) / 2;
    EXPECT_EQ(Pixel(x + 4, y + 4), 0xFFFFFFu);
    EXPECT_EQ(Pixel(x + 47, y + 23), 0xFFFFFFu);
    // Black pixels in the picture's border leave the background showing.
    EXPECT_EQ(Pixel(x + 3, y + 3), BackPixel(x + 3, y + 3)) << "black picture pixels are transparent";
    EXPECT_EQ(Pixel(x + 48, y + 24), BackPixel(x + 48, y + 24));
}

TEST_F(PanelTest, CompletionCoversTheWellAndOverhangsANarrowOne) {
    SetBoard(1, std::vector<std::string>(20, std::string(13, '.')));
    ShowGame(1, 600, 210);  // 9-pixel cells: a 117-pixel well, 9 narrower than the picture
    const Layout& l = layout();
    ASSERT_EQ(l.WellWidth, 117);
    renderer.DrawGameComplete(1);
    const int x = l.Well(1).WellLeft - 4;  // 4 pixels over on the left, 5 on the right
    const int y = l.WellTop + (l.WellHeight - 68) / 2;
    EXPECT_EQ(Pixel(x + 4, y + 4), 0x3C3CFFu);
    EXPECT_EQ(Pixel(x + 121, y + 4), 0x3C3CFFu);
    EXPECT_EQ(Pixel(x + 3, y + 10), BackPixel(x + 3, y + 10)) << "outside the well, the picture's black stays clear";
    // The stripe tile fills the well from its top left.
    for (auto [dx, dy] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{10, 3}, std::pair{116, l.WellHeight - 1}}) {
        // Diagonal stripes 4 pixels wide repeat every 20 pixels: at (2,1), 2 + 1 = 3 lies on a
        // stripe, while at (10,3), 13 does not.
        const bool stripe = (dx % 20 + dy % 20) % 20 < 4;
        EXPECT_EQ(Pixel(l.Well(1).WellLeft + dx, l.WellTop + dy), stripe ? 0x000066u : 0u) << dx << "," << dy;
    }
}

// After a completion, the first frame and a full redraw must agree both over the overhanging
// picture and over the panel it reaches into, whichever player finishes.
TEST_F(PanelTest, CompletionOverhangSurvivesThePanelRedrawThatFollows) {
    // Two players, 10 x 30 at 600 x 410: 10-pixel cells, a 100-pixel well,
    // and a picture that reaches 13 pixels past each side, into the panels.
    for (int p = 1; p <= 2; ++p) SetBoard(p, std::vector<std::string>(30, std::string(10, '.')));
    for (int finisher : {1, 2}) {
        SCOPED_TRACE(finisher);
        Board(1).GameOver = Board(1).GameComplete = false;
        Board(2).GameOver = Board(2).GameComplete = false;
        ShowGame(2, 600, 410);
        ASSERT_EQ(layout().WellWidth, 100);
        // What the tick does when the last level is completed.
        Board(finisher).GameOver = Board(finisher).GameComplete = true;
        renderer.DrawWell(finisher);
        renderer.DrawStatusPanel(finisher, true);
        renderer.DrawScoreComparison(false);
        const QImage firstFrame = renderer.windowImage().copy();
        renderer.RedrawScreen();
        const int x = layout().Well(finisher).WellLeft - 13, y = layout().WellTop + (layout().WellHeight - 68) / 2;
        const QRect picture(x, y, 126, 28);
        // The panel rect starts 88 below PanelTop, that is 44 per player, which is where the rows
        // of PanelRow begin.
        const QRect panel(layout().Well(finisher).PanelLeft, layout().PanelTop + 88, layout().PanelWidth, 374);
        ASSERT_TRUE(picture.intersects(panel));
        for (const QRect& r : {picture, panel}) EXPECT_EQ(firstFrame.copy(r), renderer.windowImage().copy(r));
        EXPECT_EQ(Pixel(x + 4, y + 4), 0x3C3CFFu) << "the picture's own colour on the panel's side";
    }
}

}  // namespace
}  // namespace quarrion::test
