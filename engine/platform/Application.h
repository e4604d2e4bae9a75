#pragma once
// The application as the engine sees it: the game derives from it and is told when it has launched,
// and when it goes to the background and comes back.
//
// On a phone the host owns the view; on a desktop the game asks for a window (`GLView`) when the
// director has none. One application exists per process.

#include <string>

#include "engine/core/Types.h"

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    /// The application of this process, or null.
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Called before the view exists, to choose the GL surface's attributes.
    virtual void initGLContextAttrs() {}

    /// Tells the application that the host went to the background or came back (at most once each way).
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return background_; }

private:
    bool background_ = false;
};

/// The view the director draws into: a window on a desktop, the host's surface elsewhere.
class GLView {
public:
    /// Whether a view exists already (a headless run opens one before the game starts).
    static bool exists();
    /// Opens a window of `rect.size` pixels scaled by `zoom`, titled `title`. False when there is no display.
    static bool createWithRect(const std::string& title, const Rect& rect, float zoom);
    /// Set by the host before launch when the window must have another size (a phone-like preview, a test).
    static void setPreferredSize(int width, int height);
};

}  // namespace engine
