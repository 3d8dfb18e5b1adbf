// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/renderer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>
#include <utility>

#include "platform/build_info.h"
#include "platform/text_helpers.h"
#include "render/atlas_cells.h"
#include "render/atlas_map.h"
#include "render/block_symbols.h"
#include "render/block_tiles.h"
#include "render/out_of_memory.h"
#include "render/raster.h"
#include "render/screen_texts.h"
#include "render/text.h"

namespace quarrion {

namespace {

// Colours are given as 24-bit RGB values without an alpha byte.
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Black = 0x000000;

// How strongly a landing shadow shows its piece's tile: faintly over the
// cell, more strongly along the outline of the shape, so that it reads on
// busy backgrounds yet never passes for a block.
constexpr int ShadowFillAlpha = 72;   // of 256
// The fill strength covers whole block cells; the edge strength covers only thin bands on the
// sides where the shape has no neighbour.
constexpr int ShadowEdgeAlpha = 176;  // of 256


}  // namespace

Renderer::Renderer(Session& session, Prompts& prompts, ProgramExit& programExit)
    : session_(session), prompts_(prompts), exit_(programExit) {
    // If the atlas resource cannot be loaded, an all-black atlas of the atlas's dimensions is used
    // instead, so every picture rectangle still lies inside an image.
    QImage atlas = QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32);
    if (atlas.isNull()) {
        atlas = QImage(atlas::Width, atlas::Height, QImage::Format_RGB32);
        atlas.fill(Black);
    }
    // AtlasSet receives a loader that reads the resource named with the number it is passed; when
    // the loader is called is up to AtlasSet.
    SetAtlas(atlas, [](int k) { return QImage(QStringLiteral(":/atlas-%1x.png").arg(k)); });
}

void Renderer::SetAtlas(const QImage& atlas, std::function<QImage(int)> detailed) {
    // Everything built from the previous atlas is rebuilt: scaled pictures are dropped, and the
    // obstacle pictures and title-screen cells are read again from the new store.
    store_ = atlas.convertToFormat(QImage::Format_RGB32);
    atlases_ = AtlasSet(store_);
    atlases_.SetLoader(std::move(detailed));
    scaled_.clear();
    obstacles_ = ReadObstaclePictures(store_);
    titleScreenData_ = ReadTitleScreenData(store_);
}

Renderer::~Renderer() = default;

void Renderer::Resize(int w, int h, double ratio) {
    ratio = SaneRatio(ratio);
    // A new ratio scales the parachutist's device position by the change, so going from ratio 1 to
    // 2 moves (100, 50) to (200, 100). It also empties the scaled-picture cache, whose images were
    // sized for the old ratio.
    if (ratio != metrics_.ratio) {
        // A parachutist in flight keeps its place on the screen.
        const double change = ratio / metrics_.ratio;
        parachuteX_ = static_cast<int>(std::lround(parachuteX_ * change));
        parachuteY_ = static_cast<int>(std::lround(parachuteY_ * change));
        metrics_.ratio = ratio;
        scaled_.clear();
    }
    // clientW_ and clientH_ keep window pixels for the parachute's side test; w_ and h_ hold the
    // device size that every surface and the layout use.
    clientW_ = w;
    clientH_ = h;
    w_ = metrics_.Px(w);
    h_ = metrics_.Px(h);
}

void Renderer::CalculateLayout() { quarrion::CalculateLayout(layout_, session_, w_, h_, metrics_); }

QFont Renderer::Font(bool bold, bool italic) const { return GameFont(bold, italic, metrics_.Px(GameFontPixels)); }

Renderer::Shadow& Renderer::ShadowShown(int playerNum) { return shadows_[static_cast<std::size_t>(playerNum - 1)]; }

const QImage& Renderer::Scaled(const QRect& picture) {
    // Scaled copies are cached by atlas rectangle. The size is the picture's window size passed
    // through Px and never below 1 x 1, so a 60 x 23 picture at ratio 1.5 becomes 90 x 35.
    const std::array<int, 4> key{picture.x(), picture.y(), picture.width(), picture.height()};
    auto found = scaled_.find(key);
    if (found != scaled_.end()) return found->second;
    const QSize size = metrics_.Px(picture.size()).expandedTo(QSize(1, 1));
    QImage made(size, QImage::Format_RGB32);
    // A null image means the pixels could not be allocated; throwing bad_alloc lets the guarded
    // redraw step report the failure.
    if (made.isNull()) throw std::bad_alloc();
    // AtlasSet decides which atlas, and which rectangle of it, to scale from for this target size.
    const AtlasSet::Source from = atlases_.For(picture, size);
    StretchBlt(made, 0, 0, size.width(), size.height(), *from.image, from.rect.x(), from.rect.y(), from.rect.width(),
               from.rect.height(), RasterOp::Copy);
    return scaled_.emplace(key, std::move(made)).first->second;
}

