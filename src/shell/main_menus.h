// The main window's menu bar: Game, Players, Options and Help. Each menu
// brings its check marks, enabled items and captions up to date when it
// opens and before a shortcut of one of its items is acted on; the items
// call the menu commands. The Options menu also opens at the mouse.
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace quarrion {

class MenuCommands;
class Session;

class MainMenus final : public QObject {
public:
    // What the window itself does: the About box and closing.
    struct WindowActions {
        std::function<void()> about;
        std::function<void()> exit;
    };

    MainMenus(QMenuBar& bar, Session& session, MenuCommands& commands, WindowActions window,
              bool soundAvailable);

    QMenu& optionsMenu() { return *mnuOptions_; }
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

    void RefreshGameMenu();
    void RefreshPlayersMenu();
    void RefreshOptionsMenu();
    void RefreshHelpMenu();

    Session& session_;
    MenuCommands& commands_;
    WindowActions window_;
    bool soundAvailable_;

    QMenu* mnuGame_ = nullptr;
    QMenu* mnuPlayers_ = nullptr;
    QMenu* mnuOptions_ = nullptr;
    QMenu* mnuHelp_ = nullptr;
    std::array<QAction*, 2> mnuNewGame_{};
    QAction* mnuPause_ = nullptr;
    std::array<QAction*, 3> mnuPlayerCount_{};  // [1] and [2]
    QAction* mnuPlayerDetails_ = nullptr;
    QAction* mnuSound_ = nullptr;
    QMenu* mnuIntelligenceRoot_ = nullptr;
    std::array<QAction*, 5> mnuIntelligence_{};
    QMenu* mnuSpeedRoot_ = nullptr;
    std::array<QAction*, 4> mnuSpeed_{};
    std::array<QAction*, 2> mnuBlockSet_{};
    QAction* mnuUpsideDown_ = nullptr;
    QMenu* mnuBackgroundRoot_ = nullptr;
    std::array<QAction*, 14> mnuBackground_{};
    QMenu* mnuBlockStyleRoot_ = nullptr;
    std::array<QAction*, 6> mnuBlockStyle_{};
    QAction* mnuDemo_ = nullptr;
};

}  // namespace quarrion
