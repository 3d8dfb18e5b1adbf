// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/cheats.h"
#include "control_fixture.h"

namespace quarrion::test {
namespace {

using Rows = std::vector<std::string>;

// The fixture's Start sets the player count before NewGame, so the game begins with that many
// players. Level 1 is used for normal play, 0 for practise and -1 for a demo, as the comments
// below show.
class Cheats : public ControlTest {
protected:
    void Start(int level, int players = 1) {
        session.players.PlayerCount = players;
        game.NewGame(level);
    }
};

// A word is found however many letters came before it, and no word ends
// another, so the letters typed name one cheat at most.
TEST(CheatWords, TheLastLettersNameOneCheat) {
    // Matching is by the end of the letters typed. Leading letters such as "ABC" are ignored,
    // while a letter typed after a word cancels it. Each word list is separate: ZORBEL matches
    // only GameCheatWords.
    EXPECT_EQ(TypedCheat("ABCWHULLNT", PlayerCheatWords), Cheat::DoubleScore);
    EXPECT_EQ(TypedCheat("VMFXPRDA", PlayerCheatWords), Cheat::DropWell);
    EXPECT_EQ(TypedCheat("WHULLNTX", PlayerCheatWords), std::nullopt);
    EXPECT_EQ(TypedCheat("ZORBEL", PlayerCheatWords), std::nullopt) << "an F12 word";
    EXPECT_EQ(TypedCheat("QZORBEL", GameCheatWords), Cheat::Parachute);
    std::vector<QString> words;
    for (const CheatWord& w : PlayerCheatWords) words.push_back(QString::fromLatin1(w.word));
    for (const CheatWord& w : GameCheatWords) words.push_back(QString::fromLatin1(w.word));
    // Every word must fit within TypedLettersKept, or it could never be typed in full. No word may
    // end another, otherwise a longer word would also trigger the shorter one.
    for (const QString& a : words) {
        EXPECT_LE(a.size(), TypedLettersKept);
        for (const QString& b : words) {
            if (&a != &b) {
                EXPECT_FALSE(EndsWith(a, b)) << a.toStdString() << " ends with " << b.toStdString();
            }
        }
    }
}

// F9 acts on player 1, F10 on player 2 and F11 on both. "12.9" gives level 12, so the fraction is
// dropped. 31 is accepted while 33, 0, -2 and "ten" are refused with a second prompt. An empty
// answer or a cancel leaves the levels unchanged and shows nothing more.
TEST_F(Cheats, LevelSkipAsksAndStartsTheLevel) {
    struct Case {
        const char* answer;  // nullptr: cancelled
        int key;
        int level1, level2;
        bool refused;
    } cases[] = {
        {"12.9", Vk::F9, 12, 1, false}, {"31", Vk::F11, 31, 31, false}, {"5", Vk::F10, 1, 5, false},
        {"33", Vk::F9, 1, 1, true},     {"0", Vk::F9, 1, 1, true},     {"-2", Vk::F9, 1, 1, true},
        {"ten", Vk::F9, 1, 1, true},    {"", Vk::F9, 1, 1, false},     {nullptr, Vk::F9, 1, 1, false},
    };
    for (const Case& c : cases) {
        // Each case restarts a two-player game at level 1 and clears the recorded prompts, so
        // index 0 is the question and index 1 the refusal.
        Start(1, 2);
        prompts.shown.clear();
        prompts.inputs = {c.answer ? std::optional<QString>(c.answer) : std::nullopt};
        // The space inside the word does not stop the cheat, since accepted answers still change
        // the level.
        Type("MNQY BMR");
        game.KeyDown(c.key);
        EXPECT_EQ(session.Player(1).PlayerLevel, c.level1) << (c.answer ? c.answer : "cancel");
        EXPECT_EQ(session.Player(2).PlayerLevel, c.level2) << (c.answer ? c.answer : "cancel");
        ASSERT_GE(prompts.shown.size(), 1);
        EXPECT_EQ(prompts.shown[0].title, "Change Level Cheat");
        const char* who = c.key == Vk::F11 ? "Both players" : c.key == Vk::F10 ? "Player 2" : "Player 1";
        EXPECT_EQ(prompts.shown[0].text,
                  QString(who) + ":\nEnter the number of the level that you want to skip to.");
        EXPECT_EQ(prompts.shown.size(), c.refused ? 2 : 1);
        if (c.refused) {
            EXPECT_EQ(prompts.shown[1].text, "This is not a valid level number.");
        }
    }
}

// A DropMode of -1 marks a drop to the floor under way. The skip resets it to 0 only for the
// players it moves and leaves the other player's -1 alone.
TEST_F(Cheats, LevelSkipEndsTheDropOfThePlayersItMoves) {
    struct Case {
        int key;
        int drop1, drop2;  // after the skip, from drops to the floor under way
    } cases[] = {{Vk::F9, 0, -1}, {Vk::F10, -1, 0}, {Vk::F11, 0, 0}};
    for (const Case& c : cases) {
        Start(1, 2);
        session.options.GameSpeed = 0;
        session.Player(1).DropMode = -1;
        session.Player(2).DropMode = -1;
        prompts.inputs = {QStringLiteral("5")};
        Type("MNQYBMR");
        game.KeyDown(c.key);
        EXPECT_EQ(session.Player(1).DropMode, c.drop1) << c.key;
        EXPECT_EQ(session.Player(2).DropMode, c.drop2) << c.key;
        // The new level's first piece falls at its own pace.
        for (int p = 1; p <= 2; ++p) {
            if (session.Player(p).DropMode != 0) continue;
            const int y = Board(p).PieceY;
            game.Tick();
            EXPECT_LE(Board(p).PieceY, y + 1) << c.key << " player " << p;
        }
    }
}

// Doubling redraws each affected player's panel before the comparison strip, player 1 before
// player 2 for F11. It does so even while paused.
TEST_F(Cheats, DoubledScoresRedrawThePanelThenTheStrip) {
    struct Case {
        int key;
        std::vector<std::string> calls;
    } cases[] = {
        {Vk::F9, {"panel 1 erase", "compare"}},
        {Vk::F10, {"panel 2 erase", "compare"}},
        {Vk::F11, {"panel 1 erase", "compare", "panel 2 erase", "compare"}},
    };
    for (const Case& c : cases) {
        Start(1, 2);
        game.SetGameState(GameState::Paused);
        session.Player(1).PlayerScore = 100;
        session.Player(2).PlayerScore = 300;
        screen.calls.clear();
        Type("WHULLNT");
        game.KeyDown(c.key);
        EXPECT_EQ(screen.calls, c.calls) << c.key;
    }
}

// In practise the level skip shows no prompt at all. Doubling 600,000,000 is capped at
// 1,000,000,000, and a second doubling stays there. In a demo the score is untouched and the typed
// letters are cleared.
TEST_F(Cheats, WordsNeedTheirGameModes) {
    Start(0);
    prompts.inputs = {QStringLiteral("5")};
    Type("MNQYBMR");
    game.KeyDown(Vk::F9);  // no level skip in practise
    EXPECT_TRUE(prompts.shown.isEmpty());
    session.Player(1).PlayerScore = 600000000;
    Type("WHULLNT");
    game.KeyDown(Vk::F9);
    EXPECT_EQ(session.Player(1).PlayerScore, 1000000000);
    Type("WHULLNT");
    game.KeyDown(Vk::F9);
    EXPECT_EQ(session.Player(1).PlayerScore, 1000000000);
    Start(-1);
    session.Player(1).PlayerScore = 10;
    Type("WHULLNT");
    game.KeyDown(Vk::F9);  // nothing in a demo
    EXPECT_EQ(session.Player(1).PlayerScore, 10);
    EXPECT_TRUE(game.TypedKeys.isEmpty());
}

// The first word maps player 1's digits to letters in groups: 1–2→a, 3–5→b, 6–8→c. Cells that
// already hold letters stay as they are, and player 2's board is untouched. The second word maps
// a→1, b→2 and c→3, so the original digits are not restored.
TEST_F(Cheats, TransmuteAndDropTheWell) {
    Start(1, 2);
    Rows rows(20, "............");
    rows[18] = "12345678....";
    rows[19] = "abc.......7.";
    SetBoard(rows, 1);
    SetBoard(rows, 2);
    Type("UKJQP");
    game.KeyDown(Vk::F9);  // player 1 only
    Rows fixedRows = rows;
    fixedRows[18] = "aabbbccc....";
    fixedRows[19] = "abc.......c.";
    EXPECT_EQ(BoardToRows(Board(1).ScreenData, 12), fixedRows);
    EXPECT_EQ(BoardToRows(Board(2).ScreenData, 12), rows);
    Type("CQMVXSM");
    game.KeyDown(Vk::F9);
    Rows back = rows;
    back[18] = "11222333....";
    back[19] = "123.......3.";
    EXPECT_EQ(BoardToRows(Board(1).ScreenData, 12), back);

    Place(Board(2), 2, 4, 3);
    // The well drop discards the bottom row and shifts everything down one. Row 18's contents end
    // in row 19 and the piece ends at PieceY 4.
    Type("VMFXPRDA");
    game.KeyDown(Vk::F10);
    Rows dropped(20, "............");
    dropped[19] = rows[18];
    EXPECT_EQ(BoardToRows(Board(2).ScreenData, 12), dropped);
    EXPECT_EQ(Board(2).PieceY, 4);
    // With the piece touching the floor, the drop sends it back to the top, PieceY -1, and scores
    // nothing.
    Place(Board(2), 2, 4, 18);  // touching the floor: back to the top
    Type("VMFXPRDA");
    game.KeyDown(Vk::F10);
    EXPECT_EQ(Board(2).PieceY, -1);
    EXPECT_EQ(session.Player(2).PlayerScore, 0);
}

// F12 works with no game started. Each toggle reports its new state in a prompt titled "Quarrion".
TEST_F(Cheats, NoClippingTogglesAnywhereAndReports) {
    Type("MSZLZN");
    game.KeyDown(Vk::F12);
    EXPECT_TRUE(session.options.NoClipping);
    Type("MSZLZN");
    game.KeyDown(Vk::F12);
    EXPECT_FALSE(session.options.NoClipping);
    ASSERT_EQ(prompts.shown.size(), 2);
    EXPECT_EQ(prompts.shown[0].text, "No Clipping is now on.");
    EXPECT_EQ(prompts.shown[1].text, "No Clipping is now off.");
    EXPECT_EQ(prompts.shown[1].title, "Quarrion");
}

// The parachute appears at (754, -100). It hides the New Game button until the third tick carries
// it out of the window. Once a game has started, the same word starts no parachute.
TEST_F(Cheats, ParachuteStartsOnlyOnTheTitleScreen) {
    random.Set({0.7});
    Type("ZORBEL");
    game.KeyDown(Vk::F12);
    EXPECT_TRUE(window.parachute);
    EXPECT_FALSE(window.newGameButton);
    EXPECT_EQ(screen.parachute, std::make_pair(800 - 46, -100));
    game.ParachuteTick();
    game.ParachuteTick();
    EXPECT_TRUE(window.parachute);
    game.ParachuteTick();  // it has left the window
    EXPECT_FALSE(window.parachute);
    EXPECT_TRUE(window.newGameButton);

    Start(1);
    Type("ZORBEL");
    game.KeyDown(Vk::F12);
    EXPECT_FALSE(window.parachute);
}

}  // namespace
}  // namespace quarrion::test
