#pragma once
// The fixture of the layout-shots checks: with HOOFHAVEN_SHOT_SIZE=WxH the test program draws on a surface
// of that shape; expectButtonsFit checks that every button a thumb can hit is 64 units at least and inside
// the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pro/Util.h"
#include "scenes/BarsTest.h"

namespace layout_shots {

using namespace bars_test;

inline const char* shotSize() { return std::getenv("HOOFHAVEN_SHOT_SIZE"); }

/// Opens the headless surface of the shape HOOFHAVEN_SHOT_SIZE asks for (half its pixels), once; for the
/// SetUpTestSuite of a fixture that isn't this one.
inline void openShotSurface() {
    int w = 0, h = 0;
    if (shotSize() && std::sscanf(shotSize(), "%dx%d", &w, &h) == 2 && !engine::Platform::isOpen()) {
        std::string error;
        engine::WindowOptions options;
        options.headless = true;
        options.width = w / 2;
        options.height = h / 2;
        ASSERT_TRUE(engine::Platform::open(options, &error)) << error;
    }
}

/// Buttons in a list that scrolls may stand outside the screen until the list brings them in.
inline void expectButtonsFit(engine::Node* node, const std::string& where, bool scrolled = false) {
    if (!node->isVisible()) return;
    if (auto* button = dynamic_cast<engine::ui::Button*>(node); button && button->getOpacity() > 0) {
        engine::Size s = pro::Util::getRealWorldSize(button);
        engine::Vec2 at = pro::Util::getWorldPosition(button);
        engine::Size win = engine::Director::getInstance()->getWinSize();
        // In units of the screen's even scale: the design is stretched to the screen, layouts are not.
        float sx = pro::ScaledLayer::_scaleX, sy = pro::ScaledLayer::_scaleY, even = std::min(sx, sy);
        EXPECT_GE(std::min(s.width * sx / even, s.height * sy / even), 64) << where << "/" << node->getName();
        EXPECT_TRUE(scrolled || (at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height))
            << where << "/" << node->getName();
    }
    scrolled = scrolled || dynamic_cast<engine::ui::ScrollView*>(node);
    for (engine::Node* child : node->getChildren())
        expectButtonsFit(child, where, scrolled);
}

class LayoutShotsTest : public BarsTest {
protected:
    static void SetUpTestSuite() {
        openShotSurface();
        BarsTest::SetUpTestSuite();
    }

    void expectButtonsFit(engine::Node* node, const std::string& where, bool scrolled = false) {
        layout_shots::expectButtonsFit(node, where, scrolled);
    }
};

}  // namespace layout_shots
