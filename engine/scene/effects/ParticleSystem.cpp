/*
 * Emits, moves and draws short-lived textured quads, set up by code or by a JSON file. load()
 * fills in the base values and their variations; emit() rolls one particle from them, with its
 * rates of change per second; update() emits what is due, then ages and moves the live particles;
 * draw() turns them into quads in batches. The position type decides which transform emit() stores
 * with a particle and which one draw() applies, so those two and update() must agree on it.
 * Capacity bounds the particle list, and a particle's end is handled by swapping in the last one,
 * so the list has no lasting order.
 */
#include "engine/scene/effects/ParticleSystem.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {
constexpr BlendFunc kAdditive{GL_ONE, GL_ONE};  // colours are premultiplied
constexpr const char* kDotTexture = "engine/particle-dot";
// One draw call holds at most 65535 vertices.
constexpr size_t kQuadsPerCall = 65535 / 4;

// Counts the systems made so far, so that systems seeded from the same randomSeed() value still
// get different sequences.
uint32_t gSystems = 0;

/// A soft round dot, the picture of particles that name none.
Texture2D* dotTexture() {
    TextureCache* cache = Director::getInstance()->getTextureCache();
    // The dot is built on first use and then shared through the cache under its key.
    if (Texture2D* t = cache->getTextureForKey(kDotTexture)) return t;
    Image image;
    image.width = image.height = 32;
    image.pixels.resize(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Distance of the pixel's centre from the middle of the image, where 1 is the rim of
            // the dot. Pixel (16, 16) gives about 0.044, which becomes the value 233 below; the
            // corners lie beyond 1 and clamp to 0.
            float d = std::hypot(x + 0.5f - 16, y + 0.5f - 16) / 16;
            float a = std::clamp(1 - d, 0.f, 1.f);
            auto v = static_cast<uint8_t>(std::lround(a * a * 255));
            uint8_t* p = image.at(x, y);
            // White at opacity v with the colour already multiplied by it, hence four equal bytes
            // and the premultiplied flag below.
            p[0] = p[1] = p[2] = p[3] = v;
        }
    }
    image.premultiplied = true;
    Texture2D* t = Texture2D::create(image);
    cache->addTexture(kDotTexture, t);
    return t;
}

Color4F clamped(const Color4F& c) {
    return {std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), std::clamp(c.a, 0.f, 1.f)};
}
}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& file) {
    auto* p = makeAutoreleased<ParticleSystem>();
    return p->initWithFile(file) ? p : nullptr;
}

ParticleSystem* ParticleSystem::createWithTotalParticles(int maxParticles) {
    auto* p = makeAutoreleased<ParticleSystem>();
    return p->initWithTotalParticles(maxParticles) ? p : nullptr;
}

bool ParticleSystem::initWithTotalParticles(int maxParticles) {
    Node::init();
    setAnchorPoint({0.5f, 0.5f});
    random_.seed(randomSeed() + 7919 * ++gSystems);
    setTotalParticles(maxParticles);
    // The default picture, so a system that names no texture still has one to draw.
    setTexture(dotTexture());
    return true;
}

bool ParticleSystem::initWithFile(const std::string& file) {
    std::string text = FileUtils::getInstance()->getStringFromFile(file);
    // An empty file counts as a missing one, since both give an empty text here.
    if (text.empty()) {
        fail("particle file {} is missing", file);
        return false;
    }
    // Sets up the node, the random seed and the default texture first; load() then sets the real
    // capacity and overrides what the file names.
    initWithTotalParticles(0);
    return load(file, text);
}

// Lowering the capacity drops the particles at the end of the list at once. Reserving here lets
// emit() and draw() work without reallocating, with four vertices for each particle.
void ParticleSystem::setTotalParticles(int maxParticles) {
    maxParticles_ = std::max(maxParticles, 0);
    if (particles_.size() > static_cast<size_t>(maxParticles_)) particles_.resize(static_cast<size_t>(maxParticles_));
    particles_.reserve(static_cast<size_t>(maxParticles_));
    vertices_.reserve(static_cast<size_t>(maxParticles_) * 4);
}

