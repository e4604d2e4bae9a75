/*
 * Sets up the screen-sized scene and layer nodes and draws the colour layer as a single quad. The
 * screen size is read from the director when a node is initialised, so a later change of it
 * doesn't reach nodes that already exist.
 */
#include "engine/scene/Scene.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* s = makeAutoreleased<Scene>();
    s->init();
    return s;
}

bool Scene::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

Layer* Layer::create() {
    auto* l = makeAutoreleased<Layer>();
    l->init();
    return l;
}

bool Layer::init() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto* l = makeAutoreleased<LayerColor>();
    l->initWithColor(color, width, height);
    return l;
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Runs first because it sets the content size to the whole screen, which the next line
    // replaces.
    Layer::init();
    setContentSize({width, height});
    setColor({color.r, color.g, color.b});
    // Alpha is kept as the node's opacity, apart from the colour, and draw brings the two together
    // again.
    setOpacity(color.a);
    return true;
}

void LayerColor::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    Size s = getContentSize();
    Color4B c = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    Vertex v[4];
    Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = transform.apply(corners[i]);
        // All corners sample the middle of the white texture, so the vertex colour alone decides
        // the fill.
        v[i].texCoord = {0.5f, 0.5f};
        v[i].color = c;
        v[i].grey = isGrey() ? 255 : 0;
    }
    renderer.drawQuads(Director::getInstance()->getTextureCache()->white(), BlendFunc::ALPHA_PREMULTIPLIED,
                       getProgram(), v, 1);
}

}  // namespace engine
