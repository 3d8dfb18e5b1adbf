// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Everything the game draws: the surfaces, block tiles, wells, title screen,
// status panels, comparison strip and end pictures, on the window's
// persistent image. The window shows windowImage() and repaints the region
// handed to its refresh listener.
#pragma once

#include <QImage>
#include <QRegion>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/cell_grid.h"
#include "model/session.h"
#include "render/atlas_set.h"
#include "render/game_screen.h"
#include "render/layout.h"
#include "render/metrics.h"
#include "render/text.h"

namespace quarrion {

class Prompts;
class ProgramExit;

class Renderer final : public GameScreen {
public:
    // Loads the atlas from the resource ":/atlas.png", and the detailed
    // atlases from ":/atlas-2x.png" and ":/atlas-4x.png" when a picture is
    // first drawn larger than the plain atlas holds it.
    Renderer(Session& session, Prompts& prompts, ProgramExit& programExit);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // The client size in window pixels and the screen's device pixel ratio;
    // the surfaces are made at w x h times the ratio, rounded. Takes effect
    // with the next layout and full redraw.
    void Resize(int w, int h, double ratio = 1.0);
    // How window pixels become device pixels, as of the last Resize.
    const Metrics& metrics() const { return metrics_; }
    const QImage& windowImage() const { return window_; }
    const Layout& layout() const { return layout_; }

    // Replaces the atlas (tests draw with a synthetic one) and reads the
    // title logo and the obstacle pictures from it again. The detailed
    // atlases come from detailed (see AtlasSet::SetLoader); without it
    // every picture is scaled from the plain atlas.
    void SetAtlas(const QImage& atlas, std::function<QImage(int k)> detailed = {});
    const QImage& picStore() const { return store_; }
    const QImage& picBlocks() const { return blocks_; }
    const QImage& picBack() const { return back_; }
    // The atlas's obstacle pictures, which the level layouts copy.
    const ObstaclePictures& obstaclePictures() const { return obstacles_; }
    // The 60 x 23 board string of the title logo.
    const std::string& TitleScreenData() const { return titleScreenData_; }

    void setRefreshListener(std::function<void(const QRegion&)> listener) { listener_ = std::move(listener); }
    // The union of the rectangles drawn on the window since the last refresh,
    // in device pixels.
    const QRegion& dirtyRegion() const { return dirty_; }

    // Makes the drawing surfaces; a null result is the out-of-memory case.
    // Tests replace it to provoke that case.
    void setSurfaceFactory(std::function<QImage(int w, int h)> factory) { factory_ = std::move(factory); }

    float LastScoreRatio() const { return lastScoreRatio_; }

    // A text on the screen: where it was drawn, with which font and layout.
    struct PlacedText {
        QRect box;
        QString text;
        QFont font;
        TextLayout layout = TextLayout::SingleLine;
    };
    // The captions, values and messages on the screen as last drawn, one
    // for each box (a box drawn again holds its latest text); a full
    // redraw starts the list afresh.
    const std::vector<PlacedText>& placedTexts() const { return placedTexts_; }

    // The cells x1..x2, y1..y2 of boardData (cols wide) in a player's well;
    // player 1's for the title logo.
    void DrawBoardArea(const std::string& boardData, int cols, int x1, int y1, int x2, int y2, int playerNum,
                       bool eraseBackground);
    void DrawGameOver(int playerNum);
    void DrawGameComplete(int playerNum);
    // A piece of the given shape as the panel's next piece.
    void PreviewPiece(const std::string& pieceData, int width, int height, int playerNum, bool eraseBackground);

