// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// quarrion-soak: long runs that look for what short tests cannot.
//
//   quarrion-soak play [--ticks N] [--events N] [--seed N]
//       Plays two-player games headless, round after round, over every board
//       size and level with changing options: demos, practise and level
//       games, N ticks in all with N random key and cheat events among
//       them, checking the boards after every step.
//   quarrion-soak seed-store FILE | check-store FILE
//       The two ends of the kill soak (kill_soak.sh).
//   quarrion-soak net-host PORT SECONDS
//       Hosts a network game as the window does, for SECONDS of play, and
//       reports its resident memory (bench/net_soak.sh).
//
// Prints counts; exits non-zero when anything broke.

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "net_host.h"
#include "quiet_game.h"
#include "session_checks.h"
#include "store_check.h"

namespace quarrion::soak {
namespace {

struct PlayCounts {
    long long ticks = 0, runningTicks = 0, events = 0, rounds = 0, pieces = 0, levelGames = 0, demos = 0, practise = 0;
    long long failures = 0;
};

const char* const CheatWords[] = {"MNQYBMR", "WHULLNT", "UKJQP", "CQMVXSM", "VMFXPRDA", "MSZLZN"};

class Player {
public:
    Player(uint64_t seed, const ObstaclePictures& obstacles) : rng_(seed), game_(obstacles, seed) {}

    // One round: new options, a new game, then ticks with events among
    // them until the round's ticks are used or the game ends.
    void Round(long long ticks, double eventChance, PlayCounts& counts) {
        Session& s = game_.session;
        s.options.BoardCols = MinBoardCols + static_cast<int>(counts.rounds % (MaxBoardCols - MinBoardCols + 1));
        s.options.BoardRows =
            MinBoardRows + static_cast<int>(counts.rounds / (MaxBoardCols - MinBoardCols + 1) %
                                            (MaxBoardRows - MinBoardRows + 1));
        s.options.GameSpeed = Pick(4);
        s.options.Intelligence = Pick(5) - 2;
        s.options.ExtendedBlockSet = Pick(2) == 1;
        s.options.UpsideDown = Pick(2) == 1;
        s.options.PractiseBackground = Pick(14);
        s.options.PractiseBlockStyle = Pick(6);
        s.options.NoClipping = false;
        s.players.PlayerCount = Pick(8) == 0 ? 1 : 2;
        const int kind = Pick(4);
        if (kind < 2) {
            game_.game.NewGame(-1);
            ++counts.demos;
        } else if (kind == 2) {
            game_.game.NewGame(0);
            ++counts.practise;
        } else {
            game_.game.NewGame(1);
            const int level = 1 + static_cast<int>(counts.levelGames % 32);
            for (int p = 1; p <= s.players.PlayerCount; ++p) game_.game.StartLevel(p, level);
            ++counts.levelGames;
        }
        ++counts.rounds;
        bool clipped = false;
        std::bernoulli_distribution event(eventChance);
        for (long long t = 0; t < ticks && s.GameState != GameState::Ended; ++t) {
            if (event(rng_)) {
                Event();
                ++counts.events;
            } else {
                counts.runningTicks += s.GameState == GameState::Running ? 1 : 0;
                game_.game.Tick();
                ++counts.ticks;
                counts.pieces += game_.game.PieceFixedThisTick ? 1 : 0;
            }
            // A paused game would ignore the rest of the round.
            if (s.GameState == GameState::Paused && Pick(4) == 0) game_.game.SetGameState(GameState::Running);
            clipped = clipped || s.options.NoClipping;
            if (const std::string p = test::BoardsProblem(s, !clipped); !p.empty()) {
                ++counts.failures;
                std::fprintf(stderr, "round %lld (%dx%d), step %lld: %s\n", counts.rounds, s.options.BoardCols,
                             s.options.BoardRows, t, p.c_str());
                break;
            }
        }
    }

private:
    int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }

    // A bound key of either player, a function key, any other key code, or
    // a cheat word with its function key and a typed level number.
    void Event() {
        Session& s = game_.session;
        const int what = Pick(10);
        if (what < 6) {
            const auto control = static_cast<std::size_t>(Pick(ControlCount));
            const int player = 1 + Pick(2);
            game_.game.KeyDown(s.Player(player).KeyBindings[control]);
        } else if (what < 8) {
            game_.game.KeyDown(113 + Pick(11));  // F2..F12
        } else if (what < 9) {
            game_.game.KeyDown(Pick(256));
        } else {
            const int answer = Pick(36) - 1;
            game_.prompts.answer = [answer] { return std::optional<QString>(QString::number(answer)); };
            for (const char* c = CheatWords[Pick(6)]; *c; ++c) game_.game.KeyDown(*c);
            game_.game.KeyDown(119 + Pick(4));  // F8..F11
        }
    }

    std::mt19937_64 rng_;
    test::QuietGame game_;
};

long long NumberAfter(int argc, char** argv, const char* flag, long long fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == flag) return std::stoll(argv[i + 1]);
    }
    return fallback;
}

int Play(int argc, char** argv) {
    const long long ticks = NumberAfter(argc, argv, "--ticks", 10'000'000);
    const long long events = NumberAfter(argc, argv, "--events", 1'000'000);
    const auto seed = static_cast<uint64_t>(NumberAfter(argc, argv, "--seed", 1));
    const ObstaclePictures obstacles = test::AtlasObstaclePictures();
    Player player(seed, obstacles);
    PlayCounts counts;
    const double chance = static_cast<double>(events) / static_cast<double>(ticks + events);
    long long reported = 0;
    while (counts.ticks < ticks) {
        player.Round(std::min<long long>(5000, ticks - counts.ticks), chance, counts);
        if (counts.ticks - reported >= 1'000'000) {
            reported = counts.ticks;
            std::fprintf(stderr, "%lld ticks, %lld events, %lld rounds, %lld failures\n", counts.ticks, counts.events,
                         counts.rounds, counts.failures);
        }
    }
    std::printf(
        "soak play (seed %llu): %lld ticks (%lld while running), %lld key and cheat events, %lld rounds (%lld demos, %lld practise, %lld "
        "level games), %lld pieces fixed, %lld failures\n",
        static_cast<unsigned long long>(seed), counts.ticks, counts.runningTicks, counts.events, counts.rounds, counts.demos,
        counts.practise, counts.levelGames, counts.pieces, counts.failures);
    return counts.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace quarrion::soak

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "play") return quarrion::soak::Play(argc, argv);
    if (command == "seed-store" && argc == 3) return quarrion::soak::SeedStore(QString::fromLocal8Bit(argv[2]));
    if (command == "check-store" && argc == 3) return quarrion::soak::CheckStore(QString::fromLocal8Bit(argv[2]));
    if (command == "net-host" && argc == 4) {
        const int port = std::atoi(argv[2]), seconds = std::atoi(argv[3]);
        if (port >= 0 && port <= 65535 && seconds > 0) {
            return quarrion::soak::NetHost(static_cast<uint16_t>(port), seconds);
        }
    }
    std::fprintf(stderr,
                 "usage: quarrion-soak play [--ticks N] [--events N] [--seed N]\n"
                 "       quarrion-soak seed-store FILE | check-store FILE\n"
                 "       quarrion-soak net-host PORT SECONDS\n");
    return 2;
}
