// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: the level number typed into the "Change Level Cheat" box.
//
// Input: the first byte chooses one or two players, the player mask of the
// function key (F9, F10 or F11) and whether the game is paused; the second
// the level the players are on (1..32); the rest, as UTF-8, is what the
// player types into the input box. A level game runs headless (the real
// GameController over quiet fakes); the cheat word is typed and the
// function key pressed, and the fake prompt answers the box with the text.
//
// Checked after every input:
// - the box was asked once, titled "Change Level Cheat";
// - an empty answer changes nothing and says nothing;
// - a refused answer says exactly "This is not a valid level number." with
//   the warning icon and changes no level; it is refused exactly when it is
//   not a plain decimal number (spaces, sign, digits, point, exponent) or
//   its whole part is outside 1..32;
// - an accepted answer puts every player of the mask on that whole part,
//   leaves the other player, the scores and the lines as they were, and
//   every board keeps its invariants;
// - no crash, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/level_skip_fuzz DIR.

#include <QRegularExpression>
#include <cmath>

#include "fuzz_checks.h"
#include "platform/key_codes.h"
#include "quiet_game.h"
#include "session_checks.h"

namespace quarrion::fuzz {
namespace {

// The whole part of a plain decimal number, or nothing: the oracle, kept
// apart from the game's own parsing on purpose.
std::optional<double> WholePart(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)? *$)"));
    if (!number.match(text).hasMatch()) return std::nullopt;
    const std::string ascii = text.trimmed().toStdString();
    const double value = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return std::floor(value);
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    static const ObstaclePictures obstacles = test::AtlasObstaclePictures();
    if (size < 2) return 0;
    const int playerCount = 1 + (data[0] & 1);
    const int mask = 1 + (data[0] >> 1) % 3;
    const bool paused = (data[0] & 0x40) != 0;
    const int startLevel = 1 + data[1] % 32;
    const QString answer = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));

    test::QuietGame g(obstacles);
    Session& s = g.session;
    s.players.PlayerCount = playerCount;
    g.game.NewGame(1);
    for (int p = 1; p <= playerCount; ++p) g.game.StartLevel(p, startLevel);
    s.Player(1).PlayerScore = 1234;
    s.Player(1).PlayerLines = 56;
    if (paused) g.game.SetGameState(GameState::Paused);
    // What each player has: level, score and lines.
    auto values = [&s] {
        std::array<std::array<int32_t, 3>, 2> v{};
        for (int p = 1; p <= 2; ++p) {
            const PlayerState& player = s.Player(p);
            v[static_cast<std::size_t>(p - 1)] = {player.PlayerLevel, player.PlayerScore, player.PlayerLines};
        }
        return v;
    };
    const auto before = values();

    g.prompts.answer = [&answer] { return std::optional<QString>(answer); };
    for (char c : std::string("MNQYBMR")) g.game.KeyDown(c);
    g.game.KeyDown(Vk::F9 + mask - 1);

    Require(g.prompts.inputs == 1 && g.prompts.lastInputTitle == QStringLiteral("Change Level Cheat"),
            "the level box was not asked once");
    const auto after = values();
    for (std::size_t p = 0; p < 2; ++p) {
        Require(after[p][1] == before[p][1] && after[p][2] == before[p][2], "the cheat changed a score or the lines");
    }
    const std::optional<double> whole = WholePart(answer);
    const bool valid = whole && *whole >= 1 && *whole <= 32;
    if (answer.isEmpty() || !valid) {
        Require(after[0][0] == before[0][0] && after[1][0] == before[1][0], "a refused answer changed a level");
        if (answer.isEmpty()) {
            Require(g.prompts.messages == 0, "an empty answer was answered");
        } else {
            Require(g.prompts.messages == 1 &&
                        g.prompts.lastMessage == QStringLiteral("This is not a valid level number.") &&
                        g.prompts.lastIcon == PromptIcon::Warning,
                    "the answer \"" + answer.toStdString() + "\" was not refused with the warning");
        }
    } else {
        Require(g.prompts.messages == 0, "the valid answer \"" + answer.toStdString() + "\" was refused");
        for (int p = 1; p <= 2; ++p) {
            const bool chosen = (mask & (1 << (p - 1))) != 0;
            const int level = s.Player(p).PlayerLevel;
            Require(chosen ? level == static_cast<int>(*whole) : level == before[static_cast<std::size_t>(p - 1)][0],
                    "player " + std::to_string(p) + " is on level " + std::to_string(level) + " after \"" +
                        answer.toStdString() + "\"");
            if (chosen) RequireNoProblem(test::BoardProblem(s, p), "after the skip");
        }
    }
    RequireNoProblem(test::BoardsProblem(s), "after the cheat");
    return 0;
}
