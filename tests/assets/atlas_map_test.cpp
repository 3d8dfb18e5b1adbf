// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The committed atlas obeys its map: the regions the game reads hold what
// the drawing and level code rely on, and everything else is black.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "render/atlas_cells.h"
#include "render/atlas_map.h"

namespace quarrion {
namespace {

constexpr QRgb Black = 0xFF000000u, White = 0xFFFFFFFFu;

class AtlasMap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { atlas_ = QImage(test::SourcePath("assets/atlas.png")); }
    // pixel() returns the palette entry's ARGB. OR-ing in the full alpha byte makes every
    // comparison below ignore transparency.
    static QRgb At(int x, int y) { return atlas_.pixel(x, y) | 0xFF000000u; }
    static QRgb At(QPoint p) { return At(p.x(), p.y()); }
    static QImage atlas_;
};
QImage AtlasMap::atlas_;

// Codes as text: one character per cell, 'a' for 253.
std::string Codes(const std::string& row) {
    std::string out;
    // Each byte becomes '0' plus its value, except 253, which becomes 'a': bytes 2, 0, 253 give
    // "20a", and a 10 would give ':'.
    for (unsigned char c : row) out.push_back(c == 253 ? 'a' : static_cast<char>('0' + c));
    return out;
}

std::vector<std::string> ReadCodes(const QImage& image, QRect r) {
    std::vector<std::string> rows;
    // One string per pixel row, from r's top to its inclusive bottom, each r.width() cells long
    // from column r.x().
    for (int y = r.top(); y <= r.bottom(); ++y) rows.push_back(Codes(ReadPictureRow(image, r.x(), y, r.width())));
    return rows;
}

TEST_F(AtlasMap, IsA650By300PictureWithAtMost256Colours) {
    ASSERT_FALSE(atlas_.isNull());
    EXPECT_EQ(atlas_.size(), QSize(atlas::Width, atlas::Height));
    EXPECT_EQ(atlas_.format(), QImage::Format_Indexed8);
    EXPECT_LE(atlas_.colorCount(), 256);
}

TEST_F(AtlasMap, IsBlackOutsideItsRegions) {
    // Every rectangle a test reads. A pixel may be non-black only if one of these, or one of the
    // blocks, backgrounds and colours added next, contains it.
    std::vector<QRect> used{atlas::BevelOverlay, atlas::BlockMask, {0, 100, 50, 50}, atlas::CompletionPicture,
                            atlas::CompletionMask, atlas::GameOverPicture, atlas::GameOverMask, atlas::TitleLogo,
                            {460, 56, 13, 23}, atlas::CompletionTile, atlas::TopDecoration(1),
                            atlas::TopDecoration(2), atlas::TopDecorationMask, atlas::Parachutist,
                            atlas::ParachutistMask, {554, 56, 24, 34}};
    for (int i = 1; i <= 3; ++i) used.push_back(atlas::FixedBlock(i));
    for (int c = 0; c < 14; ++c) used.push_back(atlas::Background(c));
    for (int s = 0; s < 6; ++s)
        for (int k = 0; k < 8; ++k) used.push_back(atlas::BlockColour(s, k));
    // Counts the non-black pixels that lie outside every rectangle, so a failure reports only
    // their total.
    int stray = 0;
    for (int y = 0; y < atlas::Height; ++y)
        for (int x = 0; x < atlas::Width; ++x) {
            bool inside = false;
            for (const QRect& r : used) inside = inside || r.contains(x, y);
            if (!inside && At(x, y) != Black) ++stray;
        }
    EXPECT_EQ(stray, 0);
}

TEST_F(AtlasMap, MasksArePureBlackAndWhite) {
    for (QRect mask : {atlas::BlockMask, atlas::CompletionMask, atlas::GameOverMask, atlas::TopDecorationMask,
                       atlas::ParachutistMask, QRect(0, 100, 50, 50)}) {
        int other = 0, black = 0;
        for (int y = mask.top(); y <= mask.bottom(); ++y)
            for (int x = mask.left(); x <= mask.right(); ++x) {
                // Booleans add as 0 or 1. Any grey or colour counts as other, because a mask must
                // hold exactly two values.
                other += At(x, y) != Black && At(x, y) != White;
                black += At(x, y) == Black;
            }
        EXPECT_EQ(other, 0) << "mask at " << mask.x() << "," << mask.y();
        // At least one black pixel, so an all-white, empty mask fails.
        EXPECT_GT(black, 0) << "mask at " << mask.x() << "," << mask.y();
    }
}

// The white region 4-connected or 8-connected to the mask's centre.
std::vector<std::vector<bool>> Fill(const QImage& image, QPoint origin, bool diagonal) {
    // A depth-first flood over the 50 by 50 window at origin, started from its centre. Bounds are
    // checked before any pixel is read, and seen is also the result.
    std::vector<std::vector<bool>> seen(50, std::vector<bool>(50, false));
    std::vector<QPoint> stack{{25, 25}};
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= 50 || p.y() >= 50 || seen[p.y()][p.x()]) continue;
        // Any non-white pixel stops the flood, so the black ring acts as the wall.
        if ((image.pixel(origin + p) | 0xFF000000u) != White) continue;
        seen[p.y()][p.x()] = true;
        // dx || dy skips the pixel itself. Unless diagonal is set, only steps with dx or dy zero
        // are pushed, so (1, 1) is pushed only by the 8-connected fill.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && (diagonal || !dx || !dy)) stack.push_back(p + QPoint(dx, dy));
    }
    return seen;
}

