// The launcher and the play tool refuse to start, with one clear line and nothing written, when they
// can't run properly: no display, no OpenGL ES, an unwritable directory, or another copy on the same directory.
// A play script stops at the line that failed, and trouble the game reports fails the run by name.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tools/play/Driver.h"

namespace fs = std::filesystem;

namespace {

fs::path binDir() { return fs::read_symlink("/proc/self/exe").parent_path(); }

struct Result {
    int status = -1;
    std::string output;
};

Result runCommand(const std::string& command) {
    Result r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        r.output += buffer.data();
    int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

/// The lines that say why, leaving out what libraries print on their own.
int reasonLines(const std::string& output, const std::string& prefix) {
    int lines = 0;
    for (size_t at = 0; (at = output.find(prefix, at)) != std::string::npos; at += prefix.size())
        ++lines;
    return lines;
}

class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hoofhaven-start-" + std::to_string(::getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(StartUpTest, NoDisplayIsOneClearLine) {
    Result r = runCommand("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + (binDir() / "hoofhaven").string() +
                          " --data " + dir.string());
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(reasonLines(r.output, "hoofhaven: "), 1) << r.output;
    EXPECT_NE(r.output.find("display"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir)) << "nothing may be written";
}

TEST_F(StartUpTest, NoOpenGlIsOneClearLine) {
    Result r = runCommand("SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so " +
                          (binDir() / "hoofhaven-play").string() + " --data " + dir.string() + " < /dev/null");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(reasonLines(r.output, "hoofhaven-play: "), 1) << r.output;
    EXPECT_FALSE(fs::exists(dir)) << "nothing may be written";
}

TEST_F(StartUpTest, AnUnwritableDirectoryIsOneClearLine) {
    Result r = runCommand((binDir() / "hoofhaven-play").string() + " --data /proc/hoofhaven-nope < /dev/null");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(reasonLines(r.output, "hoofhaven-play: "), 1) << r.output;
    EXPECT_NE(r.output.find("not writable"), std::string::npos) << r.output;
}

TEST_F(StartUpTest, ASecondCopyOnTheSameDirectoryStops) {
    fs::create_directories(dir);
    int held = ::open((dir / ".lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    Result r = runCommand((binDir() / "hoofhaven-play").string() + " --data " + dir.string() + " < /dev/null");
    ::close(held);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.output.find("already running"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(dir / "store.db")) << "nothing may be written";
}

TEST_F(StartUpTest, APlayScriptEndsWithZeroOrStopsAtTheLineThatFailed) {
    // Under the sanitizers the GL driver's own allocations count as leaks once SDL unloads it at exit;
    // our leaks are checked in this process.
    std::string play =
        "ASAN_OPTIONS=detect_leaks=0 " + (binDir() / "hoofhaven-play").string() + " --data " + dir.string();
    Result ok = runCommand("printf 'wait 0.5  # settle\\nback\\naway 60\\n' | " + play);
    EXPECT_EQ(ok.status, 0) << ok.output;
    Result bad = runCommand("printf 'wait 0.1\\nfrobnicate 3\\nwait 1\\n' | " + play);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("line 2: frobnicate 3"), std::string::npos) << bad.output;
}

TEST_F(StartUpTest, TroubleFailsTheNextCommandAndStaysOnTheRunsRecord) {
    fs::create_directories(dir);
    play::Driver driver({.dataDir = dir.string(), .now = 1709985600, .java = false});
    std::string why;
    ASSERT_TRUE(driver.start(&why)) << why;
    std::ostringstream out;
    // Met between two commands, as the frames of a test's own waits meet it: the next command fails.
    engine::fail("no frame {}", "a.png");
    EXPECT_EQ(driver.execute("wait 0.1", out), "trouble: no frame a.png");
    EXPECT_EQ(driver.execute("wait 0.1", out), "");
    // Met with no command after it; the run's record holds both.
    engine::fail("no text {}", "b");
    driver.stop();
    EXPECT_EQ(driver.troubleSeen(), (std::vector<std::string>{"no frame a.png", "no text b"}));
}

}  // namespace
