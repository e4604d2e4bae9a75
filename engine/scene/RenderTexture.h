#pragma once
// A node that renders other nodes into a texture of its own, and shows the result as a sprite child.
//
// Between `begin` and `end`, `render(node)` renders a node and its subtree as if its parent were the world;
// the target shows `worldArea` (design units) stretched over all its pixels. `readPixels` reads the
// target back. Rendering needs the director's renderer, which exists once a frame has been drawn.

#include <cstdint>
#include <vector>

#include "engine/core/Types.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class RenderTexture : public Node {
public:
    /// A target of width x height pixels, showing the world area (0, 0, width, height); null when empty.
    static RenderTexture* create(int width, int height);

    /// What the target shows, in design units.
    void setWorldArea(const Rect& area) { worldArea_ = area; }
    const Rect& getWorldArea() const { return worldArea_; }
    void setClearColor(const Color4F& colour) { clearColor_ = colour; }
    const Color4F& getClearColor() const { return clearColor_; }

    /// Starts rendering into the texture, clearing it to the clear colour when asked; false without a renderer.
    bool begin(bool clear = true);
    bool beginWithClear(const Color4F& colour) {
        clearColor_ = colour;
        return begin(true);
    }
    /// Renders a node and its subtree, its parent taken as the world. Only between begin and end.
    void render(Node* node);
    /// Draws what is queued into the texture and goes back to the previous target.
    void end();
    bool isActive() const { return active_; }

    /// Reads RGBA pixels of the texture, rows from the bottom, into out (w * h * 4 bytes).
    bool readPixels(int x, int y, int w, int h, uint8_t* out);
    /// The whole texture as an image, rows from the top.
    bool newImage(Image& out);

    Texture2D* getTexture() const { return texture_.get(); }
    /// The sprite that shows the texture upright; a child of this node.
    Sprite* getSprite() const { return sprite_; }

private:
    Ref<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    Rect worldArea_;
    Color4F clearColor_{0, 0, 0, 0};
    bool active_ = false;
};

}  // namespace engine
