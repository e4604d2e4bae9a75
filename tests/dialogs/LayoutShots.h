#pragma once
// What the layout-shot tests share: the surface of the shape asked for by HOOFHAVEN_SHOT_SIZE=WxH (drawn
// into when HOOFHAVEN_SHOTS=DIR is set), and the check that every button a thumb must hit is 64 units at
// least and inside the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "pro/ScaledLayer.h"
#include "pro/Util.h"

namespace layout_shots {

inline const char* shotSize() { return std::getenv("HOOFHAVEN_SHOT_SIZE"); }

/// Opens the headless surface of the shape asked for (half its pixels), once; call from SetUpTestSuite.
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

inline void expectButtonsFit(engine::Node* node, const std::string& where) {
    if (!node->isVisible()) return;
    if (auto* button = dynamic_cast<engine::ui::Button*>(node); button && button->getOpacity() > 0) {
        engine::Size s = pro::Util::getRealWorldSize(button);
        engine::Vec2 at = pro::Util::getWorldPosition(button);
        engine::Size win = engine::Director::getInstance()->getWinSize();
        // In units of the screen's even scale: the design is stretched to the screen, layouts are not.
        float sx = pro::ScaledLayer::_scaleX, sy = pro::ScaledLayer::_scaleY, even = std::min(sx, sy);
        EXPECT_GE(std::min(s.width * sx / even, s.height * sy / even), 64) << where << "/" << node->getName();
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height)
            << where << "/" << node->getName();
    }
    for (engine::Node* child : node->getChildren())
        expectButtonsFit(child, where);
}

}  // namespace layout_shots