void Renderer::MarkDirty(const QRect& rect) {
    // Clipping to the window keeps the region limited to pixels the listener can actually show.
    const QRect r = rect.intersected(window_.rect());
    if (!r.isEmpty()) dirty_ += r;
}

void Renderer::Refresh() {
    if (dirty_.isEmpty()) return;
    // The region is taken and cleared before the listener runs, so anything marked during the call
    // collects for the next refresh. With no listener set, the region is discarded.
    const QRegion region = std::exchange(dirty_, QRegion());
    if (listener_) listener_(region);
}

void Renderer::RestoreFromBack(const QRect& r) {
    // back_ holds the background without blocks, values or pictures, so copying from it erases
    // whatever was drawn over r.
    BitBlt(window_, r.x(), r.y(), r.width(), r.height(), back_, r.x(), r.y(), RasterOp::Copy);
    MarkDirty(r);
}

void Renderer::DrawMasked(int x, int y, const QRect& mask, const QRect& picture) {
    const QImage& m = Scaled(mask);
    const QImage& p = Scaled(picture);
    // The drawn size comes from the scaled picture, and the mask is read from its own top left at
    // that same size.
    MaskedBlt(window_, x, y, p.width(), p.height(), m, 0, 0, p, 0, 0);
    MarkDirty({x, y, p.width(), p.height()});
}

// ---- Board cells ----------------------------------------------------------

void Renderer::DrawBoardArea(const std::string& boardData, int cols, int x1, int y1, int x2, int y2,
                             int playerNum, bool eraseBackground) {
    // x1..x2 and y1..y2 are inclusive board cells; a reversed range or an unknown player draws
    // nothing.
    if (!ValidPlayer(playerNum) || x2 < x1 || y2 < y1) return;
    const Layout& l = layout_;
    const int bs = l.BlockSize;
    const int rows = session_.options.BoardRows;
    // Anti-gravity mirrors the wells during a game, never the title logo.
    const bool flip = session_.options.UpsideDown && session_.GameState != GameState::Title;
    const int left = l.Well(playerNum).WellLeft;
    // With the flip, board row i is drawn at screen row rows - i - 1, so the area's top comes from
    // y2: with 20 rows, y1 = 3 and y2 = 5 cover screen rows 14 to 16.
    const int top = flip ? rows - y2 - 1 : y1;
    const QRect area(left + x1 * bs, l.WellTop + top * bs, (x2 - x1 + 1) * bs, (y2 - y1 + 1) * bs);
    if (eraseBackground) {
        BitBlt(window_, area.x(), area.y(), area.width(), area.height(), back_, area.x(), area.y(),
               RasterOp::Copy);
    }
    const bool altBlend = session_.Player(playerNum).PlayerAltBlend;
    for (int i = y1; i <= y2; ++i) {
        const int y = l.WellTop + (flip ? rows - i - 1 : i) * bs;
        for (int j = x1; j <= x2; ++j) {
            const uint8_t code = CellAt(boardData, j, i, cols);
            // Code 0 is an empty cell and keeps whatever is already under it.
            if (code == 0) continue;
            const int x = left + j * bs;
            if (code >= FirstFixedCode) {
                // Fixed blocks come from row 0 of the tiles, at column code - FixedCodeBase, and
                // do not depend on the player.
                BitBlt(window_, x, y, bs, bs, blocks_, (code - FixedCodeBase) * bs, 0, RasterOp::Copy);
            } else if (!altBlend) {
                // The corners keep what was there; the block area shows the tile.
                MaskedBlt(window_, x, y, bs, bs, blocks_, 0, 0, blocks_, (code - 1) * bs, playerNum * bs);
            } else {
                // The alternative blend keeps only the tile's bits that the pixel beneath lacks
                // (tile and not destination), so the result depends on the background under each
                // cell.
                BitBlt(window_, x, y, bs, bs, blocks_, (code - 1) * bs, playerNum * bs, RasterOp::Erase);
            }
        }
    }
    MarkDirty(area);
}

void Renderer::DrawPieceChange(int playerNum, const PieceChange& change) {
    if (!change || !ValidPlayer(playerNum)) return;
    const Options& o = session_.options;
    // The piece's old and new place together; a piece still wholly above
    // the well leaves nothing on it to draw.
    const CellBox area = change.before.United(change.after).ClippedTo(o.BoardCols, o.BoardRows);
    // The united box is redrawn from the combined data, which holds the falling piece at its new
    // place; redrawing the old place from the same data removes the piece from it.
    if (!area.Empty()) {
        DrawBoardArea(session_.Player(playerNum).PlayerBoard.CombinedData(), o.BoardCols, area.x1, area.y1, area.x2,
                      area.y2, playerNum, true);
    }
    // The shadow is followed even when no board area was redrawn.
    if (o.LandingShadow) FollowShadow(playerNum, area);
}

// ---- Landing shadow -------------------------------------------------------

