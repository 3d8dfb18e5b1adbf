/*
 * Turns count pixels of one picture row, from (x, y) rightwards, into a string of colour codes,
 * writing 0 for pixels outside the picture.
 */
#include "levels/picture_codes.h"

namespace quarrion {

std::string ReadPictureRow(const QImage& picture, int x, int y, int count) {
    std::string row;
    row.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        const bool inside = picture.valid(x + i, y);
        row.push_back(static_cast<char>(inside ? ColourCode(picture.pixel(x + i, y)) : 0));
    }
    return row;
}

}  // namespace quarrion
