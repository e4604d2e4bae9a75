#pragma once
// The host's Java side in a real Java VM, made once a test program with -Xcheck:jni, for tests that cross
// the bridge. A test of this fixture fails on any complaint of the VM's checks, and on any loud failure
// unless it expects some.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
}

namespace testing_support {

/// The account the Java side's web sign-in reports.
constexpr const char* WEB_ACCOUNT = "web-player-7";

struct JavaSide {
    std::filesystem::path dataDir, keyDir;  // removed when the program ends
    bool ready = false;
    std::string why;
};

/// Starts the VM and the Java side on first use.
const JavaSide& javaSide();

class JavaTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    /// Runs engine ticks until `done`, for at most five seconds of real time (Java threads are real).
    static bool tickUntil(engine::Scheduler& scheduler, const std::function<bool()>& done);

    std::mutex mutex;
    std::vector<std::string> failures;
    /// Off for a test that provokes loud failures and checks them itself.
    bool expectQuiet = true;
};

}  // namespace testing_support
