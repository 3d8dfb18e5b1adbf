// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Regions of the sprite atlas (650 x 300) that the renderer reads. The
// detailed atlases (":/atlas-2x.png", ":/atlas-4x.png") hold the same map
// with every coordinate times 2 or 4 (see render/atlas_set.h).
#pragma once

#include <QRect>

#include "model/session.h"

namespace quarrion::atlas {

constexpr int Width = 650;
constexpr int Height = 300;
constexpr int Tile = 50;

constexpr int BackgroundCount = ::quarrion::BackgroundCount;
constexpr int StyleCount = BlockStyleCount;
constexpr int ColourCount = BlockColourCount;

constexpr QRect BevelOverlay{0, 0, 50, 50};
constexpr QRect BlockMask{0, 50, 50, 50};
constexpr QRect WhiteBlock{0, 100, 50, 50};  // never read by the game
// Fixed block i = 1..3 (cell codes 252 + i).
constexpr QRect FixedBlock(int i) { return {0, 100 + i * 50, 50, 50}; }
// Background tile c = 0..13; tile 0 also fills the window.
constexpr QRect Background(int c) { return {50 + (c / 2) * 50, (c % 2) * 50, 50, 50}; }
// Colour k = 0..7 of block style s = 0..5.
constexpr QRect BlockColour(int s, int k) { return {50 + s * 100 + (k % 2) * 50, 100 + (k / 2) * 50, 50, 50}; }

constexpr QRect CompletionPicture{400, 0, 126, 28};
constexpr QRect CompletionMask{400, 28, 126, 28};
constexpr QRect GameOverPicture{526, 0, 52, 28};
constexpr QRect GameOverMask{526, 28, 52, 28};
constexpr QRect TitleLogo{400, 56, 60, 23};
constexpr QRect CompletionTile{473, 56, 20, 20};
// Top decoration d = 1 (snow) or 2 (grass), and the outline they share.
constexpr QRect TopDecoration(int d) { return {350 + d * 50, 79, 50, 21}; }
constexpr QRect TopDecorationMask{500, 79, 50, 21};
constexpr QRect Parachutist{578, 0, 36, 100};
constexpr QRect ParachutistMask{614, 0, 36, 100};
constexpr QRect LevelScratch{556, 58, 20, 30};
constexpr int LevelScratchFrame = 2;  // white frame around the scratch area

// The obstacle pictures 'A' to 'F' that level layouts copy.
constexpr QRect Obstacle(char name) {
    switch (name) {
    case 'A': return {467, 56, 6, 6};
    case 'B': return {467, 62, 6, 6};
    case 'C': return {467, 68, 4, 6};
    case 'D': return {460, 74, 10, 5};
    case 'E': return {460, 66, 7, 7};
    default: return {460, 56, 7, 10};
    }
}

}  // namespace quarrion::atlas
