// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/network_game_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkInterface>
#include <QPushButton>
#include <QSpinBox>
#include <QSysInfo>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <optional>

#include "dialogs/dialog_helpers.h"
#include "dialogs/lan_games.h"
#include "dialogs/players_dlg.h"
#include "model/session.h"
#include "net/link.h"
#include "net/protocol.h"
#include "persist/io_functions.h"
#include "persist/settings_keys.h"
#include "platform/text_helpers.h"

namespace quarrion {

namespace {

// Every step of hosting and joining is carried on by this timer's ticks; nothing blocks the window
// in between.
constexpr int PollMs = 20;
// The games of the local network listed at most: the list is fed from
// outside.
constexpr int MaxOffered = 64;

// The range starts at 1, so a port taken from either box is never 0.
QSpinBox* PortBox(const char* objectName, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(1, 65535);
    box->setValue(net::DefaultPort);
    return box;
}

}  // namespace

// Play starts disabled and is enabled only by Poll once a game reaches the Deciding stage. The
// join address and port shown are read from the settings last, after the controls and the LAN
// browsing are set up.
NetworkGameDlg::NetworkGameDlg(GameMaker makeGame, MonotonicMs nowMs, Session& session, IOFunctions& io,
                               QWidget* parent)
    : QDialog(parent), makeGame_(std::move(makeGame)), nowMs_(std::move(nowMs)), session_(session), io_(io) {
    setObjectName(QStringLiteral("NetworkGameDlg"));
    setWindowTitle(tr("Network Game"));
    auto* layout = new QVBoxLayout(this);
    auto* nameForm = new QFormLayout;
    playerName_ = new QLineEdit(this);
    playerName_->setObjectName(QStringLiteral("txtPlayerName"));
    playerName_->setMaxLength(MaxPlayerNameLength);
    playerName_->setText(QString::fromStdString(session_.Player(1).PlayerName));
    playerName_->setMinimumWidth(NameBoxWidth(playerName_->fontMetrics(), MaxPlayerNameLength));
    // The same tidying TakePlayerName applies, so the field already shows what would be stored.
    connect(playerName_, &QLineEdit::editingFinished, this, [this] {
        const QString tidy = TidyToLength(playerName_->text(), MaxPlayerNameLength);
        if (tidy != playerName_->text()) playerName_->setText(tidy);
    });
    nameForm->addRow(tr("Your &name:"), playerName_);
    layout->addLayout(nameForm);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);

    auto* host = new QWidget(tabs_);
    auto* hostForm = new QFormLayout(host);
    hostPort_ = PortBox("txtHostPort", host);
    hostForm->addRow(tr("&Port:"), hostPort_);
    // The addresses are gathered once, as the dialog is built; an interface that comes up later is
    // not listed.
    const QStringList addresses = MachineAddresses();
    auto* addressText = new QLabel(
        addresses.isEmpty() ? tr("This machine has no network address: only a game on this machine can join.")
                            : tr("The other player joins at one of these addresses:\n%1").arg(addresses.join(QLatin1Char('\n'))),
        host);
    addressText->setObjectName(QStringLiteral("lblAddresses"));
    // Selectable plain text, so the player can copy an address exactly as shown.
    addressText->setTextFormat(Qt::PlainText);
    addressText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addressText->setWordWrap(true);
    hostForm->addRow(addressText);
    hostButton_ = new QPushButton(tr("&Host"), host);
    hostButton_->setObjectName(QStringLiteral("cmdHost"));
    hostForm->addRow(hostButton_);
    tabs_->addTab(host, tr("Host"));

    auto* join = new QWidget(tabs_);
    auto* joinForm = new QFormLayout(join);
    joinAddress_ = new QLineEdit(join);
    joinAddress_->setObjectName(QStringLiteral("txtJoinAddress"));
    joinAddress_->setPlaceholderText(tr("a name or number, such as 192.168.1.20"));
    joinAddress_->setMaxLength(MaxAddressLength);
    joinForm->addRow(tr("&Address:"), joinAddress_);
    joinPort_ = PortBox("txtJoinPort", join);
    joinForm->addRow(tr("P&ort:"), joinPort_);
    offered_ = new QListWidget(join);
    offered_->setObjectName(QStringLiteral("lstOffered"));
    offered_->setMaximumHeight(80);
    joinForm->addRow(tr("Games on the local network:"), offered_);
    joinButton_ = new QPushButton(tr("&Join"), join);
    joinButton_->setObjectName(QStringLiteral("cmdJoin"));
    joinForm->addRow(joinButton_);
    tabs_->addTab(join, tr("Join"));

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblStatus"));
    // It shows the other side's name and reasons: never as markup.
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setMinimumWidth(360);
    layout->addWidget(status_);

