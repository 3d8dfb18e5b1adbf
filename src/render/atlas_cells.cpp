// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/atlas_cells.h"

#include "render/atlas_map.h"

namespace quarrion {

// Reads atlas pixels as cell codes. ReadPictureRow turns count pixels into one byte each, through
// ColourCode, and gives 0 for pixels off the picture. ReadCellGrid stacks the rows of a rectangle
// into one string of width times height bytes, row after row. The obstacle and logo readers apply
// this to the atlas map's fixed rectangles.
std::string ReadPictureRow(const QImage& picture, int x, int y, int count) {
    std::string row;
    row.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const bool inside = picture.valid(x + i, y);
        row.push_back(static_cast<char>(inside ? ColourCode(picture.pixel(x + i, y)) : 0));
    }
    return row;
}

CellGrid ReadCellGrid(const QImage& picture, const QRect& area) {
    CellGrid grid{area.width(), area.height(), {}};
    for (int r = 0; r < area.height(); ++r) grid.cells += ReadPictureRow(picture, area.x(), area.y() + r, area.width());
    return grid;
}

ObstaclePictures ReadObstaclePictures(const QImage& atlas) {
    ObstaclePictures pictures;
    for (char name = 'A'; name < 'A' + ObstaclePictures::Count; ++name) {
        pictures[name] = ReadCellGrid(atlas, atlas::Obstacle(name));
    }
    return pictures;
}

std::string ReadTitleScreenData(const QImage& atlas) { return ReadCellGrid(atlas, atlas::TitleLogo).cells; }

}  // namespace quarrion
