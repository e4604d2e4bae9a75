#include "scenes/LoadingScreen.h"

#include <memory>

#include "Static/Spine.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "pro/ScaledLayer.h"

namespace {

/// Where the skeleton's origin stands for its clouds to cover the design (design units).
constexpr engine::Vec2 CURTAIN_POSITION{340, 640};
constexpr uint8_t OPAQUE = 255;
constexpr uint8_t TRANSPARENT = 0;

}  // namespace

void LoadingScreen::init(engine::Node* layer, int z) {
    pro::Spine* curtain = pro::Spine::create(SKELETON);
    if (!curtain || !layer) return;
    curtain->setPosition(CURTAIN_POSITION);
    curtain->setOpacity(TRANSPARENT);
    layer->addChild(curtain, z);
    pro::ScaledLayer::adjustNodeScale(curtain, pro::SCALE_MODE_FILL);
    curtain_ = curtain;
}

void LoadingScreen::reset(bool, int, bool) {
    if (auto* curtain = curtain_.get()) curtain->setOpacity(OPAQUE);
}

void LoadingScreen::setState(bool) { reset(false, 0, false); }

void LoadingScreen::open(std::function<void()> onDone) { play(ANIMATION_OPEN, true, std::move(onDone)); }

void LoadingScreen::close(std::function<void()> onDone) { play(ANIMATION_CLOSE, false, std::move(onDone)); }

void LoadingScreen::takeTouches() {
    pro::Spine* curtain = curtain_.get();
    engine::Director* director = engine::Director::current();
    if (!curtain || !director) return;
    // Drawn above everything, so it hears a touch first and keeps it from the bars, dialogs and board.
    auto* shield = engine::EventListenerTouchOneByOne::create();
    shield->setSwallowTouches(true);
    shield->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(shield, curtain);
}

void LoadingScreen::play(const char* animation, bool transparentAfter, std::function<void()> onDone) {
    pro::Spine* curtain = curtain_.get();
    if (!curtain) return;
    curtain->setOpacity(OPAQUE);
    engine::TrackEntry* entry = curtain->setAnimation(0, animation, false);
    if (!entry) return;
    // The listener is told on the tick after the animation ends; by then the curtain (and the scene that
    // asked) may be gone, or a later open or close may have taken the track over.
    int ticket = ++*plays_;
    std::weak_ptr<int> plays = plays_;
    engine::WeakRef<pro::Spine> weak = curtain;
    curtain->setTrackCompleteListener(
        entry, [weak, plays, ticket, transparentAfter, onDone = std::move(onDone)](engine::TrackEntry* ended) {
            pro::Spine* node = weak.get();
            auto current = plays.lock();
            if (!node || !current || *current != ticket) return;
            ++*current;  // once: no callback of this play passes again
            if (transparentAfter) node->setOpacity(TRANSPARENT);
            node->setTrackCompleteListener(ended, nullptr);
            if (onDone) onDone();
        });
}
