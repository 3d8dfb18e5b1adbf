// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The colour aid: a symbol of its own on each block colour, at every block
// size the game draws, inside the block and nowhere else.
#include <gtest/gtest.h>

#include "model/session.h"
#include "render/atlas_set.h"
#include "render/block_symbols.h"
#include "render/block_tiles.h"
#include "synthetic_atlas.h"

namespace quarrion {
namespace {

constexpr int Sizes[] = {7, 12, 25, 50, 51, 75, 100};

// The symbol of colour k at size bs as a string of alpha steps, to compare
// shapes.
std::string Shape(const QImage& symbols, int k, int bs) {
    std::string shape;
    for (int y = 0; y < bs; ++y)
        for (int x = 0; x < bs; ++x) shape += static_cast<char>('0' + qAlpha(symbols.pixel(k * bs + x, y)) / 64);
    return shape;
}

TEST(BlockSymbols, EightDifferentSymbolsInsideTheCellAtEverySize) {
    for (int bs : Sizes) {
        const QImage symbols = BlockSymbolsAt(bs);
        ASSERT_EQ(symbols.size(), QSize(8 * bs, bs)) << bs;
        std::vector<std::string> shapes;
        for (int k = 0; k < 8; ++k) {
            const std::string shape = Shape(symbols, k, bs);
            EXPECT_NE(shape.find_first_not_of('0'), std::string::npos) << "colour " << k << " at " << bs;
            for (std::size_t other = 0; other < shapes.size(); ++other)
                EXPECT_NE(shape, shapes[other]) << "colours " << other << " and " << k << " look alike at " << bs;
            shapes.push_back(shape);
            // The block's ring and corners stay clear.
            for (int i = 0; i < bs; ++i) {
                EXPECT_EQ(qAlpha(symbols.pixel(k * bs + i, 0)), 0) << bs;
                EXPECT_EQ(qAlpha(symbols.pixel(k * bs, i)), 0) << bs;
            }
        }
    }
    EXPECT_TRUE(BlockSymbolsAt(0).isNull());
}

TEST(BlockSymbols, GoOnTheFinishedTilesOnlyKeepingCornersAndFixedBlocks) {
    Session s;
    s.GameState = GameState::Running;
    s.players.PlayerCount = 2;
    for (int bs : {9, 50, 100}) {
        QImage plain(8 * bs, 3 * bs, QImage::Format_RGB32);
        plain.fill(Qt::black);
        BuildBlockTiles(plain, AtlasSet(test::SyntheticAtlas()), s, bs);
        BuildFixedBlocks(plain, AtlasSet(test::SyntheticAtlas()), bs);
        QImage marked = plain.copy();
        AddBlockSymbols(marked, BlockSymbolsAt(bs), 2, bs);
        // Row 0 (the masks and the fixed blocks with their rivets) as it was.
        EXPECT_EQ(marked.copy(0, 0, 8 * bs, bs), plain.copy(0, 0, 8 * bs, bs));
        for (int p = 1; p <= 2; ++p) {
            for (int k = 0; k < 8; ++k) {
                const QRect tile(k * bs, p * bs, bs, bs);
                EXPECT_NE(marked.copy(tile), plain.copy(tile)) << "colour " << k << " at " << bs;
                EXPECT_EQ(marked.pixel(tile.topLeft()), plain.pixel(tile.topLeft()));
                EXPECT_EQ(marked.pixel(tile.bottomRight()), plain.pixel(tile.bottomRight()));
            }
        }
    }
}

}  // namespace
}  // namespace quarrion
