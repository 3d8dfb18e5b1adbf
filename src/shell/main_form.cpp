// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "control/game_controller.h"
#include "control/key_repeat.h"
#include "control/menu_commands.h"
#include "control/network_game.h"
#include "control/pad_controls.h"
#include "control/replay.h"
#include "control/startup.h"
#include "dialogs/high_score_dialogs.h"
#include "dialogs/network_game_dlg.h"
#include "dialogs/setup_dialogs.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/clock.h"
#include "platform/desktop_open.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "platform/startup_trace.h"
#include "render/layout.h"
#include "render/renderer.h"
#include "render/screen_texts.h"
#include "shell/about_box.h"
#include "shell/effect_sound_player.h"
#include "shell/game_surface.h"
#include "shell/main_menus.h"
#include "shell/record_keeper.h"
#include "shell/replay_player.h"
#include "shell/spoken_surface.h"
#include "shell/widget_prompts.h"
#include "shell/window_activity.h"

namespace quarrion {

namespace {
constexpr int TwipsPerPixel = 15;

// All screens together.
QSize DesktopSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->virtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

}  // namespace

MainForm::MainForm(const MainFormServices& services, QWidget* parent)
    : QMainWindow(parent),
      session_(std::make_unique<Session>(services.seed)),
      io_(std::make_unique<IOFunctions>(services.store)),
      prompts_(services.prompts),
      sound_(services.sound),
      clock_(services.clock),
      opener_(services.opener),
      openGamepads_(services.openGamepads),
      trace_(services.trace),
      programExit_(std::make_unique<ImmediateExit>()) {
    renderer_ = std::make_unique<Renderer>(*session_, prompts_, *programExit_);
    Trace("renderer and atlas");
    if (services.records) recordKeeper_ = std::make_unique<RecordKeeper>(*session_, *services.records);
    controller_ = std::make_unique<GameController>(GameServices{*session_, *renderer_, *this, prompts_, sound_, clock_,
                                                                *io_, services.highScoreDialogs,
                                                                renderer_->obstaclePictures(), recordKeeper_.get()});
    commands_ = std::make_unique<MenuCommands>(MenuServices{*session_, *controller_, *renderer_, *io_, prompts_,
                                                            services.highScoreDialogs, services.setupDialogs,
                                                            opener_, services.records});
    menus_ = new MainMenus(*menuBar(), *session_, *commands_,
                           {[this] { ShowAboutBox(); }, [this] { close(); },
                            [this](bool open) {
                                controller_->SetFallWaits(open);
                                // Queued: the menu bar takes the keys only after the menu has gone.
                                if (!open) QTimer::singleShot(0, this, &MainForm::KeysBackToTheGame);
                            }},
                           services.soundFilesPresent);
    Trace("menus");

    BuildSurfaceAndButtons();
    BuildTimers();
    replayPlayer_ = std::make_unique<ReplayPlayer>(*surface_, *renderer_, prompts_, *programExit_,
                                                   [this](bool watching) { Watching(watching); });
    commands_->SetRecordViews(replayPlayer_.get());
    commands_->SetNetworkPlay(this);
    BuildSpokenSurface();
    qApp->installEventFilter(this);
    renderer_->setRefreshListener(
        [this](const QRegion& region) { surface_->UpdateImageRegion(region, renderer_->metrics().ratio); });
    // Told once, after whatever was being done when the store failed.
    io_->store().SetProblemListener([this](const QString& message) {
        std::fprintf(stderr, "quarrion: %s\n", qPrintable(QString(message).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        QTimer::singleShot(0, this, [this, message] {
            prompts_.MessageBox(message, AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        });
    });
    Startup(services);
    Trace("settings read and title screen drawn");
}

void MainForm::BuildSurfaceAndButtons() {
    surface_ = new GameSurface(*this, *renderer_);
    surface_->setMinimumSize(MinClientWidth, MinClientHeight);
    // A window larger than all the screens together shows nothing more and
    // would only make huge drawing surfaces.
    setMaximumSize(DesktopSize());
    setCentralWidget(surface_);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quarrion-256.png")));

    newGameButton_ = new QPushButton(QCoreApplication::translate("MainForm", "Start a new game"), surface_);
    newGameButton_->setObjectName(QStringLiteral("cmdNewGame"));
    // The designed width, or wider when a translated caption needs more.
    const auto fixedWidth = [](const QPushButton& button, int designed) {
        return std::max(designed, button.sizeHint().width());
    };
    newGameButton_->setFixedSize(fixedWidth(*newGameButton_, NewGameButtonWidth), NewGameButtonHeight);
    pausedButton_ = new QPushButton(QCoreApplication::translate("MainForm", "Paused"), surface_);
    pausedButton_->setObjectName(QStringLiteral("cmdPaused"));
    pausedButton_->setFixedSize(fixedWidth(*pausedButton_, PausedButtonWidth), PausedButtonHeight);
    pausedButton_->hide();
    for (QPushButton* b : {newGameButton_, pausedButton_}) b->installEventFilter(this);
    networkNote_ = new QLabel(surface_);
    networkNote_->setObjectName(QStringLiteral("lblNetworkNote"));
    networkNote_->setAlignment(Qt::AlignCenter);
    networkNote_->setTextFormat(Qt::PlainText);  // it shows the other player's name
    networkNote_->setStyleSheet(QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 200); "
                                               "font-size: 20px; font-weight: bold; padding: 12px; }"));
    networkNote_->hide();
    connect(newGameButton_, &QPushButton::clicked, this, [this] { controller_->NewGame(1); });
    connect(pausedButton_, &QPushButton::clicked, this, [this] { controller_->SetGameState(GameState::Running); });
}

void MainForm::BuildSpokenSurface() {
    // The game on show: a replay's while one is watched.
    const auto shown = [this]() -> const Renderer& {
        const Renderer* replay = replayPlayer_->Watching() ? replayPlayer_->renderer() : nullptr;
        return replay ? *replay : *renderer_;
    };
    spoken_ = new SpokenSurface(
        *surface_,
        [this]() -> const Session& {
            Replay* replay = replayPlayer_->Watching() ? replayPlayer_->replay() : nullptr;
            return replay ? replay->session() : *session_;
        },
        [shown](int player) {
            const Renderer& renderer = shown();
            const Layout& l = renderer.layout();
            const double ratio = renderer.metrics().ratio;
            const QRect device(l.Well(player).WellLeft, l.WellTop, l.WellWidth, l.WellHeight);
            return QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio)
                .toAlignedRect();
        });
}

void MainForm::BuildTimers() {
    animateTimer_.setObjectName(QStringLiteral("timAnimate"));
    animateTimer_.setInterval(40);
    animateTimer_.setTimerType(Qt::PreciseTimer);
    connect(&animateTimer_, &QTimer::timeout, this, [this] {
        controller_->Tick();
        if (network_) network_->AfterTick(clock_.MonotonicMs());
    });
    networkTimer_.setObjectName(QStringLiteral("timNetwork"));
    networkTimer_.setInterval(20);
    connect(&networkTimer_, &QTimer::timeout, this, &MainForm::PollNetwork);
    parachuteTimer_.setObjectName(QStringLiteral("timParachute"));
    parachuteTimer_.setInterval(100);
    connect(&parachuteTimer_, &QTimer::timeout, this, [this] { controller_->ParachuteTick(); });

    keyRepeat_ = std::make_unique<KeyRepeat>(*session_);
    repeatTimer_.setObjectName(QStringLiteral("timKeyRepeat"));
    repeatTimer_.setSingleShot(true);
    repeatTimer_.setTimerType(Qt::PreciseTimer);
    connect(&repeatTimer_, &QTimer::timeout, this, &MainForm::RepeatKeys);

    placementTimer_.setSingleShot(true);
    placementTimer_.setInterval(300);
    connect(&placementTimer_, &QTimer::timeout, this, &MainForm::SaveWindowPlacement);
}

MainForm::~MainForm() {
    io_->store().SetProblemListener(nullptr);
    networkTimer_.stop();
    network_.reset();
    padTimer_.stop();
    repeatTimer_.stop();
    animateTimer_.stop();
    parachuteTimer_.stop();
    placementTimer_.stop();
}

void MainForm::Startup(const MainFormServices& services) {
    if (!services.soundFilesPresent) {
        prompts_.MessageBox(QCoreApplication::translate("MainForm",
                                                        "Some of the sound files required by %1 cannot be found.\n"
                                                        "As a result, sound will be unavailable.")
                                .arg(AppTitle),
                            AppTitle, PromptIcon::Warning, PromptButtons::Ok);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(AppTitle);
    RestorePlacement();
    session_->options.SoundOn = false;
    LoadSettings(*session_, *io_, services.soundFilesPresent);
    session_->StartupComplete = true;
    QGuiApplication::restoreOverrideCursor();
}

void MainForm::RestorePlacement() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const int tx = TwipsPerPixel, ty = TwipsPerPixel;
    const int screenW = screenSize.width() * tx, screenH = screenSize.height() * ty;
    // The stored size is the window's size without the desktop's frame, which
    // is not known before the window is shown; so the size read back is the
    // size written, run after run.
    const int width = io_->ReadLongSetting(settings::MainForm, settings::Width, 500 * tx, MinClientWidth * tx, screenW);
    const int height = io_->ReadLongSetting(settings::MainForm, settings::Height, 400 * ty, MinClientHeight * ty, screenH);
    const auto half = [](int v) { return static_cast<int>(std::nearbyint(v / 2.0)); };
    const int left = io_->ReadLongSetting(settings::MainForm, settings::Left, half(screenW - width), 0, screenW - width);
    const int top = io_->ReadLongSetting(settings::MainForm, settings::Top, half(screenH - height), 0, screenH - height);
    move(left / tx, top / ty);
    resize(width / tx, height / ty);
    const bool maximized = io_->ReadBooleanSetting(settings::MainForm, settings::Max, true);
    setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    lastWindowState_ = Qt::WindowNoState;
}

void MainForm::NotePlacement() {
    if (isMinimized() || !session_->StartupComplete) return;
    // The normal place and size, remembered while the window has them, so a
    // maximized window still knows where it goes back to.
    if (windowState() == Qt::WindowNoState) normalPlacement_ = QRect(pos(), size());
    // A burst of moves and resizes reaches the store once, a moment later.
    placementTimer_.start();
}

void MainForm::SaveWindowPlacement() {
    placementTimer_.stop();
    if (isMinimized() || !session_->StartupComplete) return;
    const SettingsBatch batch(io_->store());
    io_->WriteSetting(settings::MainForm, settings::Max, BooleanText(isMaximized()));
    if (normalPlacement_.isNull()) return;  // never in the normal state this run: the stored place stays
    const QRect& r = normalPlacement_;
    // A Wayland client neither knows nor chooses where its window is (its
    // position reads as the frame's offset): the place stored by a desktop
    // that does know stays.
    if (!QGuiApplication::platformName().startsWith(QStringLiteral("wayland"))) {
        io_->WriteSetting(settings::MainForm, settings::Left, QString::number(r.x() * TwipsPerPixel));
        io_->WriteSetting(settings::MainForm, settings::Top, QString::number(r.y() * TwipsPerPixel));
    }
    io_->WriteSetting(settings::MainForm, settings::Width, QString::number(r.width() * TwipsPerPixel));
    io_->WriteSetting(settings::MainForm, settings::Height, QString::number(r.height() * TwipsPerPixel));
}

bool MainForm::IsActiveWindow() const {
    // The game waits while a replay is watched, as it does behind another window.
    if (replayPlayer_ && replayPlayer_->Watching()) return false;
    const QWidget* active = QApplication::activeWindow();
    return CountsAsActive({.active = active == this,
                           .otherWindowActive = active != nullptr && active != this,
                           .shown = isVisible() && !isMinimized(),
                           .everActivated = everActivated_});
}

void MainForm::SetAnimateTimer(bool running) {
    if (running) {
        animateTimer_.start();
    } else {
        animateTimer_.stop();
    }
}

void MainForm::SetParachuteTimer(bool running) {
    if (running) {
        parachuteTimer_.start();
    } else {
        parachuteTimer_.stop();
    }
}

bool MainForm::ParachuteTimerRunning() const { return parachuteTimer_.isActive(); }

void MainForm::ShowNewGameButton(bool shown) {
    newGameWanted_ = shown;
    if (replayPlayer_ && replayPlayer_->Watching()) shown = false;
    newGameButton_->setVisible(shown);
    if (!shown && newGameButton_->hasFocus()) surface_->setFocus();
}

void MainForm::ShowPausedButton(bool shown) {
    pausedWanted_ = shown;
    if (replayPlayer_ && replayPlayer_->Watching()) shown = false;
    pausedButton_->setVisible(shown);
    if (!shown && pausedButton_->hasFocus()) surface_->setFocus();
}

void MainForm::Watching(bool watching) {
    newGameButton_->setVisible(!watching && newGameWanted_);
    pausedButton_->setVisible(!watching && pausedWanted_);
    surface_->setFocus();
}

void MainForm::Minimise() { showMinimized(); }

void MainForm::GameKey(int keyCode) {
    // Keys never steer a replay.
    if (replayPlayer_->Watching()) {
        replayPlayer_->Key(keyCode);
        return;
    }
    // "Start a new game" is the window's default and cancel button.
    if (newGameButton_->isVisible() && (keyCode == Vk::Enter || keyCode == Vk::Escape)) {
        newGameButton_->click();
        return;
    }
    controller_->KeyDown(keyCode);
}

void MainForm::SurfaceKey(const QKeyEvent& event) {
    const int code = VirtualKeyFromEvent(event);
    if (event.type() == QEvent::KeyRelease) {
        if (!event.isAutoRepeat()) keyRepeat_->Released(code);
        ScheduleRepeat();
        return;
    }
    if (event.isAutoRepeat()) {
        if (keyRepeat_->IgnoresDesktopRepeat(code)) return;
    } else {
        keyRepeat_->Pressed(code, clock_.MonotonicMs());
        ScheduleRepeat();
    }
    GameKey(code);
}

void MainForm::RepeatKeys() {
    for (int code : keyRepeat_->Due(clock_.MonotonicMs())) controller_->KeyDown(code);
    ScheduleRepeat();
}

void MainForm::ScheduleRepeat() {
    const std::optional<int64_t> due = keyRepeat_->NextDueMs();
    if (!due) {
        repeatTimer_.stop();
        return;
    }
    repeatTimer_.start(static_cast<int>(std::clamp<int64_t>(*due - clock_.MonotonicMs(), 0, MaxRepeatDelay)));
}

void MainForm::PopUpOptionsMenu(const QPoint& globalPosition) { menus_->optionsMenu().popup(globalPosition); }

void MainForm::ShowAboutBox() {
    const bool running = session_->GameState == GameState::Running;
    const PlayTime playTime{session_->PlaySeconds, running, running ? controller_->RunningStretchMs() : 0};
    AboutBox box(ProgramAboutInputs(playTime), opener_, prompts_, this);
    box.exec();
}

void MainForm::Trace(const char* stage) {
    if (trace_) trace_->Mark(QString::fromLatin1(stage));
}

void MainForm::OpenPads() {
    // The settings have said by now whether to read pads at all.
    gamepads_ = openGamepads_(session_->options.GamepadsEnabled);
    pads_ = std::make_unique<PadControls>(*gamepads_, *controller_, *session_, *this, clock_);
    pads_->SetSetups(ReadPadSetups(*io_));
    commands_->SetPads(pads_.get());
    padTimer_.setObjectName(QStringLiteral("timGamepads"));
    padTimer_.setSingleShot(true);
    connect(&padTimer_, &QTimer::timeout, this, [this] { padTimer_.start(pads_->Poll()); });
    if (pads_->Available()) padTimer_.start(0);
}

void MainForm::AfterFirstFrame() {
    Trace("first frame");
    // Starting the gamepad library and the sound system takes a good part
    // of the start; nothing on the first frame needs either.
    OpenPads();
    Trace("gamepads");
    // A sound wanted before the sound system is ready plays once loaded.
    if (session_->options.SoundOn) {
        sound_.Load();
        Trace("sound effects loading");
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (!firstPaintSeen_ && watched == surface_ && event->type() == QEvent::Paint) {
        // Queued behind the paint and its flush to the screen.
        firstPaintSeen_ = true;
        QTimer::singleShot(0, this, &MainForm::AfterFirstFrame);
    }
    // The desktop session ending asks the program to quit (and so do the
    // signals that end a process, see SessionEndSignals): the window then
    // closes without a question or a dialog. Only that close does.
    if (watched == qApp && event->type() == QEvent::Quit) sessionEnding_ = true;
    if (event->type() == QEvent::KeyPress && (watched == newGameButton_ || watched == pausedButton_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = static_cast<QPushButton*>(watched);
        const int code = VirtualKeyFromEvent(*key);
        if (code == Vk::Space || code == Vk::Enter) {
            button->click();  // Space and Enter stay with the button
        } else {
            GameKey(code);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    NotePlacement();
}

void MainForm::SurfaceResized() {
    if (isMinimized()) return;
    NotePlacement();
    const int w = surface_->width(), h = surface_->height();
    pausedButton_->move((w - pausedButton_->width()) / 2, (h - pausedButton_->height()) / 2);
    newGameButton_->move((w - newGameButton_->width()) / 2, h - 2 * newGameButton_->height());
    if (!(lastWindowState_ & Qt::WindowMinimized) && session_->StartupComplete) {
        const QSize size = DrawingSize();
        renderer_->Resize(size.width(), size.height(), surface_->devicePixelRatioF());
        renderer_->CalculateLayout();
        renderer_->RedrawScreen();
        if (replayPlayer_) replayPlayer_->Resized();
    }
}

void MainForm::SurfaceRatioChanged() {
    if (SaneRatio(surface_->devicePixelRatioF()) != renderer_->metrics().ratio) SurfaceResized();
}

QSize MainForm::DrawingSize() const {
    // Whatever size the window is forced to, the drawing surfaces never
    // grow past the whole desktop.
    const QSize desktop = DesktopSize();
    return {std::min(surface_->width(), desktop.width()), std::min(surface_->height(), desktop.height())};
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) everActivated_ = true;
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Keys let go elsewhere send no release here.
        keyRepeat_->ReleaseAll();
        repeatTimer_.stop();
    }
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized() && session_->GameState == GameState::Running) controller_->SetGameState(GameState::Paused);
    NotePlacement();
    const bool restored = (lastWindowState_ & Qt::WindowMinimized) && !isMinimized();
    lastWindowState_ = windowState();
    // A desktop may resize the window while it is still minimized (on the
    // way back to maximized, through its normal size), and those resizes
    // are not drawn. Back at the size of its image, the window keeps it;
    // at any other size it is laid out and drawn whole at the size it has.
    if (restored && (QSize(renderer_->ClientWidth(), renderer_->ClientHeight()) != DrawingSize() ||
                     SaneRatio(surface_->devicePixelRatioF()) != renderer_->metrics().ratio)) {
        SurfaceResized();
    }
}

void MainForm::KeysBackToTheGame() {
    // A menu closed with Escape leaves the menu bar walking its titles with
    // the arrows (and one closed by a click elsewhere may leave it so): with
    // no menu or dialog open, every key belongs to the game.
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) return;
    QMenuBar* bar = menuBar();
    if (!bar->hasFocus() && !bar->activeAction()) return;
    bar->setActiveAction(nullptr);
    surface_->setFocus(Qt::OtherFocusReason);
}

void MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!activated_) {
        activated_ = true;
        activateWindow();
        raise();
        surface_->setFocus();
    }
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!sessionEnding_) {
        const PromptAnswer answer = prompts_.MessageBox(
            QCoreApplication::translate("MainForm", "Are you sure that you want to quit %1?").arg(AppTitle), AppTitle,
            PromptIcon::Question, PromptButtons::YesNo);
        // The session may end while the question waits: the box is closed
        // then, and the run must still be stored.
        if (answer != PromptAnswer::Yes && !sessionEnding_) {
            event->ignore();
            return;
        }
    }
    // Nobody is left to answer a dialog when the session ends.
    if (!sessionEnding_) controller_->OfferHighScores();
    replayPlayer_->EndReplay();
    controller_->EndGameRecord();
    if (network_) LeaveNetworkGame();
    if (session_->GameState == GameState::Running) controller_->AddRunningTime();
    animateTimer_.stop();
    parachuteTimer_.stop();
    {
        const SettingsBatch batch(io_->store());  // play time and placement in one write
        io_->WriteSetting(settings::General, settings::PlaySeconds, QString::number(session_->PlaySeconds));
        SaveWindowPlacement();
    }
    event->accept();
}