    auto* buttons = new QDialogButtonBox(this);
    playButton_ = buttons->addButton(tr("&Play"), QDialogButtonBox::AcceptRole);
    playButton_->setObjectName(QStringLiteral("cmdPlay"));
    playButton_->setEnabled(false);
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setText(tr("Cancel"));
    layout->addWidget(buttons);

    connect(hostButton_, &QPushButton::clicked, this, &NetworkGameDlg::Host);
    // While joining, Join stands as Cancel.
    connect(joinButton_, &QPushButton::clicked, this, [this] { Joining() ? CancelJoin() : Join(); });
    // Join returns at once while already joining, so a second Enter starts nothing new.
    connect(joinAddress_, &QLineEdit::returnPressed, this, &NetworkGameDlg::Join);
    connect(playButton_, &QPushButton::clicked, this, &NetworkGameDlg::Play);
    connect(cancel, &QPushButton::clicked, this, &NetworkGameDlg::reject);
    // An offered item holds "host:port" or "[v6]:port"; Join then takes the port from the text,
    // since it has one colon or starts with '['.
    connect(offered_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        joinAddress_->setText(item->data(Qt::UserRole).toString());
        Join();
    });
    // Enter in the address joins; it must not host as well.
    for (QPushButton* b : {hostButton_, joinButton_}) b->setAutoDefault(false);
    poll_.setInterval(PollMs);
    connect(&poll_, &QTimer::timeout, this, &NetworkGameDlg::Poll);

    // The games offered on the local network, when a daemon finds them.
    lan_ = new LanGames(this);
    // The result is not checked: without a daemon the list just stays empty and typing an address
    // still works.
    lan_->Browse(
        [this](const QString& name, const QString& address) {
            // At 64 entries, further finds are dropped until some are lost.
            if (offered_->count() >= MaxOffered) return;
            // A game heard again at the same address is listed only once.
            for (int i = 0; i < offered_->count(); ++i) {
                if (offered_->item(i)->data(Qt::UserRole).toString() == address) return;
            }
            auto* item = new QListWidgetItem(tr("%1 at %2").arg(name, address), offered_);
            // UserRole keeps the address to join, UserRole + 1 the name the lost callback matches
            // on.
            item->setData(Qt::UserRole, address);
            item->setData(Qt::UserRole + 1, name);
        },
        [this](const QString& name) {
            // Matching by name removes every entry offered under it; walking backwards keeps the
            // indexes valid as takeItem shifts the later items down.
            for (int i = offered_->count() - 1; i >= 0; --i) {
                if (offered_->item(i)->data(Qt::UserRole + 1).toString() == name) delete offered_->takeItem(i);
            }
        });

    // The address and port last joined, once there is one.
    joinAddress_->setText(io_.ReadStringSetting(settings::Network, settings::JoinAddress, QString(), MaxAddressLength,
                                                TextRead{true, true}));
    // A stored port outside 1..65535 gives way to net::DefaultPort.
    joinPort_->setValue(io_.ReadLongSetting(settings::Network, settings::JoinPort, net::DefaultPort, 1, 65535));
}

// Aborts a name lookup still running and drops the link connecting to the host.
NetworkGameDlg::~NetworkGameDlg() { StopJoining(); }

// Lists every address, v4 and v6, of the interfaces that are up, running and not loopback, in the
// order Qt gives them. An empty list means only loopback is left.
QStringList NetworkGameDlg::MachineAddresses() {
    QStringList found;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto flags = i.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& e : i.addressEntries()) {
            const QHostAddress a = e.ip();
            // A link-local v6 address needs its interface named to be reached.
            if (a.protocol() == QAbstractSocket::IPv6Protocol && a.isLinkLocal()) continue;
            found << a.toString();
        }
    }
    return found;
}

