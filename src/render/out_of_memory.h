// The one failure the game cannot carry on from: a full redraw that runs
// out of memory.
#pragma once

namespace quarrion {

class Prompts;
class ProgramExit;

// Error numbers a failed drawing step reports.
enum ErrorNumber : int {
    ErrInvalidCall = 5,
    ErrOutOfMemory = 7,
    ErrOutOfStringSpace = 14,
    ErrOutOfStackSpace = 28,
    ErrCannotCreateImage = 480,  // a persistent drawing surface cannot be created
};

// For the out-of-memory numbers (7, 14, 28, 480): tells the player and ends
// the program at once, saving nothing. Any other number returns quietly and
// the caller goes on with its next step.
void HandleOutOfMemory(int errorNumber, Prompts& prompts, ProgramExit& programExit);

}  // namespace quarrion