bool ParticleSystem::load(const std::string& file, const std::string& text) {
    rapidjson::Document doc;
    if (doc.Parse(text.c_str()).HasParseError() || !doc.IsObject()) {
        fail("particle file {} is damaged", file);
        return false;
    }
    // A damaged value is reported by name; the system still runs, with the default for it.
    auto bad = [&](const char* key) { fail("particle file {}: {} has the wrong type", file, key); };
    // A missing key is silent and leaves `out` as it was, so the member's current value serves as
    // the default.
    auto number = [&](const rapidjson::Value& obj, const char* key, float& out) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return;
        if (it->value.IsNumber()) {
            out = it->value.GetFloat();
        } else {
            bad(key);
        }
    };
    auto numbers = [&](const rapidjson::Value& obj, const char* key, std::initializer_list<float*> out) {
        auto it = obj.FindMember(key);
        if (it == obj.MemberEnd()) return;
        const auto& a = it->value;
        // The array must have exactly as many entries as there are targets: two for a vector, four
        // for a colour.
        if (!a.IsArray() || a.Size() != out.size()) return bad(key);
        unsigned i = 0;
        for (float* o : out) {
            if (!a[i].IsNumber()) return bad(key);
            *o = a[i++].GetFloat();
        }
    };
    auto vec = [&](const rapidjson::Value& obj, const char* key, Vec2& out) { numbers(obj, key, {&out.x, &out.y}); };
    // Files give colours as 0 to 255 and the members hold 0 to 1, so [255, 128, 0, 255] becomes
    // about (1, 0.5, 0, 1). The current value is scaled up first so that a missing key survives
    // the division back.
    auto color = [&](const rapidjson::Value& obj, const char* key, Color4F& out) {
        Color4F c255{out.r * 255, out.g * 255, out.b * 255, out.a * 255};
        numbers(obj, key, {&c255.r, &c255.g, &c255.b, &c255.a});
        out = {c255.r / 255, c255.g / 255, c255.b / 255, c255.a / 255};
    };
    // Only reports keys that nothing reads, such as misspelt ones; loading goes on. `where` is a
    // prefix that shows which nested object holds the key.
    auto known = [&](const rapidjson::Value& obj, const char* where, std::initializer_list<const char*> keys) {
        for (auto& m : obj.GetObject()) {
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return m.name == k; })) {
                fail("particle file {}: unknown key {}{}", file, where, m.name.GetString());
            }
        }
    };
    known(doc, "",
          {"maxParticles",  "duration",   "emissionRate", "positionType", "blend",       "texture",    "life",
           "lifeVar",       "angle",      "angleVar",     "position",     "positionVar", "startSize",  "startSizeVar",
           "endSize",       "endSizeVar", "startSpin",    "startSpinVar", "endSpin",     "endSpinVar", "startColor",
           "startColorVar", "endColor",   "endColorVar",  "gravity",      "radius"});

    float max = 0;
    number(doc, "maxParticles", max);
    if (max < 1) fail("particle file {} needs maxParticles above 0", file);
    setTotalParticles(static_cast<int>(max));
    number(doc, "duration", duration_);
    number(doc, "life", life_);
    number(doc, "lifeVar", lifeVar_);
    // The default rate refills the system once per lifetime: 100 particles living 2 seconds give
    // 50 a second. It needs the capacity and life_ read above, and comes before the file's own
    // emissionRate so that the latter wins.
    emissionRate_ = life_ > 0 ? maxParticles_ / life_ : 0;
    number(doc, "emissionRate", emissionRate_);
    number(doc, "angle", angle_);
    number(doc, "angleVar", angleVar_);
    vec(doc, "position", source_);
    vec(doc, "positionVar", posVar_);
    number(doc, "startSize", startSize_);
    number(doc, "startSizeVar", startSizeVar_);
    number(doc, "endSize", endSize_);
    number(doc, "endSizeVar", endSizeVar_);
    number(doc, "startSpin", startSpin_);
    number(doc, "startSpinVar", startSpinVar_);
    number(doc, "endSpin", endSpin_);
    number(doc, "endSpinVar", endSpinVar_);
    color(doc, "startColor", startColor_);
    color(doc, "startColorVar", startColorVar_);
    color(doc, "endColor", endColor_);
    color(doc, "endColorVar", endColorVar_);

    if (auto it = doc.FindMember("positionType"); it != doc.MemberEnd()) {
        std::string t = it->value.IsString() ? it->value.GetString() : "";
        if (t == "free") {
            positionType_ = PositionType::FREE;
        } else if (t == "relative") {
            positionType_ = PositionType::RELATIVE;
        } else if (t == "grouped") {
            positionType_ = PositionType::GROUPED;
        } else {
            bad("positionType (free, relative or grouped)");
        }
    }
    if (auto it = doc.FindMember("blend"); it != doc.MemberEnd()) {
        std::string b = it->value.IsString() ? it->value.GetString() : "";
        if (b == "additive" || b == "normal") {
            setBlendAdditive(b == "additive");
        } else {
            bad("blend (additive or normal)");
        }
    }
    // When both objects are present the error is reported and gravity is used, because its branch
    // is tested first.
    bool gravity = doc.HasMember("gravity"), radius = doc.HasMember("radius");
    if (gravity && radius) {
        fail("particle file {} has both gravity and radius", file);
    }
    if (gravity) {
        const auto& g = doc["gravity"];
        if (!g.IsObject()) {
            bad("gravity");
            return true;
        }
        known(g, "gravity.",
              {"gravity", "speed", "speedVar", "radialAccel", "radialAccelVar", "tangentialAccel", "tangentialAccelVar",
               "rotationIsDir"});
        mode_ = Mode::GRAVITY;
        vec(g, "gravity", gravity_);
        number(g, "speed", speed_);
        number(g, "speedVar", speedVar_);
        number(g, "radialAccel", radialAccel_);
        number(g, "radialAccelVar", radialAccelVar_);
        number(g, "tangentialAccel", tangentialAccel_);
        number(g, "tangentialAccelVar", tangentialAccelVar_);
        if (auto it = g.FindMember("rotationIsDir"); it != g.MemberEnd()) {
            if (it->value.IsBool()) {
                rotationIsDir_ = it->value.GetBool();
            } else {
                bad("rotationIsDir");
            }
        }
    } else if (radius) {
        const auto& r = doc["radius"];
        if (!r.IsObject()) {
            bad("radius");
            return true;
        }
        known(r, "radius.",
              {"startRadius", "startRadiusVar", "endRadius", "endRadiusVar", "rotatePerSecond", "rotatePerSecondVar"});
        mode_ = Mode::RADIUS;
        number(r, "startRadius", startRadius_);
        number(r, "startRadiusVar", startRadiusVar_);
        number(r, "endRadius", endRadius_);
        number(r, "endRadiusVar", endRadiusVar_);
        number(r, "rotatePerSecond", rotatePerSecond_);
        number(r, "rotatePerSecondVar", rotatePerSecondVar_);
    }

    if (auto it = doc.FindMember("texture"); it != doc.MemberEnd()) {
        if (!it->value.IsString()) {
            bad("texture");
            return true;
        }
        std::string name = it->value.GetString();
        // The folder of the particle file plus the name: "fx/fire.json" with "spark.png" gives
        // "fx/spark.png". Without a slash, rfind's npos plus 1 wraps to 0 and the prefix is empty.
        std::string beside = file.substr(0, file.rfind('/') + 1) + name;
        // A loaded sheet frame comes first, then an image under the name as written, then one
        // beside the particle file. When neither image exists, the plain name is the one passed to
        // addImage().
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
            setSpriteFrame(frame);
        } else if (FileUtils::getInstance()->isFileExist(name) || !FileUtils::getInstance()->isFileExist(beside)) {
            if (Texture2D* t = Director::getInstance()->getTextureCache()->addImage(name)) setTexture(t);
        } else if (Texture2D* t = Director::getInstance()->getTextureCache()->addImage(beside)) {
            setTexture(t);
        }
    }
    return true;
}

