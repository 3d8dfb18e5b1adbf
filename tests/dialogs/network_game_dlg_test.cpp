// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <functional>

#include "dialogs/network_game_dlg.h"
#include "game_window_fixture.h"
#include "memory_store.h"
#include "model/session.h"
#include "net/link.h"
#include "net/offered_options.h"
#include "persist/io_functions.h"
#include "qt_app.h"
#include "render/renderer.h"

namespace quarrion::test {
namespace {

// The fixture opens the dialog over its own Session, MemoryStore and IOFunctions. Its clock reads
// the field now, so time moves only when a test assigns it. Its makeGame records each call instead
// of playing a game.
class NetworkGameDlgTest : public ::testing::Test {
protected:
    NetworkGameDlgTest() {
        EnsureApp();
        // Player 1's name is set before Open, so the name field starts as "Anna". Player 2's name
        // is the one the refusal test repeats.
        session.Player(1).PlayerName = "Anna";
        session.Player(2).PlayerName = "Bob";
        Open();
    }
    // A new dialog over the fixture's session and store, as the window
    // opens it.
    void Open() {
        // The previous dialog is destroyed before its replacement is made, so only one dialog is
        // over the session and store at a time.
        dialog.reset();
        // Each call keeps the connection it was given and records the host flag and player 1's
        // name at that moment. It returns an empty pointer, so no game ever runs.
        auto makeGame = [this](std::unique_ptr<net::Connection> connection, bool host) {
            // Kept open, as a game would keep it.
            connections.push_back(std::move(connection));
            made.push_back(host);
            namesMadeWith.push_back(session.Player(1).PlayerName);
            return std::unique_ptr<NetworkGame>();
        };
        // Poll reads the time from here, so a test can jump straight to 2500 or 60'000 without
        // waiting.
        auto clock = [this] { return now; };
        dialog = std::make_unique<NetworkGameDlg>(makeGame, clock, session, io);
    }
    std::string Status() const { return dialog->status()->text().toStdString(); }
    // Idle means that both Host and Join are enabled, so nothing is being hosted or joined.
    bool Idle() const { return dialog->hostButton()->isEnabled() && dialog->joinButton()->isEnabled(); }
    // A host on the loopback at a free port.
    std::unique_ptr<net::Link> NewHost() {
        std::string error;
        // Port 0 lets Host pick a free port. The check is EXPECT, not ASSERT, because this helper
        // returns a value, so each caller asserts on the result instead.
        std::unique_ptr<net::Link> host = net::Link::Host(0, error);
        EXPECT_TRUE(host) << error;
        return host;
    }
    // Polls the dialog as its timer would, servicing other (the other
    // side's link, when there is one), until done; bounded.
    void PollUntil(const std::function<bool()>& done, net::Link* other) {
        // Each of at most 500 rounds gives the other link a turn, lets Qt deliver pending events
        // such as a finished name lookup, and then polls the dialog. done is checked before each
        // round.
        for (int i = 0; i < 500 && !done(); ++i) {
            if (other) other->Service(5);
            QCoreApplication::processEvents();
            dialog->Poll();
        }
    }
    QStringList Section(const QString& section) const {
        // The store is keyed by (section, key) pairs. This collects "key=value" lines for one
        // section, in the store's iteration order.
        QStringList lines;
        for (auto it = store.values.begin(); it != store.values.end(); ++it) {
            if (it.key().first == section) lines.append(it.key().second + QLatin1Char('=') + it.value());
        }
        return lines;
    }

