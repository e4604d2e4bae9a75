/*
 * Wraps an offscreen texture in a node: begin pushes it as the renderer's target, render visits
 * nodes into it, and end pops it again. A flag records whether the target is pushed, which keeps
 * the calls paired and lets the pixel readers open the target themselves when it is closed.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {
Renderer* renderer() { return Director::getInstance()->getRenderer(); }
}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* rt = makeAutoreleased<RenderTexture>();
    rt->init();
    rt->texture_ = Texture2D::createEmpty(width, height);
    // One design unit covers one pixel until another world area is set, which takes effect at the
    // next begin.
    rt->worldArea_ = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
    rt->setContentSize(rt->texture_->getContentSize());
    // GL fills a target from its bottom row; the sprite turns it upright.
    rt->sprite_ = Sprite::createWithTexture(rt->texture_);
    rt->sprite_->setFlippedY(true);
    rt->sprite_->setAnchorPoint({0, 0});
    rt->addChild(rt->sprite_);
    return rt;
}

bool RenderTexture::begin(bool clear) {
    Renderer* r = renderer();
    // A second begin would push the target twice, while end pops it once.
    if (!r || active_) return false;
    r->pushTarget(texture_, worldArea_, clear, clearColor_);
    active_ = true;
    return true;
}

void RenderTexture::render(Node* node) {
    Renderer* r = renderer();
    if (!node || !r || !active_) return;
    node->visit(*r, Affine::identity(), VISIT_TRANSFORM_DIRTY);
}

void RenderTexture::end() {
    Renderer* r = renderer();
    if (!r || !active_) return;
    r->popTarget();
    active_ = false;
}

bool RenderTexture::readPixels(int x, int y, int w, int h, uint8_t* out) {
    if (!out || x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > texture_->getPixelsWide() ||
        y + h > texture_->getPixelsHigh())
        return false;
    bool wasActive = active_;
    // Opened without clearing, or the pixels to be read would be lost. A target the caller has
    // already opened stays open afterwards.
    if (!wasActive && !begin(false)) return false;
    renderer()->readPixels(x, y, w, h, out);
    if (!wasActive) end();
    return true;
}

bool RenderTexture::newImage(Image& out) {
    int w = texture_->getPixelsWide(), h = texture_->getPixelsHigh();
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h * 4);
    if (!readPixels(0, 0, w, h, rows.data())) return false;
    out.width = w;
    out.height = h;
    out.premultiplied = true;
    out.pixels.resize(rows.size());
    size_t stride = static_cast<size_t>(w) * 4;
    // Rows are copied in reverse, since they arrive bottom first: with h = 3, output row 0 takes
    // row 2.
    for (int y = 0; y < h; ++y)
        std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * stride], stride,
                    &out.pixels[static_cast<size_t>(y) * stride]);
    return true;
}

}  // namespace engine
