#pragma once
// Counts heap allocations made on this thread by our own code: every C++ allocation (the game and the
// engine allocate through operator new; the GL driver and SDL are C and don't), and every malloc, calloc
// or realloc called straight from the game's library or the bench. Other threads (the Java VM's, the
// driver's) are not counted.

#include <cstddef>

namespace bench {

/// Starts counting on this thread from zero; `trace` prints a short call stack of each one to stderr.
void startCountingAllocations(bool trace = false);
/// Stops counting and returns the count; -1 in a sanitized build, whose own hooks leave no room for ours.
long stopCountingAllocations();

}  // namespace bench
