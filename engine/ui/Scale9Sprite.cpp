/*
 * Draws a picture as a grid of up to nine quads, and finds pictures by name for itself and other
 * widgets. draw() derives four column and four row lines twice, once in the node's units and once
 * as texture coordinates, and pairs them cell by cell. Unsliced drawing uses the same grid with
 * caps of zero, which leaves only the middle cell. Setters just store their values, except that a
 * new picture also resets the content size.
 */
#include "engine/ui/Scale9Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine::ui {

SpriteFrame* findFrame(const std::string& name) {
    if (name.empty()) return nullptr;
    // A sheet frame wins over an image file of the same name. For a file, a new frame over the
    // whole texture is made on each call.
    if (SpriteFrame* f = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return f;
    if (!FileUtils::getInstance()->isFileExist(name)) return nullptr;
    Texture2D* t = Director::getInstance()->getTextureCache()->addImage(name);
    if (!t) return nullptr;
    return SpriteFrame::create(
        t, Rect(0, 0, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh())));
}

Scale9Sprite* Scale9Sprite::create() {
    auto* s = makeAutoreleased<Scale9Sprite>();
    s->init();
    return s;
}

Scale9Sprite* Scale9Sprite::create(const std::string& name, const Rect& capInsets) {
    auto* s = create();
    if (!s->setSpriteFrame(name)) return nullptr;
    s->setCapInsets(capInsets);
    return s;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    auto* s = create();
    s->setSpriteFrame(frame);
    s->setCapInsets(capInsets);
    return s;
}

bool Scale9Sprite::init() {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scale9Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = findFrame(name);
    if (!frame) {
        fail("picture {} is missing", name);
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

// A caller that wants another size must set it after this call, since the picture's size replaces
// it. Null clears the picture but leaves the size alone, and draw() then shows nothing.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) setContentSize(getOriginalSize());
}

Size Scale9Sprite::getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size(); }

// Stored unchecked: draw() clamps the insets to the picture of the moment, so they may be set
// before the picture and outlast a change of it.
void Scale9Sprite::setCapInsets(const Rect& insets) { insets_ = insets; }

void Scale9Sprite::setScale9Enabled(bool on) { sliced_ = on; }

void Scale9Sprite::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!frame_ || getDisplayedOpacity() == 0) return;
    const Size& size = getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    Rect world = transform.applyRect(Rect(0, 0, size.width, size.height));
    if (!world.intersects(renderer.visibleRect())) return;

    Texture2D* t = frame_->getTexture();
    Rect px = frame_->getRectInPixels();
    Size picture = frame_->getTrimmedSize();
    // Insets are in design units and the frame's rectangle in pixels; this factor converts the
    // caps for the texture coordinates.
    float perUnit = t->getContentScale();
    // Columns and rows of the picture (design units from the bottom-left) and of the node.
    float left = 0, right = 0, top = 0, bottom = 0;
    // Unsliced, a trimmed picture keeps its place inside its untrimmed box, and the box is stretched.
    float x0 = 0, y0 = 0, x1 = size.width, y1 = size.height;
    if (!sliced_) {
        Size full = frame_->getOriginalSize();
        float sx = full.width > 0 ? size.width / full.width : 1, sy = full.height > 0 ? size.height / full.height : 1;
        x0 = ((full.width - picture.width) / 2 + frame_->getOffset().x) * sx;
        y0 = ((full.height - picture.height) / 2 + frame_->getOffset().y) * sy;
        x1 = x0 + picture.width * sx;
        y1 = y0 + picture.height * sy;
    } else {
        Rect in = insets_;
        // For a picture 90 wide the default middle is 30..60, which gives left and right caps of
        // 30.
        if (in.size.width <= 0 || in.size.height <= 0)
            in = Rect(picture.width / 3, picture.height / 3, picture.width / 3, picture.height / 3);
        // The left cap is clamped first and the right one gets at most what remains, so the two
        // can't overlap. In a picture 40 wide, insets from 30 to 50 give left = 30 and right = 0.
        // Top and bottom work the same way, with minY() counted from the picture's top.
        left = std::clamp(in.minX(), 0.f, picture.width);
        right = std::clamp(picture.width - in.maxX(), 0.f, picture.width - left);
        top = std::clamp(in.minY(), 0.f, picture.height);
        bottom = std::clamp(picture.height - in.maxY(), 0.f, picture.height - top);
    }
    // Caps larger than the node shrink in proportion.
    float fx = left + right > size.width ? size.width / (left + right) : 1;
    // Caps of 30 and 30 in a node 40 high get the factor 2/3 and become 20 each, leaving no middle
    // row. The texture coordinates below keep the full caps, so a cap is squeezed and not cropped.
    float fy = top + bottom > size.height ? size.height / (top + bottom) : 1;
    float xs[4] = {x0, x0 + left * fx, x1 - right * fx, x1};
    float ys[4] = {y0, y0 + bottom * fy, y1 - top * fy, y1};
    float tw = static_cast<float>(t->getPixelsWide()), th = static_cast<float>(t->getPixelsHigh());
    float us[4] = {px.minX() / tw, (px.minX() + left * perUnit) / tw, (px.maxX() - right * perUnit) / tw,
                   px.maxX() / tw};
    // v counts from the top row of the texture.
    float vs[4] = {px.maxY() / th, (px.maxY() - bottom * perUnit) / th, (px.minY() + top * perUnit) / th,
                   px.minY() / th};

    Vertex v[36];
    int quads = 0;
    Color4B c = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    uint8_t grey = isGrey() ? 255 : 0;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells without area are skipped: unsliced, xs is {x0, x0, x1, x1} and only the middle
            // column remains. Since quads advances only for kept cells, the vertices stay packed
            // for drawQuads().
            if (xs[col + 1] - xs[col] <= 0 || ys[row + 1] - ys[row] <= 0) continue;
            Vertex* q = &v[quads++ * 4];
            for (int k = 0; k < 4; ++k) {
                // The low bit of k picks the right side and the high bit the upper one, so the
                // corners run bottom-left, bottom-right, top-left, top-right.
                int cx = col + (k & 1), cy = row + (k >> 1);
                q[k].position = transform.apply({xs[cx], ys[cy]});
                q[k].texCoord = {us[cx], vs[cy]};
                q[k].color = c;
                q[k].grey = grey;
            }
        }
    }
    renderer.drawQuads(t, blend_, getProgram(), v, quads);
}

}  // namespace engine::ui
