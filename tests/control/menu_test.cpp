// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The menus without their widgets: what each shows when it opens, and what
// each item does.
#include "control/menu_commands.h"
#include "control/menu_rules.h"
#include "control/pad_controls.h"
#include "net/link.h"
#include "case_names.h"
#include "control_fixture.h"
#include "fake_desktop_opener.h"
#include "fake_pads.h"

namespace quarrion::test {
namespace {

// One game situation and the menu state expected from it; name labels the case through PrintTo and
// CaseName.
struct RulesCase {
    const char* name;
    GameState state;
    int level, players;
    bool pauseEnabled, pauseChecked;
    const char* practiseCaption;
    bool speedEnabled, lookEnabled, lookChecked;
    const char* demoCaption;
};

// gtest uses this overload to print a case by its name in failure messages instead of as raw
// bytes.
void PrintTo(const RulesCase& c, std::ostream* os) { *os << c.name; }

class MenuRulesTest : public ::testing::TestWithParam<RulesCase> {};

TEST_P(MenuRulesTest, FollowTheGame) {
    const RulesCase& c = GetParam();
    // A bare Session with no controller: the menu rules read only it. The practise look is set to
    // 7 and 4 so a checked item can be told apart from a default one.
    Session s;
    s.GameState = c.state;
    s.Player(1).PlayerLevel = c.level;
    s.players.PlayerCount = c.players;
    s.options.PractiseBackground = 7;
    s.options.PractiseBlockStyle = 4;

    const GameMenuState game = GameMenuRules(s);
    EXPECT_EQ(game.pauseEnabled, c.pauseEnabled);
    EXPECT_EQ(game.pauseChecked, c.pauseChecked);
    EXPECT_EQ(game.practiseCaption, c.practiseCaption);

    const PlayersMenuState players = PlayersMenuRules(s);
    // Player details are enabled only with two players, and the checked count item follows
    // PlayerCount.
    EXPECT_EQ(players.playerDetailsEnabled, c.players == 2);
    EXPECT_EQ(players.checkedPlayerCount, c.players);

    const OptionsMenuState options = OptionsMenuRules(s);
    EXPECT_EQ(options.speedEnabled, c.speedEnabled);
    EXPECT_EQ(options.lookMenusEnabled, c.lookEnabled);
    // The current background and block style are checked only when lookChecked; otherwise nothing
    // is checked.
    EXPECT_EQ(options.checkedBackground, c.lookChecked ? std::optional<int>(7) : std::nullopt);
    EXPECT_EQ(options.checkedBlockStyle, c.lookChecked ? std::optional<int>(4) : std::nullopt);

    EXPECT_EQ(HelpMenuRules(s).demoCaption, c.demoCaption);
}

// From the table: Pause is enabled while running or paused and checked only when paused; the
// practise item reads &Restart only for the paused practise case; Speed is disabled in every demo
// case; the look menus are enabled in practise and demo cases only; a demo, even ended, offers
// Restart &Demo.
INSTANTIATE_TEST_SUITE_P(
    GamesAndModes, MenuRulesTest,
    ::testing::Values(
        RulesCase{"title screen", GameState::Title, 0, 1, false, false, "P&ractise", true, false, true, "&Demo"},
        RulesCase{"level game running", GameState::Running, 3, 2, true, false, "P&ractise", true, false, false,
                  "&Demo"},
        RulesCase{"practise paused", GameState::Paused, 0, 1, true, true, "&Restart", true, true, true, "&Demo"},
        RulesCase{"demo running", GameState::Running, -1, 2, true, false, "P&ractise", false, true, true,
                  "Restart &Demo"},
        RulesCase{"practise ended", GameState::Ended, 0, 1, false, false, "P&ractise", true, true, true, "&Demo"},
        RulesCase{"level game ended", GameState::Ended, 5, 1, false, false, "P&ractise", true, false, false,
                  "&Demo"},
        RulesCase{"demo ended", GameState::Ended, -1, 1, false, false, "P&ractise", false, true, true,
                  "Restart &Demo"}),
    test::CaseName<RulesCase>);

// Stored values become checked items; Intelligence -2 is the first item, index 0.
TEST(MenuRules, OptionsShowTheStoredChoices) {
    Session s;
    s.options.SoundOn = false;
    s.options.ExtendedBlockSet = true;
    s.options.GameSpeed = 3;
    s.options.Intelligence = -2;
    const OptionsMenuState m = OptionsMenuRules(s);
    EXPECT_FALSE(m.soundChecked);
    EXPECT_TRUE(m.extendedChecked);
    EXPECT_EQ(m.checkedSpeed, 3);
    EXPECT_EQ(m.checkedIntelligence, 0) << "Very Kind is the first item";
}

// menus is built last from references to the session, game, fakes, setupDialogs and opener, so all
// of them are declared before it.
class MenuTest : public ControlTest {
protected:
    // The game as a menu finds it: a game of `level` with `players` players,
    // or the title screen for GameState::Title.
    void Start(int level, int players = 1) {
        // Everything the start drew, stored or prompted is cleared, so each test sees only what
        // the menu itself did.
        session.players.PlayerCount = players;
        game.NewGame(level);
        screen.calls.clear();
        store.values.clear();
        prompts.shown.clear();
    }
    // Reads the value written under section and key in the memory store, empty when nothing was
    // written there.
    QString Stored(const char* section, const char* key) const { return store.values.value({section, key}); }