    Session session;
    MemoryStore store;
    IOFunctions io{store};
    int64_t now = 0;
    std::unique_ptr<NetworkGameDlg> dialog;
    std::vector<std::unique_ptr<net::Connection>> connections;
    std::vector<bool> made;
    std::vector<std::string> namesMadeWith;  // player 1's name as each game was made
};

// The host hears of the guest once the guest's link has answered it.
bool HostHears(net::Link& host) {
    // Servicing the host up to 200 times gives the guest's answer time to arrive. The final
    // Connected is the result, whether or not the loop ran out.
    for (int i = 0; i < 200 && !host.Connected(); ++i) host.Service(5);
    return host.Connected();
}

TEST_F(NetworkGameDlgTest, OpensOnTheUsualPortWithNothingToPlayYet) {
    EXPECT_EQ(dialog->windowTitle(), "Network Game");
    // Both port fields start at 47474. Play stays disabled until a host's offer arrives.
    EXPECT_EQ(dialog->hostPort()->value(), 47474);
    EXPECT_EQ(dialog->joinPort()->value(), 47474);
    EXPECT_FALSE(dialog->playButton()->isEnabled());
    EXPECT_TRUE(Idle());
}

TEST_F(NetworkGameDlgTest, AddressesThatCannotBeJoinedAreRefusedWithTheReason) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    struct Case {
        const char* typed;
        const char* said;
    };
    // The cases cover an empty or blank field, an unclosed bracket, text after the bracket, ports
    // outside 1 to 65535, a non-numeric port, and a port with no host before the colon.
    const std::vector<Case> cases{
        {"", "Type the address of the machine that hosts the game."},
        {"   ", "Type the address of the machine that hosts the game."},
        {"[::1", "\"[::1\" is not an address to join: the address \"[::1\" has no closing bracket"},
        {"[::1]x", "is not an address to join: the address \"[::1]x\" has something after its bracket"},
        {"example.org:0", "\"example.org:0\" is not an address to join: \"0\" is not a port (1 to 65535)"},
        {"example.org:65536", "\"65536\" is not a port (1 to 65535)"},
        {"example.org:http", "\"http\" is not a port (1 to 65535)"},
        {":47474", "no address given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->joinAddress()->setText(QString::fromUtf8(c.typed));
        dialog->Join();
        // Only a substring is matched, because some rows hold just the tail of the message, which
        // begins by quoting what was typed.
        EXPECT_NE(Status().find(c.said), std::string::npos) << Status();
        EXPECT_TRUE(Idle()) << "the player may type again";
        EXPECT_TRUE(made.empty());
    }
}

// Holding the port with a live Link makes the dialog's Host fail on it. Releasing that Link lets
// the next Host bind the very same port and wait.
TEST_F(NetworkGameDlgTest, APortInUseCannotBeHostedAndAFreeOneWaits) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    std::string error;
    std::unique_ptr<net::Link> taken = net::Link::Host(0, error);
    ASSERT_TRUE(taken) << error;
    const int port = taken->Port();
    dialog->hostPort()->setValue(port);
    dialog->Host();
    EXPECT_NE(Status().find("This machine cannot host a game on port " + std::to_string(port)), std::string::npos)
        << Status();
    EXPECT_TRUE(Idle());

    taken.reset();
    dialog->Host();
    // While waiting, Host and Join are both unavailable, so only one game at a time can be
    // started.
    EXPECT_EQ(Status(), "Waiting for the other player to join on port " + std::to_string(port) + "...");
    EXPECT_FALSE(Idle()) << "one game at a time";
    // A poll with nobody connected must not make a game.
    dialog->Poll();
    EXPECT_TRUE(made.empty()) << "nobody has joined";
}

TEST_F(NetworkGameDlgTest, JoiningLeavesTheWindowFreeCountsTheSecondsAndCancelStopsIt) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    // A host that never answers: joining it once blocked the window for
    // five seconds.
    std::unique_ptr<net::Link> silent = NewHost();
    ASSERT_TRUE(silent);
    const std::string at = "127.0.0.1:" + std::to_string(silent->Port());
    dialog->joinAddress()->setText(QString::fromStdString(at));
    // Join returns at once with Joining true, and the join button turns into Cancel. Host and the
    // address field are locked until the join ends.
    dialog->Join();
    EXPECT_TRUE(dialog->Joining());
    EXPECT_EQ(Status(), "Joining " + at + "...");
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(dialog->joinButton()->text(), "&Cancel");
    EXPECT_TRUE(dialog->joinButton()->isEnabled());
    EXPECT_FALSE(dialog->hostButton()->isEnabled());
    EXPECT_FALSE(dialog->joinAddress()->isEnabled());

