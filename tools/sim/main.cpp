// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <iostream>
#include <string>

#include "sim.h"

namespace {
// Printed to stderr with status 2 when the command is missing or unknown, and to stdout with
// status 0 for help. Play is listed twice because Play hands any argument list containing the word
// --record to RecordedPlay, which accepts the extra options.
constexpr const char* Usage =
    "usage: quarrion-sim COMMAND [options]\n"
    "  generator --cols C --rows R --intelligence I [--extended]   < board\n"
    "  moves --cols C --rows R --piece K                           < board\n"
    "  play --games N --seed S --cols C --rows R --intelligence I [--extended] [--max-pieces M]\n"
    "  level --level L --cols C --rows R\n"
    "  play --record DIR --games N --seed S --cols C --rows R --intelligence I [--extended]\n"
    "       [--kind level|practise|demo] [--players 1|2] [--speed 0..3] [--max-pieces M]\n"
    "  replay FILE...    each record played again: identical, or how it differs\n"
    "  stats FILE...     the statistics of the records\n"
    "  versus --host PORT | --join HOST:PORT [--games N] [--seed S] [--cols C] [--rows R]\n"
    "       [--intelligence I] [--extended] [--speed 0..3] [--max-pieces M] [--tick-ms T]\n"
    "                    network games of the computer against the computer; each side\n"
    "                    mirrors the other's well and checks it ends as the other's did\n";
}

int main(int argc, char** argv) {
    using namespace quarrion::sim;
    // With no command word there is nothing to dispatch on, so this is treated as a usage error.
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    const std::string command = argv[1];
    // The words after the command word. Each command parses its own options from these.
    const Args args(argv + 2, argv + argc);
    // Each command gets the three standard streams and returns the program's exit status. The
    // commands shown return 2 for bad usage.
    if (command == "generator") return Generator(args, std::cin, std::cout, std::cerr);
    if (command == "moves") return Moves(args, std::cin, std::cout, std::cerr);
    if (command == "play") return Play(args, std::cin, std::cout, std::cerr);
    if (command == "level") return Level(args, std::cin, std::cout, std::cerr);
    if (command == "replay") return Replay(args, std::cin, std::cout, std::cerr);
    if (command == "versus") return Versus(args, std::cin, std::cout, std::cerr);
    if (command == "stats") return Stats(args, std::cin, std::cout, std::cerr);
    // Checked only after every real command, so it is reached only when no command name matched.
    if (command == "--help" || command == "-h" || command == "help") {
        std::cout << Usage;
        return 0;
    }
    std::cerr << "quarrion-sim: unknown command '" << command << "'\n" << Usage;
    return 2;
}
