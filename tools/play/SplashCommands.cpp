// The splash's play command: `wait-loading` waits, in real time, until the splash scene's loader thread has
// preloaded the sounds. The play clock runs far ahead of real time, so without it a script would reach the
// end of the bar long before the loader is done; with it every run sees the loader finish at the same frame.

#include <string>
#include <vector>

#include "Driver.h"
#include "app/SplashScene.h"

namespace {

constexpr float LOADER_START_TIME = 0.05f;  // the loader starts on the frame after the splash is built

std::string waitLoading(play::Driver& driver, const std::vector<std::string>& args, std::ostream&) {
    if (!args.empty()) return "takes no arguments";
    driver.frames(LOADER_START_TIME);
    SplashScene::waitForLoader();
    return {};
}

[[maybe_unused]] const bool registered = [] {
    play::Driver::addCommand("wait-loading", waitLoading);
    return true;
}();

}  // namespace
