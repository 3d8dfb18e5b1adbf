// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fakes of the sound, the clock and the high score dialogs.
#pragma once

#include <QStringList>
#include <vector>

#include "control/setup_dialogs.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "platform/clock.h"
#include "platform/sound_player.h"

namespace quarrion::test {

class FakeSound final : public SoundPlayer {
public:
    void Play(const QString& fileName) override { played.append(fileName); }
    void Load() override { ++loads; }
    QStringList played;
    int loads = 0;
};

// `now` is real time passing; wallClockShift sets the desktop's clock
// forward or back without any time passing.
class FakeClock final : public Clock {
public:
    int64_t NowMs() override { return now + wallClockShift; }
    int64_t MonotonicMs() override { return now; }
    int64_t now = 1'000'000;
    int64_t wallClockShift = 0;
};

// Answers every new high score with the name "P" and the player number and
// the quote "quote" and the number, and records which players were asked
// and how often the table was shown.
class ScriptedHighScoreDialogs final : public HighScoreDialogs {
public:
    HighScoreEntryText AskNewHighScore(const Session& s, IOFunctions&) override {
        const int player = s.highScores.HighScorePlayer;
        asked.push_back(player);
        return {QStringLiteral("P%1").arg(player), QStringLiteral("quote %1").arg(player)};
    }
    void ShowHighScores(Session&, IOFunctions&) override { ++shown; }
    std::vector<int> asked;
    int shown = 0;
};

// Records which setup dialogs the game opened and answers each with what
// the test set (nothing: Cancel).
class CountingSetupDialogs final : public SetupDialogs {
public:
    std::optional<KeyBindingsAnswer> AskKeyBindings(const Session&) override {
        opened.push_back("controls");
        return keys;
    }
    std::optional<PlayersAnswer> AskPlayers(const Session&) override {
        opened.push_back("players");
        return players;
    }
    std::optional<SizeAnswer> AskSize(const Session&) override {
        opened.push_back("size");
        return size;
    }
    std::optional<PadSetups> AskGamepads(const Session&, const PadSetups&, PadPresses&) override {
        opened.push_back("gamepads");
        return padSetups;
    }
    std::vector<std::string> opened;
    std::optional<PadSetups> padSetups;
    std::optional<KeyBindingsAnswer> keys;
    std::optional<PlayersAnswer> players;
    std::optional<SizeAnswer> size;
};

}  // namespace quarrion::test
