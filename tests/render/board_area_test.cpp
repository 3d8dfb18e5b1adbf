// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render_fixture.h"

namespace quarrion::test {
namespace {

// A 10 x 16 board at 1000 x 828 gives 50-pixel cells: tiles match the
// synthetic atlas pixel for pixel.
class BoardAreaTest : public RenderTest {
protected:
    void SetUp() override {
        // Every cell holds code 1, so a full redraw covers the whole well with blocks.
        SetBoard(1, std::vector<std::string>(16, std::string(10, '1')));
        ShowGame(1, 1000, 828);
        // The 16-row well must come out at 50 pixels a cell, or the pixel checks below would look
        // at the wrong positions.
        ASSERT_EQ(layout().BlockSize, 50);
    }
    QPoint CellOrigin(int col, int screenRow) const {
        // Top-left pixel of a cell, counting rows from the top of the screen.
        return {layout().Well(1).WellLeft + col * 50, layout().WellTop + screenRow * 50};
    }
    // Whether the window shows picBack exactly over the rectangle.
    bool ShowsBack(const QRect& r) const {
        return renderer.windowImage().copy(r) == renderer.picBack().copy(r);
    }
    // One zero byte for each of the 10 by 16 cells.
    std::string Empty() const { return std::string(160, '\0'); }
};

TEST_F(BoardAreaTest, EraseRestoresExactlyTheRectangle) {
    struct Case { int x1, y1, x2, y2; };
    // Corners are inclusive, so (2, 5) to (3, 5) spans two cells, 100 by 50 pixels.
    for (const Case c : {Case{2, 5, 3, 5}, Case{4, 0, 4, 15}, Case{0, 7, 9, 7}}) {
        renderer.DrawBoardArea(Board(1).ScreenData, 10, 0, 0, 9, 15, 1, true);  // all blocks
        // Refreshing between the draws leaves only the second draw in the dirty region.
        renderer.Refresh();
        renderer.DrawBoardArea(Empty(), 10, c.x1, c.y1, c.x2, c.y2, 1, true);
        const QPoint o = CellOrigin(c.x1, c.y1);
        const QRect area(o.x(), o.y(), (c.x2 - c.x1 + 1) * 50, (c.y2 - c.y1 + 1) * 50);
        EXPECT_TRUE(ShowsBack(area));
        EXPECT_EQ(renderer.dirtyRegion(), QRegion(area)) << "only the area is dirty";
        // Just outside the area the blocks are still there.
        const QRect around = area.adjusted(-1, -1, 1, 1).intersected(
            {layout().Well(1).WellLeft, layout().WellTop, layout().WellWidth, layout().WellHeight});
        EXPECT_FALSE(ShowsBack(around));
    }
}

TEST_F(BoardAreaTest, EmptyCellsWithoutEraseLeaveTheWindowAlone) {
    renderer.DrawBoardArea(Board(1).ScreenData, 10, 0, 0, 9, 15, 1, true);
    const QImage before = renderer.windowImage().copy();
    // With erase off, empty cells draw nothing, so the window image stays the same.
    renderer.DrawBoardArea(Empty(), 10, 0, 0, 9, 15, 1, false);
    EXPECT_EQ(renderer.windowImage(), before);
}

TEST_F(BoardAreaTest, OrdinaryBlockKeepsTheBackgroundInItsCorners) {
    renderer.DrawBoardArea(Empty(), 10, 0, 0, 9, 15, 1, true);
    const QPoint o = CellOrigin(3, 4);
    // The corner is read after a full erase, so it holds the background.
    const QRgb cornerBefore = Pixel(o.x(), o.y());
    renderer.DrawBoardArea(Board(1).ScreenData, 10, 3, 4, 3, 4, 1, false);
    EXPECT_EQ(Pixel(o.x(), o.y()), cornerBefore);
    // Colours are compared without their alpha byte. The centre shows the block tile and (25, 1)
    // shows its bevel.
    EXPECT_EQ(Pixel(o.x() + 25, o.y() + 25), SyntheticBlockColour(0, 0, 25, 25) & 0xFFFFFFu);
    EXPECT_EQ(Pixel(o.x() + 25, o.y() + 1), SyntheticBevel(25, 1) & 0xFFFFFFu);
}

TEST_F(BoardAreaTest, AlternativeBlendTurnsCornersBlackAndFixedBlocksStayOpaque) {
    session.Player(1).PlayerAltBlend = true;
    SetBoard(1, {"1ab", "c.."});
    // The cell data itself is 3 columns wide and is passed as such below.
    session.options.BoardCols = 10;  // the screen layout stays; cells come from the 3-column text
    renderer.DrawBoardArea(Empty(), 10, 0, 0, 9, 15, 1, true);
    const QPoint o = CellOrigin(0, 0);
    // The background under the block's centre, which the blended colour below is built from.
    const QRgb back = BackPixel(o.x() + 25, o.y() + 25);
    renderer.DrawBoardArea(Board(1).ScreenData, 3, 0, 0, 2, 1, 1, false);
    EXPECT_EQ(Pixel(o.x(), o.y()), 0u) << "black corner";
    // Under the alternative blend the block colour is masked by the inverted background.
    EXPECT_EQ(Pixel(o.x() + 25, o.y() + 25), SyntheticBlockColour(0, 0, 25, 25) & ~back & 0xFFFFFFu);
    for (int i = 1; i <= 3; ++i) {
        // The three fixed-block cells: (1, 0), (2, 0) and (0, 1).
        const QPoint f = i < 3 ? CellOrigin(i, 0) : CellOrigin(0, 1);
        EXPECT_EQ(Pixel(f.x(), f.y()), SyntheticFixedBlock(i) & 0xFFFFFFu) << "fixed block " << i;
        // Opposite corners both show the fixed block, so it covers its whole cell with no
        // background showing.
        EXPECT_EQ(Pixel(f.x() + 49, f.y() + 49), SyntheticFixedBlock(i) & 0xFFFFFFu);
    }
}

TEST_F(BoardAreaTest, AntiGravityMirrorsRowsAndTheEraseRectangle) {
    session.options.UpsideDown = true;
    renderer.DrawBoardArea(Board(1).ScreenData, 10, 0, 0, 9, 15, 1, true);
    std::string board = Empty();
    // The only filled cell in the 2-by-2 area that the next call draws with erase.
    board[0] = 2;  // column 0, row 0
    renderer.DrawBoardArea(board, 10, 0, 0, 1, 1, 1, true);
    // Rows 0 and 1 are the two bottom rows on screen; the cleared cell
    // (1, 0) shows the background, the block of code 2 is at the bottom.
    EXPECT_TRUE(ShowsBack({CellOrigin(1, 14), QSize(50, 100)}));
    // Board row 0 is drawn at screen row 15.
    EXPECT_EQ(Pixel(CellOrigin(0, 15).x() + 25, CellOrigin(0, 15).y() + 25),
              SyntheticBlockColour(0, 1, 25, 25) & 0xFFFFFFu);
    EXPECT_FALSE(ShowsBack({CellOrigin(0, 0), QSize(500, 50)})) << "the top row is untouched";
}

TEST_F(BoardAreaTest, TitleLogoIsNeverMirrored) {
    session.GameState = GameState::Title;
    session.options.UpsideDown = true;
    // The synthetic logo's top row is code 1 and its middle is code 4.
    renderer.CalculateLayout();
    renderer.RedrawScreen();
    const int bs = layout().BlockSize;
    // Shifting by 16 leaves the red byte of the pixel at the centre of the top-left cell.
    EXPECT_EQ(Pixel(layout().Well(1).WellLeft + bs / 2, layout().WellTop + bs / 2) >> 16, 40u)
        << "logo row 0 at the top, in Powder colour 1";
}

// The renderer decides what a change of the rules shows: the piece's old
// and new place together, only the part on the board, nothing for a
// refused move or a piece still above the well.
TEST_F(BoardAreaTest, APieceChangeRedrawsBothPlacesOnTheBoard) {
    // An empty board and a 2-by-2 piece of code 2.
    Board(1).ScreenData = Empty();
    Board(1).PieceData = std::string(4, '\x02');
    Board(1).PieceWidth = Board(1).PieceHeight = 2;
    // The screen region from cell (x1, y1) to (x2, y2), both corners included.
    const auto areaOf = [&](int x1, int y1, int x2, int y2) {
        const QPoint o = CellOrigin(x1, y1);
        return QRegion(o.x(), o.y(), (x2 - x1 + 1) * 50, (y2 - y1 + 1) * 50);
    };
    const struct {
        const char* what;
        PieceChange change;
        QRegion drawn;
    } cases[] = {
        {"a fall of two rows", {true, {3, 4, 4, 5}, {3, 6, 4, 7}}, areaOf(3, 4, 4, 7)},
        {"a step left at the wall", {true, {1, 2, 2, 3}, {0, 2, 1, 3}}, areaOf(0, 2, 2, 3)},
        {"coming in from above", {true, {5, -2, 6, -1}, {5, -1, 6, 0}}, areaOf(5, 0, 6, 0)},
        {"still above the well", {true, {5, -3, 6, -2}, {5, -2, 6, -1}}, QRegion()},
        {"refused", {}, QRegion()},
        {"no distance", {true, {}, {}}, QRegion()},
    };
    // Each case starts from a refresh. The dirty region is one rectangle spanning both places, cut
    // to rows 0 and below. A place wholly above the well, a change whose first member is false, or
    // empty places therefore draw nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        renderer.Refresh();
        renderer.DrawPieceChange(1, c.change);
        EXPECT_EQ(renderer.dirtyRegion(), c.drawn);
    }
    // The piece is set at its new position before the change is drawn, so the new cells show
    // blocks and the old ones show the background.
    Board(1).PieceX = 3;
    Board(1).PieceY = 6;
    renderer.DrawPieceChange(1, {true, {3, 4, 4, 5}, {3, 6, 4, 7}});
    EXPECT_TRUE(ShowsBack(areaOf(3, 4, 4, 5).boundingRect())) << "the old place is erased";
    EXPECT_FALSE(ShowsBack(areaOf(3, 6, 3, 6).boundingRect())) << "the piece shows in its new place";
}

TEST_F(BoardAreaTest, AFixedPieceRedrawsTheRowsDownToTheLastRemovalAndTheEndPicture) {
    Board(1).ScreenData = Empty();
    renderer.Refresh();
    // An empty list of rows leaves the dirty region empty.
    renderer.DrawFixedPiece(1, {});
    EXPECT_TRUE(renderer.dirtyRegion().isEmpty()) << "a piece that removed nothing was drawn as it fell";
    // With rows 2 and 6 given, every row from the top down to row 6 is redrawn across the whole
    // width: 500 by 350 pixels.
    renderer.DrawFixedPiece(1, {2, 6});
    const QPoint o = CellOrigin(0, 0);
    EXPECT_EQ(renderer.dirtyRegion(), QRegion(o.x(), o.y(), 500, 7 * 50));
    renderer.Refresh();
    Board(1).GameOver = true;
    // Once the board's game is over, even an empty list draws the end picture, and the picture
    // stays within the well.
    renderer.DrawFixedPiece(1, {});
    const QRect well(layout().Well(1).WellLeft, layout().WellTop, layout().WellWidth, layout().WellHeight);
    ASSERT_FALSE(renderer.dirtyRegion().isEmpty());
    EXPECT_TRUE(well.contains(renderer.dirtyRegion().boundingRect())) << "the game over picture, inside the well";
}

}  // namespace
}  // namespace quarrion::test
