#include "Host.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Object.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

/// The game library's start-up hook: makes the one application of the process.
extern "C" engine::Application* hoofhaven_create_application();

namespace host {

namespace {
constexpr float EXIT_GRACE_SECONDS = 2;
int gLock = -1;
std::unique_ptr<engine::Application> gApp;
std::string gDir;

void onSignal(int) { engine::Platform::requestQuit(); }

bool lockDirectory(const std::string& dir, std::string* error) {
    std::string path = dir + ".lock";
    gLock = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (gLock < 0) {
        *error = "the data directory " + dir + " is not writable";
        return false;
    }
    if (::flock(gLock, LOCK_EX | LOCK_NB) != 0) {
        ::close(gLock);
        gLock = -1;
        *error = "another copy of Hoofhaven is already running on " + dir;
        return false;
    }
    return true;
}

bool writable(const std::string& dir) {
    std::string probe = dir + ".probe";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}
}  // namespace

const std::string& dataDir() { return gDir; }

bool start(const Options& options, std::string* error) {
    auto* files = engine::FileUtils::getInstance();
    if (!options.dataDir.empty()) files->setWritablePath(options.dataDir);
    gDir = files->getWritablePath();
    // Check the display before touching the directory, so a failed start changes nothing.
    std::string reason;
    if (!engine::Platform::probe(options.headless, &reason)) {
        *error = reason;
        return false;
    }
    bool existed = engine::FileUtils::isDirectoryExist(gDir);
    if (!engine::FileUtils::createDirectories(gDir) || !writable(gDir)) {
        *error = "the data directory " + gDir + " is not writable";
        return false;
    }
    if (!lockDirectory(gDir, error)) {
        if (!existed) ::rmdir(gDir.c_str());
        return false;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    if (options.headless || options.width > 0) {
        engine::WindowOptions window;
        window.headless = options.headless;
        window.width = options.width > 0 ? options.width : 720;
        window.height = options.height > 0 ? options.height : 1280;
        window.title = "Hoofhaven";
        if (!engine::Platform::open(window, &reason)) {
            *error = reason;
            return false;
        }
    }
    engine::Platform::setHooks({[] {
                                    if (gApp) gApp->enterBackground();
                                },
                                [] {
                                    if (gApp) gApp->enterForeground();
                                }});
    gApp.reset(hoofhaven_create_application());
    if (!gApp || !gApp->applicationDidFinishLaunching() || !engine::Platform::isOpen()) {
        *error = "the game could not open its window";
        stop();
        return false;
    }
    return true;
}

void runLoop() { engine::Platform::runLoop(); }

void stop() {
    // The last save gets a short while to reach the service; the game doesn't wait longer than that.
    engine::net::HttpClient::destroyInstance(EXIT_GRACE_SECONDS);
    engine::Director::destroyInstance();
    gApp.reset();
    engine::drainAutoreleasePool();
    engine::KeyValueStore::destroyInstance();
    engine::AudioEngine::end();
    engine::Platform::close();
    if (gLock >= 0) {
        ::flock(gLock, LOCK_UN);
        ::close(gLock);
        gLock = -1;
    }
}

}  // namespace host
