#pragma once
// A picture widget: a frame of a loaded sheet or an image file, optionally nine-sliced to any size.

#include <string>

#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ImageView : public Widget {
public:
    /// Null (loudly) when a named picture doesn't exist; no name gives an empty image view.
    static ImageView* create(const std::string& name = "");
    bool init() override;

    /// False (and loud) when the picture doesn't exist; the old one stays.
    bool loadTexture(const std::string& name);
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const Rect& insets) { renderer_->setCapInsets(insets); }

    Scale9Sprite* getVirtualRenderer() override { return renderer_; }
    void setContentSize(const Size& size) override;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    void onLookChanged() override;

private:
    void fit();
    Ref<Scale9Sprite> renderer_;
    bool scale9_ = false;
};

}  // namespace engine::ui
