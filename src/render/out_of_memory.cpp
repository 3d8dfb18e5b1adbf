// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 the Quarrion developers

#include "render/out_of_memory.h"

#include <QCoreApplication>

#include "platform/program_exit.h"
#include "platform/prompts.h"

namespace quarrion {

void HandleOutOfMemory(Prompts& prompts, ProgramExit& programExit) {
    // The message uses %1 twice, and arg() fills every occurrence of the lowest-numbered marker,
    // so AppTitle appears in both places.
    const QString text = QCoreApplication::translate("OutOfMemory",
                                                     "Sorry, %1 cannot continue running, due to lack of memory.\n"
                                                     "Try closing any unnecessary applications or documents that "
                                                     "are open, then restarting %1.")
                             .arg(AppTitle);
    // A critical icon and a single OK button let the player only acknowledge the message; the
    // program is ended on the next line.
    prompts.MessageBox(text, QCoreApplication::translate("OutOfMemory", "%1 - Error").arg(AppTitle),
                       PromptIcon::Critical, PromptButtons::Ok);
    programExit.EndProgram();
}

}  // namespace quarrion
