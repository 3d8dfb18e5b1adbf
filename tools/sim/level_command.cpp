// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <QImage>
#include <ostream>

#include "levels/level_builder.h"
#include "model/board_text.h"
#include "model/session.h"
#include "options.h"
#include "render/atlas_cells.h"
#include "sim.h"

namespace quarrion::sim {

// Prints the look and the starting board of one level: levels 1 to 32,
// 0 practise and -1 demo (both with the practise look of a default store).
int Level(const Args& args, std::istream&, std::ostream& out, std::ostream& err) {
    auto fail = [&err](const std::string& message) {
        err << "quarrion-sim level: " << message << '\n';
        return 2;
    };
    Options o;
    if (!o.Parse(args, {"level", "cols", "rows"}, {})) return fail(o.error());
    auto level = o.Int("level", -1, 32);
    auto cols = level ? o.Int("cols", 10, 20) : std::nullopt;
    auto rows = cols ? o.Int("rows", 16, 30) : std::nullopt;
    if (!rows) return fail(o.error());

    const QImage atlas(QStringLiteral(":/atlas.png"));
    if (atlas.isNull()) return fail("the atlas picture is not built into this program");

    Session session;
    session.options.BoardCols = static_cast<int>(*cols);
    session.options.BoardRows = static_cast<int>(*rows);
    session.Player(1).PlayerLevel = static_cast<int>(*level);
    BuildLevel(session, ReadObstaclePictures(atlas.convertToFormat(QImage::Format_RGB32)), 1);

    const PlayerState& look = session.Player(1);
    out << "look: background " << look.PlayerBackground << " style " << look.PlayerBlockStyle << " decoration "
        << look.PlayerTopDecoration << " altblend " << (look.PlayerAltBlend ? 1 : 0) << '\n';
    for (const std::string& row : BoardToRows(session.Player(1).PlayerBoard.ScreenData, *cols)) out << row << '\n';
    return 0;
}

}  // namespace quarrion::sim
