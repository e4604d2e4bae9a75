/*
 * Starts one Java VM for the whole test program and wraps each test in checks on it. The first
 * SetUp triggers the start, and its outcome, good or bad, is kept for later tests. Between SetUp
 * and TearDown standard output is captured and loud failures are collected; TearDown then judges
 * both.
 */
#include "JavaSide.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "Host.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"

namespace fs = std::filesystem;

namespace testing_support {

namespace {
fs::path javaRoot() { return fs::temp_directory_path() / ("hoofhaven-jni-" + std::to_string(::getpid())); }
}  // namespace

const JavaSide& javaSide() {
    static JavaSide* j = [] {
        auto* made = new JavaSide;
        fs::path root = javaRoot();
        fs::remove_all(root);
        // A plain function pointer can't capture, so the handler works the path out again from the
        // same pid. The error code keeps a failed removal from throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(javaRoot(), ignored);
        });
        made->dataDir = root / "data";
        made->keyDir = root / "keys";
        fs::create_directories(made->dataDir);
        // The Java side reads the environment once, when it first looks.
        ::setenv("HOOFHAVEN_WEB_ACCOUNT", WEB_ACCOUNT, 1);
        made->ready = host::startJava({.dataDir = made->dataDir.string(),
                                       .keyDir = made->keyDir.string(),
                                       .headless = true,
                                       .vmOptions = {"-Xcheck:jni"}},
                                      &made->why);
        return made;
    }();
    return *j;
}

void JavaTest::SetUp() {
    // -Xcheck:jni prints its complaints on standard output; a test with any of them fails.
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(javaSide().ready) << javaSide().why;
    engine::setFailureHandler([this](const std::string& what) {
        std::lock_guard lock(mutex);
        failures.push_back(what);
    });
}

void JavaTest::TearDown() {
    // This ends the capture, so it must come before anything is printed for the user.
    std::string out = ::testing::internal::GetCapturedStdout();
    // The test's own failure messages went to the captured output too: without them a failure says nothing.
    if (HasFailure()) std::fputs(out.c_str(), stdout);
    EXPECT_EQ(out.find("WARNING in native method"), std::string::npos) << out;
    engine::setFailureHandler(nullptr);
    engine::jni::setEngineScheduler(nullptr);
    if (expectQuiet && !failures.empty()) ADD_FAILURE() << failures.front();
}

// A condition that already holds costs no tick. Each round gives the engine 1/60 s but sleeps only
// 5 ms, so engine time can run about three times faster than real time.
bool JavaTest::tickUntil(engine::Scheduler& scheduler, const std::function<bool()>& done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < end) {
        scheduler.update(1.f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

}  // namespace testing_support
