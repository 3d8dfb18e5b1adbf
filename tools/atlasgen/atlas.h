// The sprite atlas: every region the game reads, drawn into one 650 x 300
// indexed picture. Regions not named here stay black.
#pragma once

#include <QPoint>
#include <QRect>

#include <array>

#include "canvas.h"
#include "ramp.h"

namespace atlasgen {

constexpr int AtlasWidth = 650;
constexpr int AtlasHeight = 300;

constexpr QRect BevelRect{0, 0, 50, 50};
constexpr QRect MaskRect{0, 50, 50, 50};
constexpr QRect WhiteBlockRect{0, 100, 50, 50};
constexpr QRect FixedBlockRect(int i) { return {0, 100 + i * 50, 50, 50}; }
constexpr QRect BackgroundRect(int c) { return {50 + (c / 2) * 50, (c % 2) * 50, 50, 50}; }
constexpr QRect BlockRect(int style, int colour) {
    return {50 + style * 100 + (colour % 2) * 50, 100 + (colour / 2) * 50, 50, 50};
}
constexpr QRect CompletionRect{400, 0, 126, 28};
constexpr QRect CompletionMaskRect{400, 28, 126, 28};
constexpr QRect GameOverRect{526, 0, 52, 28};
constexpr QRect GameOverMaskRect{526, 28, 52, 28};
constexpr QRect LogoRect{400, 56, 60, 23};
constexpr QRect CompletionTileRect{473, 56, 20, 20};
constexpr QRect DecorationRect(int d) { return {350 + d * 50, 79, 50, 21}; }
constexpr QRect DecorationMaskRect{500, 79, 50, 21};
constexpr QRect ParachutistRect{578, 0, 36, 100};
constexpr QRect ParachutistMaskRect{614, 0, 36, 100};
constexpr QRect ScratchRect{556, 58, 20, 30};
constexpr int ScratchFrame = 2;

constexpr int BackgroundCount = 14;
constexpr int StyleCount = 6;
constexpr int ColourCount = 8;

// The obstacle pictures A to F of the level layouts.
constexpr QRect ObstacleRect(char name) {
    switch (name) {
        case 'A': return {467, 56, 6, 6};
        case 'B': return {467, 62, 6, 6};
        case 'C': return {467, 68, 4, 6};
        case 'D': return {460, 74, 10, 5};
        case 'E': return {460, 66, 7, 7};
        default: return {460, 56, 7, 10};
    }
}

Canvas BuildAtlas(Palette& palette);

// The eight block hues (blue, green, red, light blue, purple, yellow, grey,
// orange), shared by several block styles, the fixed blocks and the
// parachutist so the palette stays within 256 colours.
struct Inks {
    std::array<Ramp, 8> hue;
};
Inks MakeInks(Palette& palette);

// The parts, each drawing its own regions (used by BuildAtlas).
void DrawShapes(Canvas& atlas, const Inks& inks);  // bevel, mask, white block, fixed blocks
void DrawEndPictures(Canvas& atlas);               // completion, game over, masks, tile
void DrawDecorations(Canvas& atlas);
void DrawParachutist(Canvas& atlas, const Inks& inks);
void DrawLevelPictures(Canvas& atlas);  // logo, obstacle pictures, scratch
void DrawBackgrounds(Canvas& atlas);
void DrawBlockStyles(Canvas& atlas, const Inks& inks);

// Makes the mask at maskAt for the picture in rect: black where the picture
// is not black, white elsewhere.
void DrawMaskOf(Canvas& atlas, QRect picture, QPoint maskAt);

}  // namespace atlasgen
