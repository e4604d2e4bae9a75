// The press animation through which every button handler of the game runs.

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"
#include "pro/Popup.h"
#include "pro/Util.h"

namespace pro {

namespace {

/// Up with a sine ease-out, back down with a back ease-out: the bounce of a pressed button.
engine::Sequence* bounce(engine::Node* node, engine::FiniteTimeAction* then) {
    float sx = node ? node->getScaleX() : 1, sy = node ? node->getScaleY() : 1;
    float up = Util::BUTTON_CLICKSCALETO, time = Util::BUTTON_CLICKANIMTIME;
    auto* grow = engine::EaseSineOut::create(engine::ScaleTo::create(time, sx * up, sy * up));
    auto* back = engine::EaseBackOut::create(engine::ScaleTo::create(time, sx, sy));
    if (!then) return engine::Sequence::create({grow, back});
    return engine::Sequence::create({grow, back, then});
}

}  // namespace

engine::FiniteTimeAction* Util::getButtonClickAction(engine::Node* node, const std::function<void()>& fn) {
    if (!fn) return bounce(node, nullptr);
    // A popup that began to close while the button bounced takes no more orders from it.
    return bounce(node, engine::CallFuncN::create([fn](engine::Node* target) {
                      if (!Popup::isInsideClosingPopup(target)) fn();
                  }));
}

void Util::doButtonClick(engine::Node* button, const std::function<void(bool)>& setEnabled,
                         const std::function<void()>& fn) {
    if (!button) return;
    if (setEnabled) setEnabled(false);
    button->runAction(bounce(button, engine::CallFuncN::create([setEnabled, fn](engine::Node* target) {
                                 if (setEnabled) setEnabled(true);
                                 if (fn && !Popup::isInsideClosingPopup(target)) fn();
                             })));
}

}  // namespace pro