    CountingSetupDialogs setupDialogs;
    FakeDesktopOpener opener;
    MenuCommands menus{MenuServices{session, game, screen, io, prompts, dialogs, setupDialogs, opener}};
};

// The window's side of the network game, as far as the menus see it: what
// the player had been asked by the time the dialog opened.
class OpenedNetworkPlay final : public NetworkPlay {
public:
    // Keeps a reference to dialogs, which must outlive this object, and records dialogs.asked at
    // the moment the network dialog opens.
    explicit OpenedNetworkPlay(const ScriptedHighScoreDialogs& dialogs) : dialogs_(dialogs) {}
    void OpenNetworkGame() override { askedWhenOpened.push_back(dialogs_.asked); }
    bool InNetworkGame() const override { return false; }
    void LeaveNetworkGame() override {}
    std::vector<std::vector<int>> askedWhenOpened;

private:
    const ScriptedHighScoreDialogs& dialogs_;
};

// A level game given up for a network game is settled then and there: its
// high score cannot come up later, when the network game begins.
TEST_F(MenuTest, ALevelGameGivenUpForANetworkGameIsSettledBeforeTheDialog) {
    // Skipped when net::Link::Available() is false.
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    OpenedNetworkPlay network(dialogs);
    menus.SetNetworkPlay(&network);
    Start(4);
    session.Player(1).PlayerScore = 5000;
    // No: the dialog never opens and the game goes on. Yes: player 1 had already been offered the
    // high score when the dialog opened, and the game is Ended.
    prompts.answers = {PromptAnswer::No};
    menus.NetworkGame();
    EXPECT_TRUE(network.askedWhenOpened.empty()) << "No keeps the game";
    EXPECT_EQ(session.GameState, GameState::Running);

    prompts.answers = {PromptAnswer::Yes};
    menus.NetworkGame();
    ASSERT_EQ(network.askedWhenOpened.size(), 1u);
    EXPECT_EQ(network.askedWhenOpened[0], std::vector<int>{1});
    EXPECT_EQ(session.GameState, GameState::Ended);

    // Practise has no high score: it waits, paused, in case the player
    // cancels the dialog.
    Start(0);
    // Practise is paused without a question, and dialogs.asked is still the single offer made
    // before.
    menus.NetworkGame();
    EXPECT_EQ(session.GameState, GameState::Paused);
    EXPECT_EQ(dialogs.asked, std::vector<int>{1});
}

TEST_F(MenuTest, PauseWorksOnlyDuringAGame) {
    // On the title screen Pause does nothing; in a game it switches between running and paused;
    // once ended it does nothing.
    menus.Pause();
    EXPECT_EQ(session.GameState, GameState::Title) << "nothing to pause yet";
    Start(1);
    menus.Pause();
    EXPECT_EQ(session.GameState, GameState::Paused);
    menus.Pause();
    EXPECT_EQ(session.GameState, GameState::Running);
    game.SetGameState(GameState::Ended);
    menus.Pause();
    EXPECT_EQ(session.GameState, GameState::Ended);
}

TEST_F(MenuTest, NewGameAsksOnlyWhenALevelGameWouldBeLost) {
    Start(0);
    // The menu's argument is not the level: as the checks show, 0 starts a level-1 game and 1
    // starts practise.
    menus.NewGame(0);  // practise is replaced without a question
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(session.Player(1).PlayerLevel, 1);

    // With score 40 in a level game there is something to lose, so the question is asked and No
    // keeps level and score.
    session.Player(1).PlayerScore = 40;
    prompts.answers = {PromptAnswer::No};
    menus.NewGame(1);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Do you want to abandon the current game?");
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(session.Player(1).PlayerLevel, 1);
    EXPECT_EQ(session.Player(1).PlayerScore, 40) << "No leaves the game as it was";

    menus.NewGame(1);  // answered Yes: practise
    EXPECT_EQ(session.Player(1).PlayerLevel, 0);
}

TEST_F(MenuTest, DemoAsksDuringPractiseButRestartsADemoAtOnce) {
    Start(0);
    // Practise is asked about first; once in a demo, choosing Demo again restarts it with no
    // prompt, drawing only layout and redraw.
    prompts.answers = {PromptAnswer::No};
    menus.Demo();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text, "Do you want to abandon the current game?");
    EXPECT_EQ(session.Player(1).PlayerLevel, 0);
    menus.Demo();  // Yes
    EXPECT_EQ(session.Player(1).PlayerLevel, -1);
    prompts.shown.clear();
    screen.calls.clear();
    menus.Demo();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"layout", "redraw"})) << "restarted";
}

