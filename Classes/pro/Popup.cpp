/*
 * Takes a dialog from hidden to shown to closed, and lines dialogs up so that they appear one at a
 * time. show() shrinks the layer, adds it to the parent and runs an action that ends in onShow();
 * close() runs another that ends in finishClose(), which detaches the popup and calls the close
 * handlers. Touches, keys and the timer set closeReason and then go through close(). The queue
 * hooks in as one of those handlers: it drops the finished popup and shows the next.
 */
#include "pro/Popup.h"

#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "pro/SoundManager.h"

namespace pro {

using engine::FiniteTimeAction;

namespace {
engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
}  // namespace

Popup* Popup::createWithMask(bool visible, engine::Color4B colour) {
    auto* popup = engine::makeAutoreleased<Popup>();
    popup->initWithMask(visible, colour);
    return popup;
}

bool Popup::initWithMask(bool visible, engine::Color4B colour) {
    Layer::init();
    engine::Size win = engine::Director::getInstance()->getWinSize();
    // Shows and closes scale about the centre of the screen.
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    maskLayer = engine::LayerColor::create(colour, win.width, win.height);
    maskLayer->setIgnoreAnchorPointForPosition(false);
    maskLayer->setAnchorPoint({0.5f, 0.5f});
    maskLayer->setPosition(win.width / 2, win.height / 2);
    // The animations shrink the popup to 0.1, and 12 x 0.1 still leaves a mask 1.2 screens wide,
    // so its edges stay out of view.
    maskLayer->setScale(MASK_SCALE);
    maskLayer->setVisible(visible);
    addChild(maskLayer, MASK_Z);
    return true;
}

// The walk goes on past a popup that is still open, since that one may itself lie inside a popup
// that is closing. A null node gives false.
bool Popup::isInsideClosingPopup(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        auto* popup = dynamic_cast<const Popup*>(n);
        if (popup && popup->isClosing()) return true;
    }
    return false;
}

void Popup::show(engine::Node* parent, int z, FiniteTimeAction* action) {
    if (!parent) return;
    onBeforeShow();
    if (!action) action = getDefaultShowAction();
    if (!action) action = engine::Show::create();
    engine::Ref<FiniteTimeAction> keep(action);
    // Before the popup is added, so that its own listeners stay live.
    if (pauseParentListeners) dispatcher()->pauseEventListenersForTarget(parent, true);
    parent->addChild(this, z);
    runAction(engine::Sequence::create({action, engine::CallFunc::create([this] { onShow(); })}));
}

void Popup::close(FiniteTimeAction* action) {
    if (onCloseBeginCallback) {
        auto callback = onCloseBeginCallback;  // it may replace itself
        callback();
    }
    // Tested after the callback, so isClosing() still gives false while the first request's
    // callback runs. Nothing clears closing_ again: one popup object serves one showing.
    if (closing_) return;
    closing_ = true;
    if (!action) action = getDefaultCloseAction();
    if (!action) action = engine::Hide::create();
    runAction(engine::Sequence::create({action, engine::CallFunc::create([this] { finishClose(); })}));
}

void Popup::finishClose() {
    // removeFromParent() may drop the last reference while onClose() still needs the object. The
    // listeners are resumed before the removal because getParent() gives null after it.
    engine::Ref<Popup> keep(this);
    if (pauseParentListeners && getParent()) dispatcher()->resumeEventListenersForTarget(getParent(), true);
    removeFromParent();
    onClose();
}

void Popup::onShow() {
    if (autoClose) scheduleUpdate();
    if (onShownCallback) onShownCallback();
}

void Popup::onClose() {
    if (closeReason == -1) closeReason = POPUP_CLOSE_NORMAL;
    // Handlers may add handlers; each is called with the reason as it stands at its turn.
    for (size_t i = 0; i < closeHandlers.size(); ++i) {
        // Copied and reached by index: a handler that adds another may make the vector reallocate,
        // which would move the function being run and invalidate iterators.
        auto handler = closeHandlers[i];
        if (handler) handler(closeReason);
    }
}

void Popup::onBeforeShow() {
    setScale(HIDDEN_SCALE);
    setOpacity(0);
}

FiniteTimeAction* Popup::getDefaultShowAction() {
    return engine::Spawn::create(
        {engine::ScaleTo::create(ANIMATION_TIME, 1.0f), engine::FadeIn::create(ANIMATION_TIME)});
}

