// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control_fixture.h"

#include <QImage>

#include "qt_app.h"
#include "render/atlas_cells.h"

namespace quarrion::test {

// The function-local static builds the pictures on the first call only and hands every later
// caller the same object; the atlas is converted to RGB32 before it is read.
const ObstaclePictures& AtlasObstacles() {
    static const ObstaclePictures pictures = [] {
        EnsureApp();
        return ReadObstaclePictures(QImage(QStringLiteral(":/atlas.png")).convertToFormat(QImage::Format_RGB32));
    }();
    return pictures;
}

}  // namespace quarrion::test
