// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: loading the high score table.
//
// Input: the stored values of the "High Scores" section, one per line (a
// line's bytes as UTF-8, whatever they hold): "Count", then for entries 1
// to 7 "Name n", "Quote n", "Score n", "Level n" and "Lines n". The five
// values of an entry are stored scrambled, so the corpus holds scrambled
// text. A line that is not there leaves its key missing.
//
// Checked after every input:
// - LoadHighScores gives at most 7 entries, each with a name that is not
//   empty, at most 24 characters and trimmed, a trimmed quote of at most 80
//   characters, a score and lines of at least 0 and a level of 1 to 32;
// - SaveHighScores through the real store (an INI file of its own) and a
//   fresh store reading that file give the same table again;
// - no crash, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/high_scores_fuzz DIR.

#include "fuzz_checks.h"
#include "memory_store.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/ini_settings_store.h"
#include "session_checks.h"

namespace quarrion::fuzz {
namespace {

QStringList StoredKeys() {
    QStringList keys{settings::Count};
    for (int j = 1; j <= MaxHighScores; ++j) {
        keys << settings::HighScoreName(j) << settings::HighScoreQuote(j) << settings::HighScoreScore(j)
             << settings::HighScoreLevel(j) << settings::HighScoreLines(j);
    }
    return keys;
}

std::string Describe(const HighScoreTable& t) {
    std::string out;
    for (const HighScoreEntry& e : t.entries) {
        out += "\n  [" + e.name + "] [" + e.quote + "] " + std::to_string(e.score) + " " + std::to_string(e.lines) +
               " " + std::to_string(e.level);
    }
    return out;
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    static const QStringList keys = StoredKeys();

    test::MemoryStore stored;
    const QList<QByteArray> lines = Bytes(data, size).split('\n');
    for (qsizetype i = 0; i < lines.size() && i < keys.size(); ++i) {
        stored.values[{settings::HighScores, keys[i]}] = QString::fromUtf8(lines[i]);
    }
    Session loaded;
    IOFunctions storedIo(stored);
    LoadHighScores(loaded, storedIo);
    RequireNoProblem(test::HighScoreTableProblem(loaded.highScores), "loaded");

    const QString fileName = WorkFolder().filePath(QStringLiteral("Quarrion.ini"));
    QFile::remove(fileName);
    {
        IniSettingsStore store(fileName);
        IOFunctions io(store);
        SaveHighScores(loaded, io);
    }
    Session reloaded;
    IniSettingsStore store(fileName);
    IOFunctions io(store);
    LoadHighScores(reloaded, io);
    if (reloaded.highScores.entries != loaded.highScores.entries) {
        Broken("the rewritten table reads differently:\nloaded:" + Describe(loaded.highScores) +
               "\nreloaded:" + Describe(reloaded.highScores));
    }
    return 0;
}
