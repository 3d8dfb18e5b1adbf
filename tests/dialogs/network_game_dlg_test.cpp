// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "dialogs/network_game_dlg.h"
#include "net/link.h"
#include "qt_app.h"

namespace quarrion::test {
namespace {

class NetworkGameDlgTest : public ::testing::Test {
protected:
    NetworkGameDlgTest() {
        EnsureApp();
        dialog = std::make_unique<NetworkGameDlg>(
            [this](std::unique_ptr<net::Connection>, bool host) {
                made.push_back(host);
                return std::unique_ptr<NetworkGame>();
            },
            [] { return int64_t{0}; });
    }
    std::string Status() const { return dialog->status()->text().toStdString(); }
    bool Idle() const { return dialog->hostButton()->isEnabled() && dialog->joinButton()->isEnabled(); }

    std::unique_ptr<NetworkGameDlg> dialog;
    std::vector<bool> made;
};

TEST_F(NetworkGameDlgTest, OpensOnTheUsualPortWithNothingToPlayYet) {
    EXPECT_EQ(dialog->windowTitle(), "Network Game");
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
        EXPECT_NE(Status().find(c.said), std::string::npos) << Status();
        EXPECT_TRUE(Idle()) << "the player may type again";
        EXPECT_TRUE(made.empty());
    }
}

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
    EXPECT_EQ(Status(), "Waiting for the other player to join on port " + std::to_string(port) + "...");
    EXPECT_FALSE(Idle()) << "one game at a time";
    dialog->Poll();
    EXPECT_TRUE(made.empty()) << "nobody has joined";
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
    EXPECT_EQ(NetworkGameDlg::OptionsText(o).toStdString(),
              "Well 14 × 25, extended pieces, Intelligence very cruel, speed slow, Anti Gravity on, "
              "Landing Shadow off, Hold Piece on.");
    o.ExtendedBlockSet = false;
    o.Intelligence = intelligence::VeryKind;
    o.GameSpeed = speed::VeryFast;
    EXPECT_NE(NetworkGameDlg::OptionsText(o).toStdString().find("standard pieces, Intelligence very kind, speed very fast"),
              std::string::npos);
}

}  // namespace
}  // namespace quarrion::test
