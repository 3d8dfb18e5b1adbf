// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The main window: the game surface with its two buttons and two timers,
// the startup sequence and the close handling. The rules live in
// GameController; the drawing in Renderer.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "control/game_window.h"
#include "control/menu_commands.h"
#include "platform/gamepads.h"

class QKeyEvent;
class QLabel;
class QPushButton;

namespace quarrion {

class DesktopOpener;
class GameController;
class KeyRepeat;
class GameSurface;
class HighScoreDialogs;
class MainMenus;
class MenuCommands;
class NetworkGame;
class PadControls;
class RecordFolder;
class RecordKeeper;
class ReplayPlayer;
class SetupDialogs;
class IOFunctions;
class ProgramExit;
class Prompts;
class Renderer;
class Session;
class SettingsStore;
class SoundPlayer;
class SpokenSurface;
class StartupTrace;
class Clock;

// Opens the gamepads, or a source that reads none when the settings say
// so (enabled false). Called once, after the first frame.
using GamepadOpener = std::function<std::unique_ptr<GamepadSource>(bool enabled)>;

// What the window is built from: the program passes the real services
// (src/app), a test its fakes. None is owned; all outlive the window.
struct MainFormServices {
    SettingsStore& store;
    Prompts& prompts;
    SoundPlayer& sound;
    Clock& clock;
    HighScoreDialogs& highScoreDialogs;
    SetupDialogs& setupDialogs;
    DesktopOpener& opener;
    GamepadOpener openGamepads;
    bool soundFilesPresent = true;
    uint64_t seed = 1;
    StartupTrace* trace = nullptr;  // null: no start-up timestamps
    RecordFolder* records = nullptr;  // null: no game is kept
};

class MainForm final : public QMainWindow, public GameWindow, public NetworkPlay {
public:
    explicit MainForm(const MainFormServices& services, QWidget* parent = nullptr);
    ~MainForm() override;

    // GameWindow
    bool IsActiveWindow() const override;
    void SetAnimateTimer(bool running) override;
    void SetParachuteTimer(bool running) override;
    bool ParachuteTimerRunning() const override;
    void ShowNewGameButton(bool shown) override;
    void ShowPausedButton(bool shown) override;
    void Minimise() override;

    // NetworkPlay
    void OpenNetworkGame() override;
    bool InNetworkGame() const override { return network_ != nullptr; }
    void LeaveNetworkGame() override;
    // Starts a network game agreed elsewhere (the dialog, a test).
    void PlayNetworkGame(std::unique_ptr<NetworkGame> game);
    NetworkGame* networkGame() { return network_.get(); }
    // Polls the network game: what came, the countdown, the mirror.
    void PollNetwork();

    // Placement of the window in the store, in twips (15 per pixel): the
    // state, and the normal place and size last seen.
    void SaveWindowPlacement();
    // A key pressed anywhere in the window, as its game key code.
    void GameKey(int keyCode);
    // A key pressed or released on the game surface, with the game's own
    // key repeat when it is on.
    void SurfaceKey(const QKeyEvent& event);
    QTimer& repeatTimer() { return repeatTimer_; }
    // Presses again the held keys that are due, when the repeat timer fires.
    void RepeatKeys();
    // The Options menu as a pop-up at a point of the screen.
    void PopUpOptionsMenu(const QPoint& globalPosition);
    // The About box, modal.
    void ShowAboutBox();

    Session& session() { return *session_; }
    GameController& controller() { return *controller_; }
    MenuCommands& commands() { return *commands_; }
    Renderer& renderer() { return *renderer_; }
    GameSurface& surface() { return *surface_; }
    QPushButton& newGameButton() { return *newGameButton_; }
    QPushButton& pausedButton() { return *pausedButton_; }
    QTimer& animateTimer() { return animateTimer_; }
    MainMenus& menus() { return *menus_; }
    ReplayPlayer& replayPlayer() { return *replayPlayer_; }
    SpokenSurface& spoken() { return *spoken_; }
    // The resize handling of the game surface.
    void SurfaceResized();
    // Takes the keys from the menu bar once no menu is open.
    void KeysBackToTheGame();
    // Lays out and redraws the window at the surface's device pixel ratio
    // when it is not the one the window image was made at (the window went
    // to a screen of another scale, or the screen's scale changed).
    void SurfaceRatioChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildSurfaceAndButtons();
    void BuildTimers();
    // What screen readers are told of the game on the surface.
    void BuildSpokenSurface();
    void Startup(const MainFormServices& services);
    void RestorePlacement();
    // Remembers the placement after a move, resize or change of state and
    // saves it shortly.
    void NotePlacement();
    // Once the first frame is on the screen: what the window does not need
    // to show, such as the sound system, loads now.
    void AfterFirstFrame();
    void OpenPads();
    void Trace(const char* stage);
    void ScheduleRepeat();
    // The size the game draws at: the client area, never past the desktop.
    QSize DrawingSize() const;
    // A replay takes the surface (the game's buttons go) or gives it back.
    void Watching(bool watching);

    std::unique_ptr<Session> session_;
    std::unique_ptr<IOFunctions> io_;
    Prompts& prompts_;
    SoundPlayer& sound_;
    Clock& clock_;
    DesktopOpener& opener_;
    GamepadOpener openGamepads_;
    StartupTrace* trace_ = nullptr;
    bool firstPaintSeen_ = false;
    std::unique_ptr<ProgramExit> programExit_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<GameController> controller_;
    std::unique_ptr<RecordKeeper> recordKeeper_;
    std::unique_ptr<MenuCommands> commands_;
    std::unique_ptr<ReplayPlayer> replayPlayer_;
    std::unique_ptr<GamepadSource> gamepads_;
    std::unique_ptr<PadControls> pads_;
    std::unique_ptr<KeyRepeat> keyRepeat_;
    std::unique_ptr<NetworkGame> network_;
    QTimer networkTimer_;
    QLabel* networkNote_ = nullptr;  // the countdown, over the surface
    QString networkEnded_;            // told once
    QTimer repeatTimer_;
    QTimer padTimer_;
    MainMenus* menus_ = nullptr;
    GameSurface* surface_ = nullptr;
    SpokenSurface* spoken_ = nullptr;  // a child of the surface
    QPushButton* newGameButton_ = nullptr;
    QPushButton* pausedButton_ = nullptr;
    // What the game wants shown of its buttons, while a replay hides them.
    bool newGameWanted_ = true;
    bool pausedWanted_ = false;
    QTimer animateTimer_;
    QTimer parachuteTimer_;
    QTimer placementTimer_;
    QRect normalPlacement_;
    Qt::WindowStates lastWindowState_ = Qt::WindowNoState;
    bool activated_ = false;
    // The desktop has reported the window active at least once (a Wayland
    // compositor without a keyboard never does).
    bool everActivated_ = false;
    // The desktop session (or a signal) ends the program: the close asks
    // nothing and offers no high score.
    bool sessionEnding_ = false;
};

}  // namespace quarrion
