// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The fourteen background tiles. Each is a 50 x 50 tile that wraps without
// seams (every noise repeats once per tile), kept dark so blocks stand out.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "atlas.h"
#include "noise.h"
#include "ramp.h"

namespace atlasgen {

namespace {

using Shader = std::function<uint8_t(int x, int y)>;

// Writes a 50 x 50 block at the tile's top-left, asking the shader for each pixel in tile
// coordinates 0 to 49; the shader returns a palette index, usually from a Ramp.
void Fill(Canvas& atlas, int index, const Shader& shader) {
    const QPoint at = atlas::Background(index).topLeft();
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) atlas.Set(at.x() + x, at.y() + y, shader(x, y));
}

// Turns a pixel coordinate into a fraction of the tile (x = 25 gives 0.5), the form the noise
// calls take, so that their patterns repeat once per tile.
double S(int x) { return x / 50.0; }

// A modulo that stays in 0..49 for negative input too: -1 gives 49, 73 gives 23; carvings, stars
// and neighbour lookups use it so that they wrap to the opposite edge.
int Wrap50(int v) { return ((v % 50) + 50) % 50; }

void Earth(Canvas& atlas) {
    const Ramp soil(atlas.Colours(), {Rgb(22, 14, 8), Rgb(62, 40, 22), Rgb(112, 80, 50)}, 5);
    Fill(atlas, 0, [&](int x, int y) {
        const double s = S(x), t = S(y);
        double shade = 0.15 + 0.55 * Fbm(s, t, 4, 4, 101);
        // Small stones: lit on their upper left, a dark rim below.
        const Voronoi v = CellNoise(s, t, 9, 102, 0.8);
        // Only cells hashing below 0.35 hold a stone. Inside radius 0.28 the shade rises towards
        // the upper left: dx = dy = -0.1 gives 0.55 + 0.4 * 0.2 / 0.4 = 0.75, plus up to 0.1. The
        // ring out to 0.36 is black only on its lower side (dy > 0).
        if (Hash01(v.cell) < 0.35 && v.f1 < 0.28) shade = 0.55 + 0.4 * (-(v.dx + v.dy)) / 0.4 + 0.1 * Hash01(v.cell, 1);
        else if (Hash01(v.cell) < 0.35 && v.f1 < 0.36 && v.dy > 0) shade = 0.0;
        return soil.Pick(shade, Grain(x, y, 103), 1.0);
    });
}

void Ocean(Canvas& atlas) {
    const Ramp sea(atlas.Colours(), {Rgb(3, 12, 34), Rgb(8, 34, 78), Rgb(36, 84, 130)}, 5);
    Fill(atlas, 1, [&](int x, int y) {
        const double s = S(x), t = S(y);
        // One warp value shifts both wave sets, so that swell and chop bend together instead of
        // running as straight lines.
        const double warp = GradientFbm(s, t, 2, 3, 111);
        const double swell = Wave(t * 4 + s + 0.45 * warp);
        const double chop = Wave(t * 9 - s * 2 + 0.3 * warp);
        double shade = 0.32 + 0.2 * swell + 0.08 * chop;
        if (swell > 0.9 && chop > 0.2) shade = 0.85;  // a little foam on the crests
        return sea.Pick(shade, Bayer(x, y), 0.9);
    });
}

// Carved signs for the Hieroglyphics wall.
const std::vector<std::string>& Glyph(int which) {
    // Each glyph is rows of text where '#' marks a carved pixel. Built once on first call, and
    // only indexes 0 to 4 exist.
    static const std::vector<std::vector<std::string>> glyphs = {
        {"...###...", "..#...#..", ".#.....#.", ".#.....#.", "..#...#..", "...#.#...", "#########",
         "....#....", "....#....", "....#....", "....#....", "....#....", "....#....", "...###..."},
        {"...##.......", "..####......", ".##.###.....", "#...####....", "....#####...", "....######..",
         "...########.", "...#########", "....#######.", ".....#####..", "......#.#...", "......#.#...",
         ".....##.##.."},
        {"....######....", "..##......##..", ".#....##....#.", "##...####...##", ".#....##....#.",
         "..##......##..", "....######.#..", "...........#..", "..........#...", "........##...."},
        {"..#..", ".##..", ".###.", "####.", "####.", "####.", "####.", ".###.", ".###.", "..##.", "..##.",
         "..#..", "..#..", "..#.."},
        {".#...#...#..", "#.#.#.#.#.#.", "...#...#...#"},
    };
    return glyphs[static_cast<std::size_t>(which)];
}

void Hieroglyphics(Canvas& atlas) {
    const Ramp stone(atlas.Colours(), {Rgb(36, 26, 12), Rgb(92, 70, 38), Rgb(150, 120, 74)}, 5);
    std::vector<std::vector<int>> carve(50, std::vector<int>(50, 0));
    struct Place {
        int glyph, x, y;
    };
    // Glyph 4, the zigzag, is placed twice. Each '#' sets carve[y][x], so overlapping glyphs
    // simply merge.
    for (const Place& p : {Place{0, 8, 4}, Place{1, 31, 4}, Place{2, 5, 31}, Place{3, 35, 29}, Place{4, 6, 21},
                           Place{4, 31, 45}}) {
        const auto& g = Glyph(p.glyph);
        for (int y = 0; y < static_cast<int>(g.size()); ++y)
            for (int x = 0; x < static_cast<int>(g[static_cast<std::size_t>(y)].size()); ++x)
                if (g[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#')
                    carve[static_cast<std::size_t>(Wrap50(p.y + y))][static_cast<std::size_t>(Wrap50(p.x + x))] = 1;
    }
    Fill(atlas, 2, [&](int x, int y) {
        const double s = S(x), t = S(y);
        double shade = 0.42 + 0.25 * (Fbm(s, t, 5, 3, 121) - 0.5);
        // Looks up the carve grid through Wrap50, so the neighbour checks at x = 0 or y = 0 read
        // column or row 49.
        auto cut = [&](int cx, int cy) { return carve[static_cast<std::size_t>(Wrap50(cy))][static_cast<std::size_t>(Wrap50(cx))]; };
        // Column rules between the texts.
        if (x == 0 || x == 25) return stone.Entry(0);
        if (x == 1 || x == 26) return stone.Entry(3);
        // A carved pixel whose upper-left neighbour is also carved is floor (0.12); otherwise it
        // is the shadowed upper-left wall (0.0). Uncarved pixels just below or below-right of a
        // cut are lit at 0.82.
        if (cut(x, y)) shade = cut(x - 1, y - 1) ? 0.12 : 0.0;
        else if (cut(x - 1, y - 1) || cut(x, y - 1)) shade = 0.82;  // lit lower edge of the cut
        return stone.Pick(shade, Grain(x, y, 122), 0.7);
    });
}

void Water(Canvas& atlas) {
    const Ramp water(atlas.Colours(), {Rgb(4, 24, 34), Rgb(10, 60, 74), Rgb(70, 146, 150)}, 5);
    Fill(atlas, 3, [&](int x, int y) {
        const double s = S(x), t = S(y);
        // Both coordinates are nudged by separate gradient noises, so the cell borders wobble
        // instead of forming straight-edged cells.
        const double ws = s + 0.06 * GradientFbm(s, t, 2, 2, 131), wt = t + 0.06 * GradientFbm(s, t, 2, 2, 132);
        const Voronoi v = CellNoise(ws, wt, 4, 133);
        const double web = 1 - Smooth((v.f2 - v.f1) / 0.22);
        // Squaring web keeps its contribution small until it nears 1, so only a narrow band around
        // each cell border turns bright.
        const double shade = 0.18 + 0.22 * Fbm(s, t, 3, 3, 134) + 0.62 * web * web;
        return water.Pick(shade, Bayer(x, y), 0.9);
    });
}

void Stars(Canvas& atlas) {
    Palette& p = atlas.Colours();
    const Ramp sky(p, {Rgb(2, 2, 10), Rgb(16, 12, 42), Rgb(48, 34, 84)}, 4);
    const Ramp star(p, {Rgb(80, 80, 120), Rgb(255, 255, 255)}, 3);
    // -1 means no star; 0 to 2 select an entry of the three-entry star ramp.
    std::vector<std::vector<int>> light(50, std::vector<int>(50, -1));
    for (int i = 0; i < 26; ++i) {
        const int sx = static_cast<int>(Hash01(static_cast<uint32_t>(i), 141) * 50);
        const int sy = static_cast<int>(Hash01(static_cast<uint32_t>(i), 142) * 50);
        const double b = Hash01(static_cast<uint32_t>(i), 143);
        // Keeps the brighter level where two stars overlap, so a faint star never dims a bright
        // one's centre or rays.
        auto put = [&](int x, int y, int level) {
            int& l = light[static_cast<std::size_t>(Wrap50(y))][static_cast<std::size_t>(Wrap50(x))];
            l = std::max(l, level);
        };
        // Roughly one star in eight (b above 0.88) gets a centre at level 2, rays at level 1 one
        // pixel out and level 0 two pixels out.
        if (b > 0.88) {  // a bright star with four short rays
            put(sx, sy, 2);
            for (int d : {-1, 1}) put(sx + d, sy, 1), put(sx, sy + d, 1);
            for (int d : {-2, 2}) put(sx + d, sy, 0), put(sx, sy + d, 0);
        } else {
            put(sx, sy, b > 0.5 ? 1 : 0);
        }
    }
    Fill(atlas, 4, [&](int x, int y) {
        const int l = light[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
        // Star pixels take a fixed ramp entry, so they get no grain or dither.
        if (l >= 0) return star.Entry(l);
        const double s = S(x), t = S(y);
        const double nebula = Fbm(s + 0.1 * GradientFbm(s, t, 2, 2, 144), t, 3, 4, 145);
        return sky.Pick(Smooth(nebula * 1.6 - 0.55) * 0.85, Grain(x, y, 146), 1.0);
    });
}

void Forest(Canvas& atlas) {
    const Ramp leaf(atlas.Colours(), {Rgb(4, 16, 6), Rgb(18, 54, 20), Rgb(64, 112, 42)}, 5);
    Fill(atlas, 5, [&](int x, int y) {
        const double s = S(x), t = S(y);
        // Two layers of leaves; the upper layer covers the lower where it has a leaf.
        const Voronoi top = CellNoise(s, t, 6, 151, 0.8);
        // The lower layer is offset by half a cell (0.5 / 6 at frequency 6), so its leaves fill
        // the gaps between the upper ones.
        const Voronoi under = CellNoise(s + 0.5 / 6, t + 0.5 / 6, 6, 152, 0.8);
        const Voronoi& v = top.f1 < 0.45 ? top : under;
        const double tone = Hash01(v.cell, 9);
        // Leaf: lighter along its midrib (dx = 0 after tilting), darker at the rim.
        const double midrib = std::fabs(v.dx * 0.8 + v.dy * 0.6);
        double shade = 0.25 + 0.45 * tone * (1 - v.f1 / 0.6) + (midrib < 0.035 ? 0.25 : 0);
        // Leaf borders of either layer, and the band from 0.42 to 0.45 on upper leaves, are drawn
        // nearly black, outlining where an upper leaf lies over a lower one.
        if (v.f2 - v.f1 < 0.07 || (&v == &top && top.f1 > 0.42)) shade = 0.05;
        return leaf.Pick(shade, Grain(x, y, 153), 0.8);
    });
}

void Sandstone(Canvas& atlas) {
    const Ramp sand(atlas.Colours(), {Rgb(56, 34, 18), Rgb(116, 78, 44), Rgb(168, 122, 76)}, 5);
    Fill(atlas, 6, [&](int x, int y) {
        const double s = S(x), t = S(y);
        const double v = t * 3 + 0.22 * GradientFbm(s, t, 2, 3, 161);
        // v / 3 is t plus a small warp, so Fract repeats once per tile and the strata join
        // seamlessly at the top and bottom edges.
        const double layer = ValueNoiseXY(Fract(v / 3) * 12, 0.5, 12, 1, 162);
        const double shade = 0.18 + 0.5 * layer + 0.2 * (Fbm(s, t, 8, 2, 163) - 0.5);
        return sand.Pick(shade, Grain(x, y, 164), 1.0);
    });
}

void Clouds(Canvas& atlas) {
    const Ramp sky(atlas.Colours(), {Rgb(10, 16, 38), Rgb(38, 50, 86), Rgb(104, 114, 150)}, 5);
    Fill(atlas, 7, [&](int x, int y) {
        const double s = S(x), t = S(y);
        const double cloud = Fbm(s + 0.08 * GradientFbm(s, t, 2, 2, 171), t, 2, 5, 172);
        return sky.Pick(Smooth(cloud * 1.7 - 0.45) * 0.9 + 0.05, Bayer(x, y), 1.0);
    });
}

// Distance on a tile that wraps both ways: a gap of 45 pixels counts as 5, so rings centred at a
// corner show at all four corners.
double WrappedDistance(double x, double y, double cx, double cy) {
    double dx = std::fabs(x - cx), dy = std::fabs(y - cy);
    dx = std::min(dx, 50 - dx);
    dy = std::min(dy, 50 - dy);
    return std::sqrt(dx * dx + dy * dy);
}

void BlueRings(Canvas& atlas) {
    const Ramp blue(atlas.Colours(), {Rgb(4, 8, 32), Rgb(16, 38, 98), Rgb(54, 96, 170)}, 5);
    Fill(atlas, 8, [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        // Pixel centres are measured; rings come from the tile centre and from the wrapped corner,
        // and the brighter of the two wins.
        const double a = WrappedDistance(px, py, 25, 25), b = WrappedDistance(px, py, 0, 0);
        const double ring = std::max(Wave(a / 8.0 + 0.25), Wave(b / 8.0 + 0.25));
        const double shade = 0.1 + 0.55 * Smooth(ring * 0.5 + 0.5) * Smooth(ring * 0.5 + 0.5);
        return blue.Pick(shade, Bayer(x, y), 0.9);
    });
}

void Bricks(Canvas& atlas) {
    Palette& p = atlas.Colours();
    const Ramp brick(p, {Rgb(52, 16, 10), Rgb(104, 38, 24), Rgb(150, 72, 48)}, 5);
    const Ramp mortar(p, {Rgb(30, 28, 26), Rgb(58, 54, 50)}, 2);
    // Four courses 12, 13, 12 and 13 pixels high. Since y < 50, the loop stops with row at most 3,
    // and rowTop[row + 1] is always in range.
    static constexpr int rowTop[5] = {0, 12, 25, 37, 50};
    Fill(atlas, 9, [&](int x, int y) {
        int row = 0;
        while (y >= rowTop[row + 1]) ++row;
        const int h = rowTop[row + 1] - rowTop[row], ly = y - rowTop[row];
        const int shift = row % 2 ? 12 : 0;
        // Odd courses are shifted by 12 pixels, half a brick; brickId gives each of the two bricks
        // in a course its own tone. Example: y = 30 is row 2 (h = 12, ly = 5); x = 10 in a shifted
        // course gives lx = 22, the shadowed right edge.
        const int lx = (x + shift) % 25, brickId = ((x + shift) / 25) % 2 + row * 2;
        // The last two rows of each course and columns 23 to 24 of each brick are mortar, shaded
        // by a per-pixel hash instead of noise.
        if (ly >= h - 2 || lx >= 23) return mortar.Pick(Hash01(static_cast<uint32_t>(x), static_cast<uint32_t>(y), 191), 0.5, 0);
        double shade = 0.35 + 0.3 * (Hash01(static_cast<uint32_t>(brickId), 192) - 0.5) + 0.3 * (Fbm(S(x), S(y), 6, 3, 193) - 0.5);
        if (ly == 0 || lx == 0) shade += 0.3;
        if (ly == h - 3 || lx == 22) shade -= 0.25;
        return brick.Pick(shade, Grain(x, y, 194), 0.9);
    });
}

void Tiles(Canvas& atlas) {
    const Ramp tile(atlas.Colours(), {Rgb(12, 24, 30), Rgb(30, 66, 78), Rgb(96, 150, 156)}, 5);
    Fill(atlas, 10, [&](int x, int y) {
        const int lx = x % 25, ly = y % 25;
        if (lx >= 23 || ly >= 23) return tile.Entry(0);
        const int id = (x / 25) + 2 * (y / 25);
        // A 2 x 2 grid of 25-pixel tiles with a 2-pixel dark grout; id 0 to 3 tints each tile. The
        // gradient term runs from +0.14 at lx = ly = 1 to -0.14 at lx = ly = 21.
        double shade = 0.42 + 0.08 * (Hash01(static_cast<uint32_t>(id), 201) - 0.5) - (lx + ly - 22) / 140.0;
        if (lx == 0 || ly == 0) shade = 0.8;
        else if (lx == 22 || ly == 22) shade = 0.15;
        else if ((lx - 6) * (lx - 6) + (ly - 6) * (ly - 6) < 6) shade += 0.3;  // glaze highlight
        shade += 0.1 * (Fbm(S(x), S(y), 5, 2, 202) - 0.5);
        return tile.Pick(shade, Bayer(x, y), 0.8);
    });
}

void PurpleWeave(Canvas& atlas) {
    const Ramp purple(atlas.Colours(), {Rgb(16, 6, 26), Rgb(56, 24, 84), Rgb(112, 70, 150)}, 5);
    Fill(atlas, 11, [&](int x, int y) {
        // Basket weave: 2 x 2 blocks of 25 pixels, three strands each,
        // running across in one block and down in the next.
        const int bx = x / 25, by = y / 25, lx = x % 25, ly = y % 25;
        const bool across = (bx + by) % 2 == 0;
        const int across_pos = across ? ly : lx, along = across ? lx : ly;
        // Three strands span 25 pixels; within runs 0 to 1 across one strand. Example: across_pos
        // = 4 gives strand 0 and within 0.48, so profile is about 1 and the strand middle is
        // brightest.
        const int strand = across_pos * 3 / 25;
        const double within = (across_pos - strand * 25.0 / 3) / (25.0 / 3);
        const double profile = 1 - (2 * within - 1) * (2 * within - 1);
        // Tuck is smallest where a strand enters and leaves its block, darkening the ends where it
        // passes under the neighbouring block.
        const double tuck = std::min(along, 24 - along) / 4.0;
        double shade = 0.12 + 0.55 * profile * std::min(1.0, 0.35 + tuck) + 0.08 * Hash01(static_cast<uint32_t>(strand), static_cast<uint32_t>(bx + 2 * by), 211);
        // The outer 8% on each side of a strand is dark, leaving a gap between neighbouring
        // strands.
        if (within < 0.08 || within > 0.92) shade = 0.05;
        return purple.Pick(shade, Bayer(x, y), 0.8);
    });
}

void Pebbles(Canvas& atlas) {
    const Ramp stone(atlas.Colours(), {Rgb(20, 18, 16), Rgb(72, 66, 58), Rgb(150, 140, 124)}, 5);
    Fill(atlas, 12, [&](int x, int y) {
        const double s = S(x), t = S(y);
        const Voronoi v = CellNoise(s, t, 5, 221, 0.75);
        const double edge = v.f2 - v.f1;
        // Pixels near a cell border (edge under 0.08) are the dark gaps between pebbles.
        if (edge < 0.08) return stone.Entry(0);
        const double dome = Smooth(edge / 0.45);
        // Dividing by f1 + 0.2 keeps the light term finite at a pebble's centre, where f1 nears 0.
        const double lightDir = -(v.dx + v.dy) / (v.f1 + 0.2);
        const double shade = 0.18 + 0.35 * dome + 0.18 * lightDir * dome + 0.2 * (Hash01(v.cell, 5) - 0.5) +
                             0.1 * (Fbm(s, t, 10, 2, 222) - 0.5);
        return stone.Pick(shade, Grain(x, y, 223), 0.9);
    });
}

void Wood(Canvas& atlas) {
    const Ramp wood(atlas.Colours(), {Rgb(32, 16, 6), Rgb(84, 48, 22), Rgb(140, 90, 46)}, 5);
    Fill(atlas, 13, [&](int x, int y) {
        const double s = S(x), t = S(y);
        const int plank = y / 25;
        // Two 25-pixel planks: row 24 of each is the dark joint and row 0 is lit; plank shifts the
        // grain phase and brightens the lower plank by 0.08.
        if (y % 25 == 24) return wood.Entry(0);
        const double grain = Wave(t * 10 + 0.9 * GradientFbm(s, t, 2, 3, 231) + plank * 0.37);
        // The fibre noise is stretched along x (scale 3 against 50 on y), giving streaks that run
        // along the plank.
        const double fibre = ValueNoiseXY(s * 3, t * 50, 3, 50, 232);
        double shade = 0.38 + 0.18 * grain + 0.2 * (fibre - 0.5) + 0.08 * plank;
        if (grain > 0.85) shade -= 0.25;  // the darker late-wood lines
        if (y % 25 == 0) shade += 0.2;
        return wood.Pick(shade, Grain(x, y, 233), 0.7);
    });
}

}  // namespace

// Each function fills the tile whose index it passes to Fill, from 0 (Earth) to 13 (Wood); none of
// them reads another tile.
void DrawBackgrounds(Canvas& atlas) {
    Earth(atlas);
    Ocean(atlas);
    Hieroglyphics(atlas);
    Water(atlas);
    Stars(atlas);
    Forest(atlas);
    Sandstone(atlas);
    Clouds(atlas);
    BlueRings(atlas);
    Bricks(atlas);
    Tiles(atlas);
    PurpleWeave(atlas);
    Pebbles(atlas);
    Wood(atlas);
}

}  // namespace atlasgen
