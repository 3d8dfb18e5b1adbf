// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Building levels on a fresh session with the obstacle pictures of the
// game's atlas.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "levels/level_builder.h"
#include "model/board_text.h"
#include "model/cell_grid.h"
#include "model/session.h"
#include "render/atlas_cells.h"

namespace quarrion::test {

using Rows = std::vector<std::string>;

// The obstacle pictures as the levels expect to find them in the atlas.
struct ObstacleRows {
    char name;
    Rows cells;
};
inline const ObstacleRows PictureA{'A', {"2.11.2", ".2112.", "113311", "113311", ".2112.", "2.11.2"}};
inline const ObstacleRows PictureB{'B', {"5.66.5", ".5665.", "66aa66", "66aa66", ".5665.", "5.66.5"}};
inline const ObstacleRows PictureC{'C', {".33.", ".333", ".33.", ".8..", "1111", "1..1"}};
inline const ObstacleRows PictureD{'D', {".1..22..33", "1.1.2.2.3.", "111.222.3.", "1.1.2.2.3.", "1.1.22..33"}};
inline const ObstacleRows PictureE{
    'E', {".66666.", "6116116", "6116116", "6665666", "6266626", "6622266", ".66666."}};

// The atlas file of the source tree, or the same file as the program's
// resource when the test runs without QUARRION_SOURCE_DIR.
inline QImage LevelAtlas() {
    const char* dir = std::getenv("QUARRION_SOURCE_DIR");
    QImage atlas(dir && *dir ? QString::fromLocal8Bit(dir) + QStringLiteral("/assets/atlas.png")
                             : QStringLiteral(":/atlas.png"));
    return atlas.convertToFormat(QImage::Format_RGB32);
}

// A picture's cells as rows of text.
inline Rows RowsOf(const CellGrid& grid) { return BoardToRows(grid.cells, grid.cols); }

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(atlas.isNull()) << "assets/atlas.png could not be loaded"; }

    // Builds `level` for player 1 on a cols x rows board; the board as text.
    Rows Build(int level, int cols, int rows) {
        session.options.BoardCols = cols;
        session.options.BoardRows = rows;
        session.Player(1).PlayerLevel = level;
        BuildLevel(session, pictures, 1);
        return BoardToRows(session.Player(1).PlayerBoard.ScreenData, cols);
    }

    static Rows Empty(int cols, int rows) { return Rows(static_cast<std::size_t>(rows), std::string(cols, '.')); }

    Session session;
    QImage atlas = LevelAtlas();
    ObstaclePictures pictures = ReadObstaclePictures(atlas);
};

}  // namespace quarrion::test
