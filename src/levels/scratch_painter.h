// Painting level layouts into the atlas's scratch area, one pixel per board
// cell, in colours that the colour rule reads back as block codes. Cells are
// named (column, row) from the area's top-left corner.
#pragma once

#include <QImage>
#include <cstdint>

namespace quarrion {

// The scratch area of the atlas: one pixel for each cell of the largest board.
constexpr int ScratchLeft = 556;
constexpr int ScratchTop = 58;
constexpr int ScratchWidth = 20;
constexpr int ScratchHeight = 30;

// A colour written &HBBGGRR& (red in the low byte).
using BgrColour = uint32_t;

constexpr QRgb ToQRgb(BgrColour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

class ScratchPainter {
public:
    // cols x rows is the board the layout is painted for.
    ScratchPainter(QImage& picture, int cols, int rows) : picture_(picture), cols_(cols), rows_(rows) {}

    int Cols() const { return cols_; }
    int Rows() const { return rows_; }

    // Blacks out the board's part of the scratch area.
    void Clear();
    void Pixel(int c, int r, BgrColour colour);
    // From (c1, r1) towards (c2, r2), one cell per step along the longer
    // axis, leaving the end cell itself uncoloured.
    void Line(int c1, int r1, int c2, int r2, BgrColour colour);
    // Every cell of the rectangle with corners (c1, r1) and (c2, r2).
    void Box(int c1, int r1, int c2, int r2, BgrColour colour);
    // The atlas picture (srcX, srcY, w, h) unchanged with its top left at (c, r).
    void Copy(int srcX, int srcY, int w, int h, int c, int r);
    // The atlas picture scaled by nearest pixel onto targetW x targetH cells.
    void StretchCopy(int srcX, int srcY, int w, int h, int c, int r, int targetW, int targetH);

    // Inclusive runs, painted as lines that stop one cell past the run.
    void Run(int c1, int c2, int r, BgrColour colour) { Line(c1, r, c2 + (c2 >= c1 ? 1 : -1), r, colour); }
    void Column(int c, int r1, int r2, BgrColour colour) { Line(c, r1, c, r2 + (r2 >= r1 ? 1 : -1), colour); }

private:
    QImage& picture_;
    int cols_;
    int rows_;
};

// The source pixel under the centre of target cell i when `source` pixels
// are stretched over `target` cells.
int StretchSource(int i, int source, int target);

// The offset, 0..|delta|, of the cell nearest the straight line at step k of
// n along an axis that moves delta in total.
int LineOffset(int k, int n, int delta);

}  // namespace quarrion
