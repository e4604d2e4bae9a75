/*
 * Paints a panel's background in two independent ways: a colour drawn directly as one quad, and a
 * picture held in a Scale9Sprite child made on first use. setContentSize() keeps that child
 * centred and as large as the box. The colour quad reads the box at draw time, so it needs no
 * update.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

namespace engine::ui {

Layout* Layout::create() {
    auto* l = makeAutoreleased<Layout>();
    l->init();
    return l;
}

bool Layout::init() {
    Widget::init();
    setAnchorPoint({0, 0});
    return true;
}

void Layout::setBackGroundColor(const Color3B& color) {
    colour_ = color;
    hasColour_ = true;
}

void Layout::setBackGroundColorOpacity(uint8_t opacity) { colourOpacity_ = opacity; }

void Layout::removeBackGroundColor() { hasColour_ = false; }

bool Layout::setBackGroundImage(const std::string& name) {
    if (!image_) {
        image_ = Scale9Sprite::create();
        image_->setScale9Enabled(false);
        Node::addChild(image_, -100);
    }
    bool ok = image_->setSpriteFrame(name);
    // Loading a picture gives the sprite the picture's size; setting the panel's own size again
    // stretches it back over the box.
    setContentSize(getContentSize());
    return ok;
}

void Layout::setBackGroundImageScale9Enabled(bool on) {
    // Does nothing until setBackGroundImage() has made the sprite. The sprite keeps the setting
    // when the picture is replaced, but removeBackGroundImage() drops it along with the sprite.
    if (image_) image_->setScale9Enabled(on);
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    if (image_) image_->setCapInsets(insets);
}

void Layout::removeBackGroundImage() {
    if (image_) removeChild(image_);
    image_ = nullptr;
}

void Layout::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (image_) {
        image_->setContentSize(size);
        image_->setPosition(size.width / 2, size.height / 2);
    }
}

void Layout::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!hasColour_) return;
    // The panel's and the node's opacities multiply: 128 and 128 give 128 * 128 / 255 = 64.
    uint8_t opacity = static_cast<uint8_t>(colourOpacity_ * getDisplayedOpacity() / 255);
    const Size& s = getContentSize();
    if (opacity == 0 || s.width <= 0 || s.height <= 0) return;
    Color3B tint = getDisplayedColor();
    Color3B c{static_cast<uint8_t>(colour_.r * tint.r / 255), static_cast<uint8_t>(colour_.g * tint.g / 255),
              static_cast<uint8_t>(colour_.b * tint.b / 255)};
    Vertex v[4];
    Vec2 corners[4] = {{0, 0}, {s.width, 0}, {0, s.height}, {s.width, s.height}};
    for (int i = 0; i < 4; ++i) {
        v[i].position = transform.apply(corners[i]);
        // Each corner samples the same point of the texture, so the colour stays even across the
        // quad.
        v[i].texCoord = {0.5f, 0.5f};
        v[i].color = premultiplied(c, opacity);
        v[i].grey = isGrey() ? 255 : 0;
    }
    renderer.drawQuads(Director::getInstance()->getTextureCache()->white(), BlendFunc::ALPHA_PREMULTIPLIED,
                       getProgram(), v, 1);
}

}  // namespace engine::ui
