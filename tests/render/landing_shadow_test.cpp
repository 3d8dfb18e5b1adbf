// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The landing shadow: which cells show it, how strongly, and that whatever
// the game does it is never drawn over a block nor left behind, and every
// pixel it changes is handed to the window to repaint.
#include <random>

#include "board_setup.h"
#include "control/headless.h"
#include "control/key_bindings.h"
#include "platform/key_codes.h"
#include "render/atlas_cells.h"
#include "render/raster.h"
#include "render_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;
using Cell = std::pair<int, int>;  // column, row of the board

// Copies the rectangle of src onto the same place of dst.
void BitBltForTest(QImage& dst, const QRect& r, const QImage& src) {
    BitBlt(dst, r.x(), r.y(), r.width(), r.height(), src, r.x(), r.y(), RasterOp::Copy);
}

const ObstaclePictures& ObstaclesOfSyntheticAtlas() {
    static const ObstaclePictures pictures = ReadObstaclePictures(SyntheticAtlas());
    return pictures;
}

// A 10 x 16 board at 1000 x 828: 50-pixel cells.
class LandingShadowTest : public RenderTest {
protected:
    QRect CellRect(int col, int row) const {
        const int screenRow = session.options.UpsideDown ? session.options.BoardRows - row - 1 : row;
        return {layout().Well(1).WellLeft + col * 50, layout().WellTop + screenRow * 50, 50, 50};
    }
};

