// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "control/startup.h"
#include "model/option_table.h"
#include "model/session.h"
#include "persist/io_functions.h"
#include "platform/key_codes.h"
#include "platform/ini_settings_store.h"

namespace quarrion::test {
namespace {

class Startup : public ::testing::Test {
protected:
    // Loads a session from a new INI file holding text. (QSettings caches a
    // file it has read; a rewrite of the same size within the same second
    // would go unnoticed, so every load gets a file of its own.)
    void Load(const char* text, bool soundAvailable = true) {
        const QString file = dir.filePath(QStringLiteral("Quarrion%1.ini").arg(++loads));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        IniSettingsStore store(file);
        IOFunctions io(store);
        LoadSettings(session, io, soundAvailable);
    }
    QTemporaryDir dir;
    int loads = 0;
    Session session;
};

// Another value in range than the row's default.
int NotTheDefault(const OptionRow& row) { return row.defaultValue != row.maximum ? row.maximum : row.minimum; }

// The section and key of a row as the INI file writes them.
std::string IniLine(const OptionRow& row, const std::string& value) {
    return "[" + std::string(row.section) + "]\n" + QString::fromLatin1(row.key).replace(' ', "%20").toStdString() +
           "=" + value + "\n";
}

TEST_F(Startup, EmptyStoreGivesTheDefaults) {
    for (const OptionRow& row : OptionTable) SetOptionValue(session.options, row, NotTheDefault(row));
    Load("");
    for (const OptionRow& row : OptionTable) EXPECT_EQ(OptionValue(session.options, row), row.defaultValue) << row.key;
    EXPECT_EQ(session.players.PlayerCount, 1);
    EXPECT_EQ(session.Player(1).PlayerName, "Player 1");
    EXPECT_EQ(session.Player(2).PlayerName, "Player 2");
    EXPECT_EQ(session.players.LeftPlayer, 1);
    EXPECT_EQ(session.Player(1).KeyBindings[MoveLeft], Vk::Left);
    EXPECT_EQ(session.Player(2).KeyBindings[QuickDrop], 'X');
    EXPECT_EQ(session.highScores.HighScoreCount(), 0);
    EXPECT_EQ(session.PlaySeconds, 0);
}

// Every option is read from its own key and kept in its range: numbers
// outside it are clamped, halves go to the even neighbour, words and
// numbers give a Boolean, anything else the default.
TEST_F(Startup, EveryOptionIsReadFromItsKeyAndKeptInRange) {
    for (const OptionRow& row : OptionTable) {
        SCOPED_TRACE(row.key);
        struct Case {
            std::string text;
            int expected;
        };
        std::vector<Case> cases;
        if (row.IsBoolean()) {
            cases = {{"  YES ", 1}, {"-1", 1}, {"ok", 1}, {"0", 0}, {"oFF", 0}, {"-", 0}, {"maybe", row.defaultValue}};
        } else {
            cases = {{std::to_string(row.maximum + 9), row.maximum},
                     {std::to_string(row.minimum - 9), row.minimum},
                     {std::to_string(NotTheDefault(row)), NotTheDefault(row)},
                     {std::to_string(row.minimum) + ".5", row.minimum % 2 == 0 ? row.minimum : row.minimum + 1},
                     {"letters", row.defaultValue},
                     {"", row.defaultValue}};
        }
        for (const Case& c : cases) {
            Load(IniLine(row, c.text).c_str());
            EXPECT_EQ(OptionValue(session.options, row), c.expected) << '"' << c.text << '"';
        }
    }
}

TEST_F(Startup, SoundStaysOffWithoutItsFiles) {
    Load(IniLine(OptionFor(&Options::SoundOn), "True").c_str(), false);
    EXPECT_FALSE(session.options.SoundOn);
    Load(IniLine(OptionFor(&Options::SoundOn), "True").c_str(), true);
    EXPECT_TRUE(session.options.SoundOn);
}

TEST_F(Startup, StoredPlayersKeysAndPlayTimeAreReadAndClamped) {
    Load("[Players]\nCount=2\nName%201=  Ann  \nName%202=Bob\nReversed=yes\n"
         "[Controls]\nMove%20Left%201=65\nDrop%20To%20Floor%202=32\nRotate%20Right%201=200\nBoss%20Key=66\n"
         "Quick%20Drop%201=fast\n"
         "[General]\nPlay%20Seconds=3600\n");
    const Players& p = session.players;
    EXPECT_EQ(p.PlayerCount, 2);
    EXPECT_EQ(session.Player(1).PlayerName, "Ann");
    EXPECT_EQ(session.Player(2).PlayerName, "Bob");
    EXPECT_EQ(p.LeftPlayer, 2);
    EXPECT_EQ(p.RightPlayer, 1);
    EXPECT_EQ(session.Player(1).KeyBindings[MoveLeft], 'A');
    EXPECT_EQ(session.Player(2).KeyBindings[DropToFloor], Vk::Space);
    EXPECT_EQ(session.Player(1).KeyBindings[RotateRight], 111);  // 200 is clamped to 111, "Numpad /"
    EXPECT_EQ(session.Player(1).KeyBindings[QuickDrop], Vk::Down);  // not a number: the built-in key stays
    EXPECT_EQ(p.BossKey, 'B');
    EXPECT_EQ(session.PlaySeconds, 3600);
}

TEST_F(Startup, ClashingOrUnnamedBindingsFallBack) {
    struct Case {
        const char* controls;
        int moveLeft1;  // what player 1's Move Left ends as
        int boss;
    } cases[] = {
        {"Move%20Left%201=90\n", Vk::Left, 0},               // Z is player 2's Move Left: all defaults
        {"Boss%20Key=38\n", Vk::Left, 0},                    // the boss key on Up Arrow clashes
        {"Move%20Left%201=65\nBoss%20Key=66\n", 65, 66},
        {"Move%20Left%201=108\n", Vk::Left, 0},              // 108 has no name: ignored
        {"Move%20Left%201=0\nRotate%20Right%201=0\n", 0, 0},  // no key never clashes
    };
    for (const Case& c : cases) {
        Load((std::string("[Controls]\n") + c.controls).c_str());
        EXPECT_EQ(session.Player(1).KeyBindings[MoveLeft], c.moveLeft1) << c.controls;
        EXPECT_EQ(session.players.BossKey, c.boss) << c.controls;
    }
}

TEST_F(Startup, EqualNamesAreToldApart) {
    struct Case {
        const char* first;
        const char* second;
        const char* fixed;
    } cases[] = {{"PLAYER 2", "player 2", "Player 2b"}, {"Ann", "aNN", "Player 2"}, {"Ann", "Bob", "Bob"}};
    for (const Case& c : cases) {
        Load((std::string("[Players]\nName%201=") + c.first + "\nName%202=" + c.second + "\n").c_str());
        EXPECT_EQ(session.Player(2).PlayerName, c.fixed);
    }
}

}  // namespace
}  // namespace quarrion::test
