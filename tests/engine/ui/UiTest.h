#pragma once
// Helpers for widget tests: solid-colour pictures registered as frames, and touches and wheel steps.

#include <string>

#include "Screen.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"

namespace testing_support {

class UiTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        engine::Font::setFallbacks({"merge/fonts/Poetsen One.ttf", "merge/fonts/heiti_s_t.ttc"});
        scene = engine::Scene::create();
        director->runWithScene(scene);
        frame();
    }

    /// A frame named `name` of w x h pixels (design units at content scale 1) in one colour, with an
    /// optional border of another colour `border` pixels wide.
    static std::string picture(const std::string& name, int w, int h, engine::Color4B fill, engine::Color4B edge = {},
                               int border = 0) {
        engine::Image image;
        image.width = w;
        image.height = h;
        image.pixels.resize(static_cast<size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool onEdge = x < border || y < border || x >= w - border || y >= h - border;
                engine::Color4B c = onEdge ? edge : fill;
                uint8_t* p = image.at(x, y);
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        image.premultiplied = true;
        auto* frame = engine::SpriteFrame::create(engine::Texture2D::create(image),
                                                  engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
        return name;
    }

    void touch(engine::EventDispatcher::TouchPhase phase, engine::Vec2 at) {
        if (phase == engine::EventDispatcher::TouchPhase::BEGAN) {
            finger_.location = finger_.previous = finger_.start = at;
        } else {
            finger_.previous = finger_.location;
            finger_.location = at;
        }
        director->getEventDispatcher()->dispatchTouches(phase, {&finger_});
    }
    void down(float x, float y) { touch(engine::EventDispatcher::TouchPhase::BEGAN, {x, y}); }
    void move(float x, float y) { touch(engine::EventDispatcher::TouchPhase::MOVED, {x, y}); }
    void up(float x, float y) { touch(engine::EventDispatcher::TouchPhase::ENDED, {x, y}); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }
    /// From one point to another in `steps` moves, a frame between each.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        down(from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            frame();
            engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / steps);
            move(p.x, p.y);
        }
        up(to.x, to.y);
    }

    engine::Scene* scene = nullptr;

private:
    engine::Touch finger_;
};

}  // namespace testing_support
