// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// What the items of the Game, Players, Options and Help menus do. Each
// option is written to the store as soon as it changes, before any redraw
// or restart; starting over asks first when a game would be lost. An item
// of a control array receives its index.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "model/session.h"
#include "records/game_record.h"

namespace quarrion {

class DesktopOpener;
class GameController;
class GameScreen;
class HighScoreDialogs;
class IOFunctions;
class PadControls;
class Prompts;
class RecordFolder;
class RecordViews;
class SetupDialogs;

// The window's side of the network game.
class NetworkPlay {
public:
    virtual ~NetworkPlay() = default;
    // Opens the dialog that hosts or joins a network game.
    virtual void OpenNetworkGame() = 0;
    // A network game is on the screen (being played or ended).
    virtual bool InNetworkGame() const = 0;
    // Leaves it: says goodbye and gives the session back its own settings.
    virtual void LeaveNetworkGame() = 0;
};

struct MenuServices {
    Session& session;
    GameController& game;
    GameScreen& screen;
    IOFunctions& io;
    Prompts& prompts;
    HighScoreDialogs& highScoreDialogs;
    SetupDialogs& setupDialogs;
    DesktopOpener& opener;
    RecordFolder* records = nullptr;  // null: no game is kept
    RecordViews* recordViews = nullptr;
    PadControls* pads = nullptr;  // null until the pads are opened
    NetworkPlay* network = nullptr;  // null: no network game
};

class MenuCommands {
public:
    explicit MenuCommands(const MenuServices& services) : fx_(services) {}
    // The window's views of the kept games, made after the commands.
    void SetRecordViews(RecordViews* views) { fx_.recordViews = views; }
    // The pads, once the window has opened them.
    void SetPads(PadControls* pads) { fx_.pads = pads; }
    void SetNetworkPlay(NetworkPlay* network) { fx_.network = network; }

    // Game menu. index 0 "New Game" (a level game), 1 "Practise".
    void NewGame(int index);
    // A game against a player on another machine.
    void NetworkGame();
    void HighScores();
    // The kept games, one of which may be watched; their statistics.
    void Replays();
    void Statistics();
    // Plays a kept game in the window while the game waits.
    void Watch(const GameRecord& record);
    // For each entry of the high score table, the kept game it came from,
    // if there is one to watch; empty when no games are kept.
    std::vector<std::optional<GameRecord>> RecordsOfHighScores();
    // Pauses or resumes the game, or the replay while one is watched.
    void Pause();

    // Players menu. count 1 or 2.
    void PlayerCount(int count);
    void PlayerDetails();
    void Controls();
    // Which pad plays for each player and its buttons.
    void Gamepads();

    // Options menu.
    void Sound();
    void Intelligence(int index);  // 0 very kind .. 4 very cruel
    void Speed(int index);         // 0 slow .. 3 very fast
    void BlockSet(int index);      // 0 standard, 1 extended
    void Size();
    // An option that is on or off (Anti Gravity, ...): switched, stored,
    // and shown at once.
    void ToggleOption(bool Options::*option);
    void Background(int index);
    void BlockStyle(int index);

    // Help menu.
    void Instructions();
    void Demo();
    void Web();

private:
    // What the other machine plays with cannot change during a network
    // game: false, told, while one is on; a network game that has ended is
    // left first. True without one.
    bool NetworkLets();
    // A new game leaves the network game on the screen.
    void LeaveNetwork();
    // A new game ends the replay being watched.
    void EndReplay();
    // Asks before a game in progress is lost; true to go ahead.
    bool MayAbandon(bool ask, const char* question, bool warning);
    // A practise background or block style: stored under key, shown by both
    // players at once; the one already chosen changes nothing.
    void PractiseLook(int index, int Options::*choice, int PlayerState::*look);

    MenuServices fx_;
};

}  // namespace quarrion
