#pragma once
// Sprites, their frames, and the sheets that hold the frames.
//
// A sheet index ("merge/images/ui.plist") is a JSON file of our own (see docs/assets.md, "Sheets"): its
// pages (textures with their pixels per design unit), and each frame's page, rectangle in it, untrimmed
// size, offset of the trimmed centre and, for a picture that stands on a cell, its anchor. Frames are
// found by their full asset names.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class SpriteFrame : public Object {
public:
    /// `rect` in texture pixels; `offset` and `originalSize` in design units.
    static SpriteFrame* create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize);
    static SpriteFrame* create(Texture2D* texture, const Rect& rect);
    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRectInPixels() const { return rect_; }
    /// The trimmed rectangle in design units.
    Size getTrimmedSize() const;
    Vec2 getOffset() const { return offset_; }
    Size getOriginalSize() const { return originalSize_; }
    /// Where the picture's own origin (a cell's centre) lies, normalised over the frame; a sprite showing
    /// the frame takes it as its anchor point. Only pictures trimmed to what they draw have one.
    bool hasAnchor() const { return hasAnchor_; }
    Vec2 getAnchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) {
        anchor_ = anchor;
        hasAnchor_ = true;
    }
    /// A convex outline around the drawn pixels (at most 12 corners, pixels from the rectangle's top left):
    /// sprites draw it instead of the whole rectangle and so skip the transparent corners.
    void setOutline(std::vector<Vec2> corners);
    const std::vector<Vec2>& getOutline() const { return outline_; }
    static constexpr size_t MAX_OUTLINE_CORNERS = 12;

private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vec2 offset_{0, 0};
    Size originalSize_;
    Vec2 anchor_{0.5f, 0.5f};
    bool hasAnchor_ = false;
    std::vector<Vec2> outline_;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    /// Loads a sheet index and its texture; false (and loud) when it can't be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// Null (quietly) when the name is not a loaded frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, Ref<SpriteFrame>> frames_;
    std::unordered_map<std::string, bool> sheets_;
};

class Sprite : public Node {
public:
    /// A frame of a loaded sheet by name, else an image file; null when neither exists.
    static Sprite* create(const std::string& name);
    static Sprite* create();
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);

    bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);
    /// Shows a frame at its untrimmed size; a frame with an anchor moves the anchor point to it.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    /// Shows part of the texture (pixels), resizing the sprite to it.
    void setTextureRect(const Rect& rectInPixels);
    void setFlippedX(bool on);
    void setFlippedY(bool on);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc getBlendFunc() const { return blend_; }
    /// The quad in local units with its texture coordinates (bottom-left, bottom-right, top-left, top-right).
    const Vertex* getQuad() const { return quad_; }

    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;
    /// The quad never leaves the untrimmed frame box, which is the content size.
    bool drawsWithinContentBox() const override { return true; }

protected:
    /// The four corners (bottom-left, bottom-right, top-left, top-right) in local units, and their UVs.
    void computeQuad();
    Ref<SpriteFrame> frame_;
    Vertex quad_[4];
    Vertex outline_[SpriteFrame::MAX_OUTLINE_CORNERS];
    int outlineCorners_ = 0;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