Renderer::Shadow Renderer::ShadowNow(int playerNum) const {
    const Options& o = session_.options;
    const GameData& b = session_.Player(playerNum).PlayerBoard;
    // There is no shadow on the title screen, after the game has ended, or when the option is off.
    if (!o.LandingShadow || session_.GameState == GameState::Title || b.GameOver || b.GameComplete) return {};
    const int y = b.LandingY();
    if (y == b.PieceY) return {};  // the piece itself covers it
    // The shadow box is the piece's bounding box at the landing row, clipped to the board; an
    // empty result means there is nothing to show.
    const CellBox box = CellBox{b.PieceX, y, b.PieceX + b.PieceWidth - 1, y + b.PieceHeight - 1}.ClippedTo(
        o.BoardCols, o.BoardRows);
    if (box.Empty()) return {};
    return {box, y, b.PieceData};
}

void Renderer::DrawShadowCells(int playerNum, const CellBox& area) {
    const Shadow& shadow = ShadowShown(playerNum);
    // Only cells inside both the requested area and the shadow's box are examined.
    const CellBox cells = {std::max(area.x1, shadow.box.x1), std::max(area.y1, shadow.box.y1),
                           std::min(area.x2, shadow.box.x2), std::min(area.y2, shadow.box.y2)};
    if (cells.Empty()) return;
    const Options& o = session_.options;
    const GameData& b = session_.Player(playerNum).PlayerBoard;
    const std::string combined = b.CombinedData();
    const int bs = layout_.BlockSize;
    const int rows = o.BoardRows;
    const bool flip = o.UpsideDown;
    const int left = layout_.Well(playerNum).WellLeft;
    // Outline bands are a tenth of the cell and at least one pixel: 25-pixel cells get 2-pixel
    // bands, and 8-pixel cells get 1-pixel bands.
    const int edge = std::max(1, bs / 10);
    // Whether the landed piece covers the cell (c, r) of the board.
    auto inShape = [&](int c, int r) {
        // Positions are taken relative to the piece's column and the stored landing row, so any
        // neighbour outside the piece's box counts as outside the shape.
        const int pc = c - b.PieceX, pr = r - shadow.landingY;
        return pc >= 0 && pc < b.PieceWidth && pr >= 0 && pr < b.PieceHeight &&
               CellAt(shadow.shape, pc, pr, b.PieceWidth) != 0;
    };
    for (int i = cells.y1; i <= cells.y2; ++i) {
        const int y = layout_.WellTop + (flip ? rows - i - 1 : i) * bs;
        for (int j = cells.x1; j <= cells.x2; ++j) {
            // Cells the shape leaves empty, and cells that already hold a block (the falling
            // piece's own cells included), show no shadow.
            if (!inShape(j, i) || CellAt(combined, j, i, o.BoardCols) != 0) continue;
            const uint8_t code = CellAt(shadow.shape, j - b.PieceX, i - shadow.landingY, b.PieceWidth);
            // Fixed-block codes are never drawn as shadow.
            if (code == 0 || code >= FirstFixedCode) continue;
            const int x = left + j * bs;
            const int sx = (code - 1) * bs, sy = playerNum * bs;
            // The tile is read from the player's row of the tiles, and the corner mask at (0, 0)
            // limits the blend to the block area.
            BlendBlt(window_, x, y, bs, bs, blocks_, 0, 0, blocks_, sx, sy, ShadowFillAlpha);
            // The outline of the shape, on the screen's sides of the cell.
            const bool above = !inShape(j, i - 1), below = !inShape(j, i + 1);
            // Under the flip the board row above is drawn below, so the outline's top and bottom
            // sides swap.
            const bool topSide = flip ? below : above, bottomSide = flip ? above : below;
            auto band = [&](int dx, int dy, int w, int h) {
                // Each band reads the mask and the tile at the same offset within the cell as the
                // offset it covers on the screen.
                BlendBlt(window_, x + dx, y + dy, w, h, blocks_, dx, dy, blocks_, sx + dx, sy + dy, ShadowEdgeAlpha);
            };
            if (topSide) band(0, 0, bs, edge);
            if (bottomSide) band(0, bs - edge, bs, edge);
            if (!inShape(j - 1, i)) band(0, 0, edge, bs);
            if (!inShape(j + 1, i)) band(bs - edge, 0, edge, bs);
        }
    }
}

void Renderer::FollowShadow(int playerNum, const CellBox& drawn) {
    Shadow now = ShadowNow(playerNum);
    Shadow& shown = ShadowShown(playerNum);
    if (now == shown) {
        // Where the piece's own redraw crossed the shadow, it is drawn again.
        if (!drawn.Empty()) DrawShadowCells(playerNum, drawn);
        return;
    }
    // The old box must be read before the shown shadow is replaced, so that its cells can be
    // cleared.
    const CellBox old = shown.box;
    shown = std::move(now);
    const Options& o = session_.options;
    const std::string combined = session_.Player(playerNum).PlayerBoard.CombinedData();
    // Each box is drawn again whole, blocks and shadow cells: the old cells
    // lose the shadow, the new ones show it, and where boxes overlap the
    // later drawing gives the same pixels.
    for (const CellBox& box : {old, shown.box, drawn}) {
        if (box.Empty()) continue;
        DrawBoardArea(combined, o.BoardCols, box.x1, box.y1, box.x2, box.y2, playerNum, true);
        DrawShadowCells(playerNum, box);
    }
}

