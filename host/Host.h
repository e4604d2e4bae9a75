#pragma once
// What the desktop host does around the game, shared by the launcher and the play driver: the data
// directory and its lock, signals, launching the game's application and ending it in order.

#include <string>

namespace host {

struct Options {
    std::string dataDir;        // the writable directory itself; empty for $XDG_DATA_HOME/hoofhaven
    bool headless = false;      // no window: an offscreen surface
    int width = 0, height = 0;  // drawable size; 0 keeps the game's own choice
};

/// Prepares the directory, takes its lock, checks the display and launches the game. On failure prints
/// nothing and returns false with one line in `error`; nothing has been written then.
bool start(const Options& options, std::string* error);
/// Ends the game in order: the scene exits, the game's data is synced, sound and window close.
void stop();
/// Runs frames at the game's interval until the window closes, SIGINT or SIGTERM.
void runLoop();
/// The directory in use, ending in '/'.
const std::string& dataDir();

}  // namespace host
