// The pictures that the game reads back as block codes: the title logo and
// the six obstacle pictures, plus the framed scratch area.
#include <array>
#include <string>
#include <vector>

#include "atlas.h"

namespace atlasgen {

namespace {

// The atlas colours of the block codes they stand for.
QRgb CodeColour(char code) {
    switch (code) {
        case '1': return Rgb(153, 0, 0);
        case '2': return Rgb(255, 0, 0);
        case '3': return Rgb(0, 153, 0);
        case '5': return Rgb(255, 153, 0);
        case '6': return Rgb(0, 255, 0);
        case '8': return Rgb(255, 255, 0);
        case 'a': return Rgb(0, 0, 255);  // fixed block 253
        default: return Rgb(0, 0, 0);
    }
}

void DrawCodes(Canvas& atlas, QPoint at, const std::vector<std::string>& rows) {
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[static_cast<std::size_t>(y)].size()); ++x)
            atlas.SetRgb(at.x() + x, at.y() + y, CodeColour(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
}

void DrawObstaclePictures(Canvas& atlas) {
    DrawCodes(atlas, ObstacleRect('A').topLeft(), {"201102", "021120", "113311", "113311", "021120", "201102"});
    DrawCodes(atlas, ObstacleRect('B').topLeft(), {"506605", "056650", "66aa66", "66aa66", "056650", "506605"});
    DrawCodes(atlas, ObstacleRect('C').topLeft(), {"0330", "0333", "0330", "0800", "1111", "1001"});
    DrawCodes(atlas, ObstacleRect('D').topLeft(),
              {"0100220033", "1010202030", "1110222030", "1010202030", "1010220033"});
    DrawCodes(atlas, ObstacleRect('E').topLeft(),
              {"0666660", "6116116", "6116116", "6665666", "6266626", "6622266", "0666660"});
    // "GO" over "UP".
    DrawCodes(atlas, ObstacleRect('F').topLeft(),
              {"1110111", "1000101", "1010101", "1110111", "0000000",
               "2020333", "2020303", "2020333", "2020300", "2220300"});
}

// Block-font capitals, two pixels per stroke, for a title read as blocks.
struct LogoLetter {
    char code;
    std::vector<std::string> rows;
};

void DrawLogo(Canvas& atlas) {
    const std::array<LogoLetter, 8> letters{{
        {'2', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##.###", "##..##", ".####.", "....##"}},
        {'5', {"##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
        {'8', {".####.", "##..##", "##..##", "##..##", "######", "######", "##..##", "##..##", "##..##", "##..##"}},
        {'6', {"#####.", "##..##", "##..##", "##..##", "#####.", "####..", "##.##.", "##..##", "##..##", "##..##"}},
        {'3', {"#####.", "##..##", "##..##", "##..##", "#####.", "####..", "##.##.", "##..##", "##..##", "##..##"}},
        {'1', {"##", "##", "##", "##", "##", "##", "##", "##", "##", "##"}},
        {'2', {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."}},
        {'5', {"##..##", "###.##", "###.##", "######", "######", "##.###", "##.###", "##..##", "##..##", "##..##"}},
    }};
    int x = LogoRect.x() + 1;
    const int y = LogoRect.y() + 6;
    for (const LogoLetter& letter : letters) {
        std::vector<std::string> rows;
        for (const std::string& row : letter.rows) {
            std::string coded = row;
            for (char& c : coded) c = c == '#' ? letter.code : '0';
            rows.push_back(coded);
        }
        DrawCodes(atlas, QPoint(x, y), rows);
        x += static_cast<int>(letter.rows[0].size()) + 2;
    }
}

void DrawScratchFrame(Canvas& atlas) {
    const QRect outer = ScratchRect.adjusted(-ScratchFrame, -ScratchFrame, ScratchFrame, ScratchFrame);
    for (int y = outer.top(); y <= outer.bottom(); ++y)
        for (int x = outer.left(); x <= outer.right(); ++x)
            atlas.SetRgb(x, y, ScratchRect.contains(x, y) ? Rgb(0, 0, 0) : Rgb(255, 255, 255));
}

}  // namespace

void DrawLevelPictures(Canvas& atlas) {
    DrawLogo(atlas);
    DrawObstaclePictures(atlas);
    DrawScratchFrame(atlas);
}

}  // namespace atlasgen
