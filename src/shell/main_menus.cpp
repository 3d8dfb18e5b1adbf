#include "shell/main_menus.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>

#include "control/help_and_web.h"
#include "control/menu_commands.h"
#include "control/menu_rules.h"
#include "model/session.h"
#include "platform/prompts.h"

namespace quarrion {

namespace {

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

QMenu* Menu(QWidget& parent, const QString& caption, const char* objectName) {
    auto* menu = new QMenu(caption, &parent);
    menu->setObjectName(QLatin1String(objectName));
    return menu;
}

void Separator(QMenu& menu, const char* objectName) { menu.addSeparator()->setObjectName(QLatin1String(objectName)); }

}  // namespace

MainMenus::MainMenus(QMenuBar& bar, Session& session, MenuCommands& commands, WindowActions window,
                     bool soundAvailable)
    : QObject(&bar), session_(session), commands_(commands), window_(std::move(window)),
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

QAction* MainMenus::Item(QMenu& menu, const QString& caption, const char* objectName,
                         std::function<void()> handler) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    return action;
}

void MainMenus::BuildGameMenu(QMenuBar& bar) {
    mnuGame_ = Menu(bar, QStringLiteral("&Game"), "mnuGame");
    bar.addMenu(mnuGame_);
    mnuNewGame_[0] = Item(*mnuGame_, QStringLiteral("&New Game"), "mnuNewGame(0)", [this] { commands_.NewGame(0); });
    mnuNewGame_[0]->setShortcut(Qt::Key_F2);
    mnuNewGame_[1] = Item(*mnuGame_, QStringLiteral("P&ractise"), "mnuNewGame(1)", [this] { commands_.NewGame(1); });
    Separator(*mnuGame_, "mnuGameBar1");
    Item(*mnuGame_, QStringLiteral("&High Scores..."), "mnuHighScores", [this] { commands_.HighScores(); });
    Separator(*mnuGame_, "mnuGameBar2");
    mnuPause_ = Item(*mnuGame_, QStringLiteral("&Pause"), "mnuPause", [this] { commands_.Pause(); });
    mnuPause_->setShortcut(Qt::Key_F3);
    mnuPause_->setCheckable(true);
    Item(*mnuGame_, QStringLiteral("E&xit"), "mnuExit", [this] { window_.exit(); });
    connect(mnuGame_, &QMenu::aboutToShow, this, &MainMenus::RefreshGameMenu);
}

void MainMenus::BuildPlayersMenu(QMenuBar& bar) {
    mnuPlayers_ = Menu(bar, QStringLiteral("&Players"), "mnuPlayers");
    bar.addMenu(mnuPlayers_);
    const char* captions[] = {"", "&One player", "&Two players"};
    for (int count = 1; count <= 2; ++count) {
        const QString name = Indexed("mnuPlayerCount", count);
        mnuPlayerCount_[count] = Item(*mnuPlayers_, QString::fromLatin1(captions[count]), name.toLatin1().constData(),
                                      [this, count] { commands_.PlayerCount(count); });
        mnuPlayerCount_[count]->setCheckable(true);
    }
    Separator(*mnuPlayers_, "mnuPlayerBar1");
    mnuPlayerDetails_ = Item(*mnuPlayers_, QStringLiteral("&Player Details..."), "mnuPlayerDetails",
                             [this] { commands_.PlayerDetails(); });
    Item(*mnuPlayers_, QStringLiteral("&Controls..."), "mnuControls", [this] { commands_.Controls(); });
    connect(mnuPlayers_, &QMenu::aboutToShow, this, &MainMenus::RefreshPlayersMenu);
}

