// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-atlasgen: makes the sprite atlas (and, from it, previews and the
// application icons).
//   quarrion-atlasgen atlas OUT.png      also OUT-2x.png and OUT-4x.png beside it
//   quarrion-atlasgen icons OUTDIR       quarrion-16.png ... quarrion-512.png, quarrion.svg
//   quarrion-atlasgen preview OUTDIR     contact sheets for judging the art
//   quarrion-atlasgen symbols OUTDIR     symbols.png, symbols-2x.png, symbols-4x.png
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <exception>
#include <string>

#include "atlas.h"
#include "preview.h"
#include "symbols.h"

namespace {

// Where the atlas at scale k goes beside the plain one: atlas.png ->
// atlas-2x.png.
QString DetailedPath(const QString& plain, int k) {
    const QString stem = plain.endsWith(QLatin1String(".png")) ? plain.chopped(4) : plain;
    return stem + QStringLiteral("-%1x.png").arg(k);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s atlas OUT.png | icons OUTDIR | preview OUTDIR | symbols OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const QString target = QString::fromLocal8Bit(argv[2]);
    try {
        if (mode == "symbols") {
            for (int scale : atlasgen::SymbolScales) {
                const QString path =
                    target + (scale == 1 ? QStringLiteral("/symbols.png") : QStringLiteral("/symbols-%1x.png").arg(scale));
                if (!atlasgen::DrawBlockSymbols(scale).save(path, "PNG"))
                    throw std::runtime_error("cannot write " + path.toStdString());
            }
            return 0;
        }
        atlasgen::Palette palette;
        const atlasgen::Canvas plain = atlasgen::BuildAtlas(palette);
        // Made before the detailed atlases add to the palette.
        const QImage atlas = plain.ToImage();
        if (mode == "atlas") {
            if (!atlas.save(target, "PNG")) throw std::runtime_error("cannot write " + target.toStdString());
            for (int k : atlasgen::DetailScales) {
                const QString path = DetailedPath(target, k);
                if (!atlasgen::BuildDetailedAtlas(palette, plain, k).ToImage().save(path, "PNG"))
                    throw std::runtime_error("cannot write " + path.toStdString());
            }
        } else if (mode == "icons") {
            const QImage detailed = atlasgen::BuildDetailedAtlas(palette, plain, 4).ToImage();
            for (int size : atlasgen::IconSizes) {
                const QString path = target + QString("/quarrion-%1.png").arg(size);
                const QImage icon = size <= atlasgen::LargestPlainIcon ? atlasgen::MakeIcon(atlas, size)
                                                                       : atlasgen::MakeIcon(detailed, size, 4);
                if (!icon.save(path, "PNG"))
                    throw std::runtime_error("cannot write " + path.toStdString());
            }
            QFile svg(target + "/quarrion.svg");
            if (!svg.open(QIODevice::WriteOnly) || svg.write(atlasgen::MakeSvgIcon().toUtf8()) < 0 || !svg.flush())
                throw std::runtime_error("cannot write " + svg.fileName().toStdString());
        } else if (mode == "preview") {
            atlasgen::WritePreviews(atlas, target);
        } else {
            std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quarrion-atlasgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
