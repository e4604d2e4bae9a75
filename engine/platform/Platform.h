#pragma once
// The window, the GL context and the frame loop on SDL.
//
// The mouse acts as a finger, real fingers work too, Escape is the Back key, minimising sends the
// application to the background. Closing the window, SIGINT and SIGTERM end the loop in order.

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {

struct WindowOptions {
    std::string title = "Hoofhaven";
    int width = 720, height = 1280;  // pixels of the drawable
    bool headless = false;           // no display: an offscreen surface of that size
    bool resizable = true;
};

struct PlatformHooks {
    std::function<void()> onBackground, onForeground;
};

/// Keystrokes for the text field being edited: typed text (UTF-8), Backspace and Return.
struct TextInputHooks {
    std::function<void(const std::string&)> onText;
    std::function<void()> onBackspace, onReturn;
};

class Platform {
public:
    /// Opens the window and an OpenGL ES 2.0 context. False with a one-line reason on failure.
    static bool open(const WindowOptions& options, std::string* error);
    /// Checks, without keeping anything open, that a window with an OpenGL ES 2.0 context can be made.
    static bool probe(bool headless, std::string* error);
    static void close();
    static bool isOpen();
    static void setHooks(PlatformHooks hooks);
    /// Reads input and window events and hands them to the director; false once the user asked to quit.
    static bool pollEvents();
    static void swapBuffers();
    /// Ticks and draws at the director's frame interval, sleeping between frames, until asked to quit.
    static void runLoop();
    /// Sends typed text to `hooks` (and opens an on-screen keyboard where there is one) until stopped.
    /// While it runs, Backspace and Return edit the text instead of reaching key listeners.
    static void startTextInput(TextInputHooks hooks);
    static void stopTextInput();
    static bool isTextInputActive();
    /// Asks the loop to end (safe from a signal handler).
    static void requestQuit();
    /// Reads the whole drawable as RGBA, rows from the top.
    static bool readScreen(int& width, int& height, std::vector<uint8_t>& rgba);
    /// Saves the drawable as a PNG file.
    static bool saveScreenshot(const std::string& path);
};

/// Writes RGBA rows (top first) as a PNG file.
bool savePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace engine
