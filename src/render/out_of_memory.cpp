// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/out_of_memory.h"

#include "platform/program_exit.h"
#include "platform/prompts.h"

namespace quarrion {

void HandleOutOfMemory(Prompts& prompts, ProgramExit& programExit) {
    const QString text = QStringLiteral("Sorry, ") + AppTitle +
                         QStringLiteral(" cannot continue running, due to lack of memory.\n") +
                         QStringLiteral("Try closing any unnecessary applications or documents that are open, "
                                        "then restarting ") +
                         AppTitle + QStringLiteral(".");
    prompts.MessageBox(text, AppTitle + QStringLiteral(" - Error"), PromptIcon::Critical, PromptButtons::Ok);
    programExit.EndProgram();
}

}  // namespace quarrion
