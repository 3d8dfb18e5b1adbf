// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// Game control: the game states, new games and levels, the 40 ms tick, the
// keyboard with its cheat words, and the commands the menus call. Every
// effect goes through the services it is given, so a whole game runs
// headless in a test.
#pragma once

#include <QString>
#include <functional>

#include "model/cell_grid.h"
#include "model/session.h"
#include "records/game_recorder.h"

namespace quarrion {

class Clock;
class RecordSink;
class GameScreen;
class GameWindow;
class HighScoreDialogs;
class IOFunctions;
class Prompts;
class SoundPlayer;

struct GameServices {
    Session& session;
    GameScreen& screen;
    GameWindow& window;
    Prompts& prompts;
    SoundPlayer& sound;
    Clock& clock;
    IOFunctions& io;
    HighScoreDialogs& highScoreDialogs;
    const ObstaclePictures& obstacles;  // what the level layouts copy
    RecordSink* records = nullptr;      // null: no game is recorded
};

class GameController {
public:
    explicit GameController(const GameServices& services);

    void SetGameState(GameState newState);
    // Pauses a running game or resumes a paused one; nothing without a game.
    void TogglePause();
    void NewGame(int level);
    void StartLevel(int playerNum, int level);
    // After BoardCols or BoardRows changed: a game in progress starts again
    // in its mode; the wells of an ended game show empty at the new size.
    void BoardSizeChanged();

    // One step of the game, every 40 ms while it runs. While the fall
    // waits the tick changes nothing.
    void Tick();
    // A menu of the window opened (true) or closed (false): the pieces wait
    // meanwhile, so reading a menu costs no rows.
    void SetFallWaits(bool waits);
    bool FallWaits() const { return fallWaits_; }
    // In a network game: the mirrored well has ended or its player has
    // left. Ends the game when the well played here is over too.
    void RemoteWellChanged();
    // One step of the title screen's parachutist, every 100 ms.
    void ParachuteTick();
    // A key pressed in the main window (or passed on by its buttons).
    void KeyDown(int keyCode);
    // One of a player's controls from anything but a key of the game (a
    // gamepad). Does nothing for a player who is not playing, in a demo, or
    // while that player's piece drops to the floor.
    void PlayerControl(int playerNum, Control control);

    void LevelSkipCheat(int playerMask);
    void DoubleScore(int playerNum);
    void TransmuteBlocks(int playerNum, bool toFixed);
    void PlaySoundFile(const QString& fileName);

    // Offers the high score table to a level game that is running or paused.
    void OfferHighScores();
    // The game on screen is left for good (the window closes): its record
    // is kept as given up.
    void EndGameRecord();
    // A game in progress is given up for another kind of game: its high
    // score is offered and it ends, so nothing of it comes up later.
    void SettleGame();
    // The record of the game being played, so far (a network game sends it
    // as it grows); null when it is not recorded.
    const GameRecord* RecordSoFar() const { return recorder_.Current(); }
    // Told of each record as it is finished, before it is kept.
    void OnRecordFinished(std::function<void(const GameRecord&)> told) { recordFinished_ = std::move(told); }
    // Adds the running time since RunStartTime to PlaySeconds, by the
    // monotonic clock; never less than nothing, never beyond 32 bits.
    void AddRunningTime();
    // How long the game has been running since RunStartTime, in
    // milliseconds; 0 unless it runs now. What the About box adds to the
    // stored play time.
    int64_t RunningStretchMs();

    // Window values of the tick and the keys.
    int TickCounter = 0;
    bool PieceFixedThisTick = false;
    QString TypedKeys;

private:
    void StartRecord(int level);
    void FinishRecord();
    void ApplyControl(int playerNum, Control control);
    // The cheat typed before F9..F11, for the players of the mask, and the
    // one typed before F12.
    void PlayerCheat(int playerMask);
    void GameCheat();
    void Land(int playerNum, int rowsRemoved, bool& redraw);
    // Puts the falling piece aside and brings in the one held before, or
    // the next piece the first time.
    void HoldPiece(int playerNum);
    void DropWell(int playerNum);

    GameServices fx_;
    Session& s_;
    GameRecorder recorder_;
    int64_t recordStartMs_ = 0;       // monotonic
    bool enteredHighScores_ = false;  // the game on record entered the table
    bool fallWaits_ = false;
    bool offeringHighScores_ = false;
    std::function<void(const GameRecord&)> recordFinished_;
};

}  // namespace quarrion
