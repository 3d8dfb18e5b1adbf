// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// A small additive synthesiser for the game's three sounds. Everything is
// plain arithmetic (no C library maths), so the samples are the same on
// every machine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int SampleRate = 44100;

struct Note {
    double start;     // seconds
    double length;    // seconds until the release starts
    double frequency; // Hz
    double level;     // 0..1
};

// One timbre: partials as (frequency ratio, amplitude, decay time in seconds).
struct Partial {
    double ratio, amplitude, decay;
};

struct Voice {
    std::vector<Partial> partials;
    double attack = 0.004;   // seconds
    double release = 0.08;   // seconds
    double vibrato = 0.0;    // depth as a frequency ratio
};

// Mixes the notes, then removes any DC offset, scales the peak to -1 dBFS
// and fades both ends so nothing clicks.
std::vector<int16_t> Render(const std::vector<Note>& notes, const Voice& voice, double seconds);

std::vector<int16_t> LineSound();
std::vector<int16_t> LevelSound();
std::vector<int16_t> OverSound();

// A 16-bit PCM mono RIFF/WAVE file.
std::string WaveFile(const std::vector<int16_t>& samples);

}  // namespace soundgen
