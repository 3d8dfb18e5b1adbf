// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The main window's menu bar: Game, Players, Options and Help. Each menu
// brings its check marks, enabled items and captions up to date when it
// opens and before a shortcut of one of its items is acted on; the items
// call the menu commands. The Options menu also opens at the mouse.
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "control/menu_rules.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quarrion {

class MenuCommands;
class Session;

class MainMenus final : public QObject {
public:
    // What the window itself does: the About box and closing; and what it
    // does while any of the menus is open (true) and once none is (false).
    struct WindowActions {
        std::function<void()> about;
        std::function<void()> exit;
        std::function<void(bool open)> menuOpen;
    };

    MainMenus(QMenuBar& bar, Session& session, MenuCommands& commands, WindowActions window,
              bool soundAvailable);

    QMenu& optionsMenu() { return *optionsMenu_; }
    // Runs every opening handler, as a shortcut key needs.
    void Refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildGameMenu(QMenuBar& bar);
    void BuildPlayersMenu(QMenuBar& bar);
    void BuildOptionsMenu(QMenuBar& bar);
    void BuildHelpMenu(QMenuBar& bar);
    QAction* Item(QMenu& menu, const QString& caption, const char* objectName, std::function<void()> handler);
    // Makes the items choices of which exactly one is checked.
    void Exclusive(QMenu& menu, const auto& actions);
    // Follows the opening and closing of a menu of the bar (or the pop-up).
    void WatchOpening(QMenu& menu);
    // A checkable item that switches a Boolean option of the option table.
    QAction* OptionItem(QMenu& menu, const QString& caption, const char* objectName, bool Options::*option);

    void RefreshGameMenu();
    void RefreshPlayersMenu();
    void RefreshOptionsMenu();
    void RefreshHelpMenu();

    Session& session_;
    MenuCommands& commands_;
    WindowActions window_;
    bool soundAvailable_;

    QMenu* gameMenu_ = nullptr;
    QMenu* playersMenu_ = nullptr;
    QMenu* optionsMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::array<QAction*, 2> newGameActions_{};
    QAction* pauseAction_ = nullptr;
    std::array<QAction*, PlayerCountCaptions.size()> playerCountActions_{};  // one player, two players
    QAction* playerDetailsAction_ = nullptr;
    QAction* gamepadsAction_ = nullptr;
    QAction* soundAction_ = nullptr;
    QMenu* intelligenceMenu_ = nullptr;
    std::array<QAction*, IntelligenceCaptions.size()> intelligenceActions_{};
    QMenu* speedMenu_ = nullptr;
    std::array<QAction*, SpeedCaptions.size()> speedActions_{};
    std::array<QAction*, PieceSetCaptions.size()> blockSetActions_{};
    std::vector<std::pair<QAction*, bool Options::*>> optionItems_;
    QMenu* backgroundMenu_ = nullptr;
    std::array<QAction*, BackgroundCaptions.size()> backgroundActions_{};
    QMenu* blockStyleMenu_ = nullptr;
    std::array<QAction*, BlockStyleCaptions.size()> blockStyleActions_{};
    QAction* demoAction_ = nullptr;
    int openMenus_ = 0;
};

}  // namespace quarrion
