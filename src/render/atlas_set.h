// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The atlas and its detailed versions, the same map at 2 and 4 times the
// size. A picture drawn at some size comes from the smallest atlas whose
// copy of it is at least that large, so that it is kept or shrunk rather
// than blown up; the plain atlas serves every size up to its own. The
// level pictures, the title logo and the background tiles are read from
// the plain atlas only.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <array>
#include <functional>
#include <map>

namespace quarrion {

class AtlasSet {
public:
    static constexpr std::array<int, 2> DetailScales{2, 4};

    AtlasSet() = default;
    // The plain atlas alone: every picture comes from it.
    explicit AtlasSet(const QImage& plain);

    // Where the detailed atlases come from: loader(k) gives the atlas at k
    // times the size, or a null picture when there is none. Each is asked
    // for once, when a picture first needs it; one of the wrong size counts
    // as missing, and missing ones are made do without.
    void SetLoader(std::function<QImage(int k)> loader);

    const QImage& Plain() const { return plain_; }

    struct Source {
        const QImage* image;
        QRect rect;  // the picture's rectangle in image
        int scale;
    };
    // Where to copy picture (a rectangle of the plain map) from to draw it
    // at the size drawn.
    Source For(const QRect& picture, QSize drawn) const;

private:
    // The atlas at scale k, loaded on first use; null when missing.
    const QImage& Detailed(int k) const;

    QImage plain_;
    std::function<QImage(int)> loader_;
    mutable std::map<int, QImage> detailed_;
};

}  // namespace quarrion
