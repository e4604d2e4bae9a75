#pragma once
// A progress bar: its picture shown from one end up to the percent of its width.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class LoadingBar : public Widget {
public:
    /// LEFT fills from the left edge to the right; RIGHT from the right edge to the left.
    enum class Direction { LEFT, RIGHT };

    /// Null (loudly) when a named picture doesn't exist.
    static LoadingBar* create(const std::string& name = "", float percent = 0);
    bool init() override;

    bool loadTexture(const std::string& name);
    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent_; }
    void setDirection(Direction d) { direction_ = d; }
    Direction getDirection() const { return direction_; }
    void ignoreContentAdaptWithSize(bool ignore) override;

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    Ref<SpriteFrame> frame_;
    float percent_ = 0;
    Direction direction_ = Direction::LEFT;
};

}  // namespace engine::ui
