/*
 * Starts the game through the driver, plays scripted commands up to the island, then hands out
 * frames timed in parts. The constructor does all of the entry, so callers check running() before
 * they use the board, which is looked up afresh from the scene on each call.
 */
#include "Session.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <sstream>

#include "board/MergeBoardBase.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "scenes/MergeGameSceneBase.h"

namespace bench {

namespace {

constexpr float FRAME = 1.f / 60;
constexpr float ENTRY_SECONDS = 5;  // the curtain closes, the island is built, the curtain opens

engine::Director* director() { return engine::Director::getInstance(); }

}  // namespace

Session::Session(const LateGame& game, bool java, std::string* error) {
    engine::FileUtils::getInstance()->setAssetRoot(game.assets.string());
    play::Settings settings;
    settings.dataDir = game.data.string();
    // The same moment that main passes to makeLateGame as the island's last save, so change both
    // together.
    settings.now = 1798588800;  // a fixed day, so runs repeat
    settings.java = java;
    driver_ = std::make_unique<play::Driver>(settings);
    if (!driver_->start(error)) return;
    std::ostringstream out;
    // The steps depend on their order; the first to return a reason ends the launch with running_
    // still false.
    for (const char* line : {"wait 1", "tap btn_guestMode", "wait 1", "wait-loading", "wait 10", "tap btnPlay"}) {
        std::string why = driver_->execute(line, out);
        if (!why.empty()) {
            *error = std::string(line) + ": " + why;
            return;
        }
    }
    running_ = true;
    for (int n = 0; n < static_cast<int>(ENTRY_SECONDS / FRAME); ++n)
        islandBuildMs_ = std::max(islandBuildMs_, frame().whole());
    if (!MergeGameSceneBase::_instance || !board()) {
        *error = "the island did not open";
        running_ = false;
    }
}

Session::~Session() {
    if (driver_) driver_->stop();
}

FrameTime Session::frame() {
    auto start = Clock::now();
    driver_->frames(FRAME);
    director()->draw();
    FrameTime t;
    // The draw calls' time in the driver is the software rasteriser's own vertex and setup work.
    t.submit = director()->getRenderer()->lastFrameSubmitMs();
    // With 5 ms up to here, 3 of them in draw calls, work is 2; a glFinish of 4 then makes raster
    // 7 and the whole 9.
    t.work = msSince(start) - t.submit;
    auto drawn = Clock::now();
    glFinish();
    t.raster = t.submit + msSince(drawn);
    return t;
}

MergeBoardBase* Session::board() const {
    return MergeGameSceneBase::_instance ? MergeGameSceneBase::_instance->getBoard() : nullptr;
}

// Needs an open island: board() is null without the scene, and this doesn't check.
void Session::viewAt(engine::Vec2 offset) { board()->moveTo(offset); }

int Session::lastDrawCalls() const { return director()->getRenderer()->lastFrameDrawCalls(); }

}  // namespace bench
