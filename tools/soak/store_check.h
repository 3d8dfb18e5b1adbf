// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The settings file as the kill soak leaves it after each kill.
#pragma once

#include <QString>

namespace quarrion::soak {

// Writes a full high score table and a few options into the settings file:
// what every later rewrite must keep.
int SeedStore(const QString& fileName);

// Reads the settings file the way the game starts and checks it: QSettings
// parses it, every value is inside its clamp, the high score table is the
// seeded one entry for entry, and the instance lock beside it can be taken.
// Prints what is wrong; returns 0 when nothing is.
int CheckStore(const QString& fileName);

}  // namespace quarrion::soak
