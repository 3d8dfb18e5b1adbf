// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/network_game_dlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHostAddress>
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

#include "dialogs/lan_games.h"
#include "net/link.h"
#include "net/protocol.h"

namespace quarrion {

namespace {

constexpr int PollMs = 20;
// How long joining waits for the host to answer.
constexpr int JoinWaitMs = 5000;

QSpinBox* PortBox(const char* objectName, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setRange(1, 65535);
    box->setValue(net::DefaultPort);
    return box;
}

}  // namespace

NetworkGameDlg::NetworkGameDlg(GameMaker makeGame, MonotonicMs nowMs, QWidget* parent)
    : QDialog(parent), makeGame_(std::move(makeGame)), nowMs_(std::move(nowMs)) {
    setObjectName(QStringLiteral("NetworkGameDlg"));
    setWindowTitle(tr("Network Game"));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);

    auto* host = new QWidget(tabs_);
    auto* hostForm = new QFormLayout(host);
    hostPort_ = PortBox("txtHostPort", host);
    hostForm->addRow(tr("&Port:"), hostPort_);
    const QStringList addresses = MachineAddresses();
    auto* addressText = new QLabel(
        addresses.isEmpty() ? tr("This machine has no network address: only a game on this machine can join.")
                            : tr("The other player joins at one of these addresses:\n%1").arg(addresses.join(QLatin1Char('\n'))),
        host);
    addressText->setObjectName(QStringLiteral("lblAddresses"));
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
    connect(joinButton_, &QPushButton::clicked, this, &NetworkGameDlg::Join);
    connect(joinAddress_, &QLineEdit::returnPressed, this, &NetworkGameDlg::Join);
    connect(playButton_, &QPushButton::clicked, this, &NetworkGameDlg::Play);
    connect(cancel, &QPushButton::clicked, this, &NetworkGameDlg::reject);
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
    lan_->Browse(
        [this](const QString& name, const QString& address) {
            for (int i = 0; i < offered_->count(); ++i) {
                if (offered_->item(i)->data(Qt::UserRole).toString() == address) return;
            }
            auto* item = new QListWidgetItem(tr("%1 at %2").arg(name, address), offered_);
            item->setData(Qt::UserRole, address);
            item->setData(Qt::UserRole + 1, name);
        },
        [this](const QString& name) {
            for (int i = offered_->count() - 1; i >= 0; --i) {
                if (offered_->item(i)->data(Qt::UserRole + 1).toString() == name) delete offered_->takeItem(i);
            }
        });
}

NetworkGameDlg::~NetworkGameDlg() = default;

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

void NetworkGameDlg::Busy(bool busy) {
    hostButton_->setEnabled(!busy);
    joinButton_->setEnabled(!busy);
    hostPort_->setEnabled(!busy);
    joinAddress_->setEnabled(!busy);
    joinPort_->setEnabled(!busy);
}

void NetworkGameDlg::Fail(const QString& message) {
    poll_.stop();
    lan_->Withdraw();
    waiting_.reset();
    game_.reset();
    playButton_->setEnabled(false);
    Busy(false);
    status_->setText(message);
}

void NetworkGameDlg::Host() {
    if (!net::Link::Available()) return Fail(tr("The network game is not built into this program."));
    std::string error;
    const auto port = static_cast<uint16_t>(hostPort_->value());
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
    Busy(true);
    status_->setText(tr("Joining %1...").arg(typed));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::unique_ptr<net::Link> link = net::Link::Join(host, port, JoinWaitMs, error);
    QApplication::restoreOverrideCursor();
    if (!link) return Fail(tr("Cannot join %1: %2").arg(typed, QString::fromStdString(error)));
    game_ = makeGame_(std::make_unique<net::Connection>(std::move(link), false), false);
    status_->setText(tr("Joined; waiting for the host's options..."));
    poll_.start();
}

void NetworkGameDlg::Play() {
    if (!game_ || game_->stage() != NetworkGame::Stage::Deciding) return;
    game_->Accept();
    playButton_->setEnabled(false);
    status_->setText(tr("Waiting for %1 to start the game...").arg(game_->PeerName()));
}

void NetworkGameDlg::Poll() {
    if (waiting_) {
        waiting_->Service(0);
        if (!waiting_->Connected()) return;
        lan_->Withdraw();
        game_ = makeGame_(std::make_unique<net::Connection>(std::move(waiting_), true), true);
        status_->setText(tr("Someone has joined; waiting for them to agree..."));
    }
    if (!game_) return;
    game_->Poll(nowMs_());
    switch (game_->stage()) {
    case NetworkGame::Stage::Deciding:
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
        accept();
        break;
    case NetworkGame::Stage::Closed:
        Fail(game_->Ended().isEmpty() ? tr("The connection has ended.") : game_->Ended());
        break;
    default: break;
    }
}

void NetworkGameDlg::reject() {
    poll_.stop();
    game_.reset();  // says goodbye
    waiting_.reset();
    QDialog::reject();
}

}  // namespace quarrion
