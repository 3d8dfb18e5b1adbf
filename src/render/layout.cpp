// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/layout.h"

#include <algorithm>

namespace quarrion {

void CalculateLayout(Layout& l, const Session& session, int w, int h, const Metrics& m) {
    const Options& o = session.options;
    const Players& pl = session.players;

    if (session.GameState == GameState::Title) {
        // The 60 x 23 title logo leaves a twelfth of the width on each side.
        l.BlockSize = std::min(w / 72, h / 58);
        l.Well(1).WellLeft = (w - 60 * l.BlockSize) / 2;
        l.WellTop = (h - 23 * l.BlockSize) / 4;
        return;
    }

    const int p = pl.PlayerCount;
    const int sizeByWidth = (w / p + m.Px(110) * p - m.Px(358)) / o.BoardCols;
    const int sizeByHeight = (h - m.Px(72) * p + m.Px(44)) / o.BoardRows;
    l.BlockSize = std::min(sizeByWidth, sizeByHeight);
    l.WellWidth = l.BlockSize * o.BoardCols;
    l.WellHeight = l.BlockSize * o.BoardRows;
    l.PanelWidth = std::clamp((w - (l.WellWidth + m.Px(28)) * p - m.Px(220)) / 2 + m.Px(110), m.Px(110), m.Px(240));
    // Two players leave 22 more (window) pixels above the wells for the comparison strip.
    l.WellTop = (h - l.WellHeight) / 2 + m.Px(22) * p - m.Px(22);
    l.PanelTop = (h - m.Px(363)) / 2;

    if (p == 1) {
        // The single player is always player 1, whichever side it is set to.
        l.Well(1).WellLeft = (w - l.WellWidth) / 2;
        l.Well(1).PanelLeft = l.Well(1).WellLeft - l.PanelWidth - m.Px(3);
        return;
    }
    const int left = pl.LeftPlayer, right = pl.RightPlayer;
    l.Well(left).WellLeft = w / 2 - l.WellWidth - m.Px(14);
    l.Well(right).WellLeft = w / 2 + m.Px(14);
    l.Well(right).PanelLeft = l.Well(right).WellLeft + l.WellWidth + m.Px(3);
    l.CompareLeft = l.Well(left).WellLeft;
    l.CompareTop = (l.WellTop - m.Px(22)) / 2;
    l.CompareWidth = l.Well(right).WellLeft + l.WellWidth - l.Well(left).WellLeft;
    l.Well(left).PanelLeft = l.Well(left).WellLeft - l.PanelWidth - m.Px(3);
}

}  // namespace quarrion