void Renderer::DrawFixedPiece(int playerNum, const FixResult& fixed) {
    if (!ValidPlayer(playerNum)) return;
    // The landed piece covers its shadow's cells.
    ShadowShown(playerNum) = {};
    const GameData& board = session_.Player(playerNum).PlayerBoard;
    const int cols = session_.options.BoardCols;
    // The fixed piece was drawn while it fell; only removed rows change more.
    if (fixed.rowsRemoved > 0) DrawBoardArea(board.ScreenData, cols, 0, 0, cols - 1, fixed.lastRemovedRow, playerNum, true);
    if (board.GameOver) DrawGameOver(playerNum);
}

void Renderer::DrawWell(int playerNum) {
    if (!ValidPlayer(playerNum)) return;
    const GameData& board = session_.Player(playerNum).PlayerBoard;
    // The shown shadow is set to the current one first, because the whole well is redrawn around
    // it.
    ShadowShown(playerNum) = ShadowNow(playerNum);
    if (board.GameComplete) {
        DrawGameComplete(playerNum);
        return;
    }
    const Options& o = session_.options;
    DrawBoardArea(board.CombinedData(), o.BoardCols, 0, 0, o.BoardCols - 1, o.BoardRows - 1, playerNum, true);
    // The shadow goes over the cells once they are drawn, and the game over picture goes over
    // both.
    if (o.LandingShadow) DrawShadowCells(playerNum, {0, 0, o.BoardCols - 1, o.BoardRows - 1});
    if (board.GameOver) DrawGameOver(playerNum);
}

void Renderer::PreviewPiece(int playerNum, bool eraseBackground) {
    if (!ValidPlayer(playerNum)) return;
    const GameData& board = session_.Player(playerNum).PlayerBoard;
    PreviewPiece(board.NextPieceData(), board.NextPieceWidth(), board.NextPieceHeight(), playerNum, eraseBackground);
    // A new next piece means a new piece in play, whose shadow shows at
    // once, before its first step.
    if (session_.options.LandingShadow) FollowShadow(playerNum, {});
}

void Renderer::PreviewPiece(const std::string& pieceData, int width, int height, int playerNum,
                            bool eraseBackground) {
    if (!ValidPlayer(playerNum)) return;
    const Layout& l = layout_;
    const int panelLeft = l.Well(playerNum).PanelLeft;
    const Metrics& m = metrics_;
    const int top = l.PanelTop + m.Px(PanelPlayerOffset) * session_.players.PlayerCount + m.Px(PreviewTop);
    // The area starts 2 pixels above the outlines. With one player at ratio 1, the outlines start
    // at PanelTop + 44 + 209 and the area at PanelTop + 251.
    const QRect area(panelLeft, top - m.Px(2), l.PanelWidth, m.Px(PreviewHeight));
    if (eraseBackground) RestoreFromBack(area);
    MarkDirty(DrawPieceOutline(pieceData, width, height, panelLeft, top));
}

QRect Renderer::DrawPieceOutline(const std::string& pieceData, int width, int height, int panelLeft, int top) {
    const Layout& l = layout_;
    const Metrics& m = metrics_;
    const int cell = m.Px(PreviewCell), line = m.Px(1);
    // The shape is centred in the panel: 4 cells of 22 pixels in a 110-pixel panel start 11 pixels
    // in.
    const int left = panelLeft + (l.PanelWidth - width * cell) / 2;
    QRect drawn;
    for (int i = 0; i < height; ++i) {
        // Under anti-gravity the shape's rows are drawn bottom up, as the wells are.
        const int r = session_.options.UpsideDown ? height - i - 1 : i;
        for (int j = 0; j < width; ++j) {
            if (CellAt(pieceData, j, i, width) == 0) continue;
            // A 1-pixel outline from corner to corner inclusive, so that
            // neighbouring squares share their edge lines.
            const int x = left + j * cell, y = top + r * cell;
            const int edge = cell + line;
            FillRect(window_, {x, y, edge, line}, White);
            FillRect(window_, {x, y + cell, edge, line}, White);
            FillRect(window_, {x, y, line, edge}, White);
            FillRect(window_, {x + cell, y, line, edge}, White);
            // The returned rectangle bounds every drawn square, outline included; it is empty for
            // a shape with no cells.
            drawn |= QRect(x, y, edge, edge);
        }
    }
    return drawn;
}

