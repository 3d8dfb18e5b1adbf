// The colour rule that turns painted pixels into block codes.
#include <gtest/gtest.h>

#include <QImage>

#include "levels/picture_codes.h"
#include "levels/scratch_painter.h"

namespace quarrion::test {
namespace {

// Each colour is written as BGR hex and turned into a pixel by ToQRgb before ColourCode reads it.
// The later cases pin the band edges: 0x63 (99) and 0x64 (100) fall in different bands, as do 0xC7
// (199) and 0xC8 (200), while 0x99 (153) reads like 0x80.
TEST(LevelColourRule, ColoursGiveTheirCodes) {
    const struct {
        BgrColour colour;
        int code;
    } cases[] = {
        {0x000000, 0},   {0x000080, 1},   {0x0000FF, 2},   {0x008000, 3},   {0x0080FF, 5},
        {0x00FF00, 6},   {0x00FF80, 7},   {0x00FFFF, 8},   {0xFF0000, 253}, {0xFF0080, 254},
        {0xFF00FF, 255}, {0xFFFFFF, 255}, {0x000099, 1},   {0x009900, 3},   {0x0099FF, 5},
        // The bands: 0..99, 100..199, 200..255 on each byte.
        {0x000063, 0},   {0x000064, 1},   {0x0000C7, 1},   {0x0000C8, 2},   {0x00C800, 6},
        {0x630000, 0},   {0x6400C8, 255}, {0x64FFFF, 255}, {0xC86464, 254},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColourCode(ToQRgb(c.colour)), c.code) << std::hex << c.colour;
    }
}

TEST(LevelColourRule, ReadPictureRowReadsLeftToRight) {
    QImage picture(4, 2, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.setPixel(1, 1, ToQRgb(0x0080FF));
    picture.setPixel(2, 1, ToQRgb(0xFF0080));
    picture.setPixel(3, 1, ToQRgb(0x000099));
    // Row 1 read from column 0 gives the codes of black, 0x0080FF, 0xFF0080 and 0x000099 in column
    // order: 0, 5, 254 and 1.
    EXPECT_EQ(ReadPictureRow(picture, 0, 1, 4), std::string("\0\x05\xFE\x01", 4));
    EXPECT_EQ(ReadPictureRow(picture, 2, 1, 2), std::string("\xFE\x01", 2));
    // Pixels beyond the picture read as empty.
    EXPECT_EQ(ReadPictureRow(picture, 3, 1, 3), std::string("\x01\0\0", 3));
}

}  // namespace
}  // namespace quarrion::test
