// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The pictures that the game reads back as block codes: the title logo and
// the six obstacle pictures, plus the framed scratch area.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "atlas.h"
#include "noise.h"

namespace atlasgen {

namespace {

// The atlas colours of the block codes they stand for.
QRgb CodeColour(char code) {
    // Each code stands for one atlas colour. Any other character, including '0', gives black.
    switch (code) {
        case '1': return Rgb(153, 0, 0);
        case '2': return Rgb(255, 0, 0);
        case '3': return Rgb(0, 153, 0);
        case '5': return Rgb(255, 153, 0);
        case '6': return Rgb(0, 255, 0);
        case '8': return Rgb(255, 255, 0);
        case 'a': return Rgb(0, 0, 255);  // fixed block 253
        default: return Rgb(0, 0, 0);
    }
}

// Each character becomes one atlas pixel, in plain atlas coordinates. SetRgb adds any new colour
// to the palette. Rows may differ in length.
void DrawCodes(Canvas& atlas, QPoint at, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x)
            atlas.SetRgb(at.x() + x, at.y() + y, CodeColour(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
}

void DrawObstaclePictures(Canvas& atlas) {
    // Each obstacle is a small grid of codes drawn at the corner of its atlas rectangle.
    DrawCodes(atlas, atlas::Obstacle('A').topLeft(), {"201102", "021120", "113311", "113311", "021120", "201102"});
    DrawCodes(atlas, atlas::Obstacle('B').topLeft(), {"506605", "056650", "66aa66", "66aa66", "056650", "506605"});
    DrawCodes(atlas, atlas::Obstacle('C').topLeft(), {"0330", "0333", "0330", "0800", "1111", "1001"});
    DrawCodes(atlas, atlas::Obstacle('D').topLeft(),
              {"0100220033", "1010202030", "1110222030", "1010202030", "1010220033"});
    DrawCodes(atlas, atlas::Obstacle('E').topLeft(),
              {"0666660", "6116116", "6116116", "6665666", "6266626", "6622266", "0666660"});
    // "GO" over "UP".
    DrawCodes(atlas, atlas::Obstacle('F').topLeft(),
              {"1110111", "1000101", "1010101", "1110111", "0000000",
               "2020333", "2020303", "2020333", "2020300", "2220300"});
}

// Block-font capitals, two pixels per stroke, for a title read as blocks.
struct LogoLetter {
    char code;
    std::vector<std::string> rows;
};

// A heap of pieces under the title, as a game in progress would leave it:
// pieces dropped one after another where they leave the fewest holes.
std::vector<std::string> PieceHeap(int width, int maxHeight, int pieces) {
    // Cells are relative to the piece, with x to the right.
    struct Cell {
        int x, y;  // y counts up from the piece's bottom
    };
    // Seven shapes, each four cells.
    static const std::vector<std::vector<Cell>> shapes = {
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {0, 1}},
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}},
        {{1, 0}, {2, 0}, {0, 1}, {1, 1}}};
    // Six codes, taken in turn by piece number.
    static const char codes[] = "123568";
    // heap is stored top row first. height[x] counts the filled rows of column x from the bottom.
    std::vector<std::string> heap(static_cast<std::size_t>(maxHeight), std::string(static_cast<std::size_t>(width), '0'));
    std::vector<int> height(static_cast<std::size_t>(width), 0);
    for (int n = 0; n < pieces; ++n) {
        // The shape comes from a hash of the piece number, so the same heap results on every run.
        std::vector<Cell> piece = shapes[Hash(static_cast<uint32_t>(n), 61) % shapes.size()];
        int bestScore = 1 << 30;
        std::vector<Cell> best;
        int bestBase = 0, bestX = 0;
        for (int turn = 0; turn < 4; ++turn) {
            // Quarter turn, then back to the origin.
            int minX = 99, minY = 99;
            // A quarter turn maps (x, y) to (y, -x), then shifts the piece back to (0, 0). The
            // straight piece {0,0}..{3,0} turns into the column (0,0)..(0,3), which is 1 wide. The
            // turn comes before the first test, and four turns cover all four orientations.
            for (Cell& c : piece) c = {c.y, -c.x};
            for (const Cell& c : piece) minX = std::min(minX, c.x), minY = std::min(minY, c.y);
            for (Cell& c : piece) c = {c.x - minX, c.y - minY};
            int w = 0;
            for (const Cell& c : piece) w = std::max(w, c.x + 1);
            for (int x = 0; x + w <= width; ++x) {
                int base = 0;
                // base is the lowest row where no cell sits below its column's height. A column 2
                // high under a cell with c.y = 0 forces base to at least 2.
                for (const Cell& c : piece) base = std::max(base, height[static_cast<std::size_t>(x + c.x)] - c.y);
                int holes = 0, top = 0;
                for (const Cell& c : piece) {
                    top = std::max(top, base + c.y + 1);
                    // Only the lowest cell of each piece column counts holes: the empty rows
                    // between that column's height and the cell.
                    const bool lowest = std::none_of(piece.begin(), piece.end(), [&](const Cell& o) { return o.x == c.x && o.y < c.y; });
                    if (lowest) holes += base + c.y - height[static_cast<std::size_t>(x + c.x)];
                }
                // Placements that would rise above maxHeight are not considered.
                if (top > maxHeight) continue;
                // Holes weigh 8 and height 3, so a flat fit wins. A hash of piece, column and turn
                // adds 0 to 4, which breaks ties the same way on every run.
                const int score = top * 3 + holes * 8 + static_cast<int>(Hash(static_cast<uint32_t>(n), static_cast<uint32_t>(x), static_cast<uint32_t>(turn)) % 5);
                // best stays empty when no column and turn fit.
                if (score < bestScore) bestScore = score, best = piece, bestBase = base, bestX = x;
            }
        }
        // A piece that fits nowhere is skipped, but its number still moves on, and later pieces
        // may still fit.
        if (best.empty()) continue;
        const char code = codes[n % 6];
        for (const Cell& c : best) {
            // Heap rows count from the top, so row base + c.y from the bottom is row maxHeight - 1
            // - (base + c.y).
            heap[static_cast<std::size_t>(maxHeight - 1 - (bestBase + c.y))][static_cast<std::size_t>(bestX + c.x)] = code;
            height[static_cast<std::size_t>(bestX + c.x)] = std::max(height[static_cast<std::size_t>(bestX + c.x)], bestBase + c.y + 1);
        }
    }
    return heap;
}