void Renderer::DrawHeldPiece(int playerNum) {
    if (!ValidPlayer(playerNum)) return;
    const Layout& l = layout_;
    const Metrics& m = metrics_;
    const int left = l.Well(playerNum).PanelLeft;
    const int top = l.PanelTop + m.Px(PanelPlayerOffset) * session_.players.PlayerCount;
    const QRect area(left, top + m.Px(HoldCaptionTop), l.PanelWidth, m.Px(HoldAreaHeight));
    // The whole box is restored first, so switching the option off or ending the game leaves it
    // cleared.
    RestoreFromBack(area);
    const PlayerState& player = session_.Player(playerNum);
    if (session_.options.HoldPiece && !player.PlayerBoard.GameOver) {
        DrawPlacedText(window_, {left, top + m.Px(HoldCaptionTop), l.PanelWidth, m.Px(PanelRowHeight)},
                       QCoreApplication::translate("Renderer", "Hold"), Yellow, Font(false), TextLayout::SingleLine);
        if (player.HeldPiece != 0) {
            // A scratch GameData turns the held piece's number into a shape through the same
            // next-piece accessors the preview uses.
            GameData shape(&session_);
            shape.SetNextPieceNumber(player.HeldPiece);
            DrawPieceOutline(shape.NextPieceData(), shape.NextPieceWidth(), shape.NextPieceHeight(), left,
                             top + m.Px(HoldPieceTop));
        }
    }
    // Any completion picture that overhangs into the box is painted again over the restored
    // background.
    RedrawCompletionOverhang(area);
}

// ---- End pictures ---------------------------------------------------------

void Renderer::DrawGameOver(int playerNum) {
    if (!ValidPlayer(playerNum)) return;
    const Layout& l = layout_;
    // The picture is centred on the well at its scaled size; a well smaller than the picture lets
    // it extend past both sides.
    const QSize size = metrics_.Px(atlas::GameOverPicture.size());
    const int x = l.Well(playerNum).WellLeft + (l.WellWidth - size.width()) / 2;
    const int y = l.WellTop + (l.WellHeight - size.height()) / 2;
    DrawMasked(x, y, atlas::GameOverMask, atlas::GameOverPicture);
}

void Renderer::DrawGameComplete(int playerNum) {
    if (!ValidPlayer(playerNum)) return;
    const Layout& l = layout_;
    const int wellLeft = l.Well(playerNum).WellLeft;
    const QImage& tile = Scaled(atlas::CompletionTile);
    // The completion tile covers the whole well at its scaled size, replacing any blocks.
    TileBlt(window_, wellLeft, l.WellTop, l.WellWidth, l.WellHeight, tile, 0, 0, tile.width(), tile.height());
    MarkDirty({wellLeft, l.WellTop, l.WellWidth, l.WellHeight});

    const QRect picture = CompletionPictureRect(playerNum);
    DrawMasked(picture.x(), picture.y(), atlas::CompletionMask, atlas::CompletionPicture);
    const int y = picture.y();

    const QString text = QCoreApplication::translate("Renderer", "You have completed Quarrion");
    const Metrics& m = metrics_;
    const QFont font = Font(true);
    const int right = wellLeft + l.WellWidth - m.Px(5), bottom = l.WellTop + l.WellHeight - m.Px(3);
    // The shadow text's box is offset 2 pixels right and down from the front box and shares its
    // bottom right corner, so it lies inside the front box, and marking the front box covers both.
    const QRect shadow(QPoint(wellLeft + m.Px(7), y + m.Px(38)), QPoint(right - 1, bottom - 1));
    const QRect front(QPoint(wellLeft + m.Px(5), y + m.Px(36)), QPoint(right - 1, bottom - 1));
    // The shadow's box is the smaller: the font that fits it serves both.
    const QFont fitted = FittedFont(shadow, text, font, TextLayout::WrapFromTop);
    DrawText(window_, shadow, text, Black, fitted, TextLayout::WrapFromTop);
    DrawPlacedText(window_, front, text, White, fitted, TextLayout::WrapFromTop);
    MarkDirty(front);
}

QRect Renderer::CompletionPictureRect(int playerNum) const {
    // Picture and text together are 68 pixels high, centred in the well; on
    // a well narrower than the picture it overhangs on both sides.
    const Layout& l = layout_;
    const QSize picture = metrics_.Px(atlas::CompletionPicture.size());
    // The top centres a 68-pixel block in the well: a 400-pixel well at ratio 1 puts the picture
    // 166 pixels below WellTop.
    return {l.Well(playerNum).WellLeft + (l.WellWidth - picture.width()) / 2,
            l.WellTop + (l.WellHeight - metrics_.Px(68)) / 2, picture.width(), picture.height()};
}

void Renderer::RedrawCompletionOverhang(const QRect& area) {
    const QImage& mask = Scaled(atlas::CompletionMask);
    const QImage& picture = Scaled(atlas::CompletionPicture);
    for (int p = 1; p <= session_.players.PlayerCount; ++p) {
        if (!session_.Player(p).PlayerBoard.GameComplete) continue;
        const QRect whole = CompletionPictureRect(p);
        const QRect part = whole.intersected(area);
        if (part.isEmpty()) continue;
        // dx and dy locate the clipped part within the picture, so the mask and the picture are
        // both read from that offset.
        const int dx = part.x() - whole.x(), dy = part.y() - whole.y();
        MaskedBlt(window_, part.x(), part.y(), part.width(), part.height(), mask, dx, dy, picture, dx, dy);
        MarkDirty(part);
    }
}

