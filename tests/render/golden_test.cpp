// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The title screen and a two-player game screen in a 1024 x 700 window,
// drawn with the real atlases, against committed PNGs: unscaled, and on
// screens scaled by 1.5 and 2 (1536 x 1050 and 2048 x 1400 device pixels). When the look changes on purpose,
// regenerate them with QUARRION_UPDATE_GOLDEN=1 and look at the new files.
#include <QDir>
#include <QLocale>

#include "levels/level_builder.h"
#include "render/atlas_map.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

// Fixture for comparing whole screens with committed PNGs. SetUp fixes the locale and installs the
// real atlas with its detailed atlases. ExpectGolden either rewrites a PNG or compares the window
// against it pixel by pixel.
class GoldenTest : public RenderTest {
protected:
    // Loads the detailed atlas for scale k from resources. A missing resource yields a null image,
    // which is what SetUp checks for, and the same function is handed to the renderer as its
    // loader.
    static QImage DetailedAtlas(int k) { return QImage(QStringLiteral(":/atlas-%1x.png").arg(k)); }
    void SetUp() override {
        // A fixed locale keeps number formatting, such as the grouping of 1234567 as 1,234,567,
        // the same as in the committed PNGs on any machine. TearDown puts back the C locale for
        // the tests that follow.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QImage atlas = QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(atlas.isNull()) << "the atlas resource is missing";
        // Every detailed scale must load, because the golden PNGs were drawn with them; a missing
        // one would make the renderer scale those blocks from the plain atlas instead.
        for (int k : AtlasSet::DetailScales)
            ASSERT_FALSE(DetailedAtlas(k).isNull()) << "the atlas resource at " << k << "x is missing";
        renderer.SetAtlas(atlas, DetailedAtlas);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void ExpectGolden(const QString& name) {
        const QDir dir(QStringLiteral(QUARRION_TEST_SOURCE_DIR "/tests/render/golden"));
        const QString path = dir.filePath(name + QStringLiteral(".png"));
        // Both images are brought to RGB32, so only colours are compared and not pixel formats.
        const QImage actual = renderer.windowImage().convertToFormat(QImage::Format_RGB32);
        // In update mode the drawing becomes the new golden file and nothing is compared; a failed
        // save stops the test.
        if (qEnvironmentVariableIntValue("QUARRION_UPDATE_GOLDEN") == 1) {
            ASSERT_TRUE(actual.save(path)) << path.toStdString();
            return;
        }
        const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(expected.isNull()) << "missing " << path.toStdString();
        // The sizes must match before the loop, which indexes both images within the actual
        // image's bounds.
        ASSERT_EQ(actual.size(), expected.size());
        int differing = 0;
        // The comparison is exact, with no tolerance: a single differing pixel fails the test.
        for (int y = 0; y < actual.height(); ++y)
            for (int x = 0; x < actual.width(); ++x) differing += actual.pixel(x, y) != expected.pixel(x, y);
        if (differing > 0) {
            // The failing drawing is kept in the temporary directory as name-actual.png, so it can
            // be compared by eye with the committed file.
            const QString saved = QDir::temp().filePath(name + QStringLiteral("-actual.png"));
            actual.save(saved);
            ADD_FAILURE() << differing << " pixels differ from " << path.toStdString() << "; this run drew "
                          << saved.toStdString();
        }
    }
};

struct Scale {
    double ratio;
    const char* suffix;
};
constexpr Scale Scales[] = {{1.0, ""}, {1.5, "@1.5x"}, {2.0, "@2x"}};

TEST_F(GoldenTest, TitleScreen) {
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.ratio);
        // The window is sized first, then laid out, then fully redrawn, so each drawing at a new
        // ratio starts from a fresh layout.
        renderer.Resize(1024, 700, scale.ratio);
        renderer.CalculateLayout();
        renderer.RedrawScreen();
        ExpectGolden(QStringLiteral("title_1024x700") + QLatin1String(scale.suffix));
    }
}

TEST_F(GoldenTest, TwoPlayerGame) {
    const std::vector<std::string> rows1 = {
        "............", "............", "............", "............", "............", "............",
        "............", "............", "............", "............", "............", "............",
        "............", "......33....", ".....33.....", "..1.....77..", "..1..a..7...", "..11.a.47...",
        "2288.a444555", "2288aaa66655"};
    const std::vector<std::string> rows2 = {
        "............", "............", "............", "............", "............", "............",
        "............", "............", "............", "............", "............", "............",
        "............", "............", "c..........c", "c..5555....c", "c.bbbbbb...c", "c.222.1113.c",
        "c6662.81333c", "cccccccccccc"};
    SetBoard(1, rows1);
    SetBoard(2, rows2);
    Board(1).SetNextPieceNumber(2);
    Board(1).NextPiece();
    Board(1).PieceX = 4;
    Board(1).PieceY = 3;
    Board(1).SetNextPieceNumber(6);
    Board(2).SetNextPieceNumber(3);
    Board(2).GameOver = true;
    session.Player(1).PlayerBackground = 9;
    session.Player(2).PlayerBackground = 13;
    session.Player(1).PlayerBlockStyle = 1;
    session.Player(2).PlayerBlockStyle = 5;
    session.Player(1).PlayerTopDecoration = 1;
    session.Player(2).PlayerTopDecoration = 0;
    session.Player(1).PlayerAltBlend = false;
    session.Player(2).PlayerAltBlend = true;
    session.Player(1).PlayerLevel = 7;
    session.Player(2).PlayerLevel = 14;
    session.Player(1).PlayerScore = 1234567;
    session.Player(2).PlayerScore = 300;
    session.Player(1).PlayerLines = 1002;
    session.Player(2).PlayerLines = 3;
    session.Player(1).PlayerName = "Alice & Bob";
    session.Player(2).PlayerName = "Player 2";
    for (const Scale& scale : Scales) {
        SCOPED_TRACE(scale.ratio);
        ShowGame(2, 1024, 700, scale.ratio);
        ExpectGolden(QStringLiteral("game2_1024x700") + QLatin1String(scale.suffix));
    }
}

}  // namespace
}  // namespace quarrion::test
