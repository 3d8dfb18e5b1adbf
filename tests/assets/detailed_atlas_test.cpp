// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The committed detailed atlases (2 and 4 times the size) hold the plain
// atlas's map, drawn at their own detail: their masks cover what the plain
// masks cover, their pictures match their masks, their bevel lies on their
// ring, their background tiles are the plain ones repeated, and their block
// pictures are not the plain ones enlarged.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "asset_paths.h"
#include "render/atlas_map.h"

namespace quarrion {
namespace {

constexpr QRgb Black = 0xFF000000u, White = 0xFFFFFFFFu;

struct Detailed {
    int k;
    const char* file;
};
constexpr Detailed Scales[] = {{2, "assets/atlas-2x.png"}, {4, "assets/atlas-4x.png"}};

class DetailedAtlas : public ::testing::TestWithParam<Detailed> {
protected:
    static void SetUpTestSuite() { plain_ = QImage(test::SourcePath("assets/atlas.png")); }
    void SetUp() override {
        k_ = GetParam().k;
        atlas_ = QImage(test::SourcePath(GetParam().file));
        ASSERT_FALSE(plain_.isNull());
        ASSERT_FALSE(atlas_.isNull()) << GetParam().file;
        ASSERT_EQ(atlas_.size(), plain_.size() * k_);
    }
    QRgb At(int x, int y) const { return atlas_.pixel(x, y) | 0xFF000000u; }
    QRgb PlainAt(int x, int y) const { return plain_.pixel(x, y) | 0xFF000000u; }
    QRect Fine(QRect r) const { return {r.x() * k_, r.y() * k_, r.width() * k_, r.height() * k_}; }

    static QImage plain_;
    QImage atlas_;
    int k_ = 1;
};
QImage DetailedAtlas::plain_;

TEST_P(DetailedAtlas, IsThePlainSizeTimesItsScaleWithAtMost256Colours) {
    EXPECT_EQ(atlas_.size(), QSize(atlas::Width * k_, atlas::Height * k_));
    EXPECT_EQ(atlas_.format(), QImage::Format_Indexed8);
    EXPECT_LE(atlas_.colorCount(), 256);
}

// Each mask, read one plain pixel at a time by the majority of its fine
// pixels, is the plain mask but at the few pixels its finer outline moves.
TEST_P(DetailedAtlas, MasksCoverWhatThePlainMasksCover) {
    for (QRect mask : {atlas::BlockMask, atlas::CompletionMask, atlas::GameOverMask, atlas::TopDecorationMask,
                       atlas::ParachutistMask}) {
        int other = 0, differing = 0, black = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x) {
                int fineBlack = 0;
                for (int j = 0; j < k_; ++j)
                    for (int i = 0; i < k_; ++i) {
                        const QRgb c = At((mask.x() + x) * k_ + i, (mask.y() + y) * k_ + j);
                        other += c != Black && c != White;
                        fineBlack += c == Black;
                    }
                const bool plainBlack = PlainAt(mask.x() + x, mask.y() + y) == Black;
                black += plainBlack;
                differing += (2 * fineBlack > k_ * k_) != plainBlack && 2 * fineBlack != k_ * k_;
            }
        const std::string where = "mask at " + std::to_string(mask.x()) + "," + std::to_string(mask.y());
        EXPECT_EQ(other, 0) << where;
        EXPECT_GT(black, 0) << where;
        EXPECT_LE(differing * 20, black) << where << ": " << differing << " of " << black;
    }
}

TEST_P(DetailedAtlas, PicturesMatchTheirMasksAndTheBevelLiesOnTheRing) {
    struct Pair {
        QRect picture, mask;
        bool exact;  // else the mask may also cover an outline
    };
    for (Pair p : {Pair{atlas::CompletionPicture, atlas::CompletionMask, true},
                   Pair{atlas::GameOverPicture, atlas::GameOverMask, true},
                   Pair{atlas::TopDecoration(1), atlas::TopDecorationMask, true},
                   Pair{atlas::TopDecoration(2), atlas::TopDecorationMask, true},
                   Pair{atlas::BevelOverlay, atlas::BlockMask, true},
                   Pair{atlas::Parachutist, atlas::ParachutistMask, false}}) {
        const QRect picture = Fine(p.picture), mask = Fine(p.mask);
        int wrong = 0, drawn = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool shown = At(picture.x() + x, picture.y() + y) != Black;
                const bool covered = At(mask.x() + x, mask.y() + y) == Black;
                drawn += shown;
                wrong += p.exact ? shown != covered : shown && !covered;
            }
        EXPECT_EQ(wrong, 0) << "picture at " << p.picture.x() << "," << p.picture.y();
        EXPECT_GT(drawn, 50 * k_ * k_);
    }
}

TEST_P(DetailedAtlas, BackgroundTilesAreThePlainTilesRepeated) {
    for (int c = 0; c < atlas::BackgroundCount; ++c) {
        const QRect tile = atlas::Background(c), fine = Fine(tile);
        int differing = 0;
        for (int y = 0; y < fine.height(); ++y)
            for (int x = 0; x < fine.width(); ++x)
                differing += At(fine.x() + x, fine.y() + y) !=
                             PlainAt(tile.x() + x % tile.width(), tile.y() + y % tile.height());
        EXPECT_EQ(differing, 0) << "background " << c;
    }
}

// Drawn at the finer grid, most k x k squares of a block, a fixed block, a
// decoration or an end picture hold more than one colour; an enlarged plain
// picture would have none.
TEST_P(DetailedAtlas, PicturesAreDrawnAtTheirOwnDetail) {
    std::vector<QRect> pictures{atlas::FixedBlock(1), atlas::FixedBlock(2), atlas::FixedBlock(3),
                                atlas::TopDecoration(1), atlas::TopDecoration(2), atlas::BlockMask};
    for (int s = 0; s < atlas::StyleCount; ++s)
        for (int c = 0; c < atlas::ColourCount; ++c) pictures.push_back(atlas::BlockColour(s, c));
    for (QRect r : pictures) {
        int mixed = 0, squares = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                bool one = true;
                for (int j = 0; j < k_ && one; ++j)
                    for (int i = 0; i < k_ && one; ++i) one = At(x * k_ + i, y * k_ + j) == At(x * k_, y * k_);
                mixed += !one;
                ++squares;
            }
        // The mask is smooth only along its curves; the pictures throughout.
        const int least = r == atlas::BlockMask ? 2 : 20;
        EXPECT_GE(mixed * 100, squares * least) << "picture at " << r.x() << "," << r.y() << ": " << mixed;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, DetailedAtlas, ::testing::ValuesIn(Scales),
                         [](const auto& info) { return std::to_string(info.param.k) + "x"; });

}  // namespace
}  // namespace quarrion