// Intelligence runs from -2 to 2 and is shifted by 2 into the table: -2 gives "very kind", 1 gives
// "cruel". Values outside are clamped, so 7 shows "very cruel"; GameSpeed is clamped to 0..3 the
// same way.
QString NetworkGameDlg::OptionsText(const Options& o) {
    const std::array<QString, 5> intelligence{tr("very kind"), tr("kind"), tr("none"), tr("cruel"), tr("very cruel")};
    const std::array<QString, 4> speeds{tr("slow"), tr("average"), tr("fast"), tr("very fast")};
    const auto onOff = [](bool on) { return on ? tr("on") : tr("off"); };
    return tr("Well %1 × %2, %3 pieces, Intelligence %4, speed %5, Anti Gravity %6, Landing Shadow %7, "
              "Hold Piece %8.")
        .arg(o.BoardCols)
        .arg(o.BoardRows)
        .arg(o.ExtendedBlockSet ? tr("extended") : tr("standard"))
        .arg(intelligence.at(static_cast<std::size_t>(std::clamp(o.Intelligence + 2, 0, 4))))
        .arg(speeds.at(static_cast<std::size_t>(std::clamp(o.GameSpeed, 0, 3))))
        .arg(onOff(o.UpsideDown), onOff(o.LandingShadow), onOff(o.HoldPiece));
}

// Only the inputs are switched; Play and Cancel keep their own state.
void NetworkGameDlg::Busy(bool busy) {
    hostButton_->setEnabled(!busy);
    joinButton_->setEnabled(!busy);
    hostPort_->setEnabled(!busy);
    joinAddress_->setEnabled(!busy);
    joinPort_->setEnabled(!busy);
    if (playerName_) playerName_->setEnabled(!busy);
}

// Busy(true) has disabled the Join button by then, so it is enabled again to serve as Cancel; when
// not joining its enabled state is left to Busy.
void NetworkGameDlg::ShowJoining(bool joining) {
    joinButton_->setText(joining ? tr("&Cancel") : tr("&Join"));
    if (joining) joinButton_->setEnabled(true);
}

// With lookupId_ at -1, Looked ignores any answer still on its way.
void NetworkGameDlg::StopJoining() {
    if (lookupId_ >= 0) QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
    joining_.reset();
}

// Takes the dialog back to its idle state from anywhere: no lookup, link, offer, game or timer is
// left, Play is off, the inputs are enabled again, and the reason is shown.
void NetworkGameDlg::Fail(const QString& message) {
    StopJoining();
    ShowJoining(false);
    poll_.stop();
    lan_->Withdraw();
    waiting_.reset();
    game_.reset();
    playButton_->setEnabled(false);
    Busy(false);
    status_->setText(message);
}

