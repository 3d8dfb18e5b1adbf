// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The end-of-game pictures: "Well done!" in shaded blue script, GAME OVER in
// white capitals, their masks, and the completion tile.
#include <string>
#include <vector>

#include "atlas.h"
#include "ramp.h"
#include "shape.h"

namespace atlasgen {

namespace {

using Bitmap = std::vector<std::string>;  // '#' set, anything else clear

// Rows outside the bitmap, and columns past the end of a row, count as clear. Rows may differ in
// length, and neighbour tests at the edges see clear pixels.
bool IsSet(const Bitmap& b, int x, int y) {
    if (y < 0 || y >= static_cast<int>(b.size())) return false;
    const std::string& row = b[static_cast<std::size_t>(y)];
    return x >= 0 && x < static_cast<int>(row.size()) && row[static_cast<std::size_t>(x)] == '#';
}

// A w x h bitmap with every pixel clear.
Bitmap Blank(int w, int h) { return Bitmap(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.')); }

// Only sets pixels and never clears them, so overlapping glyphs merge. The glyph must fit inside
// into at (atX, atY), because the rows are indexed without bounds checks.
void Stamp(Bitmap& into, const Bitmap& glyph, int atX, int atY) {
    for (int y = 0; y < static_cast<int>(glyph.size()); ++y)
        for (int x = 0; x < static_cast<int>(glyph[static_cast<std::size_t>(y)].size()); ++x)
            if (IsSet(glyph, x, y)) into[static_cast<std::size_t>(atY + y)][static_cast<std::size_t>(atX + x)] = '#';
}

// Scale2x: doubles a bitmap and rounds its diagonal steps.
Bitmap Scale2x(const Bitmap& in) {
    // Takes its width from the first row, so every row should be as long as that one.
    const int h = static_cast<int>(in.size()), w = static_cast<int>(in[0].size());
    Bitmap out = Blank(w * 2, h * 2);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // p is the centre; a, b, c and d are its neighbours above, right, left and below.
            const bool p = IsSet(in, x, y), a = IsSet(in, x, y - 1), b = IsSet(in, x + 1, y);
            const bool c = IsSet(in, x - 1, y), d = IsSet(in, x, y + 1);
            // e holds the four output quarters of p: top-left, top-right, bottom-left and
            // bottom-right. Each starts as a copy of p.
            bool e[4] = {p, p, p, p};
            // A quarter takes the value its two adjoining neighbours share, when those two differ
            // from the opposite ones. For a set pixel above and to the left of a clear p, the
            // top-left quarter becomes set, filling in the corner of a diagonal step.
            if (c == a && c != d && a != b) e[0] = a;
            if (a == b && a != c && b != d) e[1] = b;
            if (d == c && d != b && c != a) e[2] = c;
            if (b == d && b != a && d != c) e[3] = d;
            // Quarter i goes to output row y*2 + i/2 and column x*2 + i%2.
            for (int i = 0; i < 4; ++i)
                if (e[i]) out[static_cast<std::size_t>(y * 2 + i / 2)][static_cast<std::size_t>(x * 2 + i % 2)] = '#';
        }
    return out;
}

// Whether a set pixel lies within reach pixels across and down.
bool NearSet(const Bitmap& b, int x, int y, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (IsSet(b, x + dx, y + dy)) return true;
    return false;
}

// Lettering drawn for a finer atlas: doubled with rounded diagonal steps
// until it has k pixels to each of the plain one's.
Bitmap Detailed(Bitmap b, const Detail& d) {
    // Doubles once per factor of two. For d.k of 4 it scales twice, for 2 once, and for 1 it
    // returns the bitmap unchanged.
    for (int k = 1; k < d.k; k *= 2) b = Scale2x(b);
    return b;
}

// Half-size script, slanted and then doubled.
Bitmap WellDoneScript() {
    const Bitmap W = {"#.....#.....#", "#.....#.....#", "#.....#.....#", "#.....#.....#", "#.....#.....#",
                      "#.....#.....#", "#.....#.....#", ".#...#.#...#.", ".#...#.#...#.", "..#.#...#.#..",
                      "...#.....#..."};
    const Bitmap e = {".##..", "#..#.", "#.#..", "##...", "#...#", ".###."};
    const Bitmap l = {".#.", "#.#", "#.#", "#.#", "##.", "#..", "#..", "#..", "#..", "#..", ".##"};
    const Bitmap d = {".....#.", ".....#.", ".....#.", ".....#.", ".....#.", ".###.#.",
                      "#...##.", "#....#.", "#....#.", "#...##.", ".###.##"};
    const Bitmap o = {".###.", "#...#", "#...#", "#...#", "#...#", ".###."};
    const Bitmap n = {"#.##..", "##..#.", "#...#.", "#...#.", "#...#.", "#...##"};
    const Bitmap bang = {"##", "##", "##", "##", "#.", "#.", "#.", "..", "..", "##"};
    // Letters are stamped upright onto a 63 x 14 bitmap, then sheared into a second one.
    Bitmap upright = Blank(63, 14);
    const int top = 2, x = 1;
    Stamp(upright, W, x, top);
    Stamp(upright, e, x + 14, top + 5);
    Stamp(upright, l, x + 20, top);
    Stamp(upright, l, x + 24, top);
    Stamp(upright, d, x + 30, top);
    Stamp(upright, o, x + 38, top + 5);
    Stamp(upright, n, x + 44, top + 5);
    Stamp(upright, e, x + 51, top + 5);
    Stamp(upright, bang, x + 57, top + 1);
    Bitmap slanted = Blank(63, 14);
    for (int y = 0; y < 14; ++y) {
        // The shift shrinks by one every four rows towards the baseline at row top + 10. Row 0
        // moves 3 columns right, row 4 moves 2, and rows 12 and 13 move 0, so the letters lean
        // forward.
        const int shift = (top + 10 - y) / 4;
        // Pixels that would move past column 62 are left out.
        for (int i = 0; i + shift < 63; ++i)
            if (IsSet(upright, i, y)) slanted[static_cast<std::size_t>(y)][static_cast<std::size_t>(i + shift)] = '#';
    }
    // The slanted 63 x 14 script is doubled to 126 x 28 plain pixels.
    return Scale2x(slanted);
}

void DrawWellDone(Canvas& atlas, const Detail& d) {
    Palette& p = atlas.Colours();
    // script is in fine pixels, k to each plain pixel, so it lines up with the picture's
    // fine-pixel rectangle.
    const Bitmap script = Detailed(WellDoneScript(), d);
    const int k = d.k;
    const Ramp body(p, {Rgb(150, 190, 255), Rgb(60, 110, 240), Rgb(20, 40, 170)}, 5);
    const uint8_t highlight = p.Index(Rgb(215, 230, 255));
    const uint8_t outline = p.Index(Rgb(8, 14, 60));
    const QRect picture = d.Px(atlas::CompletionPicture);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (IsSet(script, x, y)) {
                // A highlight along the top edge of each stroke, one plain
                // pixel deep.
                bool top = false;
                // A stroke pixel is on the top edge when any of the k pixels above it is clear,
                // which gives a highlight one plain pixel deep.
                for (int up = 1; up <= k; ++up) top = top || !IsSet(script, x, y - up);
                // The body shade runs from t = 0 at plain row 4 to t = 1 at plain row 25, dithered
                // by the Bayer value of the fine pixel.
                atlas.Set(picture.x() + x, picture.y() + y,
                          top ? highlight : body.Pick((d.At(y) - 4) / 21.0, Bayer(x, y), 0.8));
            } else if (NearSet(script, x, y, k)) {
                // A clear pixel within k fine pixels (one plain pixel) of a stroke becomes the
                // outline.
                atlas.Set(picture.x() + x, picture.y() + y, outline);
            }
        }
}

void DrawGameOver(Canvas& atlas, const Detail& d) {
    const Bitmap G = {".######.", "##....##", "##......", "##......", "##......", "##..####",
                      "##..####", "##....##", "##....##", "##....##", ".######."};
    const Bitmap A = {"..####..", ".##..##.", "##....##", "##....##", "##....##", "########",
                      "########", "##....##", "##....##", "##....##", "##....##"};
    const Bitmap M = {"##....##", "###..###", "########", "##.##.##", "##.##.##", "##....##",
                      "##....##", "##....##", "##....##", "##....##", "##....##"};
    const Bitmap E = {"########", "########", "##......", "##......", "##......", "######..",
                      "######..", "##......", "##......", "########", "########"};
    const Bitmap O = {".######.", "##....##", "##....##", "##....##", "##....##", "##....##",
                      "##....##", "##....##", "##....##", "##....##", ".######."};
    const Bitmap V = {"##....##", "##....##", "##....##", "##....##", "##....##", "##....##",
                      ".##..##.", ".##..##.", "..####..", "..####..", "...##..."};
    const Bitmap R = {"#######.", "##....##", "##....##", "##....##", "##....##", "#######.",
                      "######..", "##..##..", "##...##.", "##....##", "##....##"};
    // Lettering is laid out at plain size, the size of the picture rectangle, and only then
    // detailed.
    Bitmap letters = Blank(atlas::GameOverPicture.width(), atlas::GameOverPicture.height());
    int x = 5;
    // Letters are 8 wide and start 11 apart, at columns 5, 16, 27 and 38. GAME sits at row 2 and
    // OVER at row 15.
    for (const Bitmap* g : {&G, &A, &M, &E}) Stamp(letters, *g, x, 2), x += 11;
    x = 5;
    for (const Bitmap* g : {&O, &V, &E, &R}) Stamp(letters, *g, x, 15), x += 11;
    letters = Detailed(letters, d);
    const int k = d.k;

    Palette& p = atlas.Colours();
    const uint8_t white = p.Index(Rgb(255, 255, 255)), shade = p.Index(Rgb(204, 204, 204));
    const uint8_t shadow = p.Index(Rgb(102, 102, 102)), outline = p.Index(Rgb(28, 28, 28));
    // Each stroke: white, shaded along its lower and right edge, a shadow
    // below and to the right and a dark outline, each one plain pixel wide.
    const auto shadowed = [&](int x2, int y) {
        // A pixel lies in shadow when any set pixel is up to k fine pixels above and to its left,
        // not counting itself. The shadow therefore reaches one plain pixel down and to the right
        // of each stroke.
        for (int dy = 0; dy <= k; ++dy)
            for (int dx = 0; dx <= k; ++dx)
                if ((dx || dy) && IsSet(letters, x2 - dx, y - dy)) return true;
        return false;
    };
    const QRect picture = d.Px(atlas::GameOverPicture);
    for (int y = 0; y < picture.height(); ++y)
        for (int x2 = 0; x2 < picture.width(); ++x2) {
            uint8_t c;
            if (IsSet(letters, x2, y)) {
                // A stroke pixel stays white only when the pixels k below and k to the right are
                // both set. The last plain pixel along each lower and right edge is shaded.
                c = IsSet(letters, x2, y + k) && IsSet(letters, x2 + k, y) ? white : shade;
            } else if (shadowed(x2, y)) {
                c = shadow;
            } else if (NearSet(letters, x2, y, k)) {
                c = outline;
            } else {
                // Pixels away from the lettering are left as the atlas already has them.
                continue;
            }
            atlas.Set(picture.x() + x2, picture.y() + y, c);
        }
}

void DrawCompletionTile(Canvas& atlas, const Detail& d) {
    // Diagonal stripes: a pixel is coloured when (x + y) modulo d.Px(20) is below d.Px(7). This
    // gives bands about 7/20 of each period wide, repeating along each diagonal.
    const uint8_t stripe = atlas.Colours().Index(Rgb(0, 0, 102));
    const QPoint at = d.Px(atlas::CompletionTile.topLeft());
    const int size = d.Px(20);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x + y) % size < d.Px(7)) atlas.Set(at.x() + x, at.y() + y, stripe);
}

}  // namespace

void DrawEndPictures(Canvas& atlas, const Detail& d) {
    DrawWellDone(atlas, d);
    // Each mask is made right after its picture. It takes the picture's rectangle and the mask's
    // corner, both converted to fine pixels.
    DrawMaskOf(atlas, d.Px(atlas::CompletionPicture), d.Px(atlas::CompletionMask.topLeft()));
    DrawGameOver(atlas, d);
    DrawMaskOf(atlas, d.Px(atlas::GameOverPicture), d.Px(atlas::GameOverMask.topLeft()));
    DrawCompletionTile(atlas, d);
}

}  // namespace atlasgen
