#pragma once
// A real renderer on an offscreen OpenGL ES 2.0 surface, for tests that judge by pixels.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "engine/core/Types.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace testing_support {

/// Opens the offscreen surface once per test program and gives each test a fresh director.
class ScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    /// Ticks once and draws the running scene.
    void frame(float dt = 1.f / 60);
    /// A touch down and up at a world point, as a finger gives it.
    void tap(engine::Vec2 at);
    /// A tap at the centre of a node.
    void tapNode(const engine::Node* node);
    /// The pixel at design coordinates (y up), read from the last frame.
    engine::Color4B pixelAt(float x, float y);
    engine::Director* director = nullptr;

private:
    std::vector<uint8_t> screen_;
    int width_ = 0, height_ = 0;
};

/// A pixel within 2 of a colour in each channel.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

}  // namespace testing_support
