// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "dialogs/setup_dialogs.h"

#include "dialogs/controls_dlg.h"
#include "dialogs/players_dlg.h"
#include "dialogs/size_dlg.h"

namespace quarrion {

void WidgetSetupDialogs::ShowControls() {
    ControlsDlg dialog(session_, io_, prompts_, owner_);
    dialog.exec();
}

void WidgetSetupDialogs::ShowPlayers() {
    PlayersDlg dialog(session_, io_, prompts_, screen_, owner_);
    dialog.exec();
}

void WidgetSetupDialogs::ShowSize() {
    SizeDlg dialog(session_, io_, prompts_, controller_, owner_);
    dialog.exec();
}

}  // namespace quarrion
