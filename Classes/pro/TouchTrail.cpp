#include "pro/TouchTrail.h"

#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace pro {

namespace {

/// Design size of the trail layer.
constexpr float LAYER_WIDTH = 720, LAYER_HEIGHT = 1280;
constexpr const char* TIMER_KEY = "timer";

/// Seconds since the last image. One for the whole program: a second finger restarts the first's timing.
float gSinceLastImage = 0;

void dropImage(engine::Node* layer, engine::Vec2 at) {
    auto* image = engine::Sprite::create(TOUCH_TRAIL_IMAGE);
    if (!image) return;
    image->setPosition(at);
    layer->addChild(image);
    image->runAction(
        engine::Sequence::create({engine::FadeOut::create(TOUCH_TRAIL_FADE), engine::RemoveSelf::create()}));
}

}  // namespace

void processTouchScreen(engine::Node* node, int z) {
    if (!node) return;
    engine::Node* layer = node->getChildByName(TOUCH_TRAIL_LAYER);
    if (!layer) {
        layer = engine::Layer::create();
        layer->setContentSize({LAYER_WIDTH, LAYER_HEIGHT});
        // It covers the screen wherever node itself stands.
        layer->setPosition(node->convertToNodeSpace({0, 0}));
        node->addChild(layer, z, TOUCH_TRAIL_LAYER);
    }
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [layer](engine::Touch* touch, engine::Event*) {
        dropImage(layer, layer->convertTouchToNodeSpace(*touch));
        gSinceLastImage = 0;
        layer->schedule([](float dt) { gSinceLastImage += dt; }, TIMER_KEY);
        return true;  // claimed, so its moves come here, but not swallowed
    };
    listener->onTouchMoved = [layer](engine::Touch* touch, engine::Event*) {
        if (gSinceLastImage < TOUCH_TRAIL_INTERVAL) return;
        gSinceLastImage -= TOUCH_TRAIL_INTERVAL;
        dropImage(layer, layer->convertTouchToNodeSpace(*touch));
    };
    auto stop = [layer](engine::Touch*, engine::Event*) { layer->unschedule(TIMER_KEY); };
    listener->onTouchEnded = stop;
    listener->onTouchCancelled = stop;
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
}

}  // namespace pro
