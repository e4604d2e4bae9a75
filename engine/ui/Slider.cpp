/*
 * Keeps an integer percent and derives the picture from it: layoutParts() places the bar, progress
 * and thumbs, then onLookChanged() picks the visible thumb. A touch goes through the Widget
 * handlers and dragTo(), which turns the finger's x into a percent and tells the listener when it
 * changed. init() has to run before a picture is loaded, since layoutParts() relies on progress_.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

Slider* Slider::create(const std::string& bar, const std::string& progress, const std::string& thumb) {
    auto* s = makeAutoreleased<Slider>();
    s->init();
    if (!s->loadBarTexture(bar)) return nullptr;
    if (!progress.empty()) s->loadProgressBarTexture(progress);
    if (!thumb.empty()) s->loadSlidBallTextures(thumb);
    return s;
}

bool Slider::init() {
    Widget::init();
    progress_ = LoadingBar::create();
    progress_->setAnchorPoint({0, 0.5f});
    addChild(progress_, -1);
    setTouchEnabled(true);
    // The Widget handlers then skip interceptTouch(), so they don't show this touch to a scroll
    // view around the slider.
    setPropagateTouchEvents(false);
    return true;
}

bool Slider::loadBarTexture(const std::string& name) {
    if (bar_) removeChild(bar_);
    bar_ = Scale9Sprite::create(name);
    if (!bar_) return false;
    bar_->setScale9Enabled(false);
    addChild(bar_, -2);
    setContentSize(bar_->getOriginalSize());
    layoutParts();
    return true;
}

bool Slider::loadProgressBarTexture(const std::string& name) {
    // Its own height, stretched to the bar's length.
    progress_->ignoreContentAdaptWithSize(true);
    bool ok = progress_->loadTexture(name);
    // With the flag off again, layoutParts() may set the width; while it is on, the progress size
    // is left alone.
    progress_->ignoreContentAdaptWithSize(false);
    layoutParts();
    return ok;
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    for (Ref<Scale9Sprite>* slot : {&thumb_, &thumbPressed_, &thumbDisabled_}) {
        // All three slots are emptied first, so loading just a normal picture drops earlier
        // pressed and disabled ones.
        if (*slot) removeChild(*slot);
        *slot = nullptr;
    }
    auto make = [&](Ref<Scale9Sprite>& slot, const std::string& name) {
        if (name.empty()) return;
        slot = Scale9Sprite::create(name);
        if (!slot) return;
        slot->setScale9Enabled(false);
        addChild(slot, 1);
    };
    make(thumb_, normal);
    make(thumbPressed_, pressed);
    make(thumbDisabled_, disabled);
    layoutParts();
}

void Slider::setMaxPercent(int max) {
    // At least 1, as layoutParts() divides by it. The percent is clamped, not rescaled: 80 of 100
    // becomes 50 when the maximum drops to 50.
    maxPercent_ = std::max(1, max);
    setPercent(percent_);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, maxPercent_);
    layoutParts();
}

void Slider::layoutParts() {
    const Size& size = getContentSize();
    float midY = size.height / 2;
    if (bar_) bar_->setPosition(size.width / 2, midY);
    progress_->setPosition(0, midY);
    if (!progress_->isIgnoreContentAdaptWithSize())
        progress_->setContentSize({size.width, progress_->getContentSize().height});
    // The progress bar gets 0..100 whatever the maximum: 30 of 120 gives 25, and on a bar 200 wide
    // the thumb lands at x = 50.
    progress_->setPercent(100.f * percent_ / maxPercent_);
    float x = size.width * percent_ / maxPercent_;
    for (Scale9Sprite* t : {thumb_.get(), thumbPressed_.get(), thumbDisabled_.get()}) {
        if (t) t->setPosition(x, midY);
    }
    onLookChanged();
}

void Slider::onLookChanged() {
    Look l = look();
    // A missing pressed or disabled picture falls back to the normal one, which is greyed for the
    // disabled look.
    Scale9Sprite* shown = l == Look::DISABLED && thumbDisabled_ ? thumbDisabled_.get()
                          : l == Look::PRESSED && thumbPressed_ ? thumbPressed_.get()
                                                                : thumb_.get();
    for (Scale9Sprite* t : {thumb_.get(), thumbPressed_.get(), thumbDisabled_.get()}) {
        if (t) t->setVisible(t == shown);
    }
    bool grey = l == Look::DISABLED;
    if (bar_) bar_->setGrey(grey);
    progress_->setGrey(grey);
    if (thumb_) thumb_->setGrey(grey && !thumbDisabled_);
}

bool Slider::hitTest(Vec2 world) const {
    // The bar's box, made as tall as the thumb so a thin bar is easy to grab.
    Vec2 p = convertToNodeSpace(world);
    float h = getContentSize().height;
    if (thumb_) h = std::max(h, thumb_->getContentSize().height);
    // A bar 20 high with a thumb 50 high gets 15 extra above and below, so y runs from -15 to 35.
    float extra = (h - getContentSize().height) / 2;
    return Rect(0, -extra, getContentSize().width, getContentSize().height + 2 * extra).containsPoint(p);
}

void Slider::emit(EventType type) {
    if (!callback_) return;
    Callback fn = callback_;
    fn(this, type);
}

void Slider::dragTo(Vec2 world) {
    float w = getContentSize().width;
    if (w <= 0) return;
    float x = convertToNodeSpace(world).x;
    // Width 200, x = 51 and a maximum of 10 give 2.55, rounded to 3. Past either end the clamp
    // yields 0 or the maximum.
    int p = static_cast<int>(std::lround(std::clamp(x / w, 0.f, 1.f) * maxPercent_));
    if (p == percent_) return;
    setPercent(p);
    emit(EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    if (!Widget::onTouchBegan(touch, event)) return false;
    Ref<Slider> keep(this);
    emit(EventType::ON_SLIDEBALL_DOWN);
    dragTo(touch->getLocation());
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    Ref<Slider> keep(this);
    dragTo(touch->getLocation());
    Widget::onTouchMoved(touch, event);
    setHighlighted(true);  // the thumb stays pressed while the finger drags it, wherever the finger is
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
    Ref<Slider> keep(this);
    Widget::onTouchEnded(touch, event);
    emit(EventType::ON_SLIDEBALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
    Ref<Slider> keep(this);
    // The percent reached so far stays; a cancel doesn't restore the one from before the touch.
    Widget::onTouchCancelled(touch, event);
    emit(EventType::ON_SLIDEBALL_CANCEL);
}

}  // namespace engine::ui
