#pragma once
// A panel: a widget box with an optional background (a colour, a picture or both) that can clip
// its children to the box. Layouts from files use it for plain containers.

#include <string>

#include "engine/ui/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Layout : public Widget {
public:
    static Layout* create();
    bool init() override;

    /// A solid background colour over the whole box (off until set).
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColorOpacity(uint8_t opacity);
    void removeBackGroundColor();
    /// A picture stretched to the box, nine-sliced when enabled. False (and loud) when it doesn't exist.
    bool setBackGroundImage(const std::string& name);
    void setBackGroundImageScale9Enabled(bool on);
    void setBackGroundImageCapInsets(const Rect& insets);
    void removeBackGroundImage();
    Scale9Sprite* getBackGroundImage() const { return image_; }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    Ref<Scale9Sprite> image_;
    Color3B colour_;
    uint8_t colourOpacity_ = 255;
    bool hasColour_ = false;
};

}  // namespace engine::ui
