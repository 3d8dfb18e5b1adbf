// Tables written as rows of "name score level lines" and a scripted pair of
// high score dialogs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "persist/high_scores.h"

namespace quarrion::test {

struct Entry {
    Entry() = default;
    Entry(std::string n, int32_t s, int16_t lv, int32_t ln, std::string q = {})
        : name(std::move(n)), score(s), level(lv), lines(ln), quote(std::move(q)) {}

    std::string name;
    int32_t score = 0;
    int16_t level = 1;
    int32_t lines = 0;
    std::string quote;
    bool operator==(const Entry&) const = default;
};

inline void SetTable(Session& session, const std::vector<Entry>& entries) {
    HighScoreTable& t = session.highScores;
    t.HighScoreCount = static_cast<int16_t>(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::size_t i = k + 1;
        t.HighScoreName[i] = entries[k].name;
        t.HighScoreQuote[i] = entries[k].quote;
        t.HighScoreScore[i] = entries[k].score;
        t.HighScoreLevel[i] = entries[k].level;
        t.HighScoreLines[i] = entries[k].lines;
    }
}

inline std::vector<Entry> Table(const Session& session) {
    const HighScoreTable& t = session.highScores;
    std::vector<Entry> entries;
    for (int i = 1; i <= t.HighScoreCount; ++i) {
        entries.push_back({t.HighScoreName[i], t.HighScoreScore[i], t.HighScoreLevel[i], t.HighScoreLines[i],
                           t.HighScoreQuote[i]});
    }
    return entries;
}

inline std::vector<std::string> Names(const Session& session) {
    std::vector<std::string> names;
    for (const Entry& e : Table(session)) names.push_back(e.name);
    return names;
}

// Seven entries with scores 7000, 6000, ... 1000, all on level 5 with 50 lines.
inline std::vector<Entry> FullTable() {
    std::vector<Entry> entries;
    for (int i = 1; i <= 7; ++i) entries.push_back({"E" + std::to_string(i), (8 - i) * 1000, 5, 50, ""});
    return entries;
}

inline void SetResult(Session& session, int player, int32_t score, int16_t level, int32_t lines) {
    session.players.PlayerScore[player] = score;
    session.players.PlayerLevel[player] = level;
    session.players.PlayerLines[player] = lines;
}

// Answers every new high score with the name "P" and the player number, and
// records which players were asked and how often the table was shown.
class ScriptedDialogs final : public HighScoreDialogs {
public:
    HighScoreEntryText AskNewHighScore(const Session& session, IOFunctions&) override {
        const int player = session.highScores.HighScorePlayer;
        asked.push_back(player);
        return {QStringLiteral("P%1").arg(player), QStringLiteral("quote %1").arg(player)};
    }
    void ShowHighScores(Session&, IOFunctions&) override { ++tableShown; }

    std::vector<int> asked;
    int tableShown = 0;
};

}  // namespace quarrion::test
