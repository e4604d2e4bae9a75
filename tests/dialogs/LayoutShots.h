#pragma once
// How every dialog is looked at: in English, German and Japanese on a phone of the design's shape, a tall
// one and a wide one. forEveryScreen runs a check over each screen of that set; with HOOFHAVEN_SHOTS=DIR and
// HOOFHAVEN_SHOT_SIZE=WxH (one of the three shapes) the test program draws on a surface of that shape and
// saves each screen there as a PNG to look at. expectButtonsFit checks that every button a thumb can hit is
// 64 units at least and inside the screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "app/AppTables.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "pro/Localization.h"
#include "pro/ScaledLayer.h"
#include "pro/Util.h"
#include "scenes/BarsTest.h"

namespace layout_shots {

using namespace bars_test;

inline const char* shotSize() { return std::getenv("HOOFHAVEN_SHOT_SIZE"); }

/// Opens the headless surface of the shape HOOFHAVEN_SHOT_SIZE asks for (half its pixels), once; for the
/// SetUpTestSuite of a fixture.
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

struct Shape {
    const char* name;
    int width, height;
};
inline constexpr Shape SHAPES[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"1280x720", 1280, 720}};

struct Language {
    const char* name;
    pro::Language code;
};
inline constexpr Language LANGUAGES[] = {
    {"en", pro::Language::ENGLISH}, {"de", pro::Language::GERMAN}, {"jp", pro::Language::JAPANESE}};

/// One screen being looked at: its name ("720x1560-de-ShopDlg", with the prefix where given) and whether it
/// is saved as a PNG.
struct Screen {
    std::string name;
    std::string what;
    bool drawn = false;
};

/// For every shape, language and name: the screen shaped, the language current, look(screen) (which builds
/// the screen and checks it), then the PNG saved when asked. Without HOOFHAVEN_SHOT_SIZE every shape is
/// checked; with it, only that one. Leaves the design's screen and English behind.
inline void forEveryScreen(std::initializer_list<const char*> names, const std::function<void(const Screen&)>& look,
                           const std::string& prefix = "") {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    auto* director = engine::Director::getInstance();
    auto* texts = pro::Localization::getInstance();
    texts->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles, std::make_unique<pro::XmlLocalFileLoader>(), "");
    for (const Shape& shape : SHAPES) {
        const bool asked = shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !asked) continue;
        const bool drawn = shots && asked;
        // The surface is half the screen's pixels; the shape is what counts.
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : LANGUAGES) {
            texts->changeLanguage(language.code);
            for (const char* name : names) {
                Screen screen{name, prefix + shape.name + "-" + language.name + "-" + name, drawn};
                SCOPED_TRACE(screen.what);
                look(screen);
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + screen.what + ".png");
            }
        }
    }
    texts->changeLanguage(pro::Language::ENGLISH);
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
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
    /// The dialog open() makes, over a plain island-green ground as the scene would show it, once its opening
    /// has settled. What stood there before goes first.
    void showOnGround(const std::function<pro::Popup*()>& open) {
        root->removeAllChildren();
        frame();
        root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
        pro::Popup* dialog = open();
        ASSERT_NE(dialog, nullptr);
        if (!dialog->getParent()) dialog->show(root, 100);
        for (int i = 0; i < 30; ++i)
            frame();
    }
};

}  // namespace layout_shots
