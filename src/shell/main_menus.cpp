// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/main_menus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "control/help_and_web.h"
#include "control/menu_commands.h"
#include "control/menu_rules.h"
#include "model/session.h"
#include "platform/gamepads.h"
#include "platform/prompts.h"

namespace quarrion {

namespace {

// Builds an item's object name from a base and an index, for example "mnuPlayerCount" and 3 give
// "mnuPlayerCount(3)".
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

// The menu is a child of the given widget, so it is deleted with it. The caller still has to add
// it to the bar or to a parent menu.
QMenu* Menu(QWidget& parent, const QString& caption, const char* objectName) {
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

// The separator gets an object name like the items, so it can be found by name.
void Separator(QMenu& menu, const char* objectName) { menu.addSeparator()->setObjectName(QLatin1String(objectName)); }

}  // namespace

// The menus are built in the order the bar shows them: Game, Players, Options, Help. The object's
// parent is the bar, so it is deleted with the bar. The closing Refresh sets every check, enable
// and changing caption from the session before any menu or shortcut is used, since every action
// exists by then.
MainMenus::MainMenus(QMenuBar& bar, Session& session, MenuCommands& commands, WindowActions window, bool soundAvailable)
    : QObject(&bar),
      session_(session),
      commands_(commands),
      window_(std::move(window)),
      soundAvailable_(soundAvailable) {
    BuildGameMenu(bar);
    BuildPlayersMenu(bar);
    BuildOptionsMenu(bar);
    BuildHelpMenu(bar);
    // Every key that might be one of the shortcuts passes here first, so a
    // shortcut always finds its item as the menu would show it.
    qApp->installEventFilter(this);
    Refresh();
}

// The triggered signal is tied to this object as its context, so the connection ends when
// MainMenus is destroyed. The lambda owns the moved-in handler.
QAction* MainMenus::Item(QMenu& menu, const QString& caption, const char* objectName, std::function<void()> handler) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

// The item toggles one bool member of Options through ToggleOption. The action and the member
// pointer are kept together in optionItems_ so that RefreshOptionsMenu reads that same member back
// to set the check.
QAction* MainMenus::OptionItem(QMenu& menu, const QString& caption, const char* objectName,
                               bool Options::*option) {
    QAction* action = Item(menu, caption, objectName, [this, option] { commands_.ToggleOption(option); });
    action->setCheckable(true);
    optionItems_.emplace_back(action, option);
    return action;
}

// The group is a child of the menu and lives as long as the menu. With the exclusive policy, a
// user's pick unchecks the other items in the set.
void MainMenus::Exclusive(QMenu& menu, const auto& actions) {
    auto* group = new QActionGroup(&menu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* action : actions) group->addAction(action);
}

// Counts how many watched menus are open, so menuOpen(true) is sent only on the first opening and
// menuOpen(false) only on the last hiding. If one menu's show comes before another's hide, the
// count goes 1, 2, 1 and nothing is sent. The guard on hide stops the count going below zero.
void MainMenus::WatchOpening(QMenu& menu) {
    connect(&menu, &QMenu::aboutToShow, this, [this] {
        if (openMenus_++ == 0 && window_.menuOpen) window_.menuOpen(true);
    });
    connect(&menu, &QMenu::aboutToHide, this, [this] {
        if (openMenus_ > 0 && --openMenus_ == 0 && window_.menuOpen) window_.menuOpen(false);
    });
}

void MainMenus::BuildGameMenu(QMenuBar& bar) {
    gameMenu_ = Menu(bar, QCoreApplication::translate("MainMenus", "&Game"), "mnuGame");
    bar.addMenu(gameMenu_);
    // Both new-game items call NewGame with their array index. The caption of index 1 is replaced
    // on every refresh by the rules' practiseCaption.
    newGameActions_[0] = Item(*gameMenu_, QCoreApplication::translate("MainMenus", "&New Game"), "mnuNewGame(0)",
                              [this] { commands_.NewGame(0); });
    newGameActions_[0]->setShortcut(Qt::Key_F2);
    newGameActions_[1] = Item(*gameMenu_, QCoreApplication::translate("MainMenus", "P&ractise"), "mnuNewGame(1)",
                              [this] { commands_.NewGame(1); });
    Item(*gameMenu_, QCoreApplication::translate("MainMenus", "Ne&twork Game..."), "mnuNetworkGame",
         [this] { commands_.NetworkGame(); });
    Separator(*gameMenu_, "mnuGameBar1");
    Item(*gameMenu_, QCoreApplication::translate("MainMenus", "&High Scores..."), "mnuHighScores",
         [this] { commands_.HighScores(); });
    Item(*gameMenu_, QCoreApplication::translate("MainMenus", "R&eplays..."), "mnuReplays",
         [this] { commands_.Replays(); });
    Item(*gameMenu_, QCoreApplication::translate("MainMenus", "&Statistics..."), "mnuStatistics",
         [this] { commands_.Statistics(); });
    Separator(*gameMenu_, "mnuGameBar2");
    // Pause is checkable, so its check can show the paused state that RefreshGameMenu reads from
    // the rules.
    pauseAction_ =
        Item(*gameMenu_, QCoreApplication::translate("MainMenus", "&Pause"), "mnuPause", [this] { commands_.Pause(); });
    pauseAction_->setShortcut(Qt::Key_F3);
    pauseAction_->setCheckable(true);
    // Exit goes to the window's exit callback, not to MenuCommands.
    Item(*gameMenu_, QCoreApplication::translate("MainMenus", "E&xit"), "mnuExit", [this] { window_.exit(); });
    // This is connected before WatchOpening, so the refresh runs before menuOpen(true) is sent.
    connect(gameMenu_, &QMenu::aboutToShow, this, &MainMenus::RefreshGameMenu);
    WatchOpening(*gameMenu_);
}

void MainMenus::BuildPlayersMenu(QMenuBar& bar) {
    playersMenu_ = Menu(bar, QCoreApplication::translate("MainMenus", "&Players"), "mnuPlayers");
    bar.addMenu(playersMenu_);
    // Counts start at 1, not 0. For example, i = 2 gives count 3, the name "mnuPlayerCount(3)" and
    // PlayerCount(3).
    for (std::size_t i = 0; i < PlayerCountCaptions.size(); ++i) {
        const int count = static_cast<int>(i) + 1;
        const QString name = Indexed("mnuPlayerCount", count);
        // The temporary byte array from toLatin1 lasts until the full expression ends, and
        // setObjectName copies the name.
        playerCountActions_[i] = Item(*playersMenu_, QCoreApplication::translate("MenuRules", PlayerCountCaptions[i]),
                                      name.toLatin1().constData(), [this, count] { commands_.PlayerCount(count); });
        playerCountActions_[i]->setCheckable(true);
    }
    Exclusive(*playersMenu_, playerCountActions_);
    Separator(*playersMenu_, "mnuPlayerBar1");
    playerDetailsAction_ = Item(*playersMenu_, QCoreApplication::translate("MainMenus", "&Player Details..."),
                                "mnuPlayerDetails", [this] { commands_.PlayerDetails(); });
    Item(*playersMenu_, QCoreApplication::translate("MainMenus", "&Controls..."), "mnuControls",
         [this] { commands_.Controls(); });
    gamepadsAction_ = Item(*playersMenu_, QCoreApplication::translate("MainMenus", "&Gamepads..."), "mnuGamepads",
                           [this] { commands_.Gamepads(); });
    // Only a build that reads pads has any to set up.
    gamepadsAction_->setEnabled(GamepadSupportBuilt());
    connect(playersMenu_, &QMenu::aboutToShow, this, &MainMenus::RefreshPlayersMenu);
    WatchOpening(*playersMenu_);
}

void MainMenus::BuildOptionsMenu(QMenuBar& bar) {
    optionsMenu_ = Menu(bar, QCoreApplication::translate("MainMenus", "&Options"), "mnuOptions");
    bar.addMenu(optionsMenu_);
    soundAction_ = Item(*optionsMenu_, QCoreApplication::translate("MainMenus", "&Sound"), "mnuSound",
                        [this] { commands_.Sound(); });
    soundAction_->setShortcut(Qt::Key_F7);
    soundAction_->setCheckable(true);
    // Without the sound files there is nothing to switch on, for the whole run.
    soundAction_->setEnabled(soundAvailable_);
    Separator(*optionsMenu_, "mnuOptionsBar3");

    // A submenu whose items share one handler that takes the item's index.
    auto submenu = [this](const QString& caption, const char* rootName, const char* itemName, const auto& captions,
                          auto handler, auto& actions) {
        static_assert(std::tuple_size_v<std::decay_t<decltype(captions)>> ==
                      std::tuple_size_v<std::decay_t<decltype(actions)>>);
        QMenu* root = Menu(*optionsMenu_, caption, rootName);
        optionsMenu_->addMenu(root);
        for (std::size_t i = 0; i < captions.size(); ++i) {
            const int index = static_cast<int>(i);
            const QString name = Indexed(itemName, index);
            actions[i] = Item(*root, QCoreApplication::translate("MenuRules", captions[i]), name.toLatin1().constData(),
                              [commands = &commands_, handler, index] { (commands->*handler)(index); });
            actions[i]->setCheckable(true);
        }
        Exclusive(*root, actions);
        return root;
    };
    intelligenceMenu_ =
        submenu(QCoreApplication::translate("MainMenus", "&Intelligence"), "mnuIntelligenceRoot", "mnuIntelligence",
                IntelligenceCaptions, &MenuCommands::Intelligence, intelligenceActions_);
    speedMenu_ = submenu(QCoreApplication::translate("MainMenus", "Sp&eed"), "mnuSpeedRoot", "mnuSpeed", SpeedCaptions,
                         &MenuCommands::Speed, speedActions_);
    Separator(*optionsMenu_, "mnuOptionsBar2");
    // The block-set submenu is not kept, because it is never enabled or disabled. Its actions are
    // still checked by RefreshOptionsMenu.
    submenu(QCoreApplication::translate("MainMenus", "Set of &Pieces"), "mnuBlockSetRoot", "mnuBlockSet",
            PieceSetCaptions, &MenuCommands::BlockSet, blockSetActions_);
    OptionItem(*optionsMenu_, QCoreApplication::translate("MainMenus", "&Anti Gravity"), "mnuUpsideDown",
               &Options::UpsideDown);
    OptionItem(*optionsMenu_, QCoreApplication::translate("MainMenus", "&Landing Shadow"), "mnuLandingShadow",
               &Options::LandingShadow);
    OptionItem(*optionsMenu_, QCoreApplication::translate("MainMenus", "H&old Piece"), "mnuHoldPiece",
               &Options::HoldPiece);
    OptionItem(*optionsMenu_, QCoreApplication::translate("MainMenus", "Block Sy&mbols"), "mnuBlockSymbols",
               &Options::BlockSymbols);
    Item(*optionsMenu_, QCoreApplication::translate("MainMenus", "Si&ze..."), "mnuSize", [this] { commands_.Size(); });
    Separator(*optionsMenu_, "mnuOptionsBar1");
    backgroundMenu_ = submenu(QCoreApplication::translate("MainMenus", "&Background"), "mnuBackgroundRoot",
                              "mnuBackground", BackgroundCaptions, &MenuCommands::Background, backgroundActions_);
    blockStyleMenu_ = submenu(QCoreApplication::translate("MainMenus", "Block St&yle"), "mnuBlockStyleRoot",
                              "mnuBlockStyle", BlockStyleCaptions, &MenuCommands::BlockStyle, blockStyleActions_);
    Separator(*optionsMenu_, "mnuOptionsBar4");
    OptionItem(*optionsMenu_, QCoreApplication::translate("MainMenus", "&Keep Game Records"), "mnuKeepGameRecords",
               &Options::KeepGameRecords);
    connect(optionsMenu_, &QMenu::aboutToShow, this, &MainMenus::RefreshOptionsMenu);
    WatchOpening(*optionsMenu_);
}

void MainMenus::BuildHelpMenu(QMenuBar& bar) {
    helpMenu_ = Menu(bar, QCoreApplication::translate("MainMenus", "&Help"), "mnuHelp");
    bar.addMenu(helpMenu_);
    // The F1 shortcut is set on the action that Item returns.
    Item(*helpMenu_, QCoreApplication::translate("MainMenus", "&Instructions"), "mnuInstructions", [this] {
        commands_.Instructions();
    })->setShortcut(Qt::Key_F1);
    demoAction_ =
        Item(*helpMenu_, QCoreApplication::translate("MainMenus", "&Demo"), "mnuDemo", [this] { commands_.Demo(); });
    Separator(*helpMenu_, "mnuHelpBar1");
    // About goes to the window's callback, like Exit.
    Item(*helpMenu_, QCoreApplication::translate("MainMenus", "&About %1...").arg(AppTitle), "mnuAbout",
         [this] { window_.about(); });
    // The caption is built from the web address.
    Item(*helpMenu_, WebSiteMenuCaption(WebAddress()), "mnuWeb", [this] { commands_.Web(); });
    connect(helpMenu_, &QMenu::aboutToShow, this, &MainMenus::RefreshHelpMenu);
    WatchOpening(*helpMenu_);
}

void MainMenus::Refresh() {
    RefreshGameMenu();
    RefreshPlayersMenu();
    RefreshOptionsMenu();
    RefreshHelpMenu();
}

// Each refresh asks GameMenuRules again for the current session, so nothing is cached between
// openings.
void MainMenus::RefreshGameMenu() {
    const GameMenuState m = GameMenuRules(session_);
    pauseAction_->setEnabled(m.pauseEnabled);
    pauseAction_->setChecked(m.pauseChecked);
    newGameActions_[1]->setText(m.practiseCaption);
}

void MainMenus::RefreshPlayersMenu() {
    const PlayersMenuState m = PlayersMenuRules(session_);
    playerDetailsAction_->setEnabled(m.playerDetailsEnabled);
    // Only the item whose count equals checkedPlayerCount is checked. For example, 2 checks index
    // 1. A value that matches no item leaves all of them unchecked.
    for (std::size_t i = 0; i < playerCountActions_.size(); ++i) {
        playerCountActions_[i]->setChecked(static_cast<int>(i) + 1 == m.checkedPlayerCount);
    }
}

void MainMenus::RefreshOptionsMenu() {
    const OptionsMenuState m = OptionsMenuRules(session_);
    // checkOnly checks only the item at the given index. An index outside the set unchecks every
    // item.
    auto checkOnly = [](auto& actions, int checked) {
        for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->setChecked(static_cast<int>(i) == checked);
    };
    soundAction_->setChecked(m.soundChecked);
    // Option checks come straight from session_.options through the stored member pointer, not
    // from OptionsMenuRules.
    for (const auto& [action, option] : optionItems_) action->setChecked(session_.options.*option);
    // The block set has two items: index 1 when extended is checked, else index 0.
    checkOnly(blockSetActions_, m.extendedChecked ? 1 : 0);
    speedMenu_->setEnabled(m.speedEnabled);
    checkOnly(speedActions_, m.checkedSpeed);
    checkOnly(intelligenceActions_, m.checkedIntelligence);
    backgroundMenu_->setEnabled(m.lookMenusEnabled);
    blockStyleMenu_->setEnabled(m.lookMenusEnabled);
    // When the rules give no background or block style, those checks keep whatever state they had
    // before.
    if (m.checkedBackground) checkOnly(backgroundActions_, *m.checkedBackground);
    if (m.checkedBlockStyle) checkOnly(blockStyleActions_, *m.checkedBlockStyle);
}

void MainMenus::RefreshHelpMenu() { demoAction_->setText(HelpMenuRules(session_).demoCaption); }

bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
    // ShortcutOverride arrives before Qt matches a key to a shortcut. Refreshing here means F2, F3
    // or F7 sees the enabled and checked state the menu would show at that moment. The refresh
    // covers all four menus, for keys going to any widget in the bar's window.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto* bar = qobject_cast<QWidget*>(parent());
        if (widget && bar && widget->window() == bar->window()) Refresh();
    }
    // The base result is returned, so the event always goes on to its target.
    return QObject::eventFilter(watched, event);
}

}  // namespace quarrion
