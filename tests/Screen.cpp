/*
 * Renders the scene offscreen and reads it back for tests to judge by pixels. The surface opens
 * once and is shared between suites, while the director lives for one test. Each frame copies the
 * screen into a buffer, so pixelAt sees nothing that changed after the last frame.
 */
#include "Screen.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace testing_support {

void ScreenTest::SetUpTestSuite() {
    if (engine::Platform::isOpen()) return;
    std::string error;
    engine::WindowOptions options;
    options.headless = true;
    options.width = 360;
    options.height = 640;
    ASSERT_TRUE(engine::Platform::open(options, &error)) << error;
}

void ScreenTest::SetUp() {
    director = engine::Director::getInstance();
    director->setDesignResolutionSize(720, 1280);
    // Half the design size: one pixel covers two design units each way.
    director->setFrameSize({360, 640});
    engine::setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
}

void ScreenTest::TearDown() {
    engine::setFailureHandler(nullptr);
    engine::Director::destroyInstance();
}

void ScreenTest::frame(float dt) {
    director->tick(dt);
    director->draw();
    engine::Platform::readScreen(width_, height_, screen_);
}

void ScreenTest::tap(engine::Vec2 at) {
    engine::Touch t;
    t.location = t.previous = t.start = at;
    director->getEventDispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::BEGAN, {&t});
    director->getEventDispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::ENDED, {&t});
}

void ScreenTest::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

// Rows are stored from the top, so y is flipped: (510, 640) gives column 255, row 320. Outside the
// picture, as at y 0 (row 640), or before the first frame, a default colour comes back.
engine::Color4B ScreenTest::pixelAt(float x, float y) {
    auto size = director->getWinSize();
    int px = static_cast<int>(x / size.width * width_);
    int py = static_cast<int>((size.height - y) / size.height * height_);
    if (px < 0 || py < 0 || px >= width_ || py >= height_) return {};
    const uint8_t* p = &screen_[(static_cast<size_t>(py) * width_ + px) * 4];
    return {p[0], p[1], p[2], p[3]};
}

}  // namespace testing_support
