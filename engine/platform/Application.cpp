/*
 * Keeps the pointer to the process's application, passes background changes on to the game and
 * opens the desktop window through `Platform`. Written data is synced on going to the background
 * and again on destruction.
 */
#include "engine/platform/Application.h"

#include <cmath>

#include "engine/platform/Platform.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

namespace {
Application* gApplication = nullptr;
int gPreferredWidth = 0, gPreferredHeight = 0;
}  // namespace

Application::Application() { gApplication = this; }

Application::~Application() {
    // The game's last saves were made as its scene went.
    FileUtils::syncWritten();
    // Leaves the pointer alone if a later application has taken it over.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() { return gApplication; }

void Application::enterBackground() {
    if (background_) return;
    background_ = true;
    // The game's handler comes first, so that what it saves there is flushed and synced too.
    applicationDidEnterBackground();
    // What the game wrote must survive if the system ends the process while it is away.
    KeyValueStore::flushIfOpen();
    FileUtils::syncWritten();
}

void Application::enterForeground() {
    if (!background_) return;
    background_ = false;
    applicationWillEnterForeground();
}

bool GLView::exists() { return Platform::isOpen(); }

bool GLView::createWithRect(const std::string& title, const Rect& rect, float zoom) {
    if (Platform::isOpen()) return true;
    WindowOptions options;
    options.title = title;
    // A preferred size of 0 means none was set, separately for each side. A rect 960 wide at zoom
    // 0.5 then gives 480 pixels.
    options.width = gPreferredWidth ? gPreferredWidth : static_cast<int>(std::lround(rect.size.width * zoom));
    options.height = gPreferredHeight ? gPreferredHeight : static_cast<int>(std::lround(rect.size.height * zoom));
    return Platform::open(options, nullptr);
}

void GLView::setPreferredSize(int width, int height) {
    gPreferredWidth = width;
    gPreferredHeight = height;
}

}  // namespace engine