// ---- Status panel and comparison strip ------------------------------------

void Renderer::DrawStatusPanel(int playerNum, bool eraseBackground) {
    if (!ValidPlayer(playerNum)) return;
    const Layout& l = layout_;
    const Players& pl = session_.players;
    const int p = playerNum, count = pl.PlayerCount;
    const Metrics& m = metrics_;
    const int left = l.Well(p).PanelLeft;
    // The panel's content moves down by PanelPlayerOffset for each player: 44 pixels with one
    // player and 88 with two, at ratio 1.
    const int top = l.PanelTop + m.Px(PanelPlayerOffset) * count;
    const int row = m.Px(PanelRowHeight);
    const QRect panel(left, top, l.PanelWidth, m.Px(PanelHeight));
    if (eraseBackground) RestoreFromBack(panel);

    const QFont bold = Font(true);
    const PlayerState& player = session_.Player(p);
    const QString values[3] = {LevelText(player.PlayerLevel), FormatNumber(player.PlayerScore),
                               FormatNumber(player.PlayerLines)};
    for (int i = 0; i < 3; ++i) {
        // Level, score and lines sit 66 pixels apart; their labels belong to back_, one row above
        // each value.
        DrawPlacedText(window_, {left, top + m.Px(PanelValuePitch) * i, l.PanelWidth, row}, values[i], White, bold,
                       TextLayout::SingleLine);
    }
    const GameData& board = session_.Player(p).PlayerBoard;
    if (board.GameOver) {
        // With two players, a player whose game has ended is told to wait until the other player
        // is done as well.
        const bool allOver = count == 1 || PlayerDone(session_, OtherPlayer(p));
        const QString text = allOver ? QCoreApplication::translate("Renderer", "Press F2 to\nstart again")
                                     : QCoreApplication::translate("Renderer", "Waiting for\nother player");
        DrawPlacedText(window_, {left, top + m.Px(PanelEndTextTop), l.PanelWidth, 2 * row}, text, White, bold,
                       TextLayout::WrapFromTop);
    } else {
        DrawPlacedText(window_, {left, top + m.Px(PanelNextPieceTop), l.PanelWidth, row},
                       QCoreApplication::translate("Renderer", "Next Piece"), Yellow, Font(false),
                       TextLayout::SingleLine);
        // The preview call also brings the landing shadow up to date.
        PreviewPiece(p, false);
    }
    if (session_.options.HoldPiece) DrawHeldPiece(p);
    // The completion picture of a narrow well lies over the panel's edge,
    // as a full redraw shows it: panel first, then the picture.
    RedrawCompletionOverhang(panel);
    MarkDirty(panel);
}

void Renderer::DrawScoreComparison(bool forceRedraw) {
    const Players& pl = session_.players;
    if (pl.PlayerCount == 1) return;
    const Layout& l = layout_;
    const float ratio = RightPlayerShare(session_);
    // Unless forced, an unchanged share (compared exactly) leaves the strip as it is.
    if (ratio == lastScoreRatio_ && !forceRedraw) return;

    const Metrics& m = metrics_;
    const QRect strip(l.CompareLeft, l.CompareTop, l.CompareWidth, m.Px(CompareHeight));
    // The strip is restored from back_, which already holds the scale line, so only the text and
    // the marker are drawn here.
    RestoreFromBack(strip);

    const QString text = ScoreComparisonText(session_, ratio);
    const int half = l.CompareWidth / 2;
    // The text takes the left half of the strip, inset 2 pixels on each side.
    DrawPlacedText(window_, {l.CompareLeft + m.Px(2), l.CompareTop, half - m.Px(4), m.Px(CompareHeight)}, text, White,
                   Font(false), TextLayout::WrapFromTop);

    // The whole position is rounded to the nearest pixel, halves to even
    // (the default rounding mode): rounding only the distance along the
    // scale would put the marker a pixel off when it ends in a half and
    // the scale starts on an odd pixel.
    const int inset = m.Px(CompareScaleInset);
    const double along = static_cast<double>(ratio) * (half - 2 * inset);
    // The scale runs from half + inset to the strip's right end less inset. With left 100, width
    // 400 and inset 22, it spans 156 pixels from 322, and a share of 0.5 puts the marker's centre
    // at 400.
    const int mx = static_cast<int>(std::nearbyint(l.CompareLeft + half + inset + along));
    // Eleven pixels wide about mx; rows 5 to 16 of the strip, centred on the
    // scale line in rows 10 and 11.
    FillRect(window_, {mx - m.Px(5), l.CompareTop + m.Px(5), m.Px(11), m.Px(12)}, Yellow);
    lastScoreRatio_ = ratio;
}

// ---- Parachute --------------------------------------------------------------

