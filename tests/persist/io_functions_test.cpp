// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "memory_store.h"
#include "persist/io_functions.h"
#include "platform/ini_settings_store.h"

namespace quarrion::test {
namespace {

const QString S = QStringLiteral("Settings");

// Each case stores one text under Columns and reads it with default 12 and range 10 to 20. A
// parsed number is rounded and then clamped: "35" gives 20, "7" and "-3" give 10, and "2." reads
// as 2 and so gives 10. Halves go to the even neighbour, so "12.5" gives 12 and "13.5" gives 14. A
// missing key, text that is not wholly a number ("abc", "0x10", "1,5", "12 13", ".") and a
// too-large value ("1e400", "99999999999") all give the unclamped default 12.
TEST(ReadLongSetting, ConvertsRoundsAndClamps) {
    struct Case {
        const char* stored;  // nullptr: missing
        int expected;
    } cases[] = {
        {nullptr, 12}, {"", 12},       {"abc", 12},  {"35", 20},      {"7", 10},     {"12.5", 12},
        {"13.5", 14},  {" 15 ", 15},   {"+16", 16},  {"1.7e1", 17},   {"-3", 10},    {"1e400", 12},
        {"99999999999", 12}, {"0x10", 12}, {"1,5", 12}, {"12 13", 12}, {".", 12},     {"2.", 10},
    };
    for (const Case& c : cases) {
        // A fresh store and IOFunctions for every case, so no value from one case is seen by the
        // next.
        MemoryStore store;
        if (c.stored) store.values[{S, "Columns"}] = QString::fromUtf8(c.stored);
        IOFunctions io(store);
        EXPECT_EQ(io.ReadLongSetting(S, "Columns", 12, 10, 20), c.expected) << (c.stored ? c.stored : "(missing)");
    }
}

// The default -1 lies below the range 0 to 111, yet it comes back unchanged while the key is
// missing. Only a stored value is clamped: 200 gives 111 and -5 gives 0.
TEST(ReadLongSetting, KeyCodesKeepAnOutOfRangeDefault) {
    MemoryStore store;
    IOFunctions io(store);
    EXPECT_EQ(io.ReadLongSetting("Controls", "Move Left 1", -1, 0, 111), -1);
    store.values[{"Controls", "Move Left 1"}] = "200";
    EXPECT_EQ(io.ReadLongSetting("Controls", "Move Left 1", -1, 0, 111), 111);
    store.values[{"Controls", "Move Left 1"}] = "-5";
    EXPECT_EQ(io.ReadLongSetting("Controls", "Move Left 1", -1, 0, 111), 0);
}

// Words are matched after trimming and in any case. "yes", "ok", "on", "t" and "+" give true, and
// "off", "-" and "n" give false. A number gives true unless it is zero, so "-1" is true and "0.0"
// is false. Text that is neither, such as "maybe" or the empty string, gives the default in both
// directions.
TEST(ReadBooleanSetting, AcceptsNumbersAndWords) {
    struct Case {
        const char* stored;
        bool defaultValue, expected;
    } cases[] = {
        {" YES ", false, true}, {"1", false, true},    {"-1", false, true}, {"ok", false, true},
        {"On", false, true},    {"t", false, true},    {"+", false, true},  {"0", true, false},
        {"oFf", true, false},   {"-", true, false},    {"N", true, false},  {"maybe", true, true},
        {"maybe", false, false}, {"", true, true},     {"0.0", true, false},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        store.values[{S, "Sound"}] = QString::fromUtf8(c.stored);
        IOFunctions io(store);
        EXPECT_EQ(io.ReadBooleanSetting(S, "Sound", c.defaultValue), c.expected) << '"' << c.stored << '"';
    }
}

// The default is "Player 1" and the cap is 24 characters. A missing or all-space value falls back
// unless allowEmpty is set. Only spaces around the text are removed, and a longer name keeps its
// first 24 characters.
TEST(ReadStringSetting, TrimsCutsAndFallsBack) {
    struct Case {
        const char* stored;
        bool allowEmpty;
        const char* expected;
    } cases[] = {
        {nullptr, false, "Player 1"},
        {"   ", false, "Player 1"},
        {"  Ann  ", false, "Ann"},
        {"abcdefghijklmnopqrstuvwxyz1234", false, "abcdefghijklmnopqrstuvwx"},
        // A cut that ends on a space leaves no space at the end: written
        // back and read again, the name must stay the same.
        {"A name much longer than twenty-four", false, "A name much longer than"},
        {"", true, ""},
        {"\tTab", false, "\tTab"},  // only spaces are trimmed
    };
    for (const Case& c : cases) {
        MemoryStore store;
        if (c.stored) store.values[{"Players", "Name 1"}] = QString::fromUtf8(c.stored);
        IOFunctions io(store);
        EXPECT_EQ(io.ReadStringSetting("Players", "Name 1", "Player 1", 24, {.allowEmpty = c.allowEmpty}),
                  QString::fromUtf8(c.expected))
            << (c.stored ? c.stored : "(missing)");
    }
    MemoryStore store;
    // 23 letters and then one emoji, which takes two UTF-16 units, make 25 units. A cut at 24
    // would split the emoji's pair, so the whole emoji is dropped and only the 23 letters remain.
    store.values[{"Players", "Name 1"}] = QString(23, QLatin1Char('a')) + QString::fromUtf8("\U0001F600");
    IOFunctions io(store);
    EXPECT_EQ(io.ReadStringSetting("Players", "Name 1", "x", 24), QString(23, QLatin1Char('a')));
}

// Every character from 32 to 255, together with letters beyond Latin-1, must change on the first
// pass and return on the second.
TEST(ScrambleText, IsItsOwnInverseForEveryStorableCharacter) {
    QString all;
    for (char16_t c = 32; c <= 255; ++c) all.append(QChar(c));
    all += QString::fromUtf8("Zoë Ångström ✓ 名字");
    EXPECT_NE(ScrambleText(all), all);
    EXPECT_EQ(ScrambleText(ScrambleText(all)), all);
    // A control character becomes a plain space, which the way back turns into
    // the space's partner.
    EXPECT_EQ(ScrambleText(QStringLiteral("a\tb")), QString::fromUtf8("\u00BE \u00BD"));
    // The tab is lost for good: on the second pass the space it became turns into U+00FF, so the
    // text does not come back.
    EXPECT_EQ(ScrambleText(ScrambleText(QStringLiteral("a\tb"))), QString::fromUtf8("a\u00FFb"));
}

// Names and scores are written with Scramble::Yes, so the stored text is not the plain value.
// Reading with the same flag undoes the scramble before trimming or parsing, and the score range
// reaches the largest int.
TEST(IOFunctions, ScrambledValuesRoundTripAndStoreFailuresAreAbsorbed) {
    MemoryStore store;
    IOFunctions io(store);
    io.WriteSetting("High Scores", "Name 1", QString::fromUtf8("Zoë"), Scramble::Yes);
    io.WriteSetting("High Scores", "Score 1", "1234", Scramble::Yes);
    EXPECT_NE(store.values.value({"High Scores", "Name 1"}), QString::fromUtf8("Zoë"));
    EXPECT_EQ(io.ReadStringSetting("High Scores", "Name 1", "", 24, {.allowEmpty = true, .scrambled = Scramble::Yes}), QString::fromUtf8("Zoë"));
    EXPECT_EQ(io.ReadLongSetting("High Scores", "Score 1", 0, 0, 2147483647, Scramble::Yes), 1234);

    // Deleting the whole section removes both keys. A second delete of the section, now gone, must
    // not fail.
    io.DeleteSettings("High Scores");
    io.DeleteSettings("High Scores");  // a missing section is no error
    EXPECT_TRUE(store.values.isEmpty());

    // With store.failing set, the write has no effect and every read returns its default instead
    // of reporting an error.
    store.failing = true;
    io.WriteSetting(S, "Columns", "15");
    EXPECT_EQ(io.ReadLongSetting(S, "Columns", 12, 10, 20), 12);
    EXPECT_TRUE(io.ReadBooleanSetting(S, "Sound", true));
}

// Values are written through one IniSettingsStore and read back through a new one on the same
// file.
TEST(IniSettingsStore, RoundTripsThroughTheFile) {
    QTemporaryDir dir;
    // The Quarrion subfolder does not exist yet; the file check further down requires the store to
    // create it.
    const QString file = dir.filePath("Quarrion/Quarrion.ini");
    {
        IniSettingsStore store(file);
        IOFunctions io(store);
        io.WriteSetting("Main Form", "Width", "9000");
        // Commas, quotes, a semicolon, an equals sign and a hash mean something in INI text; this
        // value must still read back unchanged.
        io.WriteSetting("Players", "Name 1", QString::fromUtf8("Zoë, the \"best\"; = #1"));
        io.WriteSetting("High Scores", "Quote 1", QString::fromUtf8("¡Olé! @home"), Scramble::Yes);
        io.WriteSetting("Players", "Name 2", "gone");
        io.DeleteSettings("Players", "Name 2");
        io.WriteSetting("General", "Play Seconds", "61");
    }
    ASSERT_TRUE(QFile::exists(file));  // written at once, not at exit
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    // The raw file text is checked: a space in a key name is written as %20.
    EXPECT_TRUE(text.readAll().contains("[General]\nPlay%20Seconds=61"));
    IniSettingsStore store(file);
    IOFunctions io(store);
    EXPECT_EQ(io.ReadLongSetting("Main Form", "Width", 0, 0, 100000), 9000);
    EXPECT_EQ(io.ReadStringSetting("Players", "Name 1", "", 24), QString::fromUtf8("Zoë, the \"best\"; = #1"));
    EXPECT_EQ(io.ReadStringSetting("High Scores", "Quote 1", "", 80, {.allowEmpty = true, .scrambled = Scramble::Yes}), QString::fromUtf8("¡Olé! @home"));
    EXPECT_EQ(io.ReadStringSetting("Players", "Name 2", "Player 2", 24), "Player 2");
    EXPECT_EQ(io.ReadLongSetting("General", "Play Seconds", 0, 0, 100), 61);
    // Deleting the General section leaves the Main Form section in place.
    io.DeleteSettings("General");
    EXPECT_EQ(io.ReadLongSetting("General", "Play Seconds", 0, 0, 100), 0);
    EXPECT_EQ(io.ReadLongSetting("Main Form", "Width", 0, 0, 100000), 9000);
}

// The file holds a word where a number belongs, a number of 20 digits, control bytes, invalid
// UTF-8, a section header without its closing bracket and a Qt @Variant value. Every read must
// fall back to its default.
TEST(IniSettingsStore, DamagedFileGivesDefaults) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Quarrion.ini");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Settings]\nColumns=banana\nRows=99999999999999999999\nSpeed=\x01\x02\nSound=\xff\xfe\xc3\n"
            "[Players\nName 1=a, b, c\nCount==2\n\x00\x00garbage\n[General]\nPlay Seconds=@Variant(\\0\\0)\n");
    f.close();
    IniSettingsStore store(file);
    IOFunctions io(store);
    EXPECT_EQ(io.ReadLongSetting(S, "Columns", 12, 10, 20), 12);
    // A stored value too large to read gives the default 20, not the maximum 30.
    EXPECT_EQ(io.ReadLongSetting(S, "Rows", 20, 16, 30), 20);
    EXPECT_EQ(io.ReadLongSetting(S, "Speed", 1, 0, 3), 1);
    EXPECT_TRUE(io.ReadBooleanSetting(S, "Sound", true));
    EXPECT_EQ(io.ReadLongSetting("General", "Play Seconds", 0, 0, 2000000000), 0);
    const QString name = io.ReadStringSetting("Players", "Name 1", "Player 1", 24);
    // The name may come back in more than one form from the damaged file, so only the 24-character
    // cap is checked.
    EXPECT_LE(name.size(), 24);
    // The damaged file can still be written to.
    io.WriteSetting(S, "Columns", "14");
    // Once written, the new value is read back in place of the bad one.
    EXPECT_EQ(io.ReadLongSetting(S, "Columns", 12, 10, 20), 14);
}

}  // namespace
}  // namespace quarrion::test
