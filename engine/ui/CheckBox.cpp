/*
 * Draws a check box from up to four stacked sprites, whose visibility follows from the selected
 * state and look(). Loading, setSelected and look changes all go through onLookChanged, while the
 * callback is run from releaseUpEvent alone.
 */
#include "engine/ui/CheckBox.h"

namespace engine::ui {

CheckBox* CheckBox::create(const std::string& background, const std::string& cross,
                           const std::string& backgroundDisabled, const std::string& crossDisabled) {
    auto* c = makeAutoreleased<CheckBox>();
    c->init();
    c->loadTextures(background, cross, backgroundDisabled, crossDisabled);
    // Only the background is required; the other three slots may stay empty.
    return c->background_ ? c : nullptr;
}

bool CheckBox::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

Scale9Sprite* CheckBox::picture(Ref<Scale9Sprite>& slot, const std::string& name, int z) {
    if (slot) removeChild(slot);
    slot = name.empty() ? nullptr : Scale9Sprite::create(name);
    if (slot) {
        slot->setScale9Enabled(false);
        addChild(slot, z);
    }
    return slot;
}

void CheckBox::loadTextures(const std::string& background, const std::string& cross,
                            const std::string& backgroundDisabled, const std::string& crossDisabled) {
    // Backgrounds sit at -2 and marks at -1, so a mark is drawn over either background.
    picture(background_, background, -2);
    picture(cross_, cross, -1);
    picture(backgroundDisabled_, backgroundDisabled, -2);
    picture(crossDisabled_, crossDisabled, -1);
    if (background_) setContentSize(background_->getOriginalSize());
    Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    for (Scale9Sprite* s : {background_.get(), cross_.get(), backgroundDisabled_.get(), crossDisabled_.get()}) {
        if (s) s->setPosition(centre);
    }
    onLookChanged();
}

void CheckBox::setSelected(bool selected) {
    selected_ = selected;
    onLookChanged();
}

void CheckBox::onLookChanged() {
    bool disabled = look() == Look::DISABLED;
    Scale9Sprite* back = disabled && backgroundDisabled_ ? backgroundDisabled_.get() : background_.get();
    Scale9Sprite* mark = disabled && crossDisabled_ ? crossDisabled_.get() : cross_.get();
    for (Scale9Sprite* s : {background_.get(), backgroundDisabled_.get()}) {
        if (s) s->setVisible(s == back);
    }
    // Selected and disabled without a disabled cross, the normal cross stays visible and is greyed
    // below.
    for (Scale9Sprite* s : {cross_.get(), crossDisabled_.get()}) {
        if (s) s->setVisible(selected_ && s == mark);
    }
    if (background_) background_->setGrey(disabled && !backgroundDisabled_);
    if (cross_) cross_->setGrey(disabled && !crossDisabled_);
}

void CheckBox::releaseUpEvent() {
    // Handlers run from here may drop the last reference to the box, so it is held until the
    // method returns.
    Ref<CheckBox> keep(this);
    setSelected(!selected_);
    Widget::releaseUpEvent();
    if (callback_) {
        // The copy lets the callback replace itself through addEventListener without destroying
        // the function that is running.
        Callback fn = callback_;
        fn(this, selected_ ? EventType::SELECTED : EventType::UNSELECTED);
    }
}

}  // namespace engine::ui
