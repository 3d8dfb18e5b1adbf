// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/atlas_set.h"

#include <utility>

namespace quarrion {

// Holds the plain atlas and the detailed ones, all converted to RGB32. For returns the plain atlas
// when its rectangle already covers the drawn size. Otherwise it tries scales 2 and then 4,
// stopping at the first that is large enough, and keeps the largest present when none is: a
// 50-pixel tile drawn at 80 comes from the 2x atlas's 100-pixel copy. Detailed loads each scale
// once and caches a null image for one that is missing or wrongly sized. A new loader drops that
// cache.
AtlasSet::AtlasSet(const QImage& plain) : plain_(plain.convertToFormat(QImage::Format_RGB32)) {}

void AtlasSet::SetLoader(std::function<QImage(int)> loader) {
    loader_ = std::move(loader);
    detailed_.clear();
}

const QImage& AtlasSet::Detailed(int k) const {
    auto found = detailed_.find(k);
    if (found == detailed_.end()) {
        QImage image = loader_ ? loader_(k) : QImage();
        if (image.isNull() || plain_.isNull() || image.size() != plain_.size() * k)
            image = QImage();
        else
            image = image.convertToFormat(QImage::Format_RGB32);
        found = detailed_.emplace(k, std::move(image)).first;
    }
    return found->second;
}

AtlasSet::Source AtlasSet::For(const QRect& picture, QSize drawn) const {
    Source chosen{&plain_, picture, 1};
    const bool largeEnough = picture.width() >= drawn.width() && picture.height() >= drawn.height();
    if (largeEnough) return chosen;
    for (int k : DetailScales) {
        const QImage& image = Detailed(k);
        if (image.isNull()) continue;
        chosen = {&image, QRect(picture.topLeft() * k, picture.size() * k), k};
        if (chosen.rect.width() >= drawn.width() && chosen.rect.height() >= drawn.height()) break;
    }
    return chosen;
}

}  // namespace quarrion
