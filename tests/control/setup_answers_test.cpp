// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the setup dialogs' OK does to the game and the store, without any
// dialog: the menu items hand the dialogs' answers to the game.
#include "control/menu_commands.h"
#include "control/setup_dialogs.h"
#include "control/startup.h"
#include "control_fixture.h"
#include "counting_store.h"
#include "fake_desktop_opener.h"
#include "platform/key_codes.h"

namespace quarrion::test {
namespace {

// Adds the setup dialogs, a desktop opener and a MenuCommands to the control fixture, so the menu
// items can be run against the fixture's session, game, screen and store.
class SetupAnswersTest : public ControlTest {
protected:
    // Gathers every "key=value" of one section of the fixture's store, in the store's own
    // iteration order; a section with nothing stored gives an empty list.
    QStringList Section(const char* section) const {
        QStringList lines;
        for (auto it = store.values.begin(); it != store.values.end(); ++it) {
            if (it.key().first == section) lines.append(it.key().second + '=' + it.value());
        }
        return lines;
    }

    // Until keys, size or players are given an answer, the menu items get nothing back and change
    // nothing, as the first calls of the menu test show; opened records each dialog shown, in
    // order.
    CountingSetupDialogs setupDialogs;
    FakeDesktopOpener opener;
    // Declared last, so setupDialogs and opener are built before the MenuServices that refers to
    // them.
    MenuCommands menus{MenuServices{session, game, screen, io, prompts, dialogs, setupDialogs, opener}};
};

TEST_F(SetupAnswersTest, KeyBindingsGoToBothPlayersAndTheStoreInOneWrite) {
    // Two rows of six keys and the boss key 'B' make the thirteen values stored, the zeros in
    // player 2's row among them; a Hold of 0 is left out.
    const KeyBindingsAnswer answer{{{{'A', 'D', 'W', 'E', 'S', Vk::Space}, {Vk::Left, Vk::Right, Vk::Up, 0, Vk::Down, 0}}},
                                   'B'};
    // A store of its own that counts rewrites, so the test can tell one write of all keys from one
    // write per key.
    CountingStore counting;
    IOFunctions countingIo(counting);
    ApplyKeyBindings(session, countingIo, answer);
    EXPECT_EQ(CurrentKeyBindings(session), answer);
    EXPECT_EQ(counting.rewrites, 1) << "thirteen keys, one write";
    EXPECT_EQ(counting.memory.values.size(), 13) << "no Hold keys until a player chooses one";
    EXPECT_EQ(counting.memory.values.value({"Controls", "Drop To Floor 1"}), "32");
    EXPECT_EQ(counting.memory.values.value({"Controls", "Move Left 2"}), "37");
    EXPECT_EQ(counting.memory.values.value({"Controls", "Boss Key"}), "66");

    // The next start of the program reads them back.
    Session next;
    // A fresh Session loading from the same store stands for the next start of the program; true
    // says sound is available.
    LoadSettings(next, countingIo, true);
    EXPECT_EQ(CurrentKeyBindings(next), answer);

    // A Hold key is stored once chosen, and taken away with "(None)".
    KeyBindingsAnswer withHold = answer;
    // Only player 2 gets a Hold key, so only "Hold 2" should appear.
    withHold.keys[1][Hold] = 'H';
    ApplyKeyBindings(session, countingIo, withHold);
    EXPECT_EQ(counting.memory.values.value({"Controls", "Hold 2"}), "72");
    EXPECT_FALSE(counting.memory.values.contains({"Controls", "Hold 1"}));
    Session again;
    LoadSettings(again, countingIo, true);
    EXPECT_EQ(again.Player(2).KeyBindings[Hold], 'H');
    // Applying the first answer again, with Hold back at 0, deletes "Hold 2" rather than storing
    // 0.
    ApplyKeyBindings(session, countingIo, answer);
    EXPECT_FALSE(counting.memory.values.contains({"Controls", "Hold 2"}));
    EXPECT_FALSE(counting.memory.values.contains({"Controls", "Repeat Delay"})) << "the desktop's, as before";

    // The game's own key repeat is stored once chosen.
    KeyBindingsAnswer ownRepeat = answer;
    // Setting delay and interval makes both keys appear as plain numbers, and a later load gives
    // back an equal answer.
    ownRepeat.repeatDelay = 170;
    ownRepeat.repeatInterval = 50;
    ApplyKeyBindings(session, countingIo, ownRepeat);
    EXPECT_EQ(counting.memory.values.value({"Controls", "Repeat Delay"}), "170");
    EXPECT_EQ(counting.memory.values.value({"Controls", "Repeat Interval"}), "50");
    Session withRepeat;
    LoadSettings(withRepeat, countingIo, true);
    EXPECT_EQ(CurrentKeyBindings(withRepeat), ownRepeat);
}

TEST_F(SetupAnswersTest, PlayersNamesAndSidesAreStoredAndTheWindowLaidOutAgain) {
    session.players.PlayerCount = 2;
    game.NewGame(0);
    session.Player(1).PlayerScore = 1234;
    // Cleared after NewGame, so only the calls that ApplyPlayers makes are compared.
    screen.calls.clear();
    // The true here swaps the sides: player 2 goes left, player 1 right, and "Reversed=True" is
    // stored.
    ApplyPlayers(session, io, screen, {{"Zed", "Ann"}, true});
    EXPECT_EQ(session.Player(1).PlayerName, "Zed");
    EXPECT_EQ(session.Player(2).PlayerName, "Ann");
    EXPECT_EQ(session.players.LeftPlayer, 2);
    EXPECT_EQ(session.players.RightPlayer, 1);
    EXPECT_EQ(Section("Players"), (QStringList{"Name 1=Zed", "Name 2=Ann", "Reversed=True"}));
    // The window is laid out and then redrawn, in that order, while the score of 1234 shows the
    // game was not restarted.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"layout", "redraw"}));
    EXPECT_EQ(session.GameState, GameState::Running) << "the game goes on";
    EXPECT_EQ(session.Player(1).PlayerScore, 1234);
}

TEST_F(SetupAnswersTest, ASizeIsStoredInOneWriteAndRestartsAGameInItsMode) {
    // state and mode set up the game before the answer; stored says whether one write is expected,
    // and after is the state expected once ApplySize returns.
    struct Case {
        const char* what;
        GameState state;
        int mode;
        SizeAnswer size;
        bool stored;
        GameState after;
    } cases[] = {
        {"the same size", GameState::Running, 1, {12, 20}, false, GameState::Running},
        {"the title screen", GameState::Title, 0, {15, 25}, true, GameState::Title},
        {"a level game", GameState::Running, 1, {15, 25}, true, GameState::Running},
        {"a paused practise", GameState::Paused, 0, {10, 16}, true, GameState::Running},
        {"a demo", GameState::Running, -1, {20, 30}, true, GameState::Running},
        {"an ended game", GameState::Ended, 1, {13, 17}, true, GameState::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from 12 by 20 on the title screen, so no case inherits the last one's
        // size or game.
        session.options.BoardCols = 12;
        session.options.BoardRows = 20;
        session.GameState = GameState::Title;
        if (c.state != GameState::Title) {
            game.NewGame(c.mode);
            game.SetGameState(c.state);
        }
        // A restart sets the score back to 0, so 77 surviving shows the game went on untouched.
        session.Player(1).PlayerScore = 77;
        CountingStore counting;
        IOFunctions countingIo(counting);
        ApplySize(session, countingIo, game, c.size);
        EXPECT_EQ(CurrentSize(session), c.size);
        EXPECT_EQ(counting.rewrites, c.stored ? 1 : 0);
        if (c.stored) {
            EXPECT_EQ(counting.memory.values.value({"Settings", "Columns"}), QString::number(c.size.cols));
            EXPECT_EQ(counting.memory.values.value({"Settings", "Rows"}), QString::number(c.size.rows));
        }
        EXPECT_EQ(session.GameState, c.after);
        // Only a changed size in a game in progress restarts; the title and ended cases keep their
        // 77.
        const bool restarted = c.stored && GameInProgress(c.state);
        EXPECT_EQ(session.Player(1).PlayerScore, restarted ? 0 : 77);
        if (restarted) {
            // The restart keeps the game's mode as the level, e.g. -1 for the demo and 0 for the
            // practise.
            EXPECT_EQ(session.Player(1).PlayerLevel, c.mode);
        }
        if (c.state != GameState::Title) {
            // The board is rebuilt at the new size, e.g. 15 by 25 gives 375 cells.
            EXPECT_EQ(session.Player(1).PlayerBoard.ScreenData.size(),
                      static_cast<std::size_t>(c.size.cols * c.size.rows));
        }
    }
}

// The menu items open their dialog and apply its answer; a cancelled
// dialog changes nothing.
TEST_F(SetupAnswersTest, TheMenuItemsApplyWhatTheDialogsAnswer) {
    // No answers are set yet, so both dialogs count as cancelled and nothing is stored.
    menus.Controls();
    menus.Size();
    EXPECT_TRUE(store.values.isEmpty()) << "cancelled";

    // Starting from the current bindings, only the boss key differs from what is already in force.
    setupDialogs.keys = CurrentKeyBindings(session);
    setupDialogs.keys->bossKey = 'Q';
    setupDialogs.size = SizeAnswer{16, 22};
    menus.Controls();
    menus.Size();
    EXPECT_EQ(session.players.BossKey, 'Q');
    EXPECT_EQ(CurrentSize(session), (SizeAnswer{16, 22}));

    setupDialogs.players = PlayersAnswer{{"Ann", "Bob"}, false};
    menus.PlayerDetails();  // one player: nothing to ask
    EXPECT_EQ(session.Player(1).PlayerName, "Player 1");
    // With two players the dialog is opened, so "players" appears once in opened.
    session.players.PlayerCount = 2;
    menus.PlayerDetails();
    EXPECT_EQ(session.Player(1).PlayerName, "Ann");
    EXPECT_EQ(setupDialogs.opened, (std::vector<std::string>{"controls", "size", "controls", "size", "players"}));
}

}  // namespace
}  // namespace quarrion::test
