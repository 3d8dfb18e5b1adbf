// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Levels: each player's look and the obstacle blocks that stand in the well
// before the first piece falls. A layout is painted cell by cell for the
// board size, so it follows the size and is the same every time for the
// same size.
#pragma once

#include <string>

#include "model/cell_grid.h"

namespace quarrion {

class GameData;
class Session;

// Empties the player's board and builds the level of PlayerLevel[playerNum]
// (1..32 levels, 0 practise, below 0 demo) with its look. `pictures` are
// the obstacle pictures some layouts copy.
void BuildLevel(Session& session, const ObstaclePictures& pictures, int playerNum);

void SetLevelLook(Session& session, int playerNum, int background, int blockStyle, int topDecoration, bool altBlend);

// Board editing for levels. `session` gives the board size. CreateLevel
// takes the painted cells as the whole board. The strips and the rectangle
// include both ends in either order; cells off the board are skipped.
void CreateLevel(GameData& data, const std::string& paintedCells);
void HorzStrip(GameData& data, const Session& session, int x1, int x2, int y, int blockType);
void VertStrip(GameData& data, const Session& session, int x, int y1, int y2, int blockType);
void Rectangle(GameData& data, const Session& session, int x1, int y1, int x2, int y2, int blockType);

// Row of the top of each pillar of DrawPillars: rows x (1 - fraction)
// rounded, halves to even, computed exactly from the fraction in tenths.
int PillarTop(int rows, int fractionTenths);

}  // namespace quarrion
