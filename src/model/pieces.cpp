// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "model/pieces.h"

#include <cstdlib>

#include "model/game_data.h"

namespace quarrion {

namespace {

constexpr std::array<PieceShape, ExtendedPieceCount + 1> Pieces{{
    {"", 0, 1},
    {"xxxX", 1, 4},       // ####
    {"xXxX", 2, 2},       // ## / ##
    {"xxXx-|", 3, 3},     // ### / #..
    {"xxX--X", 4, 3},     // ### / ..#
    {"xxX-x|", 5, 3},     // ### / .#.
    {"xx|-xX", 6, 3},     // ##. / .##
    {"-xXxx|", 7, 3},     // .## / ##.
    {"-x|xxX-x|", 8, 3},  // .#. / ### / .#.
    {"x-|xxX--X", 1, 3},  // #.. / ### / ..#
    {"--XxxXx-|", 2, 3},  // ..# / ### / #..
    {"xxXx-X", 3, 3},     // ### / #.#
    {"xxXx-|x-|", 4, 3},  // ### / #.. / #..
    {"xxX", 5, 3},        // ###
    {"xxX-x|-x|", 6, 3},  // ### / .#. / .#.
    {"xXx|", 7, 2},       // ## / #.
}};

// The fit flag of piece k at one position. s0..s3 are the surface rows of
// the four columns from the position on; hasA/hasB say whether the third
// and fourth columns exist. Each line lists the surface steps on which the
// piece lies flush in one of its orientations.
bool Fits(int k, int s0, int s1, int s2, int s3, bool hasA, bool hasB) {
    const bool flat01 = s0 == s1;
    switch (k) {
    case 1: return (hasA && flat01 && s0 == s2 && s0 == s3) || s0 != s1;
    case 2: return flat01;
    case 3: return (hasB && s1 == s2 && s0 == s1 + 1) || flat01 || s1 == s0 + 2;
    case 4: return (hasB && flat01 && s2 == s1 + 1) || flat01 || s0 == s1 + 2;
    case 5:
        return (hasB && ((flat01 && s0 == s2) || (s0 == s2 && s1 == s0 + 1))) || std::abs(s0 - s1) == 1;
    case 6: return (hasB && s1 == s2 && s1 == s0 + 1) || s0 == s1 + 1;
    case 7: return (hasB && flat01 && s0 == s2 + 1) || s1 == s0 + 1;
    case 8: return hasB && s0 == s2 && s1 == s0 + 1;
    case 9: return hasB && flat01 && (s2 == s0 + 1 || s0 == s2 + 2);
    case 10: return hasB && s1 == s2 && (s0 == s1 + 1 || s1 == s0 + 2);
    case 11: return hasB && ((flat01 && s0 == s2) || (s0 == s2 && s0 == s1 + 1));
    case 12:
        return hasB && ((flat01 && s0 == s2) || (flat01 && s2 == s0 + 2) || (s1 == s2 && s0 == s1 + 2));
    case 13: return (hasB && flat01 && s0 == s2) || s0 != s1;
    case 14:
        return hasB && ((flat01 && s0 == s2) || (flat01 && s2 == s0 + 1) || (s1 == s2 && s0 == s1 + 1) ||
                        (s0 == s2 && s1 > s0 + 1));
    case 15: return flat01 || std::abs(s0 - s1) == 1;
    default: return false;
    }
}

}  // namespace

const PieceShape& PieceTable(int piece) { return Pieces.at(static_cast<std::size_t>(piece)); }

SurfaceAnalysis AnalyseSurface(const std::string& screenData, int cols, int rows, int pieceCount,
                               int intelligence) {
    SurfaceAnalysis a;
    // Row 0 is left out: it is empty while a game goes on (a block there
    // ends it), and the weights have always been worked out without it.
    a.SurfaceRow = ColumnTops(screenData, cols, rows, 1);

    const auto& s = a.SurfaceRow;
    a.DeepWell = s[1] + 2 < s[0] || s[cols - 2] + 2 < s[cols - 1];
    for (int col = 0; col <= cols - 3 && !a.DeepWell; ++col) {
        if (s[col] < s[col + 1] - 2 && s[col + 2] < s[col + 1] - 2) a.DeepWell = true;
    }

    for (int col = 0; col <= cols - 2; ++col) {
        const bool hasA = col < cols - 3;
        const bool hasB = col < cols - 2;
        const int s0 = s[col], s1 = s[col + 1];
        const int s2 = hasB ? s[col + 2] : 0;
        const int s3 = hasA ? s[col + 3] : 0;
        for (int k = 1; k <= pieceCount; ++k) {
            if (Fits(k, s0, s1, s2, s3, hasA, hasB)) ++a.Fits[k];
        }
    }

    for (int k = 1; k <= pieceCount; ++k) {
        int w = a.Fits[k];
        if (intelligence > 0) w = cols - w;
        w += 1;  // raised to the power |intelligence|: 1, w or w squared
        if (intelligence == 0) w = 1;
        else if (std::abs(intelligence) == 2) w *= w;
        if (intelligence > 0 && (k == 1 || k == 13) && a.DeepWell) w = 0;
        a.Weights[k] = w;
        a.Total += w;
    }
    return a;
}

}  // namespace quarrion