// The corners are white yet unreachable from the centre even with diagonal steps, so the ring has
// no gap, not even a diagonal one.
TEST_F(AtlasMap, MaskRingSeparatesTheInsideFromTheCorners) {
    for (bool diagonal : {false, true}) {
        const auto inside = Fill(atlas_, atlas::BlockMask.topLeft(), diagonal);
        for (QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49)}) {
            EXPECT_EQ(At(atlas::BlockMask.topLeft() + corner), White);
            EXPECT_FALSE(inside[corner.y()][corner.x()]) << "diagonal " << diagonal;
        }
        EXPECT_TRUE(inside[25][25]);
    }
    // 4 or 5 pixels wide across the middle of each side.
    const QPoint m = atlas::BlockMask.topLeft();
    // Each entry is a step (dx, dy) and a start at the middle of one side. {1, 0, 0, 25} starts at
    // the left edge on row 25 and counts black pixels rightwards until the first non-black one.
    for (auto [dx, dy, x0, y0] : std::array<std::array<int, 4>, 4>{{{1, 0, 0, 25}, {-1, 0, 49, 25}, {0, 1, 25, 0}, {0, -1, 25, 49}}}) {
        int width = 0;
        while (At(m.x() + x0 + dx * width, m.y() + y0 + dy * width) == Black) ++width;
        EXPECT_GE(width, 4);
        EXPECT_LE(width, 5);
    }
}

TEST_F(AtlasMap, BevelGreysLieExactlyOnTheMaskRing) {
    const QPoint b = atlas::BevelOverlay.topLeft(), m = atlas::BlockMask.topLeft();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
            const QRgb bevel = At(b.x() + x, b.y() + y);
            // The bevel is non-black exactly where the mask is black, so the shading covers the
            // ring and nothing else.
            EXPECT_EQ(bevel != Black, At(m.x() + x, m.y() + y) == Black) << x << "," << y;
            if (bevel != Black) {
                EXPECT_TRUE(bevel == qRgb(204, 204, 204) || bevel == qRgb(153, 153, 153) ||
                            bevel == qRgb(102, 102, 102) || bevel == qRgb(51, 51, 51)) << x << "," << y;
            }
        }
    // Light along the top and left, dark along the bottom and right.
    for (QPoint lit : {QPoint(25, 0), QPoint(0, 25), QPoint(25, 3), QPoint(3, 25)})
        EXPECT_GE(qRed(At(b + lit)), 153);
    // qRed serves as brightness because each allowed grey has equal channels. The thresholds 153
    // and 102 split the four greys into lighter and darker pairs.
    for (QPoint dark : {QPoint(25, 49), QPoint(49, 25), QPoint(25, 46), QPoint(46, 25)})
        EXPECT_LE(qRed(At(b + dark)), 102);
}

