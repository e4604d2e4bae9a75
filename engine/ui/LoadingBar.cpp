/*
 * Draws the filled part of one picture as a single quad cut to the percent. draw() works in the
 * picture's untrimmed design units, intersects the filled span with the trimmed picture, and
 * scales to the content size only when it places the corners. The percent and direction are read
 * at each draw, so changing them needs no other step.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/Scale9Sprite.h"

namespace engine::ui {

LoadingBar* LoadingBar::create(const std::string& name, float percent) {
    auto* b = makeAutoreleased<LoadingBar>();
    b->init();
    if (!name.empty() && !b->loadTexture(name)) return nullptr;
    b->setPercent(percent);
    return b;
}

bool LoadingBar::init() {
    Widget::init();
    return true;
}

bool LoadingBar::loadTexture(const std::string& name) {
    SpriteFrame* f = findFrame(name);
    if (!f) {
        fail("picture {} is missing", name);
        return false;
    }
    frame_ = f;
    if (ignoreSize_) setContentSize(f->getOriginalSize());
    return true;
}

void LoadingBar::setPercent(float percent) { percent_ = std::clamp(percent, 0.f, 100.f); }

void LoadingBar::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    // With no picture yet there is no size to take; loadTexture() does it later.
    if (ignore && frame_) setContentSize(frame_->getOriginalSize());
}

void LoadingBar::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!frame_ || percent_ <= 0 || getDisplayedOpacity() == 0) return;
    Texture2D* t = frame_->getTexture();
    Rect px = frame_->getRectInPixels();
    Size full = frame_->getOriginalSize(), trimmed = frame_->getTrimmedSize();
    if (full.width <= 0 || full.height <= 0) return;
    // The trimmed picture inside the untrimmed box, stretched to the content size.
    float sx = getContentSize().width / full.width, sy = getContentSize().height / full.height;
    // Trimming may have removed transparent borders: 100 units trimmed to 80 with no offset put
    // the picture at 10..90.
    float x0 = (full.width - trimmed.width) / 2 + frame_->getOffset().x;
    float y0 = (full.height - trimmed.height) / 2 + frame_->getOffset().y;
    float x1 = x0 + trimmed.width, y1 = y0 + trimmed.height;
    // The part of the box that is filled, cut out of the picture with its texture coordinates.
    float filled = full.width * percent_ / 100;
    // At 25 percent of a 100 unit width, LEFT keeps 0..25 and RIGHT keeps 75..100.
    float cut0 = direction_ == Direction::LEFT ? 0 : full.width - filled;
    float cut1 = direction_ == Direction::LEFT ? filled : full.width;
    float a = std::max(x0, cut0), b = std::min(x1, cut1);
    // The fill may cover only a trimmed-away border: 5 percent of 100 ends at 5, before a picture
    // that starts at 10. This also stops a trimmed width of zero from reaching the division in u.
    if (b <= a) return;
    if (!transform.applyRect(Rect(a * sx, y0 * sy, (b - a) * sx, (y1 - y0) * sy)).intersects(renderer.visibleRect()))
        return;
    float tw = static_cast<float>(t->getPixelsWide()), th = static_cast<float>(t->getPixelsHigh());
    // Maps a position in the untrimmed box to a texture coordinate, so the picture is cut off at
    // the fill's end and not squeezed into it.
    auto u = [&](float x) { return (px.minX() + (x - x0) / trimmed.width * px.size.width) / tw; };
    float vTop = px.minY() / th, vBottom = px.maxY() / th;
    Vertex v[4];
    Vec2 corners[4] = {{a, y0}, {b, y0}, {a, y1}, {b, y1}};
    // Node y grows upwards and v downwards, hence vBottom for the lower corners.
    Vec2 uvs[4] = {{u(a), vBottom}, {u(b), vBottom}, {u(a), vTop}, {u(b), vTop}};
    Color4B c = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    uint8_t grey = isGrey() ? 255 : 0;
    for (int i = 0; i < 4; ++i) {
        v[i].position = transform.apply({corners[i].x * sx, corners[i].y * sy});
        v[i].texCoord = uvs[i];
        v[i].color = c;
        v[i].grey = grey;
    }
    renderer.drawQuads(t, BlendFunc::ALPHA_PREMULTIPLIED, getProgram(), v, 1);
}

}  // namespace engine::ui
