// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "control/menu_commands.h"

#include <QCoreApplication>

#include "control/game_controller.h"
#include "control/help_and_web.h"
#include "control/pad_controls.h"
#include "control/record_views.h"
#include "control/setup_dialogs.h"
#include "model/session.h"
#include "net/link.h"
#include "persist/high_scores.h"
#include "persist/io_functions.h"
#include "persist/option_store.h"
#include "persist/settings_keys.h"
#include "platform/prompts.h"
#include "render/game_screen.h"

namespace quarrion {

namespace {

// The strings are only marked for translation here. MayAbandon translates them in the same
// "MenuCommands" context, so that context must match.
const char* const AbandonQuestion = QT_TRANSLATE_NOOP("MenuCommands", "Do you want to abandon the current game?");
const char* const PlayersQuestion =
    QT_TRANSLATE_NOOP("MenuCommands",
                      "Changing the number of players will cause your game to be restarted.\n"
                      "Do you want to go ahead and do this anyway?");
const char* const SizeQuestion = QT_TRANSLATE_NOOP("MenuCommands",
                                                   "Changing the size will cause your game to be restarted.\n"
                                                   "Do you want to go ahead and do this anyway?");

}  // namespace

// When ask is false it goes ahead without a prompt. Otherwise only a Yes answer goes ahead, and
// any other answer cancels.
bool MenuCommands::MayAbandon(bool ask, const char* question, bool warning) {
    if (!ask) return true;
    const PromptAnswer answer =
        fx_.prompts.MessageBox(QCoreApplication::translate("MenuCommands", question), AppTitle,
                               warning ? PromptIcon::Warning : PromptIcon::Question, PromptButtons::YesNo);
    return answer == PromptAnswer::Yes;
}

void MenuCommands::NewGame(int index) {
    const Session& s = fx_.session;
    // Only a level game in progress is worth a question: a practise or demo game is abandoned
    // without asking.
    const bool levelGameOn = GameInProgress(s.GameState) && IsLevelGame(s.Player(1).PlayerLevel);
    if (!MayAbandon(levelGameOn, AbandonQuestion, false)) return;
    // The replay ends and the network game is left before the new game starts.
    EndReplay();
    LeaveNetwork();
    // Index 0 passes 1 and index 1 passes 0.
    fx_.game.NewGame(1 - index);
}

void MenuCommands::NetworkGame() {
    // The link must be built in, and the window must have given a network play object.
    if (!net::Link::Available() || !fx_.network) {
        fx_.prompts.MessageBox(QCoreApplication::translate("MenuCommands", "The network game is not built into this program."),
                               AppTitle, PromptIcon::Information, PromptButtons::Ok);
        return;
    }
    const Session& s = fx_.session;
    const bool levelGameOn = GameInProgress(s.GameState) && IsLevelGame(s.Player(1).PlayerLevel);
    if (!MayAbandon(levelGameOn, AbandonQuestion, false)) return;
    EndReplay();
    // A level game given up is settled now: its high score must not wait
    // for the network game to begin.
    if (levelGameOn) fx_.game.SettleGame();
    // A running game is paused so it does not run on behind the dialog.
    if (s.GameState == GameState::Running) fx_.game.SetGameState(GameState::Paused);
    fx_.network->OpenNetworkGame();
}

bool MenuCommands::NetworkLets() {
    // With no network object, or no network game on the screen, nothing blocks the change.
    if (!fx_.network || !fx_.network->InNetworkGame()) return true;
    if (GameInProgress(fx_.session.GameState)) {
        fx_.prompts.MessageBox(
            QCoreApplication::translate("MenuCommands", "This cannot change while a network game is being played."),
            AppTitle, PromptIcon::Information, PromptButtons::Ok);
        return false;
    }
    // An ended network game is left first, which gives the session its own settings back, so the
    // change applies to those.
    fx_.network->LeaveNetworkGame();
    return true;
}

void MenuCommands::LeaveNetwork() {
    if (fx_.network && fx_.network->InNetworkGame()) fx_.network->LeaveNetworkGame();
}

void MenuCommands::HighScores() { fx_.highScoreDialogs.ShowHighScores(fx_.session, fx_.io); }

void MenuCommands::Replays() {
    if (!fx_.records || !fx_.recordViews) return;
    const std::vector<ReplayListEntry> entries = ReplayList(*fx_.records);
    const std::optional<std::size_t> chosen = fx_.recordViews->AskReplay(entries);
    // A cancelled choice, or an index past the list, does nothing.
    if (!chosen || *chosen >= entries.size()) return;
    const ReplayListEntry& entry = entries[*chosen];
    // An entry with no readable record, or with a refusal text, is not played.
    if (!entry.file.record || !entry.refusal.empty()) return;
    Watch(*entry.file.record);
}

void MenuCommands::Watch(const GameRecord& record) {
    if (!fx_.recordViews) return;
    if (fx_.session.GameState == GameState::Running) fx_.game.SetGameState(GameState::Paused);
    fx_.recordViews->Watch(record);
}

std::vector<std::optional<GameRecord>> MenuCommands::RecordsOfHighScores() {
    std::vector<std::optional<GameRecord>> found;
    if (!fx_.records || !fx_.recordViews) return found;
    const std::vector<ReplayListEntry> kept = ReplayList(*fx_.records);
    // One slot per high-score entry, in the table's order: nullopt where no kept game matches.
    for (const HighScoreEntry& entry : fx_.session.highScores.entries) {
        const GameRecord* record = RecordOfEntry(kept, entry);
        found.push_back(record ? std::optional<GameRecord>(*record) : std::nullopt);
    }
    return found;
}

void MenuCommands::Statistics() {
    if (!fx_.records || !fx_.recordViews) return;
    // The folder is flushed before it is listed.
    fx_.records->Flush();
    std::vector<GameRecord> all;
    for (RecordFile& file : fx_.records->List()) {
        // Files whose record could not be read are skipped.
        if (file.record) all.push_back(std::move(*file.record));
    }
    // The list is newest first: the last game is the first one.
    const std::vector<GameRecord> last(all.begin(), all.begin() + (all.empty() ? 0 : 1));
    fx_.recordViews->ShowStatistics(Collect(last), Collect(all));
}

void MenuCommands::Pause() {
    if (fx_.recordViews && fx_.recordViews->Watching()) {
        fx_.recordViews->ToggleReplayPause();
        return;
    }
    fx_.game.TogglePause();
}

void MenuCommands::EndReplay() {
    if (fx_.recordViews && fx_.recordViews->Watching()) fx_.recordViews->EndReplay();
}

void MenuCommands::PlayerCount(int count) {
    Session& s = fx_.session;
    // Choosing the count already set does nothing. A network game that blocks the change stops it
    // before any question.
    if (count == s.players.PlayerCount || !NetworkLets()) return;
    const int mode = s.Player(1).PlayerLevel;
    const bool gameOn = GameInProgress(s.GameState);
    // A demo is abandoned without asking. The question uses the warning icon because the game
    // restarts.
    if (!MayAbandon(gameOn && !IsDemo(mode), PlayersQuestion, true)) return;
    // A level game given up here offers its results to the high score
    // table now, while the player count is still the one that played.
    if (gameOn) {
        // The results go to the high score table before the state becomes Ended and before the
        // count changes.
        fx_.game.OfferHighScores();
        fx_.game.SetGameState(GameState::Ended);
    }
    s.players.PlayerCount = count;
    // The new count is written to the store before any new game starts.
    fx_.io.WriteSetting(settings::Players, settings::Count, QString::number(count));
    // On the title screen only the count changes. Otherwise a new game starts at the first level
    // of the mode player 1 had.
    if (s.GameState != GameState::Title) fx_.game.NewGame(FirstLevelOfMode(mode));
}

void MenuCommands::PlayerDetails() {
    Session& s = fx_.session;
    // Player details exist only in a two-player game.
    if (s.players.PlayerCount != 2 || !NetworkLets()) return;
    if (const auto answer = fx_.setupDialogs.AskPlayers(s)) ApplyPlayers(s, fx_.io, fx_.screen, *answer);
}

void MenuCommands::Controls() {
    if (const auto answer = fx_.setupDialogs.AskKeyBindings(fx_.session)) {
        ApplyKeyBindings(fx_.session, fx_.io, *answer);
    }
}

void MenuCommands::Gamepads() {
    if (!fx_.pads) return;
    if (const auto answer = fx_.setupDialogs.AskGamepads(fx_.session, fx_.pads->Setups(), *fx_.pads)) {
        ApplyGamepads(fx_.io, *fx_.pads, *answer);
    }
}

void MenuCommands::Sound() {
    // A sound already playing plays on; the next ones follow the setting.
    Options& o = fx_.session.options;
    ChangeOption(o, fx_.io, &Options::SoundOn, !o.SoundOn);
}

void MenuCommands::Intelligence(int index) {
    if (!NetworkLets()) return;
    // The item index is added to the lowest value: index 2 stores VeryKind + 2.
    ChangeOption(fx_.session.options, fx_.io, &Options::Intelligence, intelligence::VeryKind + index);
}

void MenuCommands::Speed(int index) {
    if (!NetworkLets()) return;
    ChangeOption(fx_.session.options, fx_.io, &Options::GameSpeed, speed::Slow + index);
}

void MenuCommands::BlockSet(int index) {
    Options& o = fx_.session.options;
    const bool extended = index != 0;
    // Choosing the set already checked changes nothing and never consults the network game.
    if (extended == o.ExtendedBlockSet || !NetworkLets()) return;
    ChangeOption(o, fx_.io, &Options::ExtendedBlockSet, extended);
}

void MenuCommands::ToggleOption(bool Options::*option) {
    // Only these three options need the network check; the others switch freely even during a
    // network game.
    const bool governed =
        option == &Options::UpsideDown || option == &Options::LandingShadow || option == &Options::HoldPiece;
    if (governed && !NetworkLets()) return;
    Options& o = fx_.session.options;
    ChangeOption(o, fx_.io, option, !(o.*option));
    fx_.screen.RedrawScreen();
}

void MenuCommands::Size() {
    const Session& s = fx_.session;
    const bool gameOn = GameInProgress(s.GameState) && !IsDemo(s.Player(1).PlayerLevel);
    // The network check comes first, so no question is asked when the change is not allowed.
    // Cancelling the size dialog after agreeing applies nothing.
    if (!NetworkLets() || !MayAbandon(gameOn, SizeQuestion, true)) return;
    if (const auto answer = fx_.setupDialogs.AskSize(s)) ApplySize(fx_.session, fx_.io, fx_.game, *answer);
}

void MenuCommands::Background(int index) {
    PractiseLook(index, &Options::PractiseBackground, &PlayerState::PlayerBackground);
}

void MenuCommands::BlockStyle(int index) {
    PractiseLook(index, &Options::PractiseBlockStyle, &PlayerState::PlayerBlockStyle);
}

void MenuCommands::PractiseLook(int index, int Options::*choice, int PlayerState::*look) {
    Options& o = fx_.session.options;
    // Choosing the look already stored does nothing: nothing is written and nothing is redrawn.
    if (index == o.*choice) return;
    ChangeOption(o, fx_.io, choice, index);
    // The game on screen shows it at once.
    fx_.session.Player(1).*look = fx_.session.Player(2).*look = index;
    fx_.screen.RedrawScreen();
}

void MenuCommands::Instructions() { OpenHelpFile(fx_.opener, fx_.prompts); }

void MenuCommands::Demo() {
    const Session& s = fx_.session;
    const bool gameOn = GameInProgress(s.GameState) && !IsDemo(s.Player(1).PlayerLevel);
    if (!MayAbandon(gameOn, AbandonQuestion, false)) return;
    EndReplay();
    LeaveNetwork();
    // -1 starts the demo.
    fx_.game.NewGame(-1);
}

void MenuCommands::Web() { OpenWebSite(fx_.opener, fx_.prompts); }

}  // namespace quarrion
