// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Reading pictures of the atlas as cell codes: the colour rule, rows of
// pixels, and the title logo of the real atlas.
#include <gtest/gtest.h>

#include <QImage>

#include "qt_app.h"
#include "render/atlas_cells.h"
#include "render/atlas_map.h"

namespace quarrion::test {
namespace {

TEST(ColourRule, ColoursGiveTheirCodes) {
    const struct {
        int red, green, blue;
        int code;
    } cases[] = {
        {0, 0, 0, 0},       {128, 0, 0, 1},     {255, 0, 0, 2},     {0, 128, 0, 3},     {255, 128, 0, 5},
        {0, 255, 0, 6},     {128, 255, 0, 7},   {255, 255, 0, 8},   {0, 0, 255, 253},   {128, 0, 255, 254},
        {255, 0, 255, 255}, {255, 255, 255, 255}, {153, 0, 0, 1},   {0, 153, 0, 3},     {255, 153, 0, 5},
        // The bands: 0..99, 100..199, 200..255 on each byte.
        {99, 0, 0, 0},      {100, 0, 0, 1},     {199, 0, 0, 1},     {200, 0, 0, 2},     {0, 200, 0, 6},
        {0, 0, 99, 0},      {200, 0, 100, 255}, {255, 255, 100, 255}, {100, 100, 200, 254},
    };
    for (const auto& c : cases) {
        // Each byte falls in band 0 (below 100), 1 (100 to 199) or 2 (200 up). While blue is below
        // 100, the cases expect the red band plus three times the green band, so (255, 128, 0)
        // gives 5. Otherwise they expect 253 plus the red band, with green ignored, so (100, 100,
        // 200) gives 254.
        EXPECT_EQ(ColourCode(qRgb(c.red, c.green, c.blue)), c.code) << c.red << "," << c.green << "," << c.blue;
    }
}

TEST(ColourRule, ReadPictureRowReadsLeftToRight) {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(1, 1, qRgb(255, 128, 0));
    picture.setPixel(2, 1, qRgb(128, 0, 255));
    picture.setPixel(3, 1, qRgb(153, 0, 0));
    // Row 1 from x 0 reads black, orange, purple and the dimmer red as 0, 5, 254 and 1; from x 2
    // it reads only the last two.
    EXPECT_EQ(ReadPictureRow(picture, 0, 1, 4), std::string("\0\x05\xFE\x01", 4));
    EXPECT_EQ(ReadPictureRow(picture, 2, 1, 2), std::string("\xFE\x01", 2));
    // Pixels beyond the picture read as empty.
    EXPECT_EQ(ReadPictureRow(picture, 3, 1, 3), std::string("\x01\0\0", 3));
}

TEST(ColourRule, CellGridHoldsTheRectangleRowByRow) {
    QImage picture(5, 5, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(1, 2, qRgb(255, 0, 0));
    picture.setPixel(3, 3, qRgb(0, 0, 255));
    // The rectangle covers columns 1 to 3 and rows 2 and 3. The red pixel is therefore cell 0, and
    // the blue one at (3, 3) is the last cell, column 2 of row 1.
    const CellGrid grid = ReadCellGrid(picture, QRect(1, 2, 3, 2));
    EXPECT_EQ(grid.cols, 3);
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.cells, std::string("\x02\0\0\0\0\xFD", 6));
    // At takes the column first, then the row, and reads 0 for a column past the grid's three.
    EXPECT_EQ(grid.At(2, 1), 253);
    EXPECT_EQ(grid.At(3, 1), 0) << "outside the grid";
}

TEST(ColourRule, TitleLogoReadsAsOrdinaryBlocks) {
    // The application object is made before the atlas is loaded from the resource.
    EnsureApp();
    const QImage atlas = QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(atlas.isNull());
    const std::string title = ReadTitleScreenData(atlas);
    // The logo is read as 23 rows of 60 cells, each row matching a row of pixels from the logo's
    // corner in the atlas.
    ASSERT_EQ(title.size(), 60u * 23u);
    for (int r = 0; r < 23; ++r) {
        EXPECT_EQ(title.substr(static_cast<std::size_t>(r * 60), 60),
                  ReadPictureRow(atlas, atlas::TitleLogo.x(), atlas::TitleLogo.y() + r, 60));
    }
    int blocks = 0;
    for (char c : title) {
        const auto code = static_cast<uint8_t>(c);
        // No code above 8 means no cell came from a blue band.
        EXPECT_LE(code, 8);
        blocks += code != 0;
    }
    EXPECT_GT(blocks, 100) << "the logo should show the title";
}

}  // namespace
}  // namespace quarrion::test