// The mask is read at the same offsets over the picture's size. Each picture must be drawn exactly
// where its mask is black.
TEST_F(AtlasMap, MasksMatchTheirPictures) {
    struct Pair {
        QRect picture, mask;
    };
    for (Pair p : {Pair{atlas::CompletionPicture, atlas::CompletionMask}, Pair{atlas::GameOverPicture, atlas::GameOverMask},
                   Pair{atlas::TopDecoration(1), atlas::TopDecorationMask},
                   Pair{atlas::TopDecoration(2), atlas::TopDecorationMask}}) {
        int wrong = 0, drawn = 0;
        for (int y = 0; y < p.picture.height(); ++y)
            for (int x = 0; x < p.picture.width(); ++x) {
                const bool shown = At(p.picture.x() + x, p.picture.y() + y) != Black;
                drawn += shown;
                wrong += shown != (At(p.mask.x() + x, p.mask.y() + y) == Black);
            }
        EXPECT_EQ(wrong, 0) << "picture at " << p.picture.x() << "," << p.picture.y();
        // More than 50 drawn pixels, so a blank picture cannot pass by matching a blank mask.
        EXPECT_GT(drawn, 50);
    }
    // The parachutist's mask also covers its black outline.
    int uncovered = 0;
    // One-sided check: every non-black parachutist pixel must be black in the mask, but the mask
    // may be black elsewhere too.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 36; ++x)
            uncovered += At(atlas::Parachutist.x() + x, y) != Black && At(atlas::ParachutistMask.x() + x, y) != Black;
    EXPECT_EQ(uncovered, 0);
    // The decoration mask keeps the block's rounded top corners.
    EXPECT_EQ(At(atlas::TopDecorationMask.topLeft()), White);
    // White corners mean the mask leaves those pixels undrawn.
    EXPECT_EQ(At(atlas::TopDecorationMask.topRight()), White);
}

TEST_F(AtlasMap, TitleLogoReadsAsBlockCodesOneToEight) {
    int blocks = 0;
    for (const std::string& row : ReadCodes(atlas_, atlas::TitleLogo))
        for (char c : row) {
            // Every cell reads as a digit from 0 to 8, with 0 counted as empty.
            EXPECT_TRUE(c >= '0' && c <= '8') << row;
            blocks += c != '0';
        }
    EXPECT_GT(blocks, 200);
}

TEST_F(AtlasMap, ObstaclePicturesReadBackToTheirCodes) {
    struct Picture {
        QRect at;
        std::vector<std::string> codes;
    };
    const Picture pictures[] = {
        {{467, 56, 6, 6}, {"201102", "021120", "113311", "113311", "021120", "201102"}},
        {{467, 62, 6, 6}, {"506605", "056650", "66aa66", "66aa66", "056650", "506605"}},
        {{467, 68, 4, 6}, {"0330", "0333", "0330", "0800", "1111", "1001"}},
        {{460, 74, 10, 5}, {"0100220033", "1010202030", "1110222030", "1010202030", "1010220033"}},
        {{460, 66, 7, 7}, {"0666660", "6116116", "6116116", "6665666", "6266626", "6622266", "0666660"}},
    };
    for (const Picture& p : pictures) EXPECT_EQ(ReadCodes(atlas_, p.at), p.codes) << p.at.x() << "," << p.at.y();
}

