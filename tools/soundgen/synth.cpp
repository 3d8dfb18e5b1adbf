// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "synth.h"

#include <algorithm>

namespace soundgen {

namespace {

// sin(2 pi t) from a polynomial, as the atlas generator does.
double Wave(double t) {
    double x = t - static_cast<double>(static_cast<long long>(t));
    if (x < 0) x += 1;
    x -= 0.5;
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double a = x * 6.283185307179586, a2 = a * a;
    return -a * (1 - a2 / 6 * (1 - a2 / 20 * (1 - a2 / 42 * (1 - a2 / 72 * (1 - a2 / 110)))));
}

// Equal-tempered pitch of a MIDI note number: 2^((n - 69) / 12) x 440,
// from a table of the twelve semitone ratios.
double Pitch(int note) {
    static constexpr double semitone[12] = {1.0, 1.0594630943592953, 1.122462048309373, 1.189207115002721,
                                            1.2599210498948732, 1.3348398541700344, 1.4142135623730951,
                                            1.4983070768766815, 1.5874010519681994, 1.6817928305074290,
                                            1.7817974362806785, 1.8877486253633870};
    const int fromA = note - 69;
    int octave = fromA >= 0 ? fromA / 12 : -((11 - fromA) / 12);
    double f = 440.0 * semitone[fromA - octave * 12];
    for (; octave > 0; --octave) f *= 2;
    for (; octave < 0; ++octave) f /= 2;
    return f;
}

}  // namespace

std::vector<int16_t> Render(const std::vector<Note>& notes, const Voice& voice, double seconds) {
    const int count = static_cast<int>(seconds * SampleRate);
    std::vector<double> mix(static_cast<std::size_t>(count), 0.0);
    for (const Note& note : notes) {
        const int first = static_cast<int>(note.start * SampleRate);
        const int held = static_cast<int>(note.length * SampleRate);
        const int attack = static_cast<int>(voice.attack * SampleRate);
        const int release = static_cast<int>(voice.release * SampleRate);
        for (const Partial& partial : voice.partials) {
            double phase = 0, envelope = 1;
            // Exponential decay by a constant factor per sample.
            const double keep = 1 - 1 / (partial.decay * SampleRate);
            const double step = note.frequency * partial.ratio / SampleRate;
            if (step >= 0.5) continue;  // above the Nyquist frequency
            for (int i = 0; first + i < count && i < held + release; ++i) {
                double gain = envelope * note.level * partial.amplitude;
                if (i < attack) gain *= static_cast<double>(i) / attack;
                if (i >= held) gain *= 1 - static_cast<double>(i - held) / release;
                const double wobble = 1 + voice.vibrato * Wave(i * 5.5 / SampleRate);
                mix[static_cast<std::size_t>(first + i)] += gain * Wave(phase);
                phase += step * wobble;
                if (phase >= 1) phase -= 1;
                envelope *= keep;
            }
        }
    }
    double mean = 0;
    for (double v : mix) mean += v;
    mean /= count;
    double peak = 1e-9;
    for (double& v : mix) {
        v -= mean;
        peak = std::max(peak, v < 0 ? -v : v);
    }
    // -1 dBFS is 0.8913 of full scale; stay a little under it.
    const double scale = 0.88 * 32767 / peak;
    const int fadeIn = SampleRate / 500, fadeOut = SampleRate / 40;
    std::vector<int16_t> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        double v = mix[static_cast<std::size_t>(i)] * scale;
        if (i < fadeIn) v *= static_cast<double>(i) / fadeIn;
        if (i >= count - fadeOut) v *= static_cast<double>(count - 1 - i) / fadeOut;
        out[static_cast<std::size_t>(i)] = static_cast<int16_t>(v < 0 ? v - 0.5 : v + 0.5);
    }
    return out;
}

std::vector<int16_t> LineSound() {
    // A bright two-note chime (E6 then B6) with slightly stretched, bell-like
    // upper partials that die away quickly.
    const Voice bell{{{1.0, 1.0, 0.35}, {2.01, 0.45, 0.18}, {3.02, 0.22, 0.10}, {4.17, 0.12, 0.06}}, 0.002, 0.06, 0};
    return Render({{0.00, 0.30, Pitch(88), 0.8}, {0.07, 0.38, Pitch(95), 1.0}}, bell, 0.62);
}

std::vector<int16_t> LevelSound() {
    // A rising brass-like fanfare: C5 E5 G5, then a held C6 with vibrato.
    const Voice brass{{{1, 1.0, 1.2}, {2, 0.55, 0.9}, {3, 0.35, 0.7}, {4, 0.2, 0.5}, {5, 0.12, 0.4}}, 0.012, 0.12, 0.004};
    return Render({{0.00, 0.12, Pitch(72), 0.75},
                   {0.14, 0.12, Pitch(76), 0.8},
                   {0.28, 0.12, Pitch(79), 0.85},
                   {0.42, 0.62, Pitch(84), 1.0},
                   {0.42, 0.62, Pitch(76), 0.45},
                   {0.42, 0.62, Pitch(79), 0.45}},
                  brass, 1.25);
}

std::vector<int16_t> OverSound() {
    // A falling, final phrase: G4 E-flat4 C4 and a long low C3 under C4.
    const Voice soft{{{1, 1.0, 0.9}, {2, 0.3, 0.5}, {3, 0.12, 0.3}}, 0.01, 0.2, 0.003};
    return Render({{0.00, 0.18, Pitch(67), 0.9},
                   {0.22, 0.18, Pitch(63), 0.9},
                   {0.44, 0.18, Pitch(60), 0.9},
                   {0.68, 0.50, Pitch(48), 1.0},
                   {0.68, 0.50, Pitch(55), 0.5}},
                  soft, 1.40);
}

std::string WaveFile(const std::vector<int16_t>& samples) {
    std::string out;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](uint32_t v) {
        for (int i = 0; i < 2; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    u32(36 + dataBytes);
    out += "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(SampleRate);
    u32(SampleRate * 2);
    u16(2);
    u16(16);
    out += "data";
    u32(dataBytes);
    for (int16_t s : samples) u16(static_cast<uint16_t>(s));
    return out;
}

}  // namespace soundgen