void MainMenus::BuildOptionsMenu(QMenuBar& bar) {
    mnuOptions_ = Menu(bar, QStringLiteral("&Options"), "mnuOptions");
    bar.addMenu(mnuOptions_);
    mnuSound_ = Item(*mnuOptions_, QStringLiteral("&Sound"), "mnuSound", [this] { commands_.Sound(); });
    mnuSound_->setShortcut(Qt::Key_F7);
    mnuSound_->setCheckable(true);
    // Without the sound files there is nothing to switch on, for the whole run.
    mnuSound_->setEnabled(soundAvailable_);
    Separator(*mnuOptions_, "mnuOptionsBar3");

    // A submenu whose items share one handler that takes the item's index.
    auto submenu = [this](const QString& caption, const char* rootName, const char* itemName,
                          std::initializer_list<const char*> captions, auto handler, auto& actions) {
        QMenu* root = Menu(*mnuOptions_, caption, rootName);
        mnuOptions_->addMenu(root);
        int index = 0;
        for (const char* itemCaption : captions) {
            const QString name = Indexed(itemName, index);
            actions[static_cast<std::size_t>(index)] =
                Item(*root, QString::fromLatin1(itemCaption), name.toLatin1().constData(),
                     [commands = &commands_, handler, index] { (commands->*handler)(index); });
            actions[static_cast<std::size_t>(index)]->setCheckable(true);
            ++index;
        }
        return root;
    };
    mnuIntelligenceRoot_ =
        submenu(QStringLiteral("&Intelligence"), "mnuIntelligenceRoot", "mnuIntelligence",
                {"&Very Kind", "&Kind", "&None", "&Cruel", "Very Cr&uel"}, &MenuCommands::Intelligence,
                mnuIntelligence_);
    mnuSpeedRoot_ = submenu(QStringLiteral("Sp&eed"), "mnuSpeedRoot", "mnuSpeed",
                            {"&Slow", "&Average", "&Fast", "&Very Fast"}, &MenuCommands::Speed, mnuSpeed_);
    Separator(*mnuOptions_, "mnuOptionsBar2");
    submenu(QStringLiteral("Set of &Pieces"), "mnuBlockSetRoot", "mnuBlockSet", {"&Standard", "&Extended"},
            &MenuCommands::BlockSet, mnuBlockSet_);
    mnuUpsideDown_ =
        Item(*mnuOptions_, QStringLiteral("&Anti Gravity"), "mnuUpsideDown", [this] { commands_.UpsideDown(); });
    mnuUpsideDown_->setCheckable(true);
    Item(*mnuOptions_, QStringLiteral("Si&ze..."), "mnuSize", [this] { commands_.Size(); });
    Separator(*mnuOptions_, "mnuOptionsBar1");
    mnuBackgroundRoot_ = submenu(QStringLiteral("&Background"), "mnuBackgroundRoot", "mnuBackground",
                                 {"&Earth", "&Ocean", "&Hieroglyphics", "&Water", "&Stars", "&Forest", "Sa&ndstone",
                                  "&Clouds", "Blue &Rings", "&Bricks", "&Tiles", "Purple Wea&ve", "&Pebbles", "Woo&d"},
                                 &MenuCommands::Background, mnuBackground_);
    mnuBlockStyleRoot_ =
        submenu(QStringLiteral("Block St&yle"), "mnuBlockStyleRoot", "mnuBlockStyle",
                {"&Powder", "&Ice", "&Fabric", "&Wax", "&Vapour", "&Rainbow"}, &MenuCommands::BlockStyle,
                mnuBlockStyle_);
    connect(mnuOptions_, &QMenu::aboutToShow, this, &MainMenus::RefreshOptionsMenu);
}

void MainMenus::BuildHelpMenu(QMenuBar& bar) {
    mnuHelp_ = Menu(bar, QStringLiteral("&Help"), "mnuHelp");
    bar.addMenu(mnuHelp_);
    Item(*mnuHelp_, QStringLiteral("&Instructions"), "mnuInstructions", [this] { commands_.Instructions(); })
        ->setShortcut(Qt::Key_F1);
    mnuDemo_ = Item(*mnuHelp_, QStringLiteral("&Demo"), "mnuDemo", [this] { commands_.Demo(); });
    Separator(*mnuHelp_, "mnuHelpBar1");
    Item(*mnuHelp_, QStringLiteral("&About ") + AppTitle + QStringLiteral("..."), "mnuAbout",
         [this] { window_.about(); });
    Item(*mnuHelp_, WebSiteMenuCaption(WebAddress()), "mnuWeb", [this] { commands_.Web(); });
    connect(mnuHelp_, &QMenu::aboutToShow, this, &MainMenus::RefreshHelpMenu);
}

void MainMenus::Refresh() {
    RefreshGameMenu();
    RefreshPlayersMenu();
    RefreshOptionsMenu();
    RefreshHelpMenu();
}

void MainMenus::RefreshGameMenu() {
    const GameMenuState m = GameMenuRules(session_);
    mnuPause_->setEnabled(m.pauseEnabled);
    mnuPause_->setChecked(m.pauseChecked);
    mnuNewGame_[1]->setText(m.practiseCaption);
}

void MainMenus::RefreshPlayersMenu() {
    const PlayersMenuState m = PlayersMenuRules(session_);
    mnuPlayerDetails_->setEnabled(m.playerDetailsEnabled);
    for (int count = 1; count <= 2; ++count) mnuPlayerCount_[count]->setChecked(count == m.checkedPlayerCount);
}

void MainMenus::RefreshOptionsMenu() {
    const OptionsMenuState m = OptionsMenuRules(session_);
    auto checkOnly = [](auto& actions, int checked) {
        for (std::size_t i = 0; i < actions.size(); ++i) actions[i]->setChecked(static_cast<int>(i) == checked);
    };
    mnuSound_->setChecked(m.soundChecked);
    mnuUpsideDown_->setChecked(m.upsideDownChecked);
    checkOnly(mnuBlockSet_, m.extendedChecked ? 1 : 0);
    mnuSpeedRoot_->setEnabled(m.speedEnabled);
    checkOnly(mnuSpeed_, m.checkedSpeed);
    checkOnly(mnuIntelligence_, m.checkedIntelligence);
    mnuBackgroundRoot_->setEnabled(m.lookMenusEnabled);
    mnuBlockStyleRoot_->setEnabled(m.lookMenusEnabled);
    if (m.checkedBackground) checkOnly(mnuBackground_, *m.checkedBackground);
    if (m.checkedBlockStyle) checkOnly(mnuBlockStyle_, *m.checkedBlockStyle);
}

void MainMenus::RefreshHelpMenu() { mnuDemo_->setText(HelpMenuRules(session_).demoCaption); }

bool MainMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        const auto* bar = qobject_cast<QWidget*>(parent());
        if (widget && bar && widget->window() == bar->window()) Refresh();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quarrion