    // The window's events go on meanwhile.
    bool ran = false;
    // The zero-delay timer runs on the next processEvents only if Join left the event loop free.
    QTimer::singleShot(0, dialog.get(), [&ran] { ran = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
    // The join started at now = 0, so 2500 ms have passed, and the status counts whole seconds,
    // truncated to "2 s".
    now = 2500;
    dialog->Poll();
    EXPECT_EQ(Status(), "Joining " + at + "... 2 s");

    // Clicking the button that now reads "&Cancel" ends the join, restores "&Join" and leaves the
    // address in place.
    dialog->joinButton()->click();
    EXPECT_FALSE(dialog->Joining());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(dialog->joinButton()->text(), "&Join");
    EXPECT_EQ(Status(), "Joining " + at + " was cancelled.");
    EXPECT_EQ(dialog->joinAddress()->text().toStdString(), at) << "ready for another try";
    // A poll long after the cancel must leave the cancel message alone, so no timeout or late
    // connection follows it.
    now = 60'000;
    dialog->Poll();
    EXPECT_EQ(Status(), "Joining " + at + " was cancelled.") << "nothing goes on after Cancel";

    // Another try, at a host that answers, joins.
    std::unique_ptr<net::Link> host = NewHost();
    ASSERT_TRUE(host);
    dialog->joinAddress()->setText(QStringLiteral("127.0.0.1:%1").arg(host->Port()));
    dialog->Join();
    // Polling while servicing the answering host lets the handshake finish. made = {false} means
    // makeGame ran once, as the joining side.
    PollUntil([this] { return !made.empty(); }, host.get());
    EXPECT_EQ(made, std::vector<bool>{false});
    EXPECT_EQ(Status(), "Joined; waiting for the host's options...");
    EXPECT_FALSE(dialog->Joining());
    // The host side must see the connection too, not only the dialog.
    EXPECT_TRUE(HostHears(*host));
}

TEST_F(NetworkGameDlgTest, AHostThatDoesNotAnswerIsGivenUpAfterFiveSeconds) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    std::unique_ptr<net::Link> silent = NewHost();
    ASSERT_TRUE(silent);
    const std::string at = "127.0.0.1:" + std::to_string(silent->Port());
    // Starting the clock far from zero shows that the wait is measured from the moment of Join.
    now = 1'000'000;
    dialog->joinAddress()->setText(QString::fromStdString(at));
    dialog->Join();
    // One millisecond short of JoinWaitMs the dialog still waits. The next millisecond, reaching
    // JoinWaitMs exactly, gives up with the reason and returns to Idle.
    now += NetworkGameDlg::JoinWaitMs - 1;
    dialog->Poll();
    EXPECT_TRUE(dialog->Joining());
    EXPECT_EQ(Status(), "Joining " + at + "... 4 s");
    now += 1;
    dialog->Poll();
    EXPECT_FALSE(dialog->Joining());
    EXPECT_EQ(Status(), "Cannot join " + at + ": no game answered at " + at);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(dialog->joinButton()->text(), "&Join");
    EXPECT_TRUE(made.empty());
}

TEST_F(NetworkGameDlgTest, ANameIsLookedUpWithoutHoldingTheWindow) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    // localhost from the hosts file: no name server is asked.
    QFile hosts(QStringLiteral("/etc/hosts"));
    // localhost must be in /etc/hosts, so the lookup needs no name server. Otherwise the test is
    // skipped.
    if (!hosts.open(QIODevice::ReadOnly) || !hosts.readAll().contains("localhost")) {
        GTEST_SKIP() << "no localhost in /etc/hosts";
    }
    std::unique_ptr<net::Link> host = NewHost();
    ASSERT_TRUE(host);
    const std::string at = "localhost:" + std::to_string(host->Port());
    dialog->joinAddress()->setText(QString::fromStdString(at));
    // Join does not hold the window while the name is looked up. Joining stays true and the lookup
    // completes during the polls.
    dialog->Join();
    EXPECT_TRUE(dialog->Joining());
    EXPECT_EQ(Status(), "Joining " + at + "...");
    PollUntil([this] { return !made.empty(); }, host.get());
    EXPECT_EQ(made, std::vector<bool>{false});
    EXPECT_TRUE(HostHears(*host));
}