    // GameScreen
    void CalculateLayout() override;
    void RedrawScreen() override;
    void DrawStatusPanel(int playerNum, bool eraseBackground) override;
    void DrawPieceChange(int playerNum, const PieceChange& change) override;
    void DrawFixedPiece(int playerNum, const FixResult& fixed) override;
    void DrawWell(int playerNum) override;
    void PreviewPiece(int playerNum, bool eraseBackground) override;
    void DrawHeldPiece(int playerNum) override;
    void DrawScoreComparison(bool forceRedraw) override;
    void Refresh() override;
    void StartParachute(int x, int y) override;
    bool ParachuteStep() override;
    // In window pixels, as handed to Resize.
    int ClientWidth() const override { return clientW_; }
    int ClientHeight() const override { return clientH_; }

private:
    // Runs one step of the full redraw. Running out of memory ends the
    // program through HandleOutOfMemory; any other failure skips the step.
    void Guarded(const std::function<void()>& step);
    // Brings a surface to w x h, black when newly made; throws
    // std::bad_alloc when the surface cannot be made.
    void EnsureSurface(QImage& surface, int w, int h, bool clear);
    void DrawBackSurface();
    void DrawTitleText();
    // DrawText with the font shrunk where the text would not fit its box
    // (FittedFont), noted in placedTexts_.
    void DrawPlacedText(QImage& target, const QRect& box, const QString& text, QRgb colour, const QFont& font,
                        TextLayout layout);
    // Copies the rectangle from picBack to the same place on the window.
    void RestoreFromBack(const QRect& rect);
    // Draws an atlas picture through its mask at the screen's scale.
    void DrawMasked(int x, int y, const QRect& mask, const QRect& picture);
    // An atlas picture at the screen's scale, from the atlas that suits
    // that size (kept until the atlas or the ratio changes).
    const QImage& Scaled(const QRect& picture);
    // The game's font at the screen's scale.
    QFont Font(bool bold, bool italic = false) const;
    // The outlined squares of a piece, centred across a panel, from top;
    // the rectangle drawn.
    QRect DrawPieceOutline(const std::string& pieceData, int width, int height, int panelLeft, int top);
    // Where the completion picture of a player's well lies on the window.
    QRect CompletionPictureRect(int playerNum) const;
    // Draws again the parts of completion pictures that lie inside area.
    void RedrawCompletionOverhang(const QRect& area);
    void MarkDirty(const QRect& rect);
    // Where the landing shadow of a player's piece lies now, with the
    // piece's shape; nothing while the option is off or the piece rests.
    struct Shadow {
        CellBox box;
        int landingY = 0;
        std::string shape;
        bool operator==(const Shadow&) const = default;
    };
    Shadow ShadowNow(int playerNum) const;
    // Draws the shadow cells that lie in the area, which was just drawn
    // again from the board.
    void DrawShadowCells(int playerNum, const CellBox& area);
    // After the piece changed and the area was drawn again: the shadow
    // leaves its old cells and shows where the piece would land now.
    void FollowShadow(int playerNum, const CellBox& drawn);
    bool ValidPlayer(int playerNum) const { return playerNum == 1 || playerNum == 2; }

    Session& session_;
    Prompts& prompts_;
    ProgramExit& exit_;
    Layout layout_;
    QImage store_, blocks_, back_, window_;
    AtlasSet atlases_;  // store_ and its detailed versions
    ObstaclePictures obstacles_;
    std::string titleScreenData_;
    Metrics metrics_;
    std::map<std::array<int, 4>, QImage> scaled_;
    int clientW_ = 0, clientH_ = 0;
    int w_ = 0, h_ = 0;
    QRegion dirty_;
    std::function<void(const QRegion&)> listener_;
    std::function<QImage(int, int)> factory_;
    float lastScoreRatio_ = 0.0f;
    std::vector<PlacedText> placedTexts_;
    std::array<Shadow, 2> shadows_;  // as drawn
    Shadow& ShadowShown(int playerNum);
    int parachuteX_ = 0, parachuteY_ = 0;
    // Distance of the parachutist's left edge from the window's right edge,
    // in window pixels, when it falls down the right margin, which moves
    // with that edge.
    std::optional<int> parachuteRightGap_;
};

}  // namespace quarrion
