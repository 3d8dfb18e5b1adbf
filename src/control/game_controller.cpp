// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/game_controller.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "control/cheats.h"
#include "control/game_window.h"
#include "control/record_sink.h"
#include "levels/computer_player.h"
#include "levels/level_builder.h"
#include "model/session.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "platform/build_info.h"
#include "platform/clock.h"
#include "platform/key_codes.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"
#include "render/atlas_map.h"
#include "render/game_screen.h"

namespace quarrion {

namespace {
// DoubleScore stops here. A score already at or above the cap is left as it is and nothing is
// redrawn.
constexpr int32_t ScoreCap = 1000000000;

// The parachutist comes down a margin this far from the window's edge,
// starting just above the window.
constexpr int ParachuteMargin = 10;
constexpr int ParachutistWidth = atlas::Parachutist.width();
constexpr int ParachuteStartY = -atlas::Parachutist.height();

// score + 20 + (1 - blocks / cells) x 30, rounded as a whole to the nearest
// point, halves to even. Worked in whole numbers: a fraction of the cells
// such as 4 of 240 is not exact in floating point, and an exact half
// (29.5 points) must not come out as 29.4999... and round down.
int32_t AddLevelBonus(int32_t score, int blocks, int cells) {
    // With no cells the score comes back as it is, which avoids a division by zero. Worked
    // example: score 100, 4 blocks of 240 cells gives numerator 7080, so 7080 / 240 = 29 with a
    // rest of 120. twiceRest 240 equals cells, total 149 is odd, so it becomes 150.
    if (cells <= 0) return score;
    const int64_t numerator = int64_t{30} * (cells - blocks);
    int64_t total = int64_t{score} + 20 + numerator / cells;
    const int64_t twiceRest = 2 * (numerator % cells);
    if (twiceRest > cells || (twiceRest == cells && total % 2 != 0)) ++total;
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Each move the computer chooses goes to the recorder together with the Intelligence setting in
// force at that moment.
GameController::GameController(const GameServices& services) : fx_(services), s_(services.session) {
    s_.onPieceChosen = [this](int playerNum, const PieceChoice& choice) {
        recorder_.PieceChosen(playerNum, choice, s_.options.Intelligence);
    };
}

void GameController::StartRecord(int level) {
    // Cleared even when no records are kept, so a high score entered in an earlier game never
    // marks this one.
    enteredHighScores_ = false;
    if (!fx_.records) return;
    recordStartMs_ = fx_.clock.MonotonicMs();
    recorder_.Start(s_, level, {TickCounter, PieceFixedThisTick, TypedKeys.toStdString()}, fx_.clock.NowMs(),
                    BuildVersion().toStdString());
    // A game started from a menu item may begin while that menu is still
    // counted as open.
    if (fallWaits_) recorder_.FallWaits(true);
}

void GameController::FinishRecord() {
    // The ending is Over only when every local player's board is GameOver. The remote player is
    // skipped; any other state is recorded as Abandoned.
    if (!recorder_.Recording()) return;
    bool over = true;
    for (int p = 1; p <= s_.players.PlayerCount; ++p) {
        if (p != s_.players.RemotePlayer) over = over && s_.Player(p).PlayerBoard.GameOver;
    }
    std::optional<GameRecord> record =
        recorder_.Finish(s_, over ? GameEnding::Over : GameEnding::Abandoned, enteredHighScores_,
                         fx_.clock.MonotonicMs() - recordStartMs_);
    // The callback sees the record before Keep moves it away, so this order must stay.
    if (record && recordFinished_) recordFinished_(*record);
    if (record && fx_.records) fx_.records->Keep(std::move(*record));
}

void GameController::EndGameRecord() { FinishRecord(); }

void GameController::SettleGame() {
    if (!GameInProgress(s_.GameState)) return;
    OfferHighScores();
    SetGameState(GameState::Ended);
}

int64_t GameController::RunningStretchMs() {
    // Zero unless a game is Running. A negative difference is clamped to 0.
    if (s_.GameState != GameState::Running) return 0;
    return std::max<int64_t>(fx_.clock.MonotonicMs() - s_.RunStartTime, 0);
}

void GameController::AddRunningTime() {
    // Measured on the monotonic clock: setting the desktop's clock back
    // while a game runs must not take play time away.
    const int64_t stretchMs = fx_.clock.MonotonicMs() - s_.RunStartTime;
    if (stretchMs <= 0) return;
    // The stretch is added to the stored total before rounding. For example, 100 stored seconds
    // and a 1500 ms stretch make 101.5, which nearbyint turns into 102.
    const double seconds = static_cast<double>(stretchMs) / 1000.0 + s_.PlaySeconds;
    s_.PlaySeconds = static_cast<int32_t>(
        std::min(std::nearbyint(seconds), static_cast<double>(std::numeric_limits<int32_t>::max())));
}

void GameController::OfferHighScores() {
    // The table is compared before and after to learn whether this game put an entry in.
    // offeringHighScores_ is set while the dialog runs so that RemoteWellChanged does not end the
    // game a second time meanwhile.
    const std::vector<HighScoreEntry> before = s_.highScores.entries;
    offeringHighScores_ = true;
    CheckHighScores(s_, fx_.io, fx_.highScoreDialogs);
    offeringHighScores_ = false;
    if (s_.highScores.entries != before) enteredHighScores_ = true;
}

void GameController::SetGameState(GameState newState) {
    // The order matters. The recorder is synced first, and pause and resume are taken from the old
    // and new state. The record is finished before Ended is stored. Running time is added while
    // the old state is still visible, and RunStartTime restarts only on entering Running.
    recorder_.Sync(s_);
    if (s_.GameState == GameState::Running && newState == GameState::Paused) recorder_.Pause();
    if (s_.GameState == GameState::Paused && newState == GameState::Running) recorder_.Resume();
    if (newState == GameState::Ended) FinishRecord();
    if (s_.GameState == GameState::Running) AddRunningTime();
    s_.GameState = newState;
    fx_.window.ShowPausedButton(newState == GameState::Paused);
    fx_.window.ShowNewGameButton(newState == GameState::Title);
    fx_.window.SetAnimateTimer(newState == GameState::Running);
    if (newState != GameState::Title) fx_.window.SetParachuteTimer(false);
    if (newState == GameState::Running) s_.RunStartTime = fx_.clock.MonotonicMs();
}

void GameController::TogglePause() {
    // Ignored on the title screen and after a game has ended.
    if (!GameInProgress(s_.GameState)) return;
    SetGameState(s_.GameState == GameState::Running ? GameState::Paused : GameState::Running);
}

void GameController::NewGame(int level) {
    // The abandoned game's scores are offered and its record finished while the session still
    // holds that game. Only then are the players reset.
    OfferHighScores();
    FinishRecord();  // the game given up for this one
    StartRecord(level);
    for (int p = 1; p <= s_.players.PlayerCount; ++p) {
        s_.Player(p).PlayerScore = 0;
        s_.Player(p).PlayerLines = 0;
        s_.Player(p).PlayerLevel = level;
        if (p == s_.players.RemotePlayer) {
            // Shown empty until the other machine's game begins; built here,
            // it would take numbers from this game's random source.
            s_.Player(p).PlayerBoard.EmptyWell();
            s_.Player(p).PlayerBoard.GameOver = false;
            s_.Player(p).PlayerBoard.GameComplete = false;
            s_.Player(p).HeldPiece = 0;
            continue;
        }
        // A drop under way in the abandoned game must not carry over to the
        // first piece of this one.
        s_.Player(p).DropMode = drop::NormalFall;
        s_.Player(p).HeldPiece = 0;
        s_.Player(p).HoldUsed = false;
        s_.Player(p).PlayerBoard.GeneratePiece();
        BuildLevel(s_, fx_.obstacles, p);
        if (IsDemo(level)) ChooseComputerMove(s_, p);
    }
    // Entering Running starts the animation timer and sets RunStartTime for the play-time count.
    SetGameState(GameState::Running);
    fx_.screen.CalculateLayout();
    fx_.screen.RedrawScreen();
}

void GameController::BoardSizeChanged() {
    // A game in progress restarts at the first level of its own mode, using player 1's level.
    if (GameInProgress(s_.GameState)) {
        NewGame(FirstLevelOfMode(s_.Player(1).PlayerLevel));
        return;
    }
    // The title screen shows no wells. An ended game keeps its scores and
    // end pictures, but its cells were laid out for the old width: drawn at
    // the new one they would scramble, and the layout must follow the size
    // before anything (Anti Gravity, a resize) draws the wells again.
    if (s_.GameState != GameState::Ended) return;
    // Both wells are emptied whatever the player count.
    for (int p = 1; p <= 2; ++p) s_.Player(p).PlayerBoard.EmptyWell();
    fx_.screen.CalculateLayout();
    fx_.screen.RedrawScreen();
}

void GameController::StartLevel(int playerNum, int level) {
    // The level number is stored before BuildLevel runs. A new piece is then dealt, and HoldUsed
    // is cleared so the hold can be used again on the new level's first piece.
    GameData& b = s_.Player(playerNum).PlayerBoard;
    s_.Player(playerNum).PlayerLevel = level;
    BuildLevel(s_, fx_.obstacles, playerNum);
    b.NextPiece();
    s_.Player(playerNum).HoldUsed = false;
    b.GeneratePiece();
    fx_.screen.PreviewPiece(playerNum, true);
    fx_.screen.RedrawScreen();
}

void GameController::PlaySoundFile(const QString& fileName) {
    if (s_.options.SoundOn) fx_.sound.Play(fileName);
}

void GameController::SetFallWaits(bool waits) {
    if (waits == fallWaits_) return;
    recorder_.Sync(s_);
    recorder_.FallWaits(waits);
    fallWaits_ = waits;
}

void GameController::Tick() {
    // A window that loses focus pauses the game instead of letting it tick.
    if (!fx_.window.IsActiveWindow()) {
        SetGameState(GameState::Paused);
        return;
    }
    recorder_.Sync(s_);
    recorder_.TickRan();
    // While the fall waits, the tick still reaches the recorder, but no piece moves.
    if (fallWaits_) return;
    PieceFixedThisTick = false;
    bool redraw = false;
    // TickCounter cycles from 0 to TicksPerFall - 1, and a normal fall happens only at 0. With 5
    // ticks per fall, the piece moves down one row on every fifth tick.
    TickCounter = TickCounter + 1 < TicksPerFall(s_.options.GameSpeed) ? TickCounter + 1 : 0;

    for (int p = 1; p <= s_.players.PlayerCount; ++p) {
        if (p == s_.players.RemotePlayer) continue;
        GameData& b = s_.Player(p).PlayerBoard;
        int& dropMode = s_.Player(p).DropMode;
        // A rotation the computer has chosen is carried out one step per tick once the piece is
        // inside the well. A turn that is blocked drops the rest of that rotation.
        if (b.BestRotation != 0 && b.PieceY >= 0) {
            const int direction = b.BestRotation > 0 ? 1 : -1;
            const PieceChange turned = b.RotatePiece(direction);
            fx_.screen.DrawPieceChange(p, turned);
            if (turned) {
                b.BestRotation -= direction;
            } else {
                b.BestRotation = 0;
            }
            redraw = true;
        } else {
            // A demo piece moves one column per tick toward BestPieceX. Once it is there, it is
            // sent to the floor.
            if (IsDemo(s_.Player(p).PlayerLevel) && dropMode == drop::NormalFall &&
                b.PieceY >= 0) {
                if (b.PieceX == b.BestPieceX) {
                    dropMode = drop::ToFloor;
                } else {
                    const PieceChange moved = b.MovePiece(b.BestPieceX > b.PieceX ? 1 : -1, 0);
                    fx_.screen.DrawPieceChange(p, moved);
                    if (moved) redraw = true;
                }
            }
            const bool dropping = dropMode != drop::NormalFall;
            // A dropping piece moves on every tick, a normal one only when the counter wraps. A
            // board that is already over never moves.
            if ((dropping || TickCounter == 0) && !b.GameOver) {
                const PieceChange fell = b.MovePiece(0, dropping ? drop::DropRowsPerTick : 1);
                fx_.screen.DrawPieceChange(p, fell);
                if (fell) {
                    if (dropMode > 0) --dropMode;  // a quick drop counts down
                } else {
                    // The piece could not move, so it lands. PieceFixedThisTick makes ApplyControl
                    // ignore drop keys for the rest of this tick, so a drop meant for this piece
                    // does not hit the next one.
                    dropMode = drop::NormalFall;
                    PieceFixedThisTick = true;
                    const FixResult fixed = b.FixPiece();
                    recorder_.PieceFixed(p, b.PieceNumber, fixed.rowsRemoved);
                    fx_.screen.DrawFixedPiece(p, fixed);
                    Land(p, fixed.rowsRemoved, redraw);
                }
                redraw = true;
            }
        }
        // Once the first player's landing has ended the game, the second player's piece no longer
        // moves.
        if (s_.GameState == GameState::Ended) break;
    }
    if (redraw) fx_.screen.Refresh();
}

void GameController::Land(int p, int rowsRemoved, bool& redraw) {
    GameData& b = s_.Player(p).PlayerBoard;
    int32_t& score = s_.Player(p).PlayerScore;
    int32_t& lines = s_.Player(p).PlayerLines;
    const int level = s_.Player(p).PlayerLevel;
    // Only a level game stops when its well fills. In the other modes the score, lines and well
    // are cleared and play goes on.
    if (b.GameOver) {
        if (IsLevelGame(level)) {
            PlaySoundFile(QStringLiteral("Over.wav"));
        } else {
            score = 0;
            lines = 0;
            b.ClearData();
            s_.Player(p).HoldUsed = false;
            fx_.screen.DrawWell(p);
        }
    } else {
        int newLevel = 0;
        const int n = rowsRemoved;
        if (n > 0) {
            // Lines score n × (3n + 9): 1 line gives 12, 2 give 30, 3 give 54, 4 give 84. A
            // landing that clears nothing gives 2.
            score += n * (3 * n + 9);
            lines += n;
            // newLevel stays 0 unless a level game cleared lines. Only when the level reached by
            // the line total exceeds the current one does the level change.
            if (IsLevelGame(level) && level <= LastLevelOfPlay) newLevel = lines / LinesPerLevel + 1;
        } else {
            score += 2;
        }
        if (IsLevelGame(level) && level < newLevel) {
            // Past LastLevelOfPlay there is no next level: the game is marked both over and
            // complete.
            if (newLevel <= LastLevelOfPlay) {
                StartLevel(p, newLevel);
            } else {
                b.GameOver = true;
                b.GameComplete = true;
            }
            // The bonus is computed here, after any new level has been built, from the well's
            // block count and BoardCols × BoardRows.
            score = AddLevelBonus(score, b.BlockCount(), s_.options.BoardCols * s_.options.BoardRows);
            PlaySoundFile(QStringLiteral("Level.wav"));
        } else {
            if (n > 0) PlaySoundFile(QStringLiteral("Line.wav"));
            b.NextPiece();
            s_.Player(p).HoldUsed = false;
            b.GeneratePiece();
            fx_.screen.PreviewPiece(p, true);
            if (IsDemo(level)) ChooseComputerMove(s_, p);
        }
    }
    // In a network game the local record is finished at once. The game ends only when there is one
    // player or the other player is done too.
    if (b.GameOver) {
        fx_.screen.DrawWell(p);
        const int other = OtherPlayer(p);
        // The game played here has ended: its record is whole now, and its
        // result goes to the other machine before any dialog holds it up.
        if (s_.players.RemotePlayer != 0) FinishRecord();
        if (s_.players.PlayerCount == 1 || PlayerDone(s_, other)) {
            // With two players, the other player's panel is redrawn so that the final state of
            // both shows before the high-score dialog.
            if (s_.players.PlayerCount == 2) fx_.screen.DrawStatusPanel(other, true);
            fx_.screen.Refresh();
            OfferHighScores();
            SetGameState(GameState::Ended);
        }
    }
    fx_.screen.DrawStatusPanel(p, true);
    fx_.screen.DrawScoreComparison(s_.GameState == GameState::Ended);
    redraw = true;
}

void GameController::RemoteWellChanged() {
    const int remote = s_.players.RemotePlayer;
    // While the table's dialog is open the game is already ending.
    if (remote == 0 || offeringHighScores_ || !GameInProgress(s_.GameState) || !PlayerDone(s_, remote)) return;
    const int local = OtherPlayer(remote);
    fx_.screen.DrawStatusPanel(local, true);
    fx_.screen.DrawStatusPanel(remote, true);
    fx_.screen.DrawScoreComparison(true);
    // While the local player still plays, only the panels and the score comparison are updated.
    if (!s_.Player(local).PlayerBoard.GameOver) {
        fx_.screen.Refresh();
        return;
    }
    // Both games are over: the end as when the second player's well fills.
    fx_.screen.Refresh();
    OfferHighScores();
    SetGameState(GameState::Ended);
    fx_.screen.DrawScoreComparison(true);
    fx_.screen.Refresh();
}

void GameController::ParachuteTick() {
    // A false step means the parachutist has finished: its timer stops and the New Game button
    // returns.
    if (!fx_.screen.ParachuteStep()) {
        fx_.window.SetParachuteTimer(false);
        fx_.window.ShowNewGameButton(true);
    }
    fx_.screen.Refresh();
}

void GameController::KeyDown(int keyCode) {
    // A network game has no cheats: the other machine mirrors this game from
    // its keys, and both players play by the same rules.
    if (s_.players.RemotePlayer != 0 && keyCode >= Vk::F9 && keyCode <= Vk::F12) return;
    recorder_.Sync(s_);
    recorder_.Key(keyCode);
    // The letters are cleared after a cheat key, whether or not a word matched, so a word must be
    // typed again.
    if (keyCode >= Vk::F9 && keyCode <= Vk::F11) {
        PlayerCheat(PlayerMaskOfKey(keyCode));
        TypedKeys.clear();
        return;
    }
    if (keyCode == Vk::F12) {
        GameCheat();
        TypedKeys.clear();
        return;
    }
    // Only the last TypedLettersKept (10) letters are kept: an eleventh letter drops the first.
    // Space keeps them, and any other key clears them.
    if (keyCode >= 'A' && keyCode <= 'Z') {
        TypedKeys.append(QChar(keyCode));
        if (TypedKeys.size() > TypedLettersKept) TypedKeys = TypedKeys.right(TypedLettersKept);
    } else if (keyCode != Vk::Space) {
        TypedKeys.clear();
    }

    // A key code of 0 never counts as the boss key.
    if (keyCode != 0 && keyCode == s_.players.BossKey) {
        fx_.window.Minimise();
        return;
    }
    // A demo game takes no controls, though cheat keys and the boss key still worked above.
    if (IsDemo(s_.Player(1).PlayerLevel)) return;

    for (int p = 1; p <= s_.players.PlayerCount; ++p) {
        if (p == s_.players.RemotePlayer) continue;
        const auto& keys = s_.Player(p).KeyBindings;
        // Each player takes the first control bound to the key, so a key bound for both players
        // acts for both.
        for (int c = 0; c < ControlCount; ++c) {
            if (keys[static_cast<std::size_t>(c)] == keyCode) {
                ApplyControl(p, static_cast<Control>(c));
                break;
            }
        }
    }
}

void GameController::PlayerCheat(int playerMask) {
    const int mode = s_.Player(1).PlayerLevel;
    // The mode comes from player 1. Cheats work only in a game in progress and never in a demo.
    if (!GameInProgress(s_.GameState) || IsDemo(mode)) return;
    const std::optional<Cheat> cheat = TypedCheat(TypedKeys, PlayerCheatWords);
    if (!cheat) return;
    if (*cheat == Cheat::LevelSkip) {
        if (!IsLevelGame(mode)) return;
        TypedKeys.clear();  // before the input box, which may take a while
        LevelSkipCheat(playerMask);
        return;
    }
    for (int p = 1; p <= s_.players.PlayerCount; ++p) {
        if (!ActsForPlayer(playerMask, p)) continue;
        switch (*cheat) {
        case Cheat::DoubleScore: DoubleScore(p); break;
        case Cheat::FixBlocks: TransmuteBlocks(p, true); break;
        case Cheat::UnfixBlocks: TransmuteBlocks(p, false); break;
        case Cheat::DropWell: DropWell(p); break;
        default: break;
        }
    }
}

void GameController::GameCheat() {
    const std::optional<Cheat> cheat = TypedCheat(TypedKeys, GameCheatWords);
    // The typed letters are cleared only for No Clipping. The parachutist starts only on the title
    // screen and only when it is not already falling.
    if (cheat == Cheat::NoClipping) {
        TypedKeys.clear();
        s_.options.NoClipping = !s_.options.NoClipping;
        fx_.prompts.MessageBox(s_.options.NoClipping
                                   ? QCoreApplication::translate("GameController", "No Clipping is now on.")
                                   : QCoreApplication::translate("GameController", "No Clipping is now off."),
                               AppTitle, PromptIcon::None, PromptButtons::Ok);
    } else if (cheat == Cheat::Parachute && s_.GameState == GameState::Title && !fx_.window.ParachuteTimerRunning()) {
        fx_.window.SetParachuteTimer(true);
        fx_.window.ShowNewGameButton(false);
        // It falls down the left or the right margin, ParachuteMargin from
        // the edge.
        const int x = s_.random().Next() < 0.5 ? ParachuteMargin
                                                : fx_.screen.ClientWidth() - ParachutistWidth - ParachuteMargin;
        fx_.screen.StartParachute(x, ParachuteStartY);
    }
}

void GameController::DoubleScore(int p) {
    int32_t& score = s_.Player(p).PlayerScore;
    if (score >= ScoreCap) return;
    // The doubled value is worked in 64 bits and capped: for example, 600,000,000 becomes
    // 1,000,000,000, not an overflow.
    score = static_cast<int32_t>(std::min<int64_t>(int64_t{score} * 2, ScoreCap));
    fx_.screen.DrawStatusPanel(p, true);
    // The share of the scores may have changed: a paused game must not show
    // the wrong leader.
    fx_.screen.DrawScoreComparison(false);
    fx_.screen.Refresh();
}

void GameController::PlayerControl(int playerNum, Control control) {
    // The remote player's controls come from the other machine and are ignored here. Local
    // controls are recorded before they are applied.
    if (s_.players.RemotePlayer != 0 && playerNum == s_.players.RemotePlayer) return;
    recorder_.Sync(s_);
    recorder_.Control(playerNum, control);
    ApplyControl(playerNum, control);
}

void GameController::ApplyControl(int playerNum, Control control) {
    if (playerNum < 1 || playerNum > s_.players.PlayerCount || IsDemo(s_.Player(1).PlayerLevel)) return;
    const int p = playerNum;
    GameData& b = s_.Player(p).PlayerBoard;
    int& dropMode = s_.Player(p).DropMode;
    // A piece sent to the floor takes no further controls until it lands.
    if (b.GameOver || dropMode == drop::ToFloor) return;
    switch (control) {
    case MoveLeft:
    case MoveRight:
        // A sideways move, like a rotation, cancels a quick drop in progress.
        dropMode = drop::NormalFall;
        fx_.screen.DrawPieceChange(p, b.MovePiece(control == MoveRight ? 1 : -1, 0));
        fx_.screen.Refresh();
        break;
    case RotateLeft:
    case RotateRight: {
        dropMode = drop::NormalFall;
        // With UpsideDown on, each rotation key turns the opposite way.
        const bool clockwise = (control == RotateRight) != s_.options.UpsideDown;
        fx_.screen.DrawPieceChange(p, b.RotatePiece(clockwise ? 1 : -1));
        fx_.screen.Refresh();
        break;
    }
    case QuickDrop:
        if (!PieceFixedThisTick) dropMode = drop::QuickDropTicks;
        break;
    case DropToFloor:
        if (!PieceFixedThisTick) dropMode = drop::ToFloor;
        break;
    case Hold: HoldPiece(p); break;
    }
}

void GameController::HoldPiece(int p) {
    PlayerState& player = s_.Player(p);
    GameData& b = player.PlayerBoard;
    // Once per piece: what came out of the hold goes back only after a
    // piece has landed.
    if (!s_.options.HoldPiece || player.HoldUsed) return;
    // The old piece's box is taken before the swap, so the change drawn covers both where the
    // piece was and where the new one is.
    const CellBox before = b.PieceBox();
    const int held = player.HeldPiece;
    player.HeldPiece = b.PieceNumber;
    player.HoldUsed = true;
    player.DropMode = drop::NormalFall;
    // The first hold of a game has nothing to give back, so the next piece is dealt instead and
    // the preview is redrawn.
    if (held == 0) {
        b.NextPiece();
        b.GeneratePiece();
        fx_.screen.PreviewPiece(p, true);
    } else {
        b.StartPiece(held);
    }
    fx_.screen.DrawPieceChange(p, {true, before, b.PieceBox()});
    fx_.screen.DrawHeldPiece(p);
    fx_.screen.Refresh();
}

void GameController::DropWell(int p) {
    GameData& b = s_.Player(p).PlayerBoard;
    const int cols = s_.options.BoardCols, rows = s_.options.BoardRows;
    // An empty row of cols zero bytes is put on top and the last row is dropped. With 10 columns
    // and 20 rows, the first 190 cells follow 10 empty ones.
    b.ScreenData =
        RepeatString(std::string(1, '\0'), cols) + b.ScreenData.substr(0, static_cast<std::size_t>(cols * (rows - 1)));
    // The piece moves down with the cells. At the bottom it goes back to 1 - PieceHeight, just
    // above the top.
    if (b.PieceY < rows - b.PieceHeight) {
        ++b.PieceY;
    } else {
        b.PieceY = 1 - b.PieceHeight;
    }
    fx_.screen.DrawWell(p);
    fx_.screen.Refresh();
}

void GameController::TransmuteBlocks(int playerNum, bool toFixed) {
    GameData& b = s_.Player(playerNum).PlayerBoard;
    std::string cells = b.ScreenData;
    for (char& c : cells) {
        const auto code = static_cast<uint8_t>(c);
        // Colours 1..8 become fixed blocks 1..3 by thirds; fixed block i
        // becomes colour i.
        if (toFixed && IsOrdinaryBlock(code)) c = static_cast<char>(FixedCodeBase + 1 + code / 3);
        if (!toFixed && IsFixedBlock(code)) c = static_cast<char>(code - FixedCodeBase);
    }
    // The cells are changed in a copy and stored in one assignment.
    b.ScreenData = cells;
    fx_.screen.DrawWell(playerNum);
    fx_.screen.Refresh();
}

void GameController::LevelSkipCheat(int playerMask) {
    QString prompt =
        QCoreApplication::translate("GameController", "Enter the number of the level that you want to skip to.");
    // Mask 3 names both players; mask 1 or 2 names that player.
    if (s_.players.PlayerCount == 2) {
        const QString who = playerMask == 3 ? QCoreApplication::translate("GameController", "Both players")
                                            : QString::fromStdString(s_.Player(playerMask).PlayerName);
        prompt = QCoreApplication::translate("GameController", "%1:\n%2").arg(who, prompt);
    }
    const std::optional<QString> answer =
        fx_.prompts.InputBox(prompt, QCoreApplication::translate("GameController", "Change Level Cheat"), QString());
    // A cancelled or empty answer does nothing and is not recorded.
    if (!answer || answer->isEmpty()) return;
    recorder_.Answer(answer->toStdString());
    double value = 0;
    const bool number = ParseNumber(*answer, value);
    // The number is rounded down, so "3.7" goes to level 3. Text that is no number, or a level
    // below 1 or above LastLevel, is refused.
    const double level = std::floor(value);
    if (!number || level < 1 || level > LastLevel) {
        fx_.prompts.MessageBox(QCoreApplication::translate("GameController", "This is not a valid level number."),
                               AppTitle, PromptIcon::Warning, PromptButtons::Ok);
        return;
    }
    // The mask bits pick players 1 and 2 directly, whatever PlayerCount is.
    for (int p = 1; p <= 2; ++p) {
        if ((playerMask & (1 << (p - 1))) == 0) continue;
        // A drop under way belongs to the piece of the old level, not to
        // the first piece of the new one.
        s_.Player(p).DropMode = drop::NormalFall;
        StartLevel(p, static_cast<int>(level));
    }
}

}  // namespace quarrion
