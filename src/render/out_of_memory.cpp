#include "render/out_of_memory.h"

#include "platform/program_exit.h"
#include "platform/prompts.h"

namespace quarrion {

void HandleOutOfMemory(int errorNumber, Prompts& prompts, ProgramExit& programExit) {
    switch (errorNumber) {
    case ErrOutOfMemory:
    case ErrOutOfStringSpace:
    case ErrOutOfStackSpace:
    case ErrCannotCreateImage:
        break;
    default:
        return;
    }
    const QString text = QStringLiteral("Sorry, ") + AppTitle +
                         QStringLiteral(" cannot continue running, due to lack of memory.\n") +
                         QStringLiteral("Try closing any unnecessary applications or documents that are open, "
                                        "then restarting ") +
                         AppTitle + QStringLiteral(".");
    prompts.MessageBox(text, AppTitle + QStringLiteral(" - Error"), PromptIcon::Critical, PromptButtons::Ok);
    programExit.EndProgram();
}

}  // namespace quarrion