TEST_F(MenuTest, ThePlayerCountAlreadyCheckedDoesNothing) {
    Start(1);
    // Choosing the count already set asks nothing, stores nothing and draws nothing.
    menus.PlayerCount(1);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_TRUE(store.values.isEmpty());
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(MenuTest, ThePlayerCountBeforeAnyGameIsOnlyStored) {
    // Before any game the count is only set and stored; the title screen stays.
    menus.PlayerCount(2);
    EXPECT_EQ(session.players.PlayerCount, 2);
    EXPECT_EQ(Stored("Players", "Count"), "2");
    EXPECT_EQ(session.GameState, GameState::Title);
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(MenuTest, ThePlayerCountAfterAnEndedGameRestartsItsMode) {
    Start(-1);
    game.SetGameState(GameState::Ended);
    // After an ended demo the new count restarts a running demo, with player 2 at level -1 too.
    menus.PlayerCount(2);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(Stored("Players", "Count"), "2");
    EXPECT_EQ(session.GameState, GameState::Running);
    EXPECT_EQ(session.Player(2).PlayerLevel, -1);
}

TEST_F(MenuTest, ThePlayerCountDuringALevelGameAsksFirst) {
    // In a level game a warning is shown first; No leaves the count and the store untouched, Yes
    // restarts with two players at level 1.
    Start(1);
    prompts.answers = {PromptAnswer::No};
    menus.PlayerCount(2);
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Changing the number of players will cause your game to be restarted.\n"
              "Do you want to go ahead and do this anyway?");
    EXPECT_EQ(prompts.shown[0].icon, PromptIcon::Warning);
    EXPECT_EQ(session.players.PlayerCount, 1);
    EXPECT_TRUE(store.values.isEmpty());

    menus.PlayerCount(2);  // Yes
    EXPECT_EQ(session.players.PlayerCount, 2);
    EXPECT_EQ(session.Player(2).PlayerLevel, 1);
    // The abandoned game was played by one player: only that player is
    // offered the high score table.
    EXPECT_EQ(dialogs.asked, (std::vector<int>{1}));
}

TEST_F(MenuTest, ThePlayerCountDuringADemoRestartsWithoutAQuestion) {
    // A demo has nothing to lose, so the count changes and the demo restarts with no prompt.
    Start(-1, 2);
    menus.PlayerCount(1);
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(session.players.PlayerCount, 1);
    EXPECT_EQ(session.Player(1).PlayerLevel, -1);
}

TEST_F(MenuTest, ChoicesAlreadyCheckedWriteNothing) {
    // Each choice matches what is already set, so neither the store nor the screen is touched.
    Start(0);
    session.options.PractiseBackground = 3;
    session.options.PractiseBlockStyle = 1;
    menus.Background(3);
    menus.BlockStyle(1);
    menus.BlockSet(0);
    EXPECT_TRUE(store.values.isEmpty());
    EXPECT_TRUE(screen.calls.empty());
}

TEST_F(MenuTest, LookChoicesAreStoredAndShownAtOnce) {
    Start(0, 2);
    // Each look choice is stored, applied to both players, and redrawn at once: one redraw per
    // choice.
    menus.Background(9);
    EXPECT_EQ(Stored("Settings", "Practise Background"), "9");
    EXPECT_EQ(session.Player(1).PlayerBackground, 9);
    EXPECT_EQ(session.Player(2).PlayerBackground, 9);
    menus.BlockStyle(5);
    EXPECT_EQ(Stored("Settings", "Practise Block Style"), "5");
    EXPECT_EQ(session.Player(2).PlayerBlockStyle, 5);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"redraw", "redraw"}));
}

TEST_F(MenuTest, OptionsAreStoredAsTheyChange) {
    Start(1);
    menus.Sound();
    EXPECT_FALSE(session.options.SoundOn);
    EXPECT_EQ(Stored("Settings", "Sound"), "False");
    menus.Sound();
    EXPECT_EQ(Stored("Settings", "Sound"), "True");
    // Item 0 stores -2, the same mapping OptionsMenuRules reads back as index 0.
    menus.Intelligence(0);
    EXPECT_EQ(session.options.Intelligence, -2);
    EXPECT_EQ(Stored("Settings", "Intelligence"), "-2");
    menus.Speed(2);
    EXPECT_EQ(session.options.GameSpeed, 2);
    EXPECT_EQ(Stored("Settings", "Speed"), "2");
    menus.BlockSet(1);
    EXPECT_TRUE(session.options.ExtendedBlockSet);
    EXPECT_EQ(Stored("Settings", "Extended Block Set"), "True");
    EXPECT_TRUE(screen.calls.empty()) << "these take effect with the next piece or tick";
    // Only Upside Down redraws at once, since the well is drawn the other way up.
    menus.ToggleOption(&Options::UpsideDown);
    EXPECT_TRUE(session.options.UpsideDown);
    EXPECT_EQ(Stored("Settings", "Upside Down"), "True");
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"redraw"}));
}

