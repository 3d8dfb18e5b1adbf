// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Fuzz target: the settings file read at startup.
//
// Input: the bytes of Quarrion.ini, as a hand edit, a damaged disk or
// another program may leave it. They are written to a file of their own and
// read the way the game starts: through the real store (IniSettingsStore,
// which parses a copy in memory with QSettings) and LoadSettings into a fresh
// Session, once with the sound files present and once without.
//
// Checked after every input:
// - every option of the Session is inside its clamp (board size, speed,
//   intelligence, practise background and block style, play seconds, player
//   count, sides), each key binding and the boss key is a code 0..111 that
//   names a key, no key serves two bindings, the two player names are
//   trimmed, not empty, at most 24 characters and not equal, sound is off
//   without its files, and the high score table keeps its limits;
// - the store then writes the file itself (one changed key), and the file
//   it wrote holds every value QSettings read from the original (with the
//   changed key) and gives the same Session when read again;
// - no crash, no sanitizer report.
//
// Run: make fuzz (all targets), or build-fuzz/fuzz/settings_file_fuzz DIR.

#include <QSettings>
#include <QTemporaryFile>

#include "control/startup.h"
#include "fuzz_checks.h"
#include "model/option_table.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "platform/ini_settings_store.h"
#include "session_checks.h"

namespace quarrion::fuzz {
namespace {

// QSettings treats a section called "general" in any case as "General".
QString NormalPath(const QString& path) {
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash > 0 && path.left(slash).compare(QLatin1String("general"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("General") + path.mid(slash);
    }
    return path;
}

// What QSettings reads from an INI text, key path -> text, read from a copy
// under a name of its own (QSettings remembers files by name).
QMap<QString, QString> QSettingsValues(const QByteArray& text) {
    QTemporaryFile copy(WorkFolder().filePath(QStringLiteral("copy-XXXXXX.ini")));
    Require(copy.open() && copy.write(text) == text.size() && copy.flush(), "cannot write a copy");
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString& path : settings.allKeys()) {
        // Keys under a nameless section, or without a name, the store
        // leaves out on purpose: nothing can ask for them.
        if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('/'))) continue;
        const QVariant value = settings.value(path);
        if (value.typeId() == QMetaType::QStringList) {
            values.insert(NormalPath(path), value.toStringList().join(QStringLiteral(", ")));
        } else if (value.isValid() && value.canConvert<QString>()) {
            values.insert(NormalPath(path), value.toString());
        }
    }
    return values;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    Require(file.open(QIODevice::ReadOnly), "cannot read back " + path.toStdString());
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& text) {
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size(),
            "cannot write " + path.toStdString());
}

// Control characters as \xNN, so that a report shows every value whole.
std::string Shown(const QString& text) {
    std::string out;
    for (const char c : text.toStdString()) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            out += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else {
            out += c;
        }
    }
    return out;
}

std::string Describe(const QMap<QString, QString>& values) {
    std::string out;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        out += "\n  [" + Shown(it.key()) + "] = [" + Shown(it.value()) + "]";
    }
    return out;
}

// The values LoadSettings sets, side by side.
bool SameSettings(const Session& a, const Session& b) {
    for (const OptionRow& row : OptionTable) {
        if (OptionValue(a.options, row) != OptionValue(b.options, row)) return false;
    }
    return a.players.PlayerCount == b.players.PlayerCount && a.Player(1).PlayerName == b.Player(1).PlayerName &&
           a.Player(2).PlayerName == b.Player(2).PlayerName && a.players.LeftPlayer == b.players.LeftPlayer &&
           a.Player(1).KeyBindings == b.Player(1).KeyBindings && a.Player(2).KeyBindings == b.Player(2).KeyBindings &&
           a.players.BossKey == b.players.BossKey && a.highScores.entries == b.highScores.entries &&
           a.PlaySeconds == b.PlaySeconds;
}

}  // namespace
}  // namespace quarrion::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quarrion;
    using namespace quarrion::fuzz;
    const QByteArray text = Bytes(data, size);
    const QString fileName = WorkFolder().filePath(QStringLiteral("Quarrion.ini"));
    WriteAll(fileName, text);

    Session withSound;
    Session withoutSound;
    {
        IniSettingsStore store(fileName);
        IOFunctions io(store);
        LoadSettings(withSound, io, true);
        RequireNoProblem(test::LoadedSettingsProblem(withSound, true), "with the sound files");
        LoadSettings(withoutSound, io, false);
        RequireNoProblem(test::LoadedSettingsProblem(withoutSound, false), "without the sound files");

        // One changed key makes the store write the whole file its own way.
        Require(store.Save(QStringLiteral("Fuzz"), QStringLiteral("Touch"), QStringLiteral("1")),
                "the store could not write its file");
    }

    QMap<QString, QString> expected = QSettingsValues(text);
    expected.insert(QStringLiteral("Fuzz/Touch"), QStringLiteral("1"));
    const QMap<QString, QString> written = QSettingsValues(ReadAll(fileName));
    if (written != expected) {
        Broken("the rewritten file reads differently:\nread from the input:" + Describe(expected) +
               "\nread from the rewrite:" + Describe(written));
    }

    Session again;
    IniSettingsStore reread(fileName);
    IOFunctions io(reread);
    LoadSettings(again, io, true);
    Require(SameSettings(withSound, again), "the rewritten file starts the game differently");
    return 0;
}
