// Fakes of the sound, the clock and the high score dialogs.
#pragma once

#include <QStringList>
#include <vector>

#include "model/session.h"
#include "persist/high_scores.h"
#include "platform/clock.h"
#include "platform/sound_player.h"

namespace quarrion::test {

class FakeSound final : public SoundPlayer {
public:
    void Play(const QString& fileName) override { played.append(fileName); }
    QStringList played;
};

class FakeClock final : public Clock {
public:
    int64_t NowMs() override { return now; }
    int64_t now = 1'000'000;
};

class ScriptedHighScoreDialogs final : public HighScoreDialogs {
public:
    HighScoreEntryText AskNewHighScore(const Session& s, IOFunctions&) override {
        asked.push_back(s.highScores.HighScorePlayer);
        return {QStringLiteral("Ann"), QString()};
    }
    void ShowHighScores(Session&, IOFunctions&) override { ++shown; }
    std::vector<int> asked;
    int shown = 0;
};

}  // namespace quarrion::test
