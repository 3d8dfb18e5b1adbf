// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The menu bar of the real main window: its items, what each menu shows
// when it opens, shortcuts, and the pop-up menu at the mouse.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "game_window_fixture.h"
#include "shell/game_surface.h"
#include "shell/main_menus.h"
#include "widget_checks.h"

namespace quarrion::test {
namespace {

// Fixture for the real main window's menus; it stores a practise background before the window
// opens, then finds menus and items under the form by the names the tests use, such as mnuGame or
// mnuPause.
class MainMenusTest : public GameWindowTest {
protected:
    void SetUp() override {
        // Stored before OpenWindow so the window starts with it: the title-screen test expects
        // mnuBackground(3) to be checked, and the radio test chooses that item again.
        store.values[{"Settings", "Practise Background"}] = "3";
        OpenWindow();
    }
    QMenu* Menu(const char* name) { return Child<QMenu>(*form, QString::fromLatin1(name)); }
    QAction* Action(const QString& name) { return Child<QAction>(*form, name); }
    // Opens the menu as the player would and reads it; Escape closes it.
    void Open(const char* menu) {
        QMenu* m = Menu(menu);
        // Emitting the signal runs the menu's opening handler, which sets the items' checks and
        // enabled states, without showing a pop-up or needing an event loop.
        emit m->aboutToShow();
    }
    // Caption, shortcut, checkable, separator: one line per item.
    static QStringList Items(const QMenu& menu) {
        QStringList lines;
        for (const QAction* a : menu.actions()) {
            if (a->isSeparator()) {
                lines.append(QStringLiteral("-"));
            } else {
                // The caption keeps its ampersand, then any shortcut and a mark for a submenu:
                // "&New Game" with F2 becomes "&New Game [F2]", and "&Intelligence" with a submenu
                // becomes "&Intelligence >".
                lines.append(a->text() + (a->shortcut().isEmpty() ? QString() : " [" + a->shortcut().toString() + "]") +
                             (a->menu() ? QStringLiteral(" >") : QString()));
            }
        }
        return lines;
    }
    // One entry per action, separators included, so only menus without separators are compared
    // this way.
    static std::vector<bool> Checks(const QMenu& menu) {
        std::vector<bool> checks;
        for (const QAction* a : menu.actions()) checks.push_back(a->isChecked());
        return checks;
    }
    // Keys go to the game surface, so a passing test shows that the menu shortcuts are heard while
    // the surface has the keys.
    void Press(Qt::Key key) { QTest::keyClick(&form->surface(), key); }
};

// A letter reaches one item of a menu only: two items of one letter would
// make the key cycle between them instead of choosing.
TEST_F(MainMenusTest, EachItemOfAMenuHasALetterOfItsOwn) {
    // The access letter is the character after the first ampersand, lowercased so that capital and
    // small forms clash: "P&ractise" gives "r". Items without an ampersand are skipped.
    for (const char* name : {"mnuGame", "mnuPlayers", "mnuOptions", "mnuHelp"}) {
        QStringList letters;
        for (const QAction* a : Menu(name)->actions()) {
            const int amp = a->text().indexOf(QLatin1Char('&'));
            if (a->isSeparator() || amp < 0) continue;
            const QString letter = a->text().mid(amp + 1, 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << name << ": " << a->text().toStdString();
            letters.append(letter);
        }
    }
}

TEST_F(MainMenusTest, TheFourMenusAndTheirItems) {
    const QList<QAction*> top = form->menuBar()->actions();
    // ASSERT stops the test here so the four indexes below stay in range.
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), "&Game");
    EXPECT_EQ(top[1]->text(), "&Players");
    EXPECT_EQ(top[2]->text(), "&Options");
    EXPECT_EQ(top[3]->text(), "&Help");
    EXPECT_EQ(Items(*Menu("mnuGame")),
              (QStringList{"&New Game [F2]", "P&ractise", "Ne&twork Game...", "-", "&High Scores...", "R&eplays...", "&Statistics...", "-",
                           "&Pause [F3]", "E&xit"}));
    EXPECT_EQ(Items(*Menu("mnuPlayers")),
              (QStringList{"&One player", "&Two players", "-", "&Player Details...", "&Controls...", "&Gamepads..."}));
    EXPECT_EQ(Items(*Menu("mnuOptions")),
              (QStringList{"&Sound [F7]", "-", "&Intelligence >", "Sp&eed >", "-", "Set of &Pieces >",
                           "&Anti Gravity", "&Landing Shadow", "H&old Piece", "Block Sy&mbols", "Si&ze...", "-", "&Background >",
                           "Block St&yle >", "-", "&Keep Game Records"}));
    EXPECT_EQ(Items(*Menu("mnuHelp")), (QStringList{"&Instructions [F1]", "&Demo", "-", "&About Quarrion...",
                                                    "&Visit www.example.org"}));
    EXPECT_EQ(Items(*Menu("mnuIntelligenceRoot")),
              (QStringList{"&Very Kind", "&Kind", "&None", "&Cruel", "Very Cr&uel"}));
    EXPECT_EQ(Items(*Menu("mnuSpeedRoot")), (QStringList{"&Slow", "&Average", "&Fast", "&Very Fast"}));
    EXPECT_EQ(Items(*Menu("mnuBlockSetRoot")), (QStringList{"&Standard", "&Extended"}));
    EXPECT_EQ(Items(*Menu("mnuBackgroundRoot")),
              (QStringList{"&Earth", "&Ocean", "&Hieroglyphics", "&Water", "&Stars", "&Forest", "Sa&ndstone",
                           "&Clouds", "Blue &Rings", "&Bricks", "&Tiles", "Purple Wea&ve", "&Pebbles", "Woo&d"}));
    EXPECT_EQ(Items(*Menu("mnuBlockStyleRoot")),
              (QStringList{"&Powder", "&Ice", "&Fabric", "&Wax", "&Vapour", "&Rainbow"}));
}

// Nothing is played yet: Pause and Player Details are off, and Gamepads is on only where gamepad
// support is built. The checks read the default intelligence and speed choices and the background
// seeded in SetUp, even though that submenu is disabled.
TEST_F(MainMenusTest, OpeningHandlersOnTheTitleScreen) {
    Open("mnuGame");
    EXPECT_FALSE(Action("mnuPause")->isEnabled());
    Open("mnuPlayers");
    EXPECT_TRUE(Action("mnuPlayerCount(1)")->isChecked());
    EXPECT_FALSE(Action("mnuPlayerCount(2)")->isChecked());
    EXPECT_FALSE(Action("mnuPlayerDetails")->isEnabled());
    EXPECT_EQ(Action("mnuGamepads")->isEnabled(), GamepadSupportBuilt());
    Open("mnuOptions");
    EXPECT_TRUE(Action("mnuSound")->isChecked());
    EXPECT_EQ(Checks(*Menu("mnuIntelligenceRoot")), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(Checks(*Menu("mnuSpeedRoot")), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Checks(*Menu("mnuBlockSetRoot")), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Menu("mnuBackgroundRoot")->isEnabled()) << "no practise game yet";
    EXPECT_FALSE(Menu("mnuBlockStyleRoot")->isEnabled());
    EXPECT_TRUE(Action("mnuBackground(3)")->isChecked());
    Open("mnuHelp");
    EXPECT_EQ(Action("mnuDemo")->text(), "&Demo");
}

// StartGame(0, 2) starts a game at level 0, the level the New Game item sets, for two players.
// With a game under way the first item of the Game menu reads "&Restart".
TEST_F(MainMenusTest, OpeningHandlersDuringAPausedPractiseForTwo) {
    StartGame(0, 2);
    form->controller().SetGameState(GameState::Paused);
    Open("mnuGame");
    EXPECT_TRUE(Action("mnuPause")->isEnabled());
    EXPECT_TRUE(Action("mnuPause")->isChecked());
    EXPECT_EQ(Action("mnuNewGame(1)")->text(), "&Restart");
    Open("mnuPlayers");
    EXPECT_TRUE(Action("mnuPlayerCount(2)")->isChecked());
    EXPECT_TRUE(Action("mnuPlayerDetails")->isEnabled());
    Open("mnuOptions");
    EXPECT_TRUE(Menu("mnuBackgroundRoot")->isEnabled());
    EXPECT_TRUE(Menu("mnuSpeedRoot")->isEnabled());
}

TEST_F(MainMenusTest, DemoDisablesSpeedAndRenamesItsItem) {
    // Level -1 is the demo, as the Demo item sets it in ItemsCallTheirCommands.
    StartGame(-1);
    Open("mnuOptions");
    EXPECT_FALSE(Menu("mnuSpeedRoot")->isEnabled());
    Open("mnuHelp");
    EXPECT_EQ(Action("mnuDemo")->text(), "Restart &Demo");
}

TEST_F(MainMenusTest, ADisabledItemsShortcutDoesNothing) {
    // The title screen has no game, so F3 must leave the state at Title.
    Press(Qt::Key_F3);  // no game: Pause is disabled
    EXPECT_EQ(session().GameState, GameState::Title);
    Press(Qt::Key_F2);
    EXPECT_EQ(session().GameState, GameState::Running);
    // Stopping the timer leaves only the key presses to move the game between states.
    form->animateTimer().stop();
    Press(Qt::Key_F3);
    EXPECT_EQ(session().GameState, GameState::Paused);
    // A second F3 undoes the first: Pause toggles between Paused and Running.
    Press(Qt::Key_F3);
    EXPECT_EQ(session().GameState, GameState::Running);
}

TEST_F(MainMenusTest, SoundShortcutSwitchesAndStores) {
    // Sound starts on, as the title-screen test shows, so one press turns it off and writes the
    // text "False".
    Press(Qt::Key_F7);
    EXPECT_FALSE(session().options.SoundOn);
    EXPECT_EQ(store.values.value({"Settings", "Sound"}), "False");
}

TEST_F(MainMenusTest, ItemsCallTheirCommands) {
    // The number in an item's name is not the level it sets: mnuNewGame(1) starts level 0, while
    // the Demo item below sets -1.
    Action("mnuNewGame(1)")->trigger();
    EXPECT_EQ(session().Player(1).PlayerLevel, 0);
    Action("mnuBackground(9)")->trigger();
    EXPECT_EQ(store.values.value({"Settings", "Practise Background"}), "9");
    Action("mnuSpeed(3)")->trigger();
    EXPECT_EQ(session().options.GameSpeed, 3);
    Action("mnuDemo")->trigger();
    EXPECT_EQ(session().Player(1).PlayerLevel, -1);
}

// An item of an on-or-off option shows the option, switches and stores it.
TEST_F(MainMenusTest, AnOptionItemShowsSwitchesAndStoresItsOption) {
    // A pointer to a member lets one loop read each option field, next to the key it is stored
    // under in Settings.
    const struct {
        const char* item;
        bool Options::*option;
        const char* key;
    } cases[] = {
        {"mnuUpsideDown", &Options::UpsideDown, "Upside Down"},
        {"mnuLandingShadow", &Options::LandingShadow, "Landing Shadow"},
        {"mnuHoldPiece", &Options::HoldPiece, "Hold Piece"},
        {"mnuBlockSymbols", &Options::BlockSymbols, "Block Symbols"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        const QString item = QString::fromLatin1(c.item);
        // The menu is opened again before each check, because the opening handler sets the check
        // mark. Each case ends with its option off, so the cases do not affect one another.
        Open("mnuOptions");
        EXPECT_FALSE(Action(item)->isChecked());
        Action(item)->trigger();
        EXPECT_TRUE(session().options.*c.option);
        EXPECT_EQ(store.values.value({"Settings", c.key}), "True");
        Open("mnuOptions");
        EXPECT_TRUE(Action(item)->isChecked());
        Action(item)->trigger();
        EXPECT_FALSE(session().options.*c.option);
        EXPECT_EQ(store.values.value({"Settings", c.key}), "False");
    }
}

// Choices that exclude each other are radio items of one exclusive group
// each; the on-or-off items stand alone. Choosing the checked item again
// leaves it checked.
TEST_F(MainMenusTest, ChoicesThatExcludeEachOtherAreRadioItems) {
    const struct {
        const char* menu;
        // The radio choices must come first in the menu. Mallory's Players menu, for example, has
        // two choices, then a separator and three plain items.
        int items;   // the choices, from the menu's first item
        const char* checkedAgain;
    } cases[] = {
        {"mnuPlayers", 2, "mnuPlayerCount(1)"},
        {"mnuIntelligenceRoot", 5, "mnuIntelligence(3)"},
        {"mnuSpeedRoot", 4, "mnuSpeed(1)"},
        {"mnuBlockSetRoot", 2, "mnuBlockSet(0)"},
        {"mnuBackgroundRoot", 14, "mnuBackground(3)"},
        {"mnuBlockStyleRoot", 6, "mnuBlockStyle(2)"},
    };
    // Refresh sets the checks of every menu, so the items chosen again below are checked without
    // opening their menus.
    form->menus().Refresh();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        const QList<QAction*> actions = Menu(c.menu)->actions();
        // Keeps the indexes below in range before the items are read.
        ASSERT_GE(actions.size(), c.items);
        QActionGroup* group = actions[0]->actionGroup();
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->isExclusive());
        EXPECT_EQ(group->actions().size(), c.items);
        for (int i = 0; i < c.items; ++i) EXPECT_EQ(actions[i]->actionGroup(), group) << i;
        // Separators and the items after the choices must stay outside the group; for mnuPlayers
        // these are indexes 2 to 5.
        for (int i = c.items; i < actions.size(); ++i) EXPECT_EQ(actions[i]->actionGroup(), nullptr) << i;

        QAction* again = Action(QString::fromLatin1(c.checkedAgain));
        ASSERT_TRUE(again->isChecked());
        // In an exclusive QActionGroup, triggering the checked action leaves it checked rather
        // than clearing the choice.
        again->trigger();
        EXPECT_TRUE(again->isChecked());
        EXPECT_EQ(group->checkedAction(), again);
    }
    for (const char* single : {"mnuSound", "mnuUpsideDown", "mnuLandingShadow", "mnuHoldPiece", "mnuPause"}) {
        EXPECT_EQ(Action(QString::fromLatin1(single))->actionGroup(), nullptr) << single;
    }
}

// While a menu of the bar or the pop-up is open, ticks leave the game as it
// is; the pieces fall again once every menu is closed, also when the
// player slid from one menu of the bar to the next.
TEST_F(MainMenusTest, ThePiecesWaitWhileAMenuIsOpen) {
    StartGame(0);
    const GameData& board = session().Player(1).PlayerBoard;
    // Runs the given number of ticks and reports whether the falling piece moved. board is a
    // reference, so it sees the moves made by each tick.
    auto fallsIn = [&](int ticks) {
        const int before = board.PieceY;
        for (int i = 0; i < ticks; ++i) form->controller().Tick();
        return board.PieceY != before;
    };
    // This first proves that 40 ticks are enough to move the piece, so later false results come
    // from waiting and not from too few ticks.
    ASSERT_TRUE(fallsIn(40));

    QMenu* options = Menu("mnuOptions");
    // popup shows the menu for real, so its visibility and its closing come from Qt rather than
    // from emitted signals.
    options->popup(form->surface().mapToGlobal(QPoint(100, 100)));
    ASSERT_TRUE(options->isVisible());
    EXPECT_TRUE(form->controller().FallWaits());
    EXPECT_FALSE(fallsIn(40));
    options->hide();
    EXPECT_FALSE(form->controller().FallWaits());
    EXPECT_TRUE(fallsIn(40));

    // Sliding across the bar: the next menu opens before the previous one closes. If a single flag
    // were cleared on the first close, the pieces would fall while Players is still open.
    emit Menu("mnuGame")->aboutToShow();
    emit Menu("mnuPlayers")->aboutToShow();
    emit Menu("mnuGame")->aboutToHide();
    EXPECT_FALSE(fallsIn(40)) << "the next menu of the bar is open";
    emit Menu("mnuPlayers")->aboutToHide();
    EXPECT_TRUE(fallsIn(40));
    // Menus only hold the pieces; they never pause the game.
    EXPECT_EQ(session().GameState, GameState::Running);
}

TEST_F(MainMenusTest, RightClickOpensTheOptionsMenuAtTheMouse) {
    QMenu* options = Menu("mnuOptions");
    // The click is given in surface coordinates, and the menu's position is compared after mapping
    // that point to global coordinates.
    QTest::mouseClick(&form->surface(), Qt::RightButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_TRUE(options->isVisible());
    EXPECT_EQ(options->pos(), form->surface().mapToGlobal(QPoint(200, 150)));
    // The menu is hidden first so that the check below reflects only the left click.
    options->hide();
    QTest::mouseClick(&form->surface(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FALSE(options->isVisible()) << "the left button opens nothing";
}

using MainMenusWithoutSoundTest = GameWindowTest;

TEST_F(MainMenusWithoutSoundTest, SoundItemIsDisabledForGood) {
    // Sound is stored as on, so the test shows that the missing files win over the stored setting.
    store.values[{"Settings", "Sound"}] = "True";
    OpenWindow(false);
    // Exactly one prompt is shown when the window opens.
    ASSERT_EQ(prompts.shown.size(), 1);
    EXPECT_EQ(prompts.shown[0].text,
              "Some of the sound files required by Quarrion cannot be found.\nAs a result, sound will be unavailable.");
    auto* sound = Child<QAction>(*form, QStringLiteral("mnuSound"));
    // Refresh sets the item's state without opening the Options menu.
    form->menus().Refresh();
    EXPECT_FALSE(sound->isEnabled());
    EXPECT_FALSE(sound->isChecked());
    EXPECT_FALSE(session().options.SoundOn);
    // F7 goes through the disabled item, so its shortcut must not switch sound back on.
    QTest::keyClick(&form->surface(), Qt::Key_F7);
    EXPECT_FALSE(session().options.SoundOn) << "its shortcut does nothing either";
}

}  // namespace
}  // namespace quarrion::test