TEST_F(MenuTest, SoundSwitchedOffLetsThePlayingSoundEndAndSilencesTheNext) {
    Start(1);
    // Switching sound off neither stops the sound already played nor plays one; the next sound is
    // silenced.
    game.PlaySoundFile(QStringLiteral("Line.wav"));
    menus.Sound();
    EXPECT_EQ(sound.played, QStringList{"Line.wav"}) << "nothing is stopped or played by the switch";
    game.PlaySoundFile(QStringLiteral("Level.wav"));
    EXPECT_EQ(sound.played, QStringList{"Line.wav"});
}

TEST_F(MenuTest, SizeAsksDuringALevelOrPractiseGame) {
    Start(0);
    // In practise the size change asks first; No opens no dialog, Yes opens the size dialog.
    prompts.answers = {PromptAnswer::No};
    menus.Size();
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Changing the size will cause your game to be restarted.\n"
              "Do you want to go ahead and do this anyway?");
    EXPECT_TRUE(setupDialogs.opened.empty());
    menus.Size();  // Yes
    EXPECT_EQ(setupDialogs.opened, (std::vector<std::string>{"size"}));
}

TEST_F(MenuTest, SizeOpensAtOnceWithoutAGameOrDuringADemo) {
    // With no game, and in a demo, the size dialog opens with no question.
    menus.Size();
    Start(-1);
    menus.Size();
    EXPECT_TRUE(prompts.shown.isEmpty());
    EXPECT_EQ(setupDialogs.opened, (std::vector<std::string>{"size", "size"}));
}

TEST_F(MenuTest, DialogsOpenFromTheirItems) {
    menus.Controls();
    // With one player Player Details opens nothing; High Scores goes through dialogs, not
    // setupDialogs.
    menus.PlayerDetails();  // one player: nothing to set
    session.players.PlayerCount = 2;
    menus.PlayerDetails();
    menus.HighScores();
    EXPECT_EQ(setupDialogs.opened, (std::vector<std::string>{"controls", "players"}));
    EXPECT_EQ(dialogs.shown, 1);
}

TEST_F(MenuTest, GamepadsOpensOnceThePadsAreThereAndItsAnswerIsPlayedAndStored) {
    // Before SetPads there are no pads to set, so nothing opens.
    menus.Gamepads();  // before the window opened the pads
    EXPECT_TRUE(setupDialogs.opened.empty());

    FakePadSource source;
    PadControls pads(source, game, session, window, clock);
    menus.SetPads(&pads);
    // Cancel leaves both pads at the default setup and writes nothing for pad 2.
    menus.Gamepads();  // Cancel
    EXPECT_EQ(setupDialogs.opened, (std::vector<std::string>{"gamepads"}));
    EXPECT_EQ(pads.Setups(), (PadSetups{DefaultPadSetup(), DefaultPadSetup()}));
    EXPECT_FALSE(store.values.contains({"Gamepads", "Pad 2"}));

    PadSetups chosen{DefaultPadSetup(), DefaultPadSetup()};
    chosen[1].padName = "Blue pad";
    chosen[1].controls[Hold] = {PadInput::Button(PadButton::LeftShoulder)};
    setupDialogs.padSetups = chosen;
    // The chosen setups are applied, stored under keys numbered by pad, and read back by
    // ReadPadSetups as the same setups.
    menus.Gamepads();
    EXPECT_EQ(pads.Setups(), chosen);
    EXPECT_EQ(store.values.value({"Gamepads", "Pad 2"}), "Blue pad");
    EXPECT_EQ(store.values.value({"Gamepads", "Hold 2"}), "button:leftshoulder");
    EXPECT_EQ(ReadPadSetups(io), chosen);
    // pads is a local that dies before menus, so the menus must let go of it first.
    menus.SetPads(nullptr);
}

TEST_F(MenuTest, HelpAndWebPageOpenWithTheDesktop) {
    // Web opens the build's address; with the opener failing, Instructions warns under the title
    // Help.
    menus.Web();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral(QUARRION_WEB_ADDRESS)));
    opener.answers = {false};
    menus.Instructions();
    ASSERT_FALSE(prompts.shown.isEmpty());
    EXPECT_EQ(prompts.shown.back().title, "Help");
}

}  // namespace
}  // namespace quarrion::test
