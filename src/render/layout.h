// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Where everything stands in the window: cell size, wells, status panels
// and the comparison strip, computed from the client size.
#pragma once

#include <array>

#include "model/session.h"
#include "render/metrics.h"

namespace quarrion {

// Where one player's well and status panel stand.
struct WellPlace {
    int WellLeft = 0;
    int PanelLeft = 0;
};

// Screen layout in device pixels; written only by CalculateLayout.
struct Layout {
    int BlockSize = 0;
    int WellTop = 0;
    int WellWidth = 0;
    int WellHeight = 0;
    int PanelTop = 0;
    int PanelWidth = 0;
    int CompareLeft = 0;
    int CompareTop = 0;
    int CompareWidth = 0;

    // Player 1 or 2; anything else throws std::out_of_range.
    WellPlace& Well(int playerNum) { return wells.at(static_cast<std::size_t>(playerNum - 1)); }
    const WellPlace& Well(int playerNum) const { return wells.at(static_cast<std::size_t>(playerNum - 1)); }
    std::array<WellPlace, 2> wells{};
};

// Sets the layout for a client area of w x h pixels from the game state,
// the player count and sides, and the board size. On the title screen only
// BlockSize, Well(1).WellLeft and WellTop change; values a mode does not set keep
// what they had. w and h are device pixels; the fixed gaps and panel sizes
// are scaled by the metrics.
void CalculateLayout(Layout& layout, const Session& session, int w, int h, const Metrics& metrics = {});

// The status panel, in rows of text. These amounts, and the others below,
// are window pixels: the renderer scales them with Metrics::Px.
constexpr int PanelRowHeight = 22;  // one line of panel text
// Each player's name takes a row above the panel texts (the top row stays
// free with one player): the panel's window part starts PlayerCount x
// PanelPlayerOffset below PanelTop.
constexpr int PanelPlayerOffset = 44;
constexpr int PanelValuePitch = 66;     // from one label-and-value pair to the next
constexpr int PanelHeight = 374;        // the window part of a panel, restored as a whole
constexpr int PanelNextPieceTop = 176;  // the "Next Piece" caption
constexpr int PanelEndTextTop = 198;    // "Press F2 to start again" and the like
constexpr int PreviewTop = 209;         // top of the next-piece outlines
constexpr int PreviewCell = 22;         // edge of one outlined square of the preview
constexpr int PreviewHeight = 92;       // the preview's area, from two pixels above PreviewTop
// With the Hold Piece option, the held piece's box under the preview: its
// caption, then its outlines, in an area of its own below the panel's.
constexpr int HoldCaptionTop = 306;
constexpr int HoldPieceTop = 339;
constexpr int HoldAreaHeight = HoldPieceTop - HoldCaptionTop + PreviewHeight;
// The comparison strip above two wells.
constexpr int CompareHeight = 44;
constexpr int CompareScaleInset = 22;  // the scale keeps this far from the strip's centre and right end

// Sizes of the main window's two buttons, which the layout works around.
constexpr int NewGameButtonWidth = 153;
constexpr int NewGameButtonHeight = 33;
constexpr int PausedButtonWidth = 81;
constexpr int PausedButtonHeight = 33;

// The smallest client area the window allows.
constexpr int MinClientWidth = 600;
constexpr int MinClientHeight = 410;

}  // namespace quarrion