TEST_F(NetworkGameDlgTest, TheAddressAndPortJoinedAreRememberedOnceUsed) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    // Each Open reads the store afresh. An empty store gives an empty address and the usual port.
    Open();
    EXPECT_EQ(dialog->joinAddress()->text(), "");
    EXPECT_EQ(dialog->joinPort()->value(), 47474);
    // Opened, refused and closed: nothing is written.
    dialog->Join();
    EXPECT_EQ(Status(), "Type the address of the machine that hosts the game.");
    dialog->joinAddress()->setText(QStringLiteral("[::1"));
    dialog->Join();
    Open();
    EXPECT_TRUE(store.values.isEmpty()) << Section(QStringLiteral("Network")).join(QLatin1Char(';')).toStdString();

    std::unique_ptr<net::Link> silent = NewHost();
    ASSERT_TRUE(silent);
    const int port = silent->Port();
    // The address is typed with spaces around it, and it is stored trimmed.
    dialog->joinAddress()->setText(QStringLiteral("  127.0.0.1 "));
    dialog->joinPort()->setValue(port);
    dialog->Join();
    EXPECT_TRUE(dialog->Joining());
    // By the time the join is cancelled, the trimmed address and the port are both in the Network
    // section. A join that starts counts as used even when it is cancelled.
    dialog->CancelJoin();
    EXPECT_EQ(Section(QStringLiteral("Network")),
              QStringList({QStringLiteral("Join Address=127.0.0.1"), QStringLiteral("Join Port=%1").arg(port)}));
    EXPECT_EQ(store.values.size(), 2) << "the name was not changed, so not stored";

    // The next dialog, as in the next run of the program over the same store.
    Open();
    EXPECT_EQ(dialog->joinAddress()->text(), "127.0.0.1");
    EXPECT_EQ(dialog->joinPort()->value(), port);
}

TEST_F(NetworkGameDlgTest, TheNameTypedIsPlayerOnesAndTheGameIsMadeWithIt) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    Open();
    ASSERT_NE(dialog->playerName(), nullptr);
    // The name field starts with player 1's name and takes at most 24 characters.
    EXPECT_EQ(dialog->playerName()->text(), "Anna");
    EXPECT_EQ(dialog->playerName()->maxLength(), 24);

    // Joined under one name...
    std::unique_ptr<net::Link> host = NewHost();
    ASSERT_TRUE(host);
    dialog->playerName()->setText(QStringLiteral("  Zed  "));
    dialog->joinAddress()->setText(QStringLiteral("127.0.0.1:%1").arg(host->Port()));
    // On Join the trimmed name goes back into the field, into player 1 of the session and into the
    // store as "Name 1", all before any game is made. makeGame then sees "Zed".
    dialog->Join();
    EXPECT_EQ(dialog->playerName()->text(), "Zed");
    EXPECT_EQ(session.Player(1).PlayerName, "Zed");
    EXPECT_EQ(Section(QStringLiteral("Players")), QStringList{QStringLiteral("Name 1=Zed")});
    PollUntil([this] { return !made.empty(); }, host.get());
    EXPECT_EQ(namesMadeWith, std::vector<std::string>{"Zed"});

    // ... and hosted under another, a dialog later.
    Open();
    EXPECT_EQ(dialog->playerName()->text(), "Zed");
    // Binding port 0 and releasing it at once yields a port that Host can take.
    std::unique_ptr<net::Link> probe = NewHost();
    ASSERT_TRUE(probe);
    const uint16_t port = probe->Port();
    probe.reset();
    dialog->playerName()->setText(QStringLiteral("Yolanda"));
    dialog->hostPort()->setValue(port);
    dialog->Host();
    ASSERT_EQ(Status(), "Waiting for the other player to join on port " + std::to_string(port) + "...");
    EXPECT_EQ(Section(QStringLiteral("Players")), QStringList{QStringLiteral("Name 1=Yolanda")});
    // While hosting, the name field is disabled, so the name a game is made with cannot change
    // under it.
    EXPECT_FALSE(dialog->playerName()->isEnabled()) << "the name stays while the game is offered";
    std::string error;
    // This guest joins the dialog's host directly. PollUntil services it until the second game is
    // made, this time as host.
    std::unique_ptr<net::Link> guest = net::Link::StartJoin("127.0.0.1", port, 5000, error);
    ASSERT_TRUE(guest) << error;
    PollUntil([this] { return made.size() == 2; }, guest.get());
    EXPECT_EQ(made, (std::vector<bool>{false, true}));
    EXPECT_EQ(namesMadeWith, (std::vector<std::string>{"Zed", "Yolanda"}));
}

