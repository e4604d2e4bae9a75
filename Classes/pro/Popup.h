#pragma once
// pro::Popup, the base layer of every dialog, and pro::PopupFrame, the queue through which a scene shows
// popups one after another.
//
// A popup dims what lies below (its mask), keeps touches and every key from the scene while it is open,
// plays a show and a close animation, may close itself on the Back key, on a touch or after a delay, and
// tells its close handlers how it was closed. Once it has begun to close, the buttons inside it no longer
// act (see `Util::doButtonClick`), so a quick second tap can't pay or charge twice. Dialogs set the public
// fields in their own init. Engine thread only.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/input/Event.h"
#include "engine/scene/Scene.h"
#include "pro/List.h"

namespace engine {
class FiniteTimeAction;
}

namespace pro {

/// How a popup was closed: the value every close handler receives.
enum PopupCloseReason : int {
    POPUP_CLOSE_NORMAL = 0,     // by code; a popup closed without a reason reports this
    POPUP_CLOSE_BACK_KEY = -2,  // the Back, Escape or Backspace key, with closeOnBackKey
    POPUP_CLOSE_TOUCH = -3,     // a touch no child claimed, with closeOnTouch
    POPUP_CLOSE_TIMEOUT = -4,   // autoClose
};

class Popup : public engine::Layer {
public:
    /// Show and close animations: a scale between 0.1 and 1 together with a fade, 0.2 s each.
    static constexpr float ANIMATION_TIME = 0.2f;
    static constexpr float HIDDEN_SCALE = 0.1f;
    /// The mask is this many screens wide and high, so it covers the screen wherever the popup lies.
    static constexpr float MASK_SCALE = 12;
    static constexpr int MASK_Z = -10000;
    static constexpr engine::Color4B DIM{0, 0, 0, 180};

    static Popup* create() { return createWithMask(false, DIM); }
    static Popup* createWithMask(bool visible, engine::Color4B colour);
    /// Sets the layer up with cascading opacity and a mask of that colour, shown only when visible.
    bool initWithMask(bool visible, engine::Color4B colour);

    /// Shows the popup on parent at z with the action (null: the default, then an instant show).
    void show(engine::Node* parent, int z, engine::FiniteTimeAction* action = nullptr);
    /// Starts closing with the action (null: the default, then an instant hide). A second request while
    /// closing only runs onCloseBeginCallback again; the handlers run once, with the reason set last.
    virtual void close(engine::FiniteTimeAction* action = nullptr);
    /// True from the first close request on.
    bool isClosing() const { return closing_; }
    /// True when node lies inside a popup (itself included) that has begun to close.
    static bool isInsideClosingPopup(const engine::Node* node);

    /// The show action ended: starts the automatic close when asked, then calls onShownCallback.
    virtual void onShow();
    /// The popup has left its parent: reports closeReason (-1 as 0) to every close handler in order.
    virtual void onClose();
    /// Before showing: scale 0.1 and transparent.
    virtual void onBeforeShow();
    virtual engine::FiniteTimeAction* getDefaultShowAction();
    virtual engine::FiniteTimeAction* getDefaultCloseAction();

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    /// Claims a touch unless it passes through or closes the popup.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    /// Closes on Back, Escape or Backspace when asked; no key reaches what lies below.
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);

    engine::LayerColor* maskLayer = nullptr;
    bool closeOnBackKey = false;
    bool closeOnTouch = false;
    bool autoClose = false;
    float autoCloseDelay = 0;
    float autoCloseElapsed = 0;
    std::function<void()> onShownCallback;
    std::function<void()> onCloseBeginCallback;
    std::vector<std::function<void(int)>> closeHandlers;
    bool passThroughEnabled = false;
    /// World coordinates.
    engine::Rect passThroughRect{-1, -1, 0, 0};
    std::function<void()> passThroughCallback;
    /// While shown, the listeners of the parent and everything below it are paused.
    bool pauseParentListeners = false;
    int closeReason = -1;

private:
    void finishClose();

    bool closing_ = false;
    engine::Ref<engine::EventListener> keyListener_, touchListener_;
};

/// The queue of a scene: only the first popup is on screen; the next is shown when it closes.
class PopupFrame {
public:
    PopupFrame();
    PopupFrame(const PopupFrame&) = delete;
    PopupFrame& operator=(const PopupFrame&) = delete;
    ~PopupFrame();

    /// Queues a popup with a sound effect to play when it shows (-1: none); shows it when it is first.
    void registerPopupToShow(Popup* popup, int effect = -1);
    void showNextRegisteredPopup();
    /// Lets the next popup come when this one is first.
    void notifyPopupClose(Popup* popup);
    int getRegisteredPopupCount() const { return registeredPopups.count; }
    /// Empties the queue; a popup already on screen stays open.
    void removeAllRegisteredPopups();

    /// Where queued popups are shown; set by the owner. Without it queued popups are dropped.
    engine::Node* popupParent = nullptr;
    List<engine::Ref<Popup>> registeredPopups;
    List<int> registeredEffects;

private:
    void dropFirst();
    /// Close handlers hold it weakly: a popup that outlives its scene's queue leaves the queue alone.
    std::shared_ptr<PopupFrame*> self_;
};

}  // namespace pro