// Boards with a piece above them: the cells where the shadow shows are the
// cells the piece would take on landing that neither the piece nor a block
// takes now; no other pixel of the well changes.
TEST_F(LandingShadowTest, ShowsOnlyOnTheFreeCellsWhereThePieceWouldLand) {
    Rows empty(16, "..........");
    Rows blocks = empty;
    blocks[12] = "..1.......";
    blocks[15] = "aaaaaaa.bb";
    Rows high = empty;
    high[3] = "...c......";
    const struct {
        const char* what;
        Rows rows;
        int piece, x, y;
        bool upsideDown, noClipping;
        std::vector<Cell> shadow;
    } cases[] = {
        {"square on the floor", empty, 2, 4, 2, false, false, {{4, 14}, {5, 14}, {4, 15}, {5, 15}}},
        {"bar on a block", blocks, 1, 0, 0, false, false, {{0, 11}, {1, 11}, {2, 11}, {3, 11}}},
        {"tee over fixed blocks, its foot in the gap", blocks, 5, 6, 5, false, false,
         {{6, 14}, {7, 14}, {8, 14}, {7, 15}}},
        {"anti-gravity: the same cells, mirrored", blocks, 5, 6, 5, true, false, {{6, 14}, {7, 14}, {8, 14}, {7, 15}}},
        {"overlapping the piece: only the free cells", high, 3, 3, 0, false, false, {{4, 1}, {5, 1}, {3, 2}}},
        {"no clipping: through the blocks to the floor", blocks, 2, 2, 3, false, true,
         {{2, 14}, {3, 14}}},
        {"resting: no shadow", blocks, 2, 7, 13, false, false, {}},
        {"above the well", empty, 3, 0, -2, false, false, {{0, 14}, {1, 14}, {2, 14}, {0, 15}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetBoard(1, c.rows);
        session.options.UpsideDown = c.upsideDown;
        session.options.NoClipping = c.noClipping;
        session.Player(1).PlayerLevel = 1;
        Place(Board(1), c.piece, c.x, c.y);
        session.options.LandingShadow = false;
        ShowGame(1, 1000, 828);
        ASSERT_EQ(layout().BlockSize, 50);
        const QImage without = renderer.windowImage().copy();
        session.options.LandingShadow = true;
        renderer.DrawWell(1);
        const QImage with = renderer.windowImage();
        for (int row = 0; row < 16; ++row) {
            for (int col = 0; col < 10; ++col) {
                const QRect r = CellRect(col, row);
                const bool shadowed = std::find(c.shadow.begin(), c.shadow.end(), Cell{col, row}) != c.shadow.end();
                EXPECT_EQ(with.copy(r) != without.copy(r), shadowed) << "cell " << col << ", " << row;
            }
        }
        // Outside the well nothing changed.
        const QRect well(layout().Well(1).WellLeft, layout().WellTop, layout().WellWidth, layout().WellHeight);
        QImage outside = with.copy();
        BitBltForTest(outside, well, without);
        EXPECT_EQ(outside, without);
    }
}

// A shadow cell keeps most of the background and takes a little of the
// piece's tile, more along the outline: weaker than the block everywhere.
TEST_F(LandingShadowTest, IsClearlyWeakerThanABlock) {
    SetBoard(1, Rows(16, ".........."));
    Place(Board(1), 2, 4, 2);
    session.options.LandingShadow = true;
    ShowGame(1, 1000, 828);
    const QImage shadow = renderer.windowImage().copy();
    // The same cell holding the square's block.
    Board(1).ScreenData[CellIndex(4, 15, 10)] = static_cast<char>(Board(1).PieceData[0]);
    session.options.LandingShadow = false;
    renderer.DrawWell(1);
    const QImage block = renderer.windowImage().copy();
    const QRect cell = CellRect(4, 15);
    auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    // How far the shadow goes from the background towards the block, 0..1.
    auto share = [&](QPoint p) {
        const QPoint at = cell.topLeft() + p;
        const QRgb back = BackPixel(at.x(), at.y());
        const int full = distance(block.pixel(at), back);
        EXPECT_GT(full, 30) << "the block stands out there";
        return static_cast<double>(distance(shadow.pixel(at), back)) / full;
    };
    for (const QPoint inside : {QPoint(25, 25), QPoint(12, 30), QPoint(38, 14)}) {
        const double s = share(inside);
        EXPECT_GT(s, 0.15) << inside.x() << "," << inside.y();
        EXPECT_LT(s, 0.45) << inside.x() << "," << inside.y();
    }
    // The outline, on the shape's left side, stands out more, still short
    // of the block.
    const double edge = share(QPoint(2, 25));
    EXPECT_GT(edge, share(QPoint(25, 25)) + 0.2);
    EXPECT_LT(edge, 0.9);
}

// Passes every renderer call of a headless game on to a renderer made
// over that game's session.
class ForwardingScreen final : public GameScreen {
public:
    void CalculateLayout() override { to->CalculateLayout(); }
    void RedrawScreen() override { to->RedrawScreen(); }
    void DrawStatusPanel(int p, bool erase) override { to->DrawStatusPanel(p, erase); }
    void DrawPieceChange(int p, const PieceChange& change) override { to->DrawPieceChange(p, change); }
    void DrawFixedPiece(int p, const FixResult& fixed) override { to->DrawFixedPiece(p, fixed); }
    void DrawWell(int p) override { to->DrawWell(p); }
    void PreviewPiece(int p, bool erase) override { to->PreviewPiece(p, erase); }
    void DrawHeldPiece(int p) override { to->DrawHeldPiece(p); }
    void DrawScoreComparison(bool force) override { to->DrawScoreComparison(force); }
    void Refresh() override { to->Refresh(); }
    void StartParachute(int x, int y) override { to->StartParachute(x, y); }
    bool ParachuteStep() override { return to->ParachuteStep(); }
    int ClientWidth() const override { return to->ClientWidth(); }
    int ClientHeight() const override { return to->ClientHeight(); }
    Renderer* to = nullptr;
};

// Whole games played by keys, ticks and cheats with the shadow on: after
// every step, each pixel that changed lies in the region handed over to be
// repainted, and the wells look exactly as a full redraw draws them.
TEST(LandingShadowAudit, NeverLeftBehindAndAlwaysRepainted) {
    EnsureApp();
    const struct {
        const char* what;
        bool shadow;
        int players, level, cols, rows;
        bool upsideDown, noClipping;
    } cases[] = {
        {"without the shadow, as designed", false, 1, 1, 12, 20, false, false},
        {"one player", true, 1, 0, 12, 20, false, false},
        {"two players, anti-gravity", true, 2, 0, 10, 16, true, false},
        {"fixed blocks of a later level", true, 1, 14, 14, 22, false, false},
        {"no clipping", true, 1, 0, 12, 20, false, true},
        {"the demo of two", true, 2, -1, 15, 24, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ForwardingScreen screen;
        SeededRandom random(99);
        HeadlessGame game(ObstaclesOfSyntheticAtlas(), [&screen](Session&) -> GameScreen* { return &screen; });
        Session& s = game.session;
        s.setRandom(&random);
        FakePrompts prompts;
        RecordingExit programExit;
        Renderer renderer(s, prompts, programExit), reference(s, prompts, programExit);
        for (Renderer* r : {&renderer, &reference}) {
            r->SetAtlas(SyntheticAtlas());
            r->Resize(900, 640);
        }
        screen.to = &renderer;
        QRegion repainted;
        renderer.setRefreshListener([&](const QRegion& r) { repainted += r; });
        s.StartupComplete = true;
        s.options.LandingShadow = c.shadow;
        s.options.UpsideDown = c.upsideDown;
        s.options.NoClipping = c.noClipping;
        s.options.BoardCols = c.cols;
        s.options.BoardRows = c.rows;
        s.options.GameSpeed = speed::VeryFast;
        s.players.PlayerCount = c.players;
        SetDefaultKeys(s);
        s.Player(1).KeyBindings[DropToFloor] = Vk::Space;
        s.Player(2).KeyBindings[DropToFloor] = 'V';
        game.controller.NewGame(c.level);
        std::mt19937 keys(5);
        const int pressable[] = {Vk::Left, Vk::Right, Vk::Up, Vk::Down, Vk::Space, 'Z', 'C', 'S', 'X', 'V'};
        int pieces = 0;
        for (int step = 0; step < 1000 && s.GameState == GameState::Running; ++step) {
            const QImage before = renderer.windowImage().copy();
            repainted = QRegion();
            if (keys() % 3 == 0) game.controller.KeyDown(pressable[keys() % std::size(pressable)]);
            if (step % 300 == 299) {
                // Cheats that change the wells under the falling pieces.
                for (const char* word : {"VMFXPRDA", "UKJQP"}) {
                    for (const char* k = word; *k; ++k) game.controller.KeyDown(*k);
                    game.controller.KeyDown(Vk::F11);
                }
            }
            game.controller.Tick();
            if (game.controller.PieceFixedThisTick) ++pieces;
            renderer.Refresh();
            // Every changed pixel lies in the repainted region.
            QImage patched = before;
            for (const QRect& r : repainted) BitBltForTest(patched, r, renderer.windowImage());
            ASSERT_EQ(patched, renderer.windowImage()) << "step " << step;
            // The wells are what a full redraw shows (anything left behind
            // stays, so every few steps is enough).
            if (step % 4 != 0 && !game.controller.PieceFixedThisTick) continue;
            reference.CalculateLayout();
            reference.RedrawScreen();
            for (int p = 1; p <= c.players; ++p) {
                const WellPlace& w = renderer.layout().Well(p);
                const QRect well(w.WellLeft, renderer.layout().WellTop, renderer.layout().WellWidth,
                                 renderer.layout().WellHeight);
                ASSERT_EQ(renderer.windowImage().copy(well), reference.windowImage().copy(well))
                    << "player " << p << ", step " << step;
            }
        }
        EXPECT_GT(pieces, 10);
    }
}

}  // namespace
}  // namespace quarrion::test