void Renderer::StartParachute(int x, int y) {
    parachuteX_ = metrics_.Px(x);
    parachuteY_ = metrics_.Px(y);
    parachuteRightGap_.reset();
    // A figure whose centre lies right of the window's middle keeps its distance from the right
    // edge in window pixels. For example, x = 400 in a 600-pixel window keeps a gap of 200, so at
    // ratio 2 and width 1200 the figure starts at 800.
    if (2 * x + atlas::Parachutist.width() > clientW_) {
        parachuteRightGap_ = clientW_ - x;
        parachuteX_ = w_ - metrics_.Px(*parachuteRightGap_);
    }
}

bool Renderer::ParachuteStep() {
    const QRect& figure = atlas::Parachutist;
    const QSize size = metrics_.Px(figure.size());
    // The figure's previous place is restored from back_ before it moves.
    RestoreFromBack({parachuteX_, parachuteY_, size.width(), size.height()});
    parachuteY_ += metrics_.Px(14);
    // The figure counts as gone once its top reaches the window's bottom edge.
    const bool falling = parachuteY_ < h_;
    if (falling) DrawMasked(parachuteX_, parachuteY_, atlas::ParachutistMask, figure);
    // Refreshed either way, so that the last erase shows.
    Refresh();
    return falling;
}

// ---- Full redraw ------------------------------------------------------------

void Renderer::Guarded(const std::function<void()>& step) {
    try {
        // Running out of memory ends the program with a message instead of skipping the step.
        step();
    } catch (const std::bad_alloc&) {
        HandleOutOfMemory(prompts_, exit_);
    } catch (const std::exception&) {
        // Any other failure skips this step; the redraw goes on with the next.
    }
}

void Renderer::EnsureSurface(QImage& surface, int w, int h, bool clear) {
    // A zero or negative size leaves a null surface, which every raster function then ignores.
    if (w <= 0 || h <= 0) {
        surface = QImage();
        return;
    }
    if (surface.width() != w || surface.height() != h || surface.format() != QImage::Format_RGB32) {
        // A surface of the wrong size or format is replaced, through the factory when one is set,
        // and a new surface is always cleared to black.
        QImage made = factory_ ? factory_(w, h) : QImage(w, h, QImage::Format_RGB32);
        if (made.isNull()) {
            // The surface is nulled before throwing, so later steps of the redraw draw nothing on
            // it rather than drawing on a surface of the old size.
            surface = QImage();
            throw std::bad_alloc();
        }
        surface = std::move(made);
        clear = true;
    }
    if (clear) surface.fill(Black);
}

void Renderer::DrawBackSurface() {
    const Layout& l = layout_;
    const Players& pl = session_.players;
    const Metrics& m = metrics_;
    // The background textures are tiled as they are, a device pixel for an
    // atlas pixel: on a scaled screen they grow finer, never blurred.
    const QRect& window = atlas::Background(0);
    TileBlt(back_, 0, 0, w_, h_, store_, window.x(), window.y(), window.width(), window.height());
    if (session_.GameState == GameState::Title) return;

    for (int p = 1; p <= pl.PlayerCount; ++p) {
        const int left = l.Well(p).WellLeft;
        // Each player's well is tiled with that player's own background choice.
        const QRect tile = atlas::Background(session_.Player(p).PlayerBackground);
        TileBlt(back_, left, l.WellTop, l.WellWidth, l.WellHeight, store_, tile.x(), tile.y(), tile.width(),
                tile.height());
        // A 2-pixel yellow frame just outside the well.
        const int frame = m.Px(2);
        // outer extends past the well by the frame width on every side, and the four bands lie
        // along its edges; bottom() + 1 - frame is the first row of the bottom band.
        const QRect outer(left - frame, l.WellTop - frame, l.WellWidth + 2 * frame, l.WellHeight + 2 * frame);
        FillRect(back_, {outer.x(), outer.y(), outer.width(), frame}, Yellow);
        FillRect(back_, {outer.x(), outer.bottom() + 1 - frame, outer.width(), frame}, Yellow);
        FillRect(back_, {outer.x(), outer.y(), frame, outer.height()}, Yellow);
        FillRect(back_, {outer.right() + 1 - frame, outer.y(), frame, outer.height()}, Yellow);
    }

    const QFont plain = Font(false);
    const int row = m.Px(PanelRowHeight);
    const QString labels[3] = {QCoreApplication::translate("Renderer", "Level"),
                               QCoreApplication::translate("Renderer", "Score"),
                               QCoreApplication::translate("Renderer", "Lines")};
    for (int p = 1; p <= pl.PlayerCount; ++p) {
        const int left = l.Well(p).PanelLeft;
        // Player names and the comparison scale appear only with two players; the scale is drawn
        // once per player, at the same place each time.
        if (pl.PlayerCount > 1) {
            DrawPlacedText(back_, {left, l.PanelTop, l.PanelWidth, row},
                           ShownPlayerName(session_, p), Yellow, Font(false, true),
                           TextLayout::SingleLineEllipsis);
            // The scale of the comparison strip, 2 pixels thick.
            const int x1 = l.CompareLeft + l.CompareWidth / 2 + m.Px(CompareScaleInset);
            const int x2 = l.CompareLeft + l.CompareWidth - m.Px(CompareScaleInset);
            // The scale line sits at rows 10 and 11 of the strip, where the marker is centred.
            FillRect(back_, {x1, l.CompareTop + m.Px(10), x2 - x1 + 1, m.Px(2)}, Yellow);
        }
        for (int i = 0; i < 3; ++i) {
            // Labels sit one row above their values, at the same pitch.
            const int y = l.PanelTop + m.Px(PanelPlayerOffset) * pl.PlayerCount + m.Px(PanelValuePitch) * i - row;
            DrawPlacedText(back_, {left, y, l.PanelWidth, row}, labels[i], Yellow, plain, TextLayout::SingleLine);
        }
    }
}