FiniteTimeAction* Popup::getDefaultCloseAction() {
    return engine::Spawn::create(
        {engine::ScaleTo::create(ANIMATION_TIME, HIDDEN_SCALE), engine::FadeOut::create(ANIMATION_TIME)});
}

void Popup::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    if (keyListener_) return;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
    dispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    keyListener_ = keys;
    touchListener_ = touches;
}

void Popup::onExit() {
    if (keyListener_) dispatcher()->removeEventListener(keyListener_);
    if (touchListener_) dispatcher()->removeEventListener(touchListener_);
    keyListener_ = nullptr;
    touchListener_ = nullptr;
    Layer::onExit();
}

void Popup::update(float dt) {
    if (!autoClose) return;
    autoCloseElapsed += dt;
    // With a delay of 3 and frames of 0.5 s the sixth update closes the popup; a delay of 0 closes
    // it on the first.
    if (autoCloseElapsed < autoCloseDelay) return;
    autoCloseElapsed = 0;
    unscheduleUpdate();
    closeReason = POPUP_CLOSE_TIMEOUT;
    close();
}

bool Popup::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (passThroughEnabled && passThroughRect.containsPoint(touch->getLocation())) {
        if (passThroughCallback) passThroughCallback();
        return false;
    }
    if (closeOnTouch) {
        // Written even when the popup is already closing, so the last input wins: a touch and then
        // Back during the close animation report -2 if both flags are set.
        closeReason = POPUP_CLOSE_TOUCH;
        close();
        return false;  // the touch that closes the popup goes on to what lies below
    }
    return true;
}

void Popup::onKeyReleased(engine::KeyCode key, engine::Event* event) {
    bool back = key == engine::KeyCode::BACK || key == engine::KeyCode::BACKSPACE;
    if (back && closeOnBackKey) {
        closeReason = POPUP_CLOSE_BACK_KEY;
        close();
    }
    event->stopPropagation();
}

// The queue

PopupFrame::PopupFrame() : self_(std::make_shared<PopupFrame*>(this)) {}

// Destroying self_ expires the weak pointers held by close handlers, so a popup that closes later
// finds no queue and returns.
PopupFrame::~PopupFrame() = default;

void PopupFrame::registerPopupToShow(Popup* popup, int effect) {
    if (!popup) return;
    // The two lists run in step: entry i of one belongs to entry i of the other. Both are filled
    // before the count is tested, because showing reads the effect too. A count of 1 means nothing
    // else was waiting.
    registeredPopups.add(engine::Ref<Popup>(popup));
    registeredEffects.add(effect);
    if (registeredPopups.count == 1) showNextRegisteredPopup();
}

void PopupFrame::dropFirst() {
    registeredPopups.remove(0);
    registeredEffects.remove(0);
}

void PopupFrame::showNextRegisteredPopup() {
    while (registeredPopups.count > 0 && !popupParent) {
        dropFirst();  // nowhere to show it: the queue drains
    }
    if (registeredPopups.count == 0) return;
    Popup* popup = registeredPopups.data[0];
    std::weak_ptr<PopupFrame*> frame = self_;
    // The popup is captured as a bare pointer and only compared. The handler is stored in the
    // popup itself, so a counted reference would keep it alive for good.
    popup->closeHandlers.push_back([frame, popup](int) {
        auto alive = frame.lock();
        if (!alive) return;
        PopupFrame* self = *alive;
        // notifyPopupClose() or removeAllRegisteredPopups() may have taken the popup out already;
        // without this test its handler would drop the one that follows.
        if (self->registeredPopups.count == 0 || self->registeredPopups.data[0].get() != popup) return;
        self->dropFirst();
        self->showNextRegisteredPopup();
    });
    int effect = registeredEffects.data[0];
    popup->show(popupParent, 0, nullptr);
    if (effect != -1) SoundManager::playEffectSound(effect);
}

void PopupFrame::notifyPopupClose(Popup* popup) {
    if (registeredPopups.count == 0 || registeredPopups.data[0].get() != popup) return;
    dropFirst();
    showNextRegisteredPopup();
}

// The open popup's handler later finds itself no longer first and does nothing. A popup registered
// meanwhile counts as the first and shows at once, on top of the open one.
void PopupFrame::removeAllRegisteredPopups() {
    registeredPopups.clear();
    registeredEffects.clear();
}

}  // namespace pro
