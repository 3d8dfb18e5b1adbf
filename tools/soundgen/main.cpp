// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-soundgen OUTDIR: writes Level.wav, Line.wav and Over.wav.
#include <cstdio>
#include <fstream>
#include <string>

#include "synth.h"

int main(int argc, char** argv) {
    // The program takes exactly one argument, the output folder; anything else prints the usage
    // and exits with 2, which keeps it apart from 1, the write failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        std::vector<int16_t> samples;
    } sounds[] = {{"Level.wav", soundgen::LevelSound()}, {"Line.wav", soundgen::LineSound()}, {"Over.wav", soundgen::OverSound()}};
    for (const auto& sound : sounds) {
        // The file is opened in binary mode so the RIFF bytes go out unchanged.
        std::ofstream file(folder + "/" + sound.name, std::ios::binary);
        file << soundgen::WaveFile(sound.samples);
        // The stream is checked after writing, so an open or write failure stops at that file and
        // leaves the earlier files written.
        if (!file) {
            std::fprintf(stderr, "quarrion-soundgen: cannot write %s/%s\n", folder.c_str(), sound.name);
            return 1;
        }
    }
    return 0;
}
