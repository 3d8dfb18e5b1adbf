// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Where the committed assets and the built generators are: the folders
// named by QUARRION_SOURCE_DIR and QUARRION_BIN_DIR, or else those of the
// build that made this test.
#pragma once

#include <QString>
#include <cstdlib>

namespace quarrion::test {

inline QString FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return QString::fromLocal8Bit(value && *value ? value : fallback);
}

inline QString SourcePath(const QString& relative) {
    return FromEnvironment("QUARRION_SOURCE_DIR", QUARRION_TEST_SOURCE_DIR) + "/" + relative;
}

inline QString BinPath(const QString& name) {
    return FromEnvironment("QUARRION_BIN_DIR", QUARRION_TEST_BIN_DIR) + "/" + name;
}

}  // namespace quarrion::test
