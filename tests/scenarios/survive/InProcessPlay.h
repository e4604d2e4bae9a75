#pragma once
// What a test needs to launch the game in its own process more than once.

namespace survive {

/// Keeps the system's GL and EGL driver libraries loaded for the rest of the test program. A game that
/// stops closes its window, and the window system unloads the driver; the leak checker would then blame the
/// driver's own allocations, which it can no longer see being held.
void keepGraphicsDriversLoaded();

}  // namespace survive