TEST_F(NetworkGameDlgTest, ANameThePlayersDialogWouldRefuseIsRefusedAndNothingStored) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    struct Case {
        const char* typed;
        const char* said;
    };
    // Names refused here: an empty or blank name, and player 2's name in any letter case with or
    // without surrounding spaces.
    const std::vector<Case> cases{
        {"", "Type the name you play under."},
        {"    ", "Type the name you play under."},
        {"bob", "Please choose a different name for each player."},
        {" BOB ", "Please choose a different name for each player."},
    };
    // A live host port gives every case a joinable address, so each refusal can only come from the
    // name.
    std::unique_ptr<net::Link> silent = NewHost();
    ASSERT_TRUE(silent);
    for (const bool hosting : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (hosting ? " hosting" : " joining"));
            // Each case gets a fresh dialog. Because the store must stay empty throughout, no
            // earlier case may have written anything.
            Open();
            dialog->playerName()->setText(QString::fromUtf8(c.typed));
            dialog->joinAddress()->setText(QStringLiteral("127.0.0.1:%1").arg(silent->Port()));
            // Both refusals must leave player 1 as "Anna", the store empty and the dialog idle,
            // whether hosting or joining.
            hosting ? dialog->Host() : dialog->Join();
            EXPECT_EQ(Status(), c.said);
            EXPECT_FALSE(dialog->Joining());
            EXPECT_TRUE(Idle());
            EXPECT_EQ(session.Player(1).PlayerName, "Anna");
            EXPECT_TRUE(store.values.isEmpty());
        }
    }
}

TEST_F(NetworkGameDlgTest, TheLabelsThatShowWhatCameFromOutsideArePlainText) {
    Open();
    // The labels are found by object name. Both must render plain text, so markup that arrives
    // from outside shows as typed.
    for (const char* name : {"lblStatus", "lblAddresses"}) {
        SCOPED_TRACE(name);
        auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    // A reason that quotes what was typed shows it as typed.
    dialog->joinAddress()->setText(QStringLiteral("[<b>x</b>"));
    dialog->Join();
    // The unclosed bracket makes the typed markup come back quoted in the reason, character for
    // character.
    EXPECT_EQ(Status(), "\"[<b>x</b>\" is not an address to join: the address \"[<b>x</b>\" has no closing bracket");
}

TEST_F(NetworkGameDlgTest, TheHostsOptionsInWords) {
    Options o;
    o.BoardCols = 14;
    o.BoardRows = 25;
    o.ExtendedBlockSet = true;
    o.Intelligence = intelligence::VeryCruel;
    o.GameSpeed = speed::Slow;
    o.UpsideDown = true;
    o.LandingShadow = false;
    o.HoldPiece = true;
    // The full sentence is checked once. The second check matches only the part the changed fields
    // produce.
    EXPECT_EQ(NetworkGameDlg::OptionsText(o).toStdString(),
              "Well 14 × 25, extended pieces, Intelligence very cruel, speed slow, Anti Gravity on, "
              "Landing Shadow off, Hold Piece on.");
    o.ExtendedBlockSet = false;
    o.Intelligence = intelligence::VeryKind;
    o.GameSpeed = speed::VeryFast;
    EXPECT_NE(NetworkGameDlg::OptionsText(o).toStdString().find("standard pieces, Intelligence very kind, speed very fast"),
              std::string::npos);
}

// The dialog over the real window, with the games it makes as the window
// makes them: the other side's name as it greets.
class NetworkGameDlgWindowTest : public GameWindowTest {
protected:
    // OpenWindow gives the base fixture's real window. Here makeGame builds a real NetworkGame
    // with player 1's name as it is when the game is made.
    NetworkGameDlgWindowTest() { OpenWindow(); }
    // The dialog is destroyed before the base fixture's window that it was opened over.
    ~NetworkGameDlgWindowTest() override { dialog.reset(); }
    void Open() {
        auto makeGame = [this](std::unique_ptr<net::Connection> connection, bool host) {
            Renderer& renderer = form->renderer();
            return std::make_unique<NetworkGame>(
                NetworkGameServices{session(), form->controller(), renderer, renderer.obstaclePictures()},
                std::move(connection), host, session().Player(1).PlayerName, clock.MonotonicMs());
        };
        dialog = std::make_unique<NetworkGameDlg>(makeGame, [this] { return clock.MonotonicMs(); }, session(), io,
                                                  form.get());
    }

    std::unique_ptr<NetworkGameDlg> dialog;
};

TEST_F(NetworkGameDlgWindowTest, TheOtherSidesNameIsShownAsItCameNeverAsMarkup) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    // Each peer name looks like markup or an entity. It must appear literally, with nothing
    // removed or decoded.
    for (const char* peer : {"<img src=\"/dev/zero\">", "<b>x</b>", "a &amp; b"}) {
        SCOPED_TRACE(peer);
        Open();
        std::string error;
        std::unique_ptr<net::Link> hostLink = net::Link::Host(0, error);
        ASSERT_TRUE(hostLink) << error;
        net::Link* raw = hostLink.get();
        dialog->joinAddress()->setText(QStringLiteral("127.0.0.1:%1").arg(hostLink->Port()));
        dialog->Join();
        // The host link is serviced until the dialog stops joining. The assertion after the loop
        // reports the status if it never does.
        for (int i = 0; i < 500 && dialog->Joining(); ++i) {
            raw->Service(5);
            dialog->Poll();
        }
        ASSERT_FALSE(dialog->Joining()) << dialog->status()->text().toStdString();
        ASSERT_TRUE(HostHears(*raw));
        // The raw host link is wrapped in a Connection as the host side, so this test can send the
        // greeting itself.
        net::Connection host(std::move(hostLink), true);
        // The peer's name travels in the greeting, along with default offered options.
        ASSERT_TRUE(host.Send(net::Hello{net::ProtocolVersion, "1", peer, true, 1, net::OfferedOptions(Options{})}));
        for (int i = 0; i < 500 && !dialog->playButton()->isEnabled(); ++i) {
            // All pending messages on the host side are drained before each poll, until the offer
            // enables Play.
            while (host.Next(5)) {
            }
            dialog->Poll();
        }
        ASSERT_TRUE(dialog->playButton()->isEnabled()) << dialog->status()->text().toStdString();
        const QString shown = dialog->status()->text();
        // The status must begin with the name exactly as sent, followed by " offers a game: ".
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(peer) + QStringLiteral(" offers a game: "))) << shown.toStdString();
        EXPECT_EQ(dialog->status()->textFormat(), Qt::PlainText);
        // The dialog goes before this round's host Connection and link go out of scope.
        dialog.reset();
    }
}

