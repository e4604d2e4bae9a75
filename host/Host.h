#pragma once
// What the desktop host does around the game, shared by the launcher and the play driver: the data
// directory and its lock, signals, launching the game's application and ending it in order.

#include <string>
#include <vector>

namespace host {

struct Options {
    std::string dataDir;        // the writable directory itself; empty for $XDG_DATA_HOME/hoofhaven
    bool headless = false;      // no window: an offscreen surface
    int width = 0, height = 0;  // drawable size; 0 keeps the game's own choice
    bool java = true;           // run the Java side; without it every Java call gives its neutral result
};

struct JavaOptions {
    std::string dataDir;                 // the game's writable directory, where the accounts live
    std::string keyDir;                  // the keystore's directory; empty for $XDG_CONFIG_HOME/hoofhaven
    bool headless = false;               // no window: the Java side opens none either
    std::vector<std::string> vmOptions;  // more options for a VM made now (a test's -Xcheck:jni)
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

/// Starts the Java side (host/java) in this process's Java VM, making the VM first (once a process:
/// a VM cannot be made twice). False with the reason when no VM is installed or the Java side is missing;
/// the game then plays with neutral answers from Java. Called by `start` unless `Options::java` is off.
bool startJava(const JavaOptions& options, std::string* why);
/// Tells the Java side the game ended; reports still under way are dropped. The VM stays for the process.
void stopJava();

}  // namespace host
