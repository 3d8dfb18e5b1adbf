#include "persist/high_scores.h"

#include <algorithm>

namespace quarrion {

namespace {

const QString AnonymousName = QStringLiteral("(Anonymous)");

QString TrimSpaces(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == QLatin1Char(' ')) ++first;
    while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
    return text.mid(first, last - first);
}

QString Limit(QString text, int maxLength) {
    if (text.size() <= maxLength) return text;
    text.truncate(maxLength);
    if (text.back().isHighSurrogate()) text.chop(1);
    return text;
}

QString Key(const char* name, int entry) { return QLatin1String(name) + QString::number(entry); }

// -1, 0 or 1 as (score, level, lines) a ranks below, equal to or above b.
template <typename A, typename B>
int Compare(const A& a, const B& b) {
    if (a.score != b.score) return a.score > b.score ? 1 : -1;
    if (a.level != b.level) return a.level > b.level ? 1 : -1;
    if (a.lines != b.lines) return a.lines > b.lines ? 1 : -1;
    return 0;
}

struct Result {
    int32_t score;
    int32_t level;
    int32_t lines;
};

Result PlayerResult(const Session& session, int playerNum) {
    const Players& p = session.players;
    return {p.PlayerScore[playerNum], p.PlayerLevel[playerNum], p.PlayerLines[playerNum]};
}

void CopyEntry(HighScoreTable& t, int from, int to) {
    t.HighScoreName[to] = t.HighScoreName[from];
    t.HighScoreQuote[to] = t.HighScoreQuote[from];
    t.HighScoreScore[to] = t.HighScoreScore[from];
    t.HighScoreLines[to] = t.HighScoreLines[from];
    t.HighScoreLevel[to] = t.HighScoreLevel[from];
}

}  // namespace

bool BeatsHighScore(const Session& session, int playerNum, int entry) {
    const Result player = PlayerResult(session, playerNum);
    if (entry < 1) return player.score > 0;
    // Past the end of the array nothing is stored, so anything ranks above it.
    if (entry > MaxHighScores) return true;
    const HighScoreTable& t = session.highScores;
    const Result stored{t.HighScoreScore[entry], t.HighScoreLevel[entry], t.HighScoreLines[entry]};
    return Compare(player, stored) > 0;
}

int16_t LeadingPlayer(const Session& session) {
    if (session.players.PlayerCount < 2) return 0;
    const int c = Compare(PlayerResult(session, 1), PlayerResult(session, 2));
    return c > 0 ? 1 : c < 0 ? 2 : 0;
}

int HighScorePosition(const Session& session, int playerNum) {
    int i = 1;
    while (i <= session.highScores.HighScoreCount && !BeatsHighScore(session, playerNum, i)) ++i;
    return i;
}

void CheckHighScores(Session& session, IOFunctions& io, HighScoreDialogs& dialogs) {
    if (session.GameState != 1 && session.GameState != 2) return;
    if (session.players.PlayerLevel[1] <= 0) return;

    HighScoreTable& t = session.highScores;
    // With a full table that the leading second player enters at most as its
    // last entry, the first player's entry would be pushed out at once.
    int first = 1;
    if (t.HighScoreCount == MaxHighScores && LeadingPlayer(session) == 2 && !BeatsHighScore(session, 2, 6)) {
        first = 2;
    }

    bool asked = false;
    for (int i = first; i <= session.players.PlayerCount; ++i) {
        if (t.HighScoreCount < MaxHighScores || BeatsHighScore(session, i, t.HighScoreCount)) {
            t.HighScorePlayer = static_cast<int16_t>(i);
            const HighScoreEntryText text = dialogs.AskNewHighScore(session, io);
            AddHighScore(session, io, text.name, text.quote);
            asked = true;
        }
    }
    if (asked) dialogs.ShowHighScores(session, io);
}

