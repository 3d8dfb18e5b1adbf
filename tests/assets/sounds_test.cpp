// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The three sound files: their format, their levels, and that Qt's sound
// player accepts them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>
#include <cstdint>
#include <cstring>
#include <vector>

#include "asset_paths.h"
#include "qt_app.h"

namespace quarrion {
namespace {

struct Wave {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int16_t> samples;
};

uint32_t Le(const QByteArray& b, int at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
    return v;
}

// Reads a RIFF/WAVE file, walking its chunks.
Wave ReadWave(const QString& path) {
    QFile file(path);
    Wave w;
    if (!file.open(QIODevice::ReadOnly)) return w;
    const QByteArray b = file.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") return w;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        const int size = static_cast<int>(Le(b, at + 4, 4));
        if (id == "fmt ") {
            w.format = static_cast<int>(Le(b, at + 8, 2));
            w.channels = static_cast<int>(Le(b, at + 10, 2));
            w.rate = static_cast<int>(Le(b, at + 12, 4));
            w.bits = static_cast<int>(Le(b, at + 22, 2));
        } else if (id == "data") {
            w.samples.resize(static_cast<std::size_t>(size / 2));
            std::memcpy(w.samples.data(), b.constData() + at + 8, w.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return w;
}

class Sound : public ::testing::TestWithParam<const char*> {};

TEST_P(Sound, IsShortQuietEnoughCentredAndFaded) {
    const Wave w = ReadWave(test::SourcePath(QString("assets/") + GetParam()));
    EXPECT_EQ(w.format, 1);  // PCM
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    ASSERT_GT(w.samples.size(), 1000u);
    EXPECT_LT(static_cast<double>(w.samples.size()) / w.rate, 1.5);
    int peak = 0;
    double sum = 0;
    for (int16_t s : w.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        sum += s;
    }
    EXPECT_LE(peak, 29204);  // -1 dBFS
    EXPECT_GT(peak, 16384);  // and not needlessly faint
    EXPECT_LT(std::abs(sum / static_cast<double>(w.samples.size())), 16.0);  // no DC offset
    // Both ends start and finish at silence, so playback does not click.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_LT(std::abs(w.samples[i]), 600) << "sample " << i;
        EXPECT_LT(std::abs(w.samples[w.samples.size() - 1 - i]), 600) << "sample from the end " << i;
    }
}

// QSoundEffect decodes the file itself and reaches Ready without needing an
// audio device, so this also holds on a machine without sound hardware.
TEST_P(Sound, LoadsInQSoundEffect) {
    test::EnsureApp();
    QSoundEffect effect;
    effect.setSource(QUrl::fromLocalFile(test::SourcePath(QString("assets/") + GetParam())));
    QDeadlineTimer deadline(10000);
    while (effect.status() != QSoundEffect::Ready && effect.status() != QSoundEffect::Error && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(effect.status(), QSoundEffect::Ready);
}

INSTANTIATE_TEST_SUITE_P(Files, Sound, ::testing::Values("Level.wav", "Line.wav", "Over.wav"));

}  // namespace
}  // namespace quarrion
