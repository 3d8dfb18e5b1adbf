#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "control/game_controller.h"
#include "control/startup.h"
#include "dialogs/high_score_dialogs.h"
#include "levels/level_builder.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/program_exit.h"
#include "render/renderer.h"
#include "shell/effect_sound_player.h"
#include "shell/game_surface.h"
#include "shell/widget_prompts.h"

namespace quarrion {

namespace {
constexpr int TwipsPerPixel = 15;
constexpr int MinClientWidth = 600, MinClientHeight = 410;
const QString MainFormSection = QStringLiteral("Main Form");

template <typename T>
T& Use(T* given, std::unique_ptr<T>& own, auto make) {
    if (given) return *given;
    own = make();
    return *own;
}
}  // namespace

MainForm::MainForm(const MainFormServices& services, QWidget* parent) : QMainWindow(parent) {
    const uint64_t seed =
        services.seed ? services.seed : static_cast<uint64_t>(QDateTime::currentMSecsSinceEpoch());
    session_ = std::make_unique<Session>(seed);
    io_ = std::make_unique<IOFunctions>(services.store);
    Prompts& prompts = Use(services.prompts, ownPrompts_, [this] { return std::make_unique<WidgetPrompts>(this); });
    prompts_ = &prompts;
    SoundPlayer& sound = Use(services.sound, ownSound_, [] { return std::make_unique<EffectSoundPlayer>(); });
    Clock& clock = Use(services.clock, ownClock_, [] { return std::make_unique<SystemClock>(); });
    HighScoreDialogs& dialogs = Use(services.highScoreDialogs, ownHighScoreDialogs_, [this, &prompts] {
        return std::make_unique<WidgetHighScoreDialogs>(this, prompts);
    });
    programExit_ = std::make_unique<ImmediateExit>();
    renderer_ = std::make_unique<Renderer>(*session_, prompts, *programExit_);
    controller_ = std::make_unique<GameController>(
        GameServices{*session_, *renderer_, *this, prompts, sound, clock, *io_, dialogs, renderer_->picStore()});

    surface_ = new GameSurface(*this, *renderer_);
    surface_->setMinimumSize(MinClientWidth, MinClientHeight);
    setCentralWidget(surface_);
    setWindowIcon(QIcon(QStringLiteral(":/icons/quarrion-256.png")));

    cmdNewGame_ = new QPushButton(QStringLiteral("Start a new game"), surface_);
    cmdNewGame_->setObjectName(QStringLiteral("cmdNewGame"));
    cmdNewGame_->setFixedSize(153, 33);
    cmdPaused_ = new QPushButton(QStringLiteral("Paused"), surface_);
    cmdPaused_->setObjectName(QStringLiteral("cmdPaused"));
    cmdPaused_->setFixedSize(81, 33);
    cmdPaused_->hide();
    for (QPushButton* b : {cmdNewGame_, cmdPaused_}) b->installEventFilter(this);
    connect(cmdNewGame_, &QPushButton::clicked, this, [this] { controller_->NewGame(1); });
    connect(cmdPaused_, &QPushButton::clicked, this, [this] { controller_->SetGameState(1); });

    timAnimate_.setObjectName(QStringLiteral("timAnimate"));
    timAnimate_.setInterval(40);
    timAnimate_.setTimerType(Qt::PreciseTimer);
    connect(&timAnimate_, &QTimer::timeout, this, [this] { controller_->Tick(); });
    timParachute_.setObjectName(QStringLiteral("timParachute"));
    timParachute_.setInterval(100);
    connect(&timParachute_, &QTimer::timeout, this, [this] { controller_->ParachuteTick(); });

    renderer_->setRefreshListener([this](const QRegion& region) { surface_->update(region); });
    Startup(services);
}

MainForm::~MainForm() {
    timAnimate_.stop();
    timParachute_.stop();
}

void MainForm::Startup(const MainFormServices& services) {
    if (!services.soundFilesPresent) {
        prompts_->MessageBox(QStringLiteral("Some of the sound files required by ") + AppTitle +
                               QStringLiteral(" cannot be found.\nAs a result, sound will be unavailable."),
                           AppTitle, PromptIcon::Warning, PromptButtons::Ok);
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setWindowTitle(AppTitle);
    RestorePlacement();
    session_->options.SoundOn = false;
    LoadSettings(*session_, *io_, services.soundFilesPresent);
    session_->TitleScreenData = ReadTitleScreenData(renderer_->picStore());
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
    const int width = io_->ReadLongSetting(MainFormSection, QStringLiteral("Width"), 500 * tx, MinClientWidth * tx, screenW);
    const int height = io_->ReadLongSetting(MainFormSection, QStringLiteral("Height"), 400 * ty, MinClientHeight * ty, screenH);
    const auto half = [](int v) { return static_cast<int32_t>(std::nearbyint(v / 2.0)); };
    const int left = io_->ReadLongSetting(MainFormSection, QStringLiteral("Left"), half(screenW - width), 0, screenW - width);
    const int top = io_->ReadLongSetting(MainFormSection, QStringLiteral("Top"), half(screenH - height), 0, screenH - height);
    move(left / tx, top / ty);
    resize(width / tx, height / ty);
    const bool maximized = io_->ReadBooleanSetting(MainFormSection, QStringLiteral("Max"), true);
    setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    lastWindowState_ = Qt::WindowNoState;
}

void MainForm::SaveWindowPlacement() {
    if (isMinimized() || !session_->StartupComplete) return;
    io_->WriteSetting(MainFormSection, QStringLiteral("Max"), isMaximized() ? QStringLiteral("True") : QStringLiteral("False"));
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    io_->WriteSetting(MainFormSection, QStringLiteral("Left"), QString::number(pos().x() * TwipsPerPixel));
    io_->WriteSetting(MainFormSection, QStringLiteral("Top"), QString::number(pos().y() * TwipsPerPixel));
    io_->WriteSetting(MainFormSection, QStringLiteral("Width"), QString::number(width() * TwipsPerPixel));
    io_->WriteSetting(MainFormSection, QStringLiteral("Height"), QString::number(height() * TwipsPerPixel));
}

bool MainForm::IsActiveWindow() const { return QApplication::activeWindow() == this; }

void MainForm::SetAnimateTimer(bool running) {
    if (running) {
        timAnimate_.start();
    } else {
        timAnimate_.stop();
    }
}

void MainForm::SetParachuteTimer(bool running) {
    if (running) {
        timParachute_.start();
    } else {
        timParachute_.stop();
    }
}

bool MainForm::ParachuteTimerRunning() const { return timParachute_.isActive(); }

void MainForm::ShowNewGameButton(bool shown) {
    cmdNewGame_->setVisible(shown);
    if (!shown && cmdNewGame_->hasFocus()) surface_->setFocus();
}

void MainForm::ShowPausedButton(bool shown) {
    cmdPaused_->setVisible(shown);
    if (!shown && cmdPaused_->hasFocus()) surface_->setFocus();
}

void MainForm::Minimise() { showMinimized(); }

void MainForm::GameKey(int keyCode) {
    if (keyCode == 0) return;  // a key the game has no code for
    // The menu shortcuts come first, as a menu's accelerators would.
    if (keyCode == Vk::F2) {
        controller_->MenuNewGame(0);
        return;
    }
    if (keyCode == Vk::F3) {
        controller_->MenuPause();
        return;
    }
    // "Start a new game" is the window's default and cancel button.
    if (cmdNewGame_->isVisible() && (keyCode == Vk::Enter || keyCode == Vk::Escape)) {
        cmdNewGame_->click();
        return;
    }
    controller_->KeyDown(keyCode);
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == cmdNewGame_ || watched == cmdPaused_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = static_cast<QPushButton*>(watched);
        const int code = VirtualKeyFromQt(key->key(), key->modifiers());
        if (code == Vk::Space || code == Vk::Enter) {
            button->click();  // Space and Enter stay with the button
        } else {
            GameKey(code);
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::SurfaceResized() {
    if (isMinimized()) return;
    SaveWindowPlacement();
    const int w = surface_->width(), h = surface_->height();
    cmdPaused_->move((w - cmdPaused_->width()) / 2, (h - cmdPaused_->height()) / 2);
    cmdNewGame_->move((w - cmdNewGame_->width()) / 2, h - 2 * cmdNewGame_->height());
    if (!(lastWindowState_ & Qt::WindowMinimized) && session_->StartupComplete) {
        renderer_->Resize(w, h);
        renderer_->CalculateLayout();
        renderer_->RedrawScreen();
    }
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    if (isMinimized() && session_->GameState == 1) controller_->SetGameState(2);
    if (!isMinimized()) SaveWindowPlacement();
    lastWindowState_ = windowState();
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
    if (!closeWithoutQuestion_) {
        const PromptAnswer answer = prompts_->MessageBox(
            QStringLiteral("Are you sure that you want to quit ") + AppTitle + QStringLiteral("?"), AppTitle,
            PromptIcon::Question, PromptButtons::YesNo);
        if (answer != PromptAnswer::Yes) {
            event->ignore();
            return;
        }
    }
    controller_->OfferHighScores();
    if (session_->GameState == 1) controller_->AddRunningTime();
    timAnimate_.stop();
    timParachute_.stop();
    io_->WriteSetting(QStringLiteral("General"), QStringLiteral("Play Seconds"), QString::number(session_->PlaySeconds));
    SaveWindowPlacement();
    event->accept();
}

}  // namespace quarrion
