#pragma once
// The game's application: configures the view at launch, starts the foundation services and runs
// the first scene; passes background and foreground switches on to the engine and the running game.

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
    /// The foundation services alone (random seed, sounds, languages, item templates): no view, no first
    /// scene.
    void initialize();

private:
    /// Drops what belongs to one window (GL objects, the screen's shape), at launch and at the end.
    static void forgetWindow();
};
