/*
 * Loads sprite sheets into named frames and draws sprites from them. A frame ties a pixel
 * rectangle of a texture to its place in the untrimmed picture; setting it on a sprite, or
 * flipping the sprite, rebuilds the local quad and outline. Drawing then only transforms and tints
 * copies of those vertices, so moving or recolouring a sprite needs no rebuild. Rectangles and
 * outlines are in texture pixels, while sizes and offsets are in design units, the texture's
 * content scale converting between them.
 */
#include "engine/scene/Sprite.h"

#include <rapidjson/document.h>

#include <cmath>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, Vec2 offset, Size originalSize) {
    if (!texture) return nullptr;
    auto* f = makeAutoreleased<SpriteFrame>();
    f->texture_ = texture;
    f->rect_ = rect;
    f->offset_ = offset;
    f->originalSize_ = originalSize;
    return f;
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect) {
    if (!texture) return nullptr;
    float s = texture->getContentScale();
    // The frame counts as untrimmed: its full size is the rectangle's own, so 200 pixels at
    // content scale 2 make 100 units.
    return create(texture, rect, {0, 0}, rect.size / s);
}

void SpriteFrame::setOutline(std::vector<Vec2> corners) {
    // Fewer than three corners enclose nothing, and more than the maximum would overrun the vertex
    // array in Sprite::draw. Either way the outline is dropped whole and the sprite is drawn as a
    // rectangle.
    if (corners.size() < 3 || corners.size() > MAX_OUTLINE_CORNERS) corners.clear();
    outline_ = std::move(corners);
}

Size SpriteFrame::getTrimmedSize() const { return rect_.size / texture_->getContentScale(); }

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

// Loads every page first and builds the frames after, so a page that can't be read leaves no
// frames behind. Only a sheet that gets to the end is marked as loaded; after a failure the next
// call reads the file again.
bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return true;
    std::string text = FileUtils::getInstance()->getStringFromFile(plist);
    rapidjson::Document doc;
    bool pages = false;
    // The order matters: rapidjson's operator[] needs an object that has the member, so each test
    // guards the ones after it. The pages flag is set on the way, and a sheet with both a page
    // list and a texture is read by its pages.
    if (text.empty() || doc.Parse(text.c_str()).HasParseError() || !doc.IsObject() || !doc.HasMember("frames") ||
        !doc["frames"].IsObject() ||
        !((pages = doc.HasMember("pages") && doc["pages"].IsArray()) ||
          (doc.HasMember("texture") && doc["texture"].IsString()))) {
        fail("sprite sheet {} is missing or damaged", plist);
        return false;
    }
    // A sheet is one page or more: {"pages": [{"texture", "scale"}...]}, or a lone {"texture", "scale"}. A
    // tall page is stored as strips of rows, {"texture", "size": [w, h], "strips": [file...]}.
    std::string dir = plist.substr(0, plist.rfind('/') + 1);
    std::vector<Texture2D*> textures;
    auto addPage = [&](const rapidjson::Value& page) {
        if (!page.IsObject() || !page.HasMember("texture") || !page["texture"].IsString()) return false;
        // For a sheet name without a slash, rfind gives npos, npos + 1 wraps to 0 and dir is
        // empty, so the texture is looked up by its bare name.
        std::string texture = dir + page["texture"].GetString();
        TextureCache* cache = Director::getInstance()->getTextureCache();
        Texture2D* t = nullptr;
        if (auto strips = page.FindMember("strips"); strips != page.MemberEnd()) {
            auto size = page.FindMember("size");
            if (!strips->value.IsArray() || size == page.MemberEnd() || !size->value.IsArray() ||
                size->value.Size() != 2 || !size->value[0].IsInt() || !size->value[1].IsInt())
                return false;
            std::vector<std::string> files;
            for (auto& strip : strips->value.GetArray()) {
                if (!strip.IsString()) return false;
                files.push_back(dir + strip.GetString());
            }
            t = cache->addStrips(texture, size->value[0].GetInt(), size->value[1].GetInt(), files, true);
        } else {
            t = cache->addImage(texture, true);
        }
        if (!t) return false;
        // Must be set before the frames are built, as a frame without a size of its own derives it
        // from this scale.
        if (page.HasMember("scale") && page["scale"].IsNumber()) t->setContentScale(page["scale"].GetFloat());
        textures.push_back(t);
        return true;
    };
    if (pages) {
        for (auto& page : doc["pages"].GetArray()) {
            if (!addPage(page)) {
                // The number of pages loaded so far is also the index of the page that failed.
                fail("sprite sheet {}: page {} can't be read", plist, textures.size());
                return false;
            }
        }
    } else if (!addPage(doc)) {
        return false;
    }
    // Missing or non-numeric entries read as 0, so a short array such as [3] gives 3 and 0.
    auto number = [](const rapidjson::Value& a, unsigned i) {
        return a.IsArray() && i < a.Size() && a[i].IsNumber() ? a[i].GetFloat() : 0.f;
    };
    for (auto& m : doc["frames"].GetObject()) {
        const auto& f = m.value;
        if (!f.IsObject() || !f.HasMember("rect")) continue;
        unsigned page = f.HasMember("page") && f["page"].IsUint() ? f["page"].GetUint() : 0;
        // A frame on an unknown page is skipped alone; the others are still added and the sheet
        // still counts as loaded.
        if (page >= textures.size()) {
            fail("sprite sheet {}: frame {} is on a page it doesn't have", plist, m.name.GetString());
            continue;
        }
        Texture2D* texture = textures[page];
        Rect rect(number(f["rect"], 0), number(f["rect"], 1), number(f["rect"], 2), number(f["rect"], 3));
        Vec2 offset = f.HasMember("offset") ? Vec2(number(f["offset"], 0), number(f["offset"], 1)) : Vec2(0, 0);
        Size size = f.HasMember("size") ? Size(number(f["size"], 0), number(f["size"], 1))
                                        : rect.size / texture->getContentScale();
        SpriteFrame* frame = SpriteFrame::create(texture, rect, offset, size);
        if (f.HasMember("anchor")) frame->setAnchor({number(f["anchor"], 0), number(f["anchor"], 1)});
        if (f.HasMember("hull") && f["hull"].IsArray()) {
            std::vector<Vec2> corners;
            for (auto& corner : f["hull"].GetArray())
                corners.emplace_back(number(corner, 0), number(corner, 1));
            frame->setOutline(std::move(corners));
        }
        // A frame of the same name from an earlier sheet is replaced.
        frames_[m.name.GetString()] = frame;
    }
    // Set last, since this entry makes later calls return at once.
    sheets_[plist] = true;
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const { return sheets_.count(plist) > 0; }

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) { frames_[name] = frame; }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    // Forgotten together with the frames; otherwise loading a sheet again would return early and
    // its frames would stay missing.
    sheets_.clear();
}

