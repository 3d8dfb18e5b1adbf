// Building levels on a fresh session over the game's atlas picture.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "levels/level_builder.h"
#include "levels/picture_codes.h"
#include "model/board_text.h"
#include "model/session.h"

namespace quarrion::test {

using Rows = std::vector<std::string>;

// The obstacle pictures as the levels expect to find them in the atlas.
struct ObstaclePicture {
    int x, y;
    Rows cells;
};
inline const ObstaclePicture PictureA{467, 56, {"2.11.2", ".2112.", "113311", "113311", ".2112.", "2.11.2"}};
inline const ObstaclePicture PictureB{467, 62, {"5.66.5", ".5665.", "66aa66", "66aa66", ".5665.", "5.66.5"}};
inline const ObstaclePicture PictureC{467, 68, {".33.", ".333", ".33.", ".8..", "1111", "1..1"}};
inline const ObstaclePicture PictureD{
    460, 74, {".1..22..33", "1.1.2.2.3.", "111.222.3.", "1.1.2.2.3.", "1.1.22..33"}};
inline const ObstaclePicture PictureE{
    460, 66, {".66666.", "6116116", "6116116", "6665666", "6266626", "6622266", ".66666."}};
constexpr int PictureFX = 460, PictureFY = 56, PictureFWidth = 7, PictureFHeight = 10;

// The atlas file of the source tree, or the same file as the program's
// resource when the test runs without QUARRION_SOURCE_DIR.
inline QImage LevelAtlas() {
    const char* dir = std::getenv("QUARRION_SOURCE_DIR");
    QImage atlas(dir && *dir ? QString::fromLocal8Bit(dir) + QStringLiteral("/assets/atlas.png")
                             : QStringLiteral(":/atlas.png"));
    return atlas.convertToFormat(QImage::Format_RGB32);
}

// The codes of a w x h picture of the atlas, as rows of text.
inline Rows PictureRows(const QImage& atlas, int x, int y, int w, int h) {
    Rows rows;
    for (int r = 0; r < h; ++r) rows.push_back(BoardToRows(ReadPictureRow(atlas, x, y + r, w), w).front());
    return rows;
}

class LevelTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(atlas.isNull()) << "assets/atlas.png could not be loaded"; }

    // Builds `level` for player 1 on a cols x rows board; the board as text.
    Rows Build(int level, int cols, int rows) {
        session.options.BoardCols = static_cast<int16_t>(cols);
        session.options.BoardRows = static_cast<int16_t>(rows);
        session.players.PlayerLevel[1] = static_cast<int16_t>(level);
        BuildLevel(session, atlas, 1);
        return BoardToRows(session.PlayerBoards[1].ScreenData, cols);
    }

    static Rows Empty(int cols, int rows) { return Rows(static_cast<std::size_t>(rows), std::string(cols, '.')); }

    Session session;
    QImage atlas = LevelAtlas();
};

}  // namespace quarrion::test
