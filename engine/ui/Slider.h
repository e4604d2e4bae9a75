#pragma once
// A slider: a bar, the progress drawn over it up to the percent, and a thumb the finger drags.
// A touch on the bar moves the thumb there at once. It does not scroll an enclosing scroll view.

#include <functional>
#include <string>

#include "engine/ui/LoadingBar.h"
#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using Callback = std::function<void(Slider*, EventType)>;

    /// Null (loudly) when the bar doesn't exist; progress and thumb may be empty.
    static Slider* create(const std::string& bar, const std::string& progress = "", const std::string& thumb = "");
    bool init() override;

    bool loadBarTexture(const std::string& name);
    bool loadProgressBarTexture(const std::string& name);
    /// The thumb's pictures; pressed and disabled may be empty.
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");
    /// Clamped to 0..max percent. Doesn't call the listener.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void setMaxPercent(int max);
    int getMaxPercent() const { return maxPercent_; }
    /// Called when the finger changes the percent, and as the thumb is pressed and let go.
    void addEventListener(Callback fn) { callback_ = std::move(fn); }

    bool hitTest(Vec2 world) const override;
    Node* getVirtualRenderer() override { return bar_ ? static_cast<Node*>(bar_.get()) : this; }
    LoadingBar* getProgressBar() const { return progress_; }

protected:
    void onLookChanged() override;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    void layoutParts();
    void dragTo(Vec2 world);
    void emit(EventType type);

    Ref<Scale9Sprite> bar_, thumb_, thumbPressed_, thumbDisabled_;
    Ref<LoadingBar> progress_;
    Callback callback_;
    int percent_ = 0, maxPercent_ = 100;
};

}  // namespace engine::ui