void DrawLogo(Canvas& atlas) {
    // The title in the colours of the spectrum, as the blocks show them.
    const std::array<LogoLetter, 8> letters{{
        {'3', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##.###", "##..##", ".####.", "....##"}},
        {'8', {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
        {'6', {".####.", "##..##", "##..##", "##..##", "######", "######", "##..##", "##..##", "##..##", "##..##", "##..##"}},
        {'2', {"#####.", "##..##", "##..##", "##..##", "#####.", "####..", "##.##.", "##.##.", "##..##", "##..##", "##..##"}},
        {'1', {"#####.", "##..##", "##..##", "##..##", "#####.", "####..", "##.##.", "##.##.", "##..##", "##..##", "##..##"}},
        {'5', {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}},
        {'3', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
        {'8', {"##..##", "###.##", "###.##", "######", "######", "##.###", "##.###", "##..##", "##..##", "##..##", "##..##"}},
    }};
    // Letters start one pixel inside the logo, and each one advances by its own width plus a
    // two-pixel gap.
    int x = atlas::TitleLogo.x() + 1;
    const int y = atlas::TitleLogo.y() + 1;
    for (const LogoLetter& letter : letters) {
        std::vector<std::string> rows;
        for (const std::string& row : letter.rows) {
            std::string coded = row;
            // Set pixels take the letter's code; clear ones become '0', which draws black.
            for (char& c : coded) c = c == '#' ? letter.code : '0';
            rows.push_back(coded);
        }
        DrawCodes(atlas, QPoint(x, y), rows);
        x += static_cast<int>(letter.rows[0].size()) + 2;
    }
    // The heap is 58 wide and 6 high, built from 72 pieces. Starting at bottom() - 5, its six rows
    // end on the logo's last row, since QRect's bottom() is inclusive.
    DrawCodes(atlas, QPoint(atlas::TitleLogo.x() + 1, atlas::TitleLogo.bottom() - 5), PieceHeap(58, 6, 72));
    // And the next piece on its way down.
    DrawCodes(atlas, QPoint(atlas::TitleLogo.x() + 27, atlas::TitleLogo.y() + 14), {"555", "050"});
}

void DrawScratchFrame(Canvas& atlas) {
    // The frame surrounds the scratch area by LevelScratchFrame pixels on each side.
    const QRect outer = atlas::LevelScratch.adjusted(-atlas::LevelScratchFrame, -atlas::LevelScratchFrame, atlas::LevelScratchFrame, atlas::LevelScratchFrame);
    // Both bounds are inclusive, matching QRect's right() and bottom(). The inside is black and
    // the frame ring white.
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            atlas.SetRgb(x, y, atlas::LevelScratch.contains(x, y) ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
}

}  // namespace

void DrawLevelPictures(Canvas& atlas) {
    // Each picture is drawn straight into plain atlas coordinates.
    DrawLogo(atlas);
    DrawObstaclePictures(atlas);
    DrawScratchFrame(atlas);
}

}  // namespace atlasgen