void MainForm::OpenNetworkGame() {
    if (network_) LeaveNetworkGame();
    const auto makeGame = [this](std::unique_ptr<net::Connection> connection, bool host) {
        return std::make_unique<NetworkGame>(
            NetworkGameServices{*session_, *controller_, *renderer_, renderer_->obstaclePictures()},
            std::move(connection), host, session_->Player(1).PlayerName, clock_.MonotonicMs());
    };
    const std::string nameBefore = session_->Player(1).PlayerName;
    NetworkGameDlg dialog(makeGame, [this] { return clock_.MonotonicMs(); }, *session_, *io_, this);
    if (dialog.exec() != QDialog::Accepted) {
        // The name played under may have changed: the panel shows it.
        if (session_->Player(1).PlayerName != nameBefore && session_->GameState != GameState::Title) {
            renderer_->CalculateLayout();
            renderer_->RedrawScreen();
        }
        return;
    }
    if (std::unique_ptr<NetworkGame> game = dialog.TakeGame()) PlayNetworkGame(std::move(game));
}

void MainForm::PlayNetworkGame(std::unique_ptr<NetworkGame> game) {
    if (network_) LeaveNetworkGame();
    network_ = std::move(game);
    networkEnded_.clear();
    networkTimer_.start();
    activateWindow();
    PollNetwork();
}

