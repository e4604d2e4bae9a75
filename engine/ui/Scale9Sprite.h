#pragma once
// A picture cut in nine by its cap insets: the corners keep their size, the edges stretch along one
// axis and the middle along both, so a panel or a button can take any size. One batch of nine quads.

#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine::ui {

class Scale9Sprite : public Node {
public:
    /// A frame of a loaded sheet by name, else an image file; null when neither exists (loudly).
    /// `capInsets` is the stretchable middle in design units, measured from the picture's top-left
    /// corner; an empty rectangle takes the middle third.
    static Scale9Sprite* create(const std::string& name, const Rect& capInsets = {});
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = {});
    static Scale9Sprite* create();
    bool init() override;

    /// Shows another picture; the content size becomes its size. False (and loud) when it doesn't exist.
    bool setSpriteFrame(const std::string& name);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return insets_; }
    /// Off: the picture is stretched whole to the content size.
    void setScale9Enabled(bool on);
    bool isScale9Enabled() const { return sliced_; }
    /// The picture's own (untrimmed) size in design units. Nine-slice pictures should not be trimmed.
    Size getOriginalSize() const;
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;

private:
    Ref<SpriteFrame> frame_;
    Rect insets_;
    bool sliced_ = true;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
};

/// A frame of a loaded sheet by name, else a frame of the whole image file; null (quietly) when neither.
SpriteFrame* findFrame(const std::string& name);

}  // namespace engine::ui