// An empty name is refused outright; otherwise PlayerNamesProblem checks it against player 2's
// name. Settings are written only when the name has changed.
bool NetworkGameDlg::TakePlayerName() {
    const QString name = TidyToLength(playerName_->text(), MaxPlayerNameLength);
    if (name != playerName_->text()) playerName_->setText(name);
    const QString problem = name.isEmpty()
                                ? tr("Type the name you play under.")
                                : PlayerNamesProblem(name, QString::fromStdString(session_.Player(2).PlayerName));
    if (!problem.isEmpty()) {
        Fail(problem);
        playerName_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (name.toStdString() != session_.Player(1).PlayerName) {
        session_.Player(1).PlayerName = name.toStdString();
        io_.WriteSetting(settings::Players, settings::PlayerName(1), name);
    }
    return true;
}

// Also called again from Poll after a joining player declines, so the name is checked once more.
// The LAN offer's result is ignored: without a daemon the game is still hosted, just not listed.
void NetworkGameDlg::Host() {
    if (!net::Link::Available()) return Fail(tr("The network game is not built into this program."));
    if (!TakePlayerName()) return;
    std::string error;
    const auto port = static_cast<uint16_t>(hostPort_->value());
    // On failure waiting_ is empty and error holds the reason shown.
    waiting_ = net::Link::Host(port, error);
    if (!waiting_) {
        return Fail(tr("This machine cannot host a game on port %1: %2").arg(port).arg(QString::fromStdString(error)));
    }
    Busy(true);
    status_->setText(tr("Waiting for the other player to join on port %1...").arg(waiting_->Port()));
    lan_->Offer(tr("Quarrion on %1").arg(QSysInfo::machineHostName()), waiting_->Port());
    poll_.start();
}

void NetworkGameDlg::Join() {
    if (Joining()) return;
    if (!net::Link::Available()) return Fail(tr("The network game is not built into this program."));
    const QString typed = joinAddress_->text().trimmed();
    if (typed.isEmpty()) return Fail(tr("Type the address of the machine that hosts the game."));
    std::string host = typed.toStdString(), error;
    uint16_t port = static_cast<uint16_t>(joinPort_->value());
    // "name:port" and "[v6 address]:port" carry their own port; a bare v6
    // address has colons of its own.
    if (typed.startsWith(QLatin1Char('[')) || typed.count(QLatin1Char(':')) == 1) {
        if (!net::Link::SplitAddress(typed.toStdString(), host, port, error)) {
            return Fail(tr("\"%1\" is not an address to join: %2").arg(typed, QString::fromStdString(error)));
        }
        // "[v6 address]" alone takes the port of the box.
        if (!typed.contains(QStringLiteral("]:")) && typed.startsWith(QLatin1Char('['))) {
            port = static_cast<uint16_t>(joinPort_->value());
        }
    }
    {
        // The name, the address and the port reach the settings in one write.
        const SettingsBatch batch(io_.store());
        // A name refused here returns inside the batch, before the address or port is written.
        if (!TakePlayerName()) return;
        io_.WriteSetting(settings::Network, settings::JoinAddress, typed);
        // The box's port is stored, not a port split from the text; the stored text still carries
        // that one.
        io_.WriteSetting(settings::Network, settings::JoinPort, QString::number(joinPort_->value()));
    }
    joinTyped_ = typed;
    joinHost_ = QString::fromStdString(host);
    joinTo_ = port;
    Busy(true);
    ShowJoining(true);
    // The lookup's time limit counts from this press; Connect restarts connectStartMs_ for the
    // host's answer.
    joinPressedMs_ = connectStartMs_ = nowMs_();
    status_->setText(tr("Joining %1...").arg(typed));
    poll_.start();
    // A number is joined at once; a name is looked up first, away from the
    // window's thread.
    const QHostAddress number(joinHost_);
    // A numeric address skips the lookup; a name sets lookupId_, which keeps Joining() true until
    // Looked runs.
    if (!number.isNull()) return Connect(number);
    lookupId_ = QHostInfo::lookupHost(joinHost_, this, [this](const QHostInfo& info) { Looked(info); });
}

// The first IPv4 address among the results is joined; a name with only IPv6 addresses fails as not
// found.
void NetworkGameDlg::Looked(const QHostInfo& info) {
    if (info.lookupId() != lookupId_) return;  // a lookup given up
    lookupId_ = -1;
    for (const QHostAddress& address : info.addresses()) {
        bool v4 = false;
        address.toIPv4Address(&v4);
        if (v4) return Connect(address);
    }
    Fail(tr("Cannot join %1: %2").arg(joinTyped_, tr("cannot find the address \"%1\"").arg(joinHost_)));
}

// The address is turned into its dotted IPv4 text for StartJoin; an IPv6 number typed fails here.
// JoinWaitMs then counts from this moment, so the time spent on the lookup is not charged to it.
void NetworkGameDlg::Connect(const QHostAddress& address) {
    bool v4 = false;
    const quint32 ip = address.toIPv4Address(&v4);
    if (!v4) return Fail(tr("Cannot join %1: %2").arg(joinTyped_, tr("only IPv4 addresses can be joined")));
    std::string error;
    joining_ = net::Link::StartJoin(QHostAddress(ip).toString().toStdString(), joinTo_, JoinWaitMs, error);
    if (!joining_) return Fail(tr("Cannot join %1: %2").arg(joinTyped_, QString::fromStdString(error)));
    connectStartMs_ = nowMs_();
}

// The link is serviced without waiting. Once connected, it goes to makeGame_ as the joining side,
// and the host's options arrive later through the game's polls. A reason from Ended(), JoinWaitMs
// of connecting or LookupWaitMs of looking up ends the join in Fail. For example: press at 0,
// lookup done at 3 s, no answer by 8 s.
void NetworkGameDlg::PollJoin() {
    const int64_t now = nowMs_();
    if (joining_) {
        joining_->Service(0);
        if (joining_->Connected()) {
            ShowJoining(false);
            joinButton_->setEnabled(false);
            game_ = makeGame_(std::make_unique<net::Connection>(std::move(joining_), false), false);
            status_->setText(tr("Joined; waiting for the host's options..."));
            return;
        }
        if (!joining_->Ended().empty()) {
            return Fail(tr("Cannot join %1: %2").arg(joinTyped_, QString::fromStdString(joining_->Ended())));
        }
        if (now - connectStartMs_ >= JoinWaitMs) {
            return Fail(tr("Cannot join %1: %2")
                            .arg(joinTyped_, tr("no game answered at %1:%2").arg(joinHost_, QString::number(joinTo_))));
        }
    } else if (now - joinPressedMs_ >= LookupWaitMs) {
        return Fail(tr("Cannot join %1: %2").arg(joinTyped_, tr("cannot find the address \"%1\"").arg(joinHost_)));
    }
    // Whole seconds since the press: 2.9 s shows "2 s", and under 1 s no count is shown.
    const int64_t seconds = (now - joinPressedMs_) / 1000;
    status_->setText(seconds > 0 ? tr("Joining %1... %2 s").arg(joinTyped_, QString::number(seconds))
                                 : tr("Joining %1...").arg(joinTyped_));
}

// Unlike Fail, this leaves the status naming what was cancelled and keeps the LAN offer untouched.
void NetworkGameDlg::CancelJoin() {
    if (!Joining()) return;
    StopJoining();
    poll_.stop();
    ShowJoining(false);
    Busy(false);
    status_->setText(tr("Joining %1 was cancelled.").arg(joinTyped_));
}

void NetworkGameDlg::Play() {
    if (!game_ || game_->stage() != NetworkGame::Stage::Deciding) return;
    game_->Accept();
    playButton_->setEnabled(false);
    status_->setText(tr("Waiting for %1 to start the game...").arg(game_->PeerName()));
}

// The join's progress first, then the host's waiting link, then the game made from either.
void NetworkGameDlg::Poll() {
    if (Joining()) PollJoin();
    if (waiting_) {
        waiting_->Service(0);
        // Nobody has joined yet, so there is no game to poll.
        if (!waiting_->Connected()) return;
        // Someone has joined, so the game is no longer offered on the local network.
        lan_->Withdraw();
        game_ = makeGame_(std::make_unique<net::Connection>(std::move(waiting_), true), true);
        status_->setText(tr("Someone has joined; waiting for them to agree..."));
    }
    if (!game_) return;
    game_->Poll(nowMs_());
    switch (game_->stage()) {
    case NetworkGame::Stage::Deciding:
        // The offer is shown only once, while Play is still off; Play becomes the default, so
        // Enter accepts.
        if (!playButton_->isEnabled()) {
            status_->setText(tr("%1 offers a game: %2\nPlay it?")
                                 .arg(game_->PeerName(), OptionsText(game_->GameOptions())));
            playButton_->setEnabled(true);
            playButton_->setDefault(true);
            playButton_->setFocus();
        }
        break;
    case NetworkGame::Stage::Countdown:
        poll_.stop();
        // game_ is left in place for TakeGame once the dialog is accepted.
        accept();
        break;
    case NetworkGame::Stage::Closed:
        // Host() hosts again on the port in the box; if it fails, Fail's message stays, since
        // waiting_ is then empty.
        if (game_->Host() && game_->Declined()) {
            // An answer, not a fault: the host waits for another player.
            const QString declined = game_->Ended();
            game_.reset();
            Host();
            if (waiting_) {
                status_->setText(tr("%1. Waiting for another player to join on port %2...")
                                     .arg(declined)
                                     .arg(waiting_->Port()));
            }
            break;
        }
        // A game closed with no reason still gets a message.
        Fail(game_->Ended().isEmpty() ? tr("The connection has ended.") : game_->Ended());
        break;
    default: break;
    }
}

void NetworkGameDlg::reject() {
    // The join and the timer are stopped first, so no poll runs against the links being dropped.
    StopJoining();
    poll_.stop();
    game_.reset();  // says goodbye
    waiting_.reset();
    QDialog::reject();
}

}  // namespace quarrion
