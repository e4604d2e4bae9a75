#pragma once
// The root of what is on screen; layers and colour layers, the usual first children of a scene.

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

/// A node the size of the screen whose position is its bottom-left corner.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
};

/// A layer filled with one colour (drawn premultiplied, with its opacity).
class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color = Color4B::BLACK);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void draw(Renderer& renderer, const Affine& transform, uint32_t flags) override;
};

}  // namespace engine