// Sprite

Sprite* Sprite::create() {
    auto* s = makeAutoreleased<Sprite>();
    s->init();
    s->setAnchorPoint({0.5f, 0.5f});
    return s;
}

Sprite* Sprite::create(const std::string& name) {
    // Frame names win over image files of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return createWithSpriteFrame(frame);
    }
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(name);
    return texture ? createWithTexture(texture) : nullptr;
}

// Looks among the loaded frames only, with no fallback to an image file, so the sheet has to be
// loaded first.
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        fail("sprite frame {} is missing", name);
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* s = makeAutoreleased<Sprite>();
    s->initWithSpriteFrame(frame);
    return s;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                           static_cast<float>(texture->getPixelsHigh())));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture) return nullptr;
    auto* s = makeAutoreleased<Sprite>();
    s->initWithTexture(texture, rectInPixels);
    return s;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    Node::init();
    // The centre is set before the frame, so that an anchor belonging to the frame can replace it.
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(frame);
    return frame != nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(SpriteFrame::create(texture, rectInPixels));
    return texture != nullptr;
}

// A null frame stops the drawing but leaves content size, anchor and quad as they were. A frame
// without its own anchor also keeps the sprite's present one, which may come from the frame before
// it.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    if (frame) setContentSize(frame->getOriginalSize());
    if (frame && frame->hasAnchor()) setAnchorPoint(frame->getAnchor());
    computeQuad();
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        if (Texture2D* t = Director::getInstance()->getTextureCache()->addImage(name))
            frame = SpriteFrame::create(
                t, Rect(0, 0, static_cast<float>(t->getPixelsWide()), static_cast<float>(t->getPixelsHigh())));
    }
    // When neither a frame nor an image is found, the sprite keeps its current picture.
    if (frame) setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    if (!texture) return;
    setSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                                     static_cast<float>(texture->getPixelsHigh()))));
}

Texture2D* Sprite::getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

void Sprite::setTextureRect(const Rect& rectInPixels) {
    if (!frame_) return;
    // Makes a new frame instead of changing the current one, which other sprites may share. The
    // new frame has no offset, anchor or outline, and the content size follows the new rectangle.
    setSpriteFrame(SpriteFrame::create(frame_->getTexture(), rectInPixels));
}

// Flipping rebuilds the vertices and leaves the node's transform and content size alone.
void Sprite::setFlippedX(bool on) {
    flipX_ = on;
    computeQuad();
}

void Sprite::setFlippedY(bool on) {
    flipY_ = on;
    computeQuad();
}