TEST_F(AtlasMap, LetteringPictureHasTwoLinesOfTwoLetters) {
    const auto rows = ReadCodes(atlas_, {460, 56, 7, 10});
    EXPECT_EQ(rows[4], "0000000");
    for (int y = 0; y < 10; ++y) {
        // Column 3 is blank in every row, which separates the two letters of each line.
        EXPECT_EQ(rows[y][3], '0') << "row " << y;
        for (int x : {0, 1, 2, 4, 5, 6}) {
            // Above row 4 the letters use code 1. Below it, the left letter uses 2 and the right
            // uses 3, so row 6, column 5 may hold only '0' or '3'.
            const char expected = y < 4 ? '1' : (x < 3 ? '2' : '3');
            EXPECT_TRUE(rows[y][x] == '0' || rows[y][x] == expected) << rows[y];
        }
    }
    // Each entry gives a letter's first row, last row and first column, spanning three columns.
    // Each letter must fill at least 5 of its cells.
    for (auto [top, bottom, left] : std::array<std::array<int, 3>, 4>{{{0, 3, 0}, {0, 3, 4}, {5, 9, 0}, {5, 9, 4}}}) {
        int cells = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x < left + 3; ++x) cells += rows[y][x] != '0';
        EXPECT_GE(cells, 5) << "letter at row " << top << " column " << left;
    }
}

// Checks every pixel of the rectangle at 554, 56 from the used list: black inside LevelScratch,
// white in the frame.
TEST_F(AtlasMap, ScratchAreaIsBlackInsideAWhiteFrame) {
    for (int y = 56; y <= 89; ++y)
        for (int x = 554; x <= 577; ++x)
            EXPECT_EQ(At(x, y), atlas::LevelScratch.contains(x, y) ? Black : White) << x << "," << y;
}

TEST_F(AtlasMap, CompletionTileIsASeamlessDarkBlueDiagonalStripe) {
    const QPoint t = atlas::CompletionTile.topLeft();
    int stripe = 0;
    // (y + 19) % 20 is y minus one, wrapped: y = 0 gives 19. So each pixel equals the one right
    // and up, and the top row continues the bottom.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const QRgb c = At(t.x() + x, t.y() + y);
            EXPECT_TRUE(c == Black || c == qRgb(0, 0, 102));
            stripe += c != Black;
            // Constant along the diagonal, across the tile's edges too.
            EXPECT_EQ(c, At(t.x() + (x + 1) % 20, t.y() + (y + 19) % 20));
        }
    // Some stripe, but not all 400 pixels of the tile.
    EXPECT_GT(stripe, 0);
    EXPECT_LT(stripe, 400);
}

TEST_F(AtlasMap, FixedBlocksAreOpaqueGreyYellowAndBlue) {
    // Indexed by block number 1 to 3, so entry 0 stays unused.
    std::array<std::array<long, 3>, 4> sum{};
    for (int i = 1; i <= 3; ++i) {
        const QRect r = atlas::FixedBlock(i);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                EXPECT_NE(At(x, y), Black);
                sum[i][0] += qRed(At(x, y)), sum[i][1] += qGreen(At(x, y)), sum[i][2] += qBlue(At(x, y));
            }
    }
    // Grey means the red and blue sums lie within a tenth of red. Yellow means green exceeds twice
    // blue, and blue means blue exceeds twice red.
    EXPECT_LT(std::abs(sum[1][0] - sum[1][2]), sum[1][0] / 10);  // grey
    EXPECT_GT(sum[2][1], 2 * sum[2][2]);                           // yellow
    EXPECT_GT(sum[3][2], 2 * sum[3][0]);                           // blue
}

TEST_F(AtlasMap, BackgroundsWrapWithoutSeams) {
    auto diff = [&](QPoint a, QPoint b) {
        const QRgb p = At(a), q = At(b);
        return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    };
    for (int c = 0; c < 14; ++c) {
        const QPoint o = atlas::Background(c).topLeft();
        long across = 0, inside = 0;
        for (int i = 0; i < 50; ++i) {
            // across sums the differences where the tile meets its own copy: right column against
            // left, bottom row against top. inside sums them across the tile's middle.
            across += diff(o + QPoint(49, i), o + QPoint(0, i)) + diff(o + QPoint(i, 49), o + QPoint(i, 0));
            inside += diff(o + QPoint(24, i), o + QPoint(25, i)) + diff(o + QPoint(i, 24), o + QPoint(i, 25));
        }
        // The seam may differ up to twice as much as the middle, plus 200 for flat tiles. With
        // inside at 300, across may reach 800.
        EXPECT_LE(across, 2 * inside + 200) << "background " << c;
    }
}

}  // namespace
}  // namespace quarrion
