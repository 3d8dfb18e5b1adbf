// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/setup_dialogs.h"

#include "dialogs/controls_dlg.h"
#include "dialogs/gamepads_dlg.h"
#include "dialogs/players_dlg.h"
#include "dialogs/size_dlg.h"

namespace quarrion {

namespace {
// Runs the dialog; its answer when the player pressed OK.
template <typename Dialog>
auto Ask(Dialog& dialog) -> std::optional<std::decay_t<decltype(dialog.answer())>> {
    // exec runs the dialog modally, and anything but Accepted, such as Cancel or closing the
    // window, gives no answer. On OK, answer() is copied out because the decayed type is what is
    // returned.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}
}  // namespace

// Each Ask method builds its dialog on the stack with the current owner_, which may be null, and
// the dialog is destroyed when the method returns.
std::optional<KeyBindingsAnswer> WidgetSetupDialogs::AskKeyBindings(const Session& session) {
    ControlsDlg dialog(session, prompts_, owner_);
    return Ask(dialog);
}

std::optional<PlayersAnswer> WidgetSetupDialogs::AskPlayers(const Session& session) {
    PlayersDlg dialog(session, prompts_, owner_);
    return Ask(dialog);
}

std::optional<PadSetups> WidgetSetupDialogs::AskGamepads(const Session& session, const PadSetups& setups,
                                                         PadPresses& presses) {
    GamepadsDlg dialog(session, setups, presses, prompts_, owner_);
    return Ask(dialog);
}

std::optional<SizeAnswer> WidgetSetupDialogs::AskSize(const Session& session) {
    SizeDlg dialog(session, prompts_, owner_);
    return Ask(dialog);
}

}  // namespace quarrion
