// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-atlasgen: makes the sprite atlas (and, from it, previews and the
// application icons).
//   quarrion-atlasgen atlas OUT.png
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
        const QImage atlas = atlasgen::BuildAtlas(palette).ToImage();
        if (mode == "atlas") {
            if (!atlas.save(target, "PNG")) throw std::runtime_error("cannot write " + target.toStdString());
        } else if (mode == "icons") {
            for (int size : atlasgen::IconSizes) {
                const QString path = target + QString("/quarrion-%1.png").arg(size);
                if (!atlasgen::MakeIcon(atlas, size).save(path, "PNG"))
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