void MainForm::PollNetwork() {
    if (!network_) return;
    const int64_t now = clock_.MonotonicMs();
    network_->Poll(now);
    if (const int left = network_->CountdownLeft(now); left > 0) {
        networkNote_->setText(QCoreApplication::translate("MainForm", "%1 against %2\nThe game starts in %3")
                                  .arg(ShownPlayerName(*session_, 1), ShownPlayerName(*session_, 2))
                                  .arg(left));
        networkNote_->adjustSize();
        networkNote_->move((surface_->width() - networkNote_->width()) / 2,
                           (surface_->height() - networkNote_->height()) / 2);
        networkNote_->show();
        networkNote_->raise();
    } else {
        networkNote_->hide();
    }
    const QString ended = network_->Ended();
    if (ended.isEmpty() || !networkEnded_.isEmpty()) return;
    networkEnded_ = ended;
    std::fprintf(stderr, "quarrion: %s\n", qPrintable(ended));
    // What could not be taken, in the words of the code, for whoever reads the log.
    const net::Ending& how = network_->connection().Ended();
    if (how.kind == net::EndKind::Refused || how.kind == net::EndKind::Faulted) {
        std::fprintf(stderr, "quarrion: %s\n", net::LogText(how, network_->connection().PeerName()).c_str());
    }
    // Before the game began there is nothing on the screen to say it.
    if (!network_->Began()) {
        LeaveNetworkGame();
        prompts_.MessageBox(ended, AppTitle, PromptIcon::Information, PromptButtons::Ok);
    }
}

void MainForm::LeaveNetworkGame() {
    networkTimer_.stop();
    networkNote_->hide();
    const bool wasOn = session_->players.RemotePlayer != 0;
    if (network_) {
        // What the game cost the network, for whoever looks at the log.
        const net::Connection& c = network_->connection();
        std::fprintf(stderr,
                     "quarrion: network game with %s: %llu bytes sent, %llu received; %llu datagrams of %llu "
                     "bytes sent\n",
                     qPrintable(network_->PeerName()), static_cast<unsigned long long>(c.BytesSent()),
                     static_cast<unsigned long long>(c.BytesReceived()),
                     static_cast<unsigned long long>(c.link().DatagramsSent()),
                     static_cast<unsigned long long>(c.link().DatagramBytesSent()));
    }
    network_.reset();
    if (wasOn && session_->GameState != GameState::Title) {
        renderer_->CalculateLayout();
        renderer_->RedrawScreen();
    }
}

}  // namespace quarrion