void AddHighScore(Session& session, IOFunctions& io, const QString& name, const QString& quote) {
    HighScoreTable& t = session.highScores;
    const int player = std::clamp<int>(t.HighScorePlayer, 1, 2);

    // A name of spaces alone would read back as empty and drop the entry at
    // the next start, so it counts as no name at all.
    QString entryName = Limit(TrimSpaces(name), MaxHighScoreNameLength);
    if (entryName.isEmpty()) entryName = AnonymousName;
    const QString entryQuote = Limit(TrimSpaces(quote), MaxHighScoreQuoteLength);

    if (session.players.PlayerCount == 1) {
        io.WriteSetting(QStringLiteral("Defaults"), QStringLiteral("High Score Name"), entryName);
    }

    const int i = HighScorePosition(session, player);
    if (i > MaxHighScores) return;
    for (int j = std::min<int>(t.HighScoreCount, MaxHighScores - 1); j >= i; --j) CopyEntry(t, j, j + 1);
    if (t.HighScoreCount < MaxHighScores) ++t.HighScoreCount;

    t.HighScoreName[i] = entryName.toStdString();
    t.HighScoreQuote[i] = entryQuote.toStdString();
    t.HighScoreScore[i] = session.players.PlayerScore[player];
    t.HighScoreLines[i] = session.players.PlayerLines[player];
    t.HighScoreLevel[i] = session.players.PlayerLevel[player];

    SaveHighScores(session, io);
}

void SaveHighScores(const Session& session, IOFunctions& io) {
    const HighScoreTable& t = session.highScores;
    // Deleting and rewriting key by key would leave an empty or half-written
    // table on disk if the program died in between.
    SettingsBatch batch(io.store());
    io.DeleteSettings(HighScoresSection);
    io.WriteSetting(HighScoresSection, QStringLiteral("Count"), QString::number(t.HighScoreCount));
    for (int j = 1; j <= t.HighScoreCount; ++j) {
        io.WriteSetting(HighScoresSection, Key("Name ", j), QString::fromStdString(t.HighScoreName[j]), true);
        io.WriteSetting(HighScoresSection, Key("Quote ", j), QString::fromStdString(t.HighScoreQuote[j]), true);
        io.WriteSetting(HighScoresSection, Key("Score ", j), QString::number(t.HighScoreScore[j]), true);
        io.WriteSetting(HighScoresSection, Key("Level ", j), QString::number(t.HighScoreLevel[j]), true);
        io.WriteSetting(HighScoresSection, Key("Lines ", j), QString::number(t.HighScoreLines[j]), true);
    }
}

void LoadHighScores(Session& session, IOFunctions& io) {
    HighScoreTable& t = session.highScores;
    const int count = io.ReadLongSetting(HighScoresSection, QStringLiteral("Count"), 0, 0, MaxHighScores);
    int n = 0;
    for (int j = 1; j <= count; ++j) {
        const QString name =
            io.ReadStringSetting(HighScoresSection, Key("Name ", j), QString(), MaxHighScoreNameLength, true, true, true);
        if (name.isEmpty()) continue;
        ++n;
        t.HighScoreName[n] = name.toStdString();
        t.HighScoreQuote[n] = io.ReadStringSetting(HighScoresSection, Key("Quote ", j), QString(),
                                                   MaxHighScoreQuoteLength, true, true, true)
                                  .toStdString();
        t.HighScoreScore[n] = io.ReadLongSetting(HighScoresSection, Key("Score ", j), 0, 0, INT32_MAX, true);
        t.HighScoreLines[n] = io.ReadLongSetting(HighScoresSection, Key("Lines ", j), 0, 0, INT32_MAX, true);
        t.HighScoreLevel[n] =
            static_cast<int16_t>(io.ReadLongSetting(HighScoresSection, Key("Level ", j), 1, 1, 32, true));
    }
    t.HighScoreCount = static_cast<int16_t>(n);
}

void ClearHighScores(Session& session, IOFunctions& io) {
    session.highScores.HighScoreCount = 0;
    io.DeleteSettings(HighScoresSection);
}

}  // namespace quarrion
