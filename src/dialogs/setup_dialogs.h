// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

// The setup dialogs as the game shows them, and what the three share.
#pragma once

#include "control/setup_dialogs.h"

class QWidget;

namespace quarrion {

class Prompts;

class WidgetSetupDialogs final : public SetupDialogs {
public:
    // Nothing is owned; the owner (the main window, given once it exists)
    // may be null.
    WidgetSetupDialogs(QWidget* owner, Prompts& prompts) : owner_(owner), prompts_(prompts) {}
    void SetOwner(QWidget* owner) { owner_ = owner; }

    std::optional<KeyBindingsAnswer> AskKeyBindings(const Session& session) override;
    std::optional<PlayersAnswer> AskPlayers(const Session& session) override;
    std::optional<SizeAnswer> AskSize(const Session& session) override;
    std::optional<PadSetups> AskGamepads(const Session& session, const PadSetups& setups,
                                         PadPresses& presses) override;

private:
    QWidget* owner_;
    Prompts& prompts_;
};

}  // namespace quarrion
