#include "Host.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <dlfcn.h>
#include <fcntl.h>
#include <jni.h>
#include <malloc.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"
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
constexpr int LARGE_BLOCK_BYTES = 2 << 20;
int gLock = -1;
std::unique_ptr<engine::Application> gApp;
std::string gDir;

bool gJava = false;

void onSignal(int) { engine::Platform::requestQuit(); }

constexpr const char* ACTIVITY = "com/hoofhaven/app/AppActivity";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// $XDG_CONFIG_HOME/hoofhaven/ (by default under ~/.config): the user's, and apart from the game's data.
std::string defaultKeyDir() {
    std::string config = environment("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        std::string home = environment("HOME");
        if (home.empty()) return {};
        config = home + "/.config";
    }
    return config + "/hoofhaven/";
}

/// The directory of the game's library, where its jar lies beside it.
std::string libraryDir() {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&hoofhaven_create_application), &info) || !info.dli_fname) return {};
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

/// The process's VM: the one made before, or a new one with the Java side on its class path.
JavaVM* javaVM(const std::vector<std::string>& extra, std::string* why) {
    if (JavaVM* vm = engine::jni::vm()) return vm;
    std::vector<std::string> candidates;
    if (std::string home = environment("JAVA_HOME"); !home.empty())
        candidates.push_back(home + "/lib/server/libjvm.so");
    candidates.push_back(HOOFHAVEN_LIBJVM);
    void* jvm = nullptr;
    for (const auto& candidate : candidates)
        if ((jvm = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_GLOBAL))) break;
    if (!jvm) {
        *why = "no Java VM is installed";
        return nullptr;
    }
    using Created = jint (*)(JavaVM**, jsize, jsize*);
    using Create = jint (*)(JavaVM**, void**, void*);
    auto created = reinterpret_cast<Created>(::dlsym(jvm, "JNI_GetCreatedJavaVMs"));
    auto create = reinterpret_cast<Create>(::dlsym(jvm, "JNI_CreateJavaVM"));
    if (!created || !create) {
        *why = "the Java VM library is not usable";
        return nullptr;
    }
    JavaVM* vm = nullptr;
    jsize count = 0;
    if (created(&vm, 1, &count) == JNI_OK && count > 0) return vm;

    std::string dir = libraryDir();
    std::string jar = dir + "/" HOOFHAVEN_JAR;
    if (::access(jar.c_str(), R_OK) != 0) {
        *why = "the Java side " + jar + " is missing";
        return nullptr;
    }
    // -Xrs leaves SIGINT and SIGTERM to the host; the rest keep the start near a tenth of a second.
    std::vector<std::string> texts = {"-Djava.class.path=" + jar, "-Djava.library.path=" + dir, "-Xrs",
                                      "-XX:+UseSerialGC",         "-XX:-UsePerfData",           "-Xshare:auto",
                                      "-Djava.awt.headless=true"};
    texts.insert(texts.end(), extra.begin(), extra.end());
    std::vector<JavaVMOption> options(texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        options[i].optionString = texts[i].data();
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    args.ignoreUnrecognized = JNI_FALSE;
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker stops the world with signals that the VM takes over: check for leaks now, once,
    // instead of at exit.
    __lsan_do_leak_check();
#endif
    JNIEnv* env = nullptr;
    if (create(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        *why = "the Java VM did not start";
        return nullptr;
    }
    return vm;
}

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

bool startJava(const JavaOptions& options, std::string* why) {
    JavaVM* vm = javaVM(options.vmOptions, why);
    if (!vm) return false;
    engine::jni::setVM(vm);
    std::string keys = options.keyDir.empty() ? defaultKeyDir() : options.keyDir;
    engine::jni::callStatic<void>(ACTIVITY, "onCreate", "(Ljava/lang/String;Ljava/lang/String;Z)V", options.dataDir,
                                  keys, options.headless);
    return true;
}

void stopJava() { engine::jni::callStatic<void>(ACTIVITY, "onDestroy", "()V"); }

bool start(const Options& options, std::string* error) {
    // Large blocks (decoded pictures and sounds, the pages' storage in the software GL) come from the
    // system and go back to it when freed, instead of staying behind as free room in the heap.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, 2 * LARGE_BLOCK_BYTES);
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
    if (options.java) {
        std::string why;
        gJava = startJava({.dataDir = gDir, .headless = options.headless}, &why);
        if (!gJava) engine::log("java: {}; the game plays without its Java side", why);
    }
    gApp.reset(hoofhaven_create_application());
    if (!gApp || !gApp->applicationDidFinishLaunching() || !engine::Platform::isOpen()) {
        *error = "the game could not open its window";
        stop();
        return false;
    }
    // From now on native methods called on Java threads can hand their work to the engine thread.
    engine::jni::setEngineScheduler(engine::Director::getInstance()->getScheduler());
    return true;
}

void runLoop() { engine::Platform::runLoop(); }

void stop() {
    engine::jni::setEngineScheduler(nullptr);
    if (gJava) stopJava();
    gJava = false;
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