// A null texture keeps the current picture. Any other is shown whole, so coordinates left by an
// earlier sprite frame are reset.
void ParticleSystem::setTexture(Texture2D* texture) {
    if (!texture) return;
    texture_ = texture;
    uv_ = Rect(0, 0, 1, 1);
}

void ParticleSystem::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    Texture2D* t = frame->getTexture();
    const Rect& r = frame->getRectInPixels();
    float w = static_cast<float>(t->getPixelsWide()), h = static_cast<float>(t->getPixelsHigh());
    texture_ = t;
    // Pixels become fractions of the texture: a 32 by 32 frame at (64, 0) in a 256 by 128 texture
    // gives origin (0.25, 0) and size (0.125, 0.25).
    uv_ = Rect(r.minX() / w, r.minY() / h, r.size.width / w, r.size.height / h);
}

void ParticleSystem::setBlendAdditive(bool additive) { blend_ = additive ? kAdditive : BlendFunc::ALPHA_PREMULTIPLIED; }

bool ParticleSystem::isBlendAdditive() const { return blend_ == kAdditive; }

// Only emission ends; particles already alive play out in update(). resetSystem() is the call that
// also clears them.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Adds one particle. Each varied value is its base plus its variation times a fresh spread(), so
// the values vary independently. Callers check the capacity first, as update() does; nothing here
// does.
void ParticleSystem::emit(const Affine& frame) {
    Particle p{};
    p.timeToLive = std::max(0.f, life_ + lifeVar_ * spread());
    // A particle without life is never added, which also keeps the division for `inv` below away
    // from zero.
    if (p.timeToLive <= 0) return;
    // Keeps the transform from the moment of birth, so that later movement of the node doesn't
    // drag along FREE or RELATIVE particles.
    p.frame = frame;
    p.pos = source_ + Vec2(posVar_.x * spread(), posVar_.y * spread());
    auto vary = [&](const Color4F& c, const Color4F& v) {
        return clamped({c.r + v.r * spread(), c.g + v.g * spread(), c.b + v.b * spread(), c.a + v.a * spread()});
    };
    Color4F start = vary(startColor_, startColorVar_), end = vary(endColor_, endColorVar_);
    // Turns each difference between start and end into a rate per second, so the end value is
    // reached as life runs out: size 10 to 30 over 2 seconds grows by 10 a second.
    float inv = 1 / p.timeToLive;
    p.color = start;
    p.deltaColor = {(end.r - start.r) * inv, (end.g - start.g) * inv, (end.b - start.b) * inv, (end.a - start.a) * inv};
    p.size = std::max(0.f, startSize_ + startSizeVar_ * spread());
    // With START_EQUAL_TO_END the rate stays at the zero set by `Particle p{}`, so the size holds
    // its varied start value.
    if (endSize_ != START_EQUAL_TO_END) p.deltaSize = (std::max(0.f, endSize_ + endSizeVar_ * spread()) - p.size) * inv;
    p.rotation = startSpin_ + startSpinVar_ * spread();
    p.deltaRotation = (endSpin_ + endSpinVar_ * spread() - p.rotation) * inv;
    float a = degreesToRadians(angle_ + angleVar_ * spread());
    if (mode_ == Mode::GRAVITY) {
        p.dir = Vec2(std::cos(a), std::sin(a)) * (speed_ + speedVar_ * spread());
        p.radialAccel = radialAccel_ + radialAccelVar_ * spread();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * spread();
        // Turns the picture's x axis to the direction of flight. Spin is clockwise in degrees
        // while atan2 runs counter-clockwise, hence the minus: a particle flying straight up gets
        // -90. This is set at birth and doesn't follow later changes of direction.
        if (rotationIsDir_) p.rotation = -radiansToDegrees(std::atan2(p.dir.y, p.dir.x));
    } else {
        p.radius = startRadius_ + startRadiusVar_ * spread();
        if (endRadius_ != START_EQUAL_TO_END) p.deltaRadius = (endRadius_ + endRadiusVar_ * spread() - p.radius) * inv;
        p.angle = a;
        // Despite its name the field holds radians per second, which update() adds straight to the
        // angle in radians.
        p.degreesPerSecond = degreesToRadians(rotatePerSecond_ + rotatePerSecondVar_ * spread());
        // In radius mode the position follows from angle and radius alone, so this replaces the
        // one varied by posVar_ above.
        p.pos = source_ + Vec2(std::cos(a), std::sin(a)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    auto capacity = static_cast<size_t>(maxParticles_);
    if (active_ && emissionRate_ > 0) {
        float interval = 1 / emissionRate_;
        // Time builds up only while there is room. A full system therefore doesn't save up a debt
        // that would burst out once places come free.
        if (particles_.size() < capacity) emitCounter_ += dt;
        // One transform serves all the particles born in this update. GROUPED ones need none, as
        // draw() uses the node's current transform for them.
        Affine frame = positionType_ == PositionType::FREE       ? getNodeToWorldTransform()
                       : positionType_ == PositionType::RELATIVE ? getNodeToParentTransform()
                                                                 : Affine::identity();
        // The remainder carries over to the next update, so the rate holds at any frame length: at
        // 50 a second the interval is 0.02, and a step of 0.05 emits two and leaves 0.01.
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit(frame);
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // Tested after emitting, so the update that passes the duration still gives out its
        // particles.
        if (duration_ != DURATION_INFINITY && elapsed_ > duration_) stopSystem();
    }
    // Particles born above also pass through this loop, so they age and move by the full dt in
    // their first update.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which avoids shifting the rest. `i` stays put so
            // that the moved one gets its own step; advancing here would skip it.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (mode_ == Mode::GRAVITY) {
            Vec2 offset = p.pos - source_;
            // A particle right on the source has no outward direction; normalising a zero vector
            // would spread NaN into its speed and position.
            Vec2 radial = glm::length(offset) > 1e-6f ? glm::normalize(offset) : Vec2(0, 0);
            // The outward direction turned a quarter counter-clockwise: radial (1, 0) gives
            // tangential (0, 1), so positive tangential acceleration drives particles
            // counter-clockwise around the source.
            Vec2 tangential{-radial.y, radial.x};
            // Speed is updated before position, so the new speed already counts in this step.
            p.dir += (radial * p.radialAccel + tangential * p.tangentialAccel + gravity_) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = source_ + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        }
        p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                   p.color.a + p.deltaColor.a * dt};
        // The floor holds off rounding and a last long step, either of which could take a
        // shrinking particle below zero and turn its quad inside out.
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Kept as the last step because removal can drop the reference that keeps this object alive,
    // and no member may be touched after that.
    if (autoRemove_ && isFinished() && getParent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& transform, uint32_t) {
    if (particles_.empty() || !texture_ || getDisplayedOpacity() == 0) return;
    Affine parentWorld = getParent() ? getParent()->getWorldTransform() : Affine::identity();
    Color3B tint = getDisplayedColor();
    float opacity = getDisplayedOpacity() / 255.f;
    uint8_t grey = isGrey() ? 255 : 0;
    const Rect& view = renderer.visibleRect();
    float u0 = uv_.minX(), u1 = uv_.maxX(), v0 = uv_.minY(), v1 = uv_.maxY();
    vertices_.resize(particles_.size() * 4);
    size_t quads = 0;
    for (const Particle& p : particles_) {
        // FREE particles stay where they were born in the world. RELATIVE ones follow the parent
        // as it is now but not the node's own movement, and the rest move with the node itself.
        Affine to = positionType_ == PositionType::FREE       ? p.frame
                    : positionType_ == PositionType::RELATIVE ? parentWorld * p.frame
                                                              : transform;
        float h = p.size / 2;
        // Half the size along the turned axes; the minus makes positive spin clockwise. Size 20
        // with rotation 90 gives ax (0, -10) and ay (10, 0), so the picture's right side points
        // down.
        float r = -degreesToRadians(p.rotation), c = std::cos(r) * h, s = std::sin(r) * h;
        Vec2 ax{c, s}, ay{-s, c};  // the quad's half axes, turned clockwise by the spin
        // Bottom-left, bottom-right, top-left, top-right, the order that the texture coordinates
        // below are matched to.
        Vec2 corners[4] = {p.pos - ax - ay, p.pos + ax - ay, p.pos - ax + ay, p.pos + ax + ay};
        // update() lets colours drift past 0 and 1 through rounding or a long step, and a value
        // outside that range would not fit the byte conversion below.
        Color4F k = clamped(p.color);
        // Colour is multiplied by the final alpha to suit the premultiplied blend modes: red 1 at
        // alpha 0.5 under a white tint and full opacity gives red 127 and alpha 127.
        float alpha = k.a * opacity;
        Color4B color{static_cast<uint8_t>(k.r * alpha * tint.r), static_cast<uint8_t>(k.g * alpha * tint.g),
                      static_cast<uint8_t>(k.b * alpha * tint.b), static_cast<uint8_t>(alpha * 255)};
        Vertex* v = &vertices_[quads * 4];
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            v[i].position = to.apply(corners[i]);
            v[i].color = color;
            v[i].grey = grey;
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        // A quad outside the view or fully transparent is dropped by leaving `quads` unchanged, so
        // the next particle overwrites its four vertices and the kept ones stay packed for the
        // draw calls.
        if (x1 < view.minX() || x0 > view.maxX() || y1 < view.minY() || y0 > view.maxY() || color.a == 0) continue;
        // Texture rows run downwards from the top, so the bottom corners take the larger v.
        v[0].texCoord = {u0, v1};
        v[1].texCoord = {u1, v1};
        v[2].texCoord = {u0, v0};
        v[3].texCoord = {u1, v0};
        ++quads;
    }
    // Large systems go out in several calls: 40000 quads are drawn as 16383, 16383 and 7234.
    for (size_t at = 0; at < quads; at += kQuadsPerCall) {
        int n = static_cast<int>(std::min(kQuadsPerCall, quads - at));
        renderer.drawQuads(texture_.get(), blend_, getProgram(), &vertices_[at * 4], n);
    }
}

}  // namespace engine