void Renderer::DrawPlacedText(QImage& target, const QRect& box, const QString& text, QRgb colour, const QFont& font,
                              TextLayout layout) {
    // Text is drawn in a font fitted to the box by FittedFont, and the record keeps that fitted
    // font together with the box, text and layout.
    const QFont fitted = FittedFont(box, text, font, layout);
    DrawText(target, box, text, colour, fitted, layout);
    PlacedText placed{box, text, fitted, layout};
    // A text placed again in the same box replaces its record, so repeated panel updates do not
    // grow the list; RedrawScreen empties it.
    const auto same =
        std::find_if(placedTexts_.begin(), placedTexts_.end(), [&box](const PlacedText& p) { return p.box == box; });
    if (same != placedTexts_.end()) {
        *same = std::move(placed);
    } else {
        placedTexts_.push_back(std::move(placed));
    }
}

void Renderer::DrawTitleText() {
    const Metrics& m = metrics_;
    // The title text box is 100 pixels high and ends two button heights above the bottom, across
    // the middle half of the window: a width of 800 gives columns 200 to 600.
    const int buttonTop = h_ - 2 * m.Px(NewGameButtonHeight);
    const int x1 = static_cast<int>(std::nearbyint(w_ * 0.25));
    const int x2 = static_cast<int>(std::nearbyint(w_ * 0.75));
    const QString text = TitleText();
    const QRect rect(x1, buttonTop - m.Px(100), x2 - x1, m.Px(100));
    DrawPlacedText(window_, rect, text, White, Font(true), TextLayout::WrapFromTop);
    MarkDirty(rect);
}

void Renderer::RedrawScreen() {
    const int bs = layout_.BlockSize;
    const bool started = session_.GameState != GameState::Title;
    const int playerCount = session_.players.PlayerCount;

    placedTexts_.clear();
    // Each step is guarded on its own, so a failing step leaves the others to run. The order
    // matters, because the window copies back_ and the later steps draw over that copy.
    Guarded([&] { EnsureSurface(back_, w_, h_, false); });
    Guarded([&] { DrawBackSurface(); });
    Guarded([&] {
        EnsureSurface(window_, w_, h_, false);
        BitBlt(window_, 0, 0, w_, h_, back_, 0, 0, RasterOp::Copy);
        MarkDirty(window_.rect());
    });
    // The tiles need one row for the shared cells plus one per player, or two rows on the title
    // screen, where player 1's row is used; the surface is cleared each time.
    Guarded([&] { EnsureSurface(blocks_, atlas::ColourCount * bs, (started ? playerCount + 1 : 2) * bs, true); });
    Guarded([&] { BuildBlockTiles(blocks_, atlases_, session_, bs); });
    if (session_.options.BlockSymbols)
        Guarded([&] { AddBlockSymbols(blocks_, BlockSymbolsAt(bs), TilePlayerRows(session_), bs); });
    if (started) {
        Guarded([&] { BuildFixedBlocks(blocks_, atlases_, bs); });
        Guarded([&] {
            for (int p = 1; p <= playerCount; ++p) {
                // Each panel is drawn before its well, and each panel also repaints the completion
                // overhang of every finished player.
                DrawStatusPanel(p, false);
                DrawWell(p);
            }
        });
        // The strip is forced because the window has just been rebuilt.
        Guarded([&] { DrawScoreComparison(true); });
    } else {
        // The figure was drawn over; it reappears at its next step, in the
        // margin it started in, which a wider window moves to the right.
        // Left where it was, its steps would cut holes through the logo.
        if (parachuteRightGap_) parachuteX_ = w_ - metrics_.Px(*parachuteRightGap_);
        Guarded([&] {
            const QRect& logo = atlas::TitleLogo;
            // The title logo is drawn from the title data with player 1's tiles, without erasing,
            // over the copied background.
            DrawBoardArea(titleScreenData_, logo.width(), 0, 0, logo.width() - 1, logo.height() - 1, 1, false);
        });
        Guarded([&] { DrawTitleText(); });
    }
    // Before startup completes, changes stay in the dirty region and reach the listener with a
    // later refresh.
    if (session_.StartupComplete) Refresh();
}

}  // namespace quarrion