// Turns the frame and the flips into local vertices, with corners in the order bottom-left,
// bottom-right, top-left, top-right. ProgressTimer relies on this order when it interpolates
// between them.
void Sprite::computeQuad() {
    if (!frame_) return;
    Texture2D* t = frame_->getTexture();
    Rect r = frame_->getRectInPixels();
    // A 60 x 40 picture in a 100 x 80 box with offset (5, 0) starts at x0 = 20 + 5 = 25 and y0 =
    // 20.
    Size trimmed = frame_->getTrimmedSize(), full = frame_->getOriginalSize();
    // The trimmed picture sits centred in the untrimmed box, moved by the frame's offset.
    float x0 = (full.width - trimmed.width) / 2 + frame_->getOffset().x;
    float y0 = (full.height - trimmed.height) / 2 + frame_->getOffset().y;
    // A flip mirrors the margins as well, so the picture turns about the middle of the untrimmed
    // box: the x0 of 25 above becomes 100 - 25 - 60 = 15.
    if (flipX_) x0 = full.width - x0 - trimmed.width;
    if (flipY_) y0 = full.height - y0 - trimmed.height;
    float u0 = r.minX() / t->getPixelsWide(), u1 = r.maxX() / t->getPixelsWide();
    float v0 = r.minY() / t->getPixelsHigh(), v1 = r.maxY() / t->getPixelsHigh();  // v0 is the top row
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    quad_[0].position = {x0, y0};
    quad_[1].position = {x0 + trimmed.width, y0};
    quad_[2].position = {x0, y0 + trimmed.height};
    quad_[3].position = {x0 + trimmed.width, y0 + trimmed.height};
    // Texture rows count down from the top while y points up, so the bottom vertices take v1.
    quad_[0].texCoord = {u0, v1};
    quad_[1].texCoord = {u1, v1};
    quad_[2].texCoord = {u0, v0};
    quad_[3].texCoord = {u1, v0};
    // The outline's corners, placed in the quad as their pixels are (the image's top is the quad's top).
    const auto& corners = frame_->getOutline();
    outlineCorners_ = static_cast<int>(corners.size());
    for (int i = 0; i < outlineCorners_; ++i) {
        // Here a flip moves the positions and leaves the texture coordinates alone, the reverse of
        // the quad, because each corner must keep its own pixel. A corner a quarter of the way
        // across has fx = 0.25 and lands at 0.75 when flipped in x.
        float fx = corners[i].x / r.size.width, fy = corners[i].y / r.size.height;
        Vertex& v = outline_[i];
        v.position = {x0 + (flipX_ ? 1 - fx : fx) * trimmed.width, y0 + (flipY_ ? fy : 1 - fy) * trimmed.height};
        v.texCoord = {(r.minX() + corners[i].x) / t->getPixelsWide(), (r.minY() + corners[i].y) / t->getPixelsHigh()};
    }
}

void Sprite::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (!frame_ || getDisplayedOpacity() == 0) return;
    // Off screen costs one box test: the quad's centre and half extents carried to the world.
    const Vec2 mid = (quad_[0].position + quad_[3].position) * 0.5f;
    const Vec2 half = (quad_[3].position - quad_[0].position) * 0.5f;
    const Vec2 at = transform.apply(mid);
    // Absolute values give the upright box around the quad under any rotation or skew: half
    // extents of 50 x 50 turned by 45 degrees give ex = 50 * 0.707 + 50 * 0.707, about 70.7. The
    // box is never smaller than the quad, so no visible sprite is dropped.
    const float ex = std::abs(transform.a * half.x) + std::abs(transform.c * half.y);
    const float ey = std::abs(transform.b * half.x) + std::abs(transform.d * half.y);
    const Rect& view = renderer.visibleRect();
    if (at.x + ex < view.minX() || at.x - ex > view.maxX() || at.y + ey < view.minY() || at.y - ey > view.maxY()) {
        return;
    }
    const Color4B c = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    const uint8_t grey = isGrey() ? 255 : 0;
    if (outlineCorners_ >= 3) {
        // A fan over the convex outline: fewer pixels than the rectangle for the same picture.
        static constexpr uint16_t FAN[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,  0, 5,  6,
                                           0, 6, 7, 0, 7, 8, 0, 8, 9, 0, 9, 10, 0, 10, 11};
        // The index table above holds 10 triangles, enough for 12 corners; raising the maximum
        // beyond that means extending the table too.
        Vertex v[SpriteFrame::MAX_OUTLINE_CORNERS];
        for (int i = 0; i < outlineCorners_; ++i) {
            v[i] = outline_[i];
            v[i].position = transform.apply(outline_[i].position);
            v[i].color = c;
            v[i].grey = grey;
        }
        // A fan of n corners has n - 2 triangles, so 6 corners use the first 12 indices.
        renderer.drawTriangles(frame_->getTexture(), blend_, getProgram(), v, outlineCorners_, FAN,
                               3 * (outlineCorners_ - 2));
        return;
    }
    // Frames without an outline are drawn as the plain rectangle, from copies so that the stored
    // quad stays in local space.
    Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = quad_[i];
        v[i].position = transform.apply(quad_[i].position);
        v[i].color = c;
        v[i].grey = grey;
    }
    renderer.drawQuads(frame_->getTexture(), blend_, getProgram(), v, 1);
}

}  // namespace engine
