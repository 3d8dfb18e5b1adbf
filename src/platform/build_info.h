// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the build was configured with.
#pragma once

#include <QString>

namespace quarrion {

// The maker's web page.
QString WebAddress();

// The program's version, "major.minor.patch".
QString BuildVersion();

}  // namespace quarrion