// A joining player who says no: the host is told, and waits for another.
TEST_F(NetworkGameDlgWindowTest, AHostWhoseGameIsDeclinedWaitsForAnother) {
    if (!net::Link::Available()) GTEST_SKIP() << "built without the network game";
    std::string error;
    int port = 0;
    {
        // The probe is released at the end of the block, so the dialog's Host can bind the port it
        // found.
        std::unique_ptr<net::Link> probe = net::Link::Host(0, error);
        ASSERT_TRUE(probe) << error;
        port = probe->Port();
    }
    Open();
    dialog->hostPort()->setValue(port);
    dialog->Host();
    ASSERT_FALSE(dialog->hostButton()->isEnabled()) << dialog->status()->text().toStdString();
    // Two guests in turn show that a decline sends the host back to waiting, ready for the next
    // guest.
    for (int guestNumber = 1; guestNumber <= 2; ++guestNumber) {
        SCOPED_TRACE(guestNumber);
        std::unique_ptr<net::Link> link = net::Link::StartJoin("127.0.0.1", static_cast<uint16_t>(port), 5000, error);
        ASSERT_TRUE(link) << error;
        for (int i = 0; i < 500 && !link->Connected(); ++i) {
            link->Service(5);
            dialog->Poll();
        }
        ASSERT_TRUE(link->Connected());
        net::Connection guest(std::move(link), false);
        // Fifty short rounds let the greeting exchange happen until the host's status reports that
        // someone has joined.
        for (int i = 0; i < 50; ++i) {
            guest.Next(2);
            dialog->Poll();
        }
        ASSERT_NE(dialog->status()->text().toStdString().find("Someone has joined"), std::string::npos)
            << dialog->status()->text().toStdString();
        // Closing with the Declined reason tells the host why. The host is polled until the
        // "Someone" status is replaced.
        guest.Close(net::GoodbyeReason::Declined);
        for (int i = 0; i < 500 && dialog->status()->text().contains(QStringLiteral("Someone")); ++i) dialog->Poll();
        EXPECT_EQ(dialog->status()->text().toStdString(),
                  "The other player declined the game. Waiting for another player to join on port " +
                      std::to_string(port) + "...");
        // After the decline, the host still holds its port and keeps Host disabled.
        EXPECT_FALSE(dialog->hostButton()->isEnabled()) << "still hosting";
    }
}

}  // namespace
}  // namespace quarrion::test
