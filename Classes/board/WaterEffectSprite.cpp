/*
 * Draws a sea tile whose ripple follows a running clock. create() takes the picture from a sheet
 * frame or, failing that, from an image file, and initWithTexture() gives the tile its program and
 * a listener for a recreated renderer. The first tile that needs the program compiles it and
 * caches it under the shader's file name; later tiles find it there. After that update() passes
 * the tile's clock to the program.
 */
#include "board/WaterEffectSprite.h"

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"

WaterEffectSprite* WaterEffectSprite::create(const std::string& file) {
    auto* sprite = new WaterEffectSprite();
    bool ok = false;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(file)) {
        // A frame: the texture init below, then the frame itself for its trimming.
        ok = sprite->initWithTexture(frame->getTexture(), frame->getRectInPixels());
        // Comes after the texture init because it refines a sprite that already has its texture
        // and rectangle.
        if (ok) sprite->setSpriteFrame(frame);
    } else if (engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file)) {
        ok = sprite->initWithTexture(texture, engine::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                                           static_cast<float>(texture->getPixelsHigh())));
    } else {
        engine::fail("water picture {} is missing", file);
    }
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool WaterEffectSprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rectInPixels) {
    if (!Sprite::initWithTexture(texture, rectInPixels)) return false;
    // Each tile compares its own program with the cached one. For the first tile they are equal,
    // so the cache entry is emptied and built again; a later tile finds the new program there and
    // just takes it over.
    auto* listener = engine::EventListenerCustom::create(RENDERER_RECREATED, [this](engine::EventCustom*) {
        // The old program died with the renderer: the first tile to hear builds the new one for all.
        if (getProgram() == engine::ProgramCache::getInstance()->get(g_shaderName[WATER_SHADER])) {
            engine::ProgramCache::getInstance()->add(g_shaderName[WATER_SHADER], nullptr);
        }
        // Dropped before the rebuild, so that a failed one leaves no dead program on the tile.
        setProgram(nullptr);
        initGLProgram(WATER_SHADER);
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    initGLProgram(WATER_SHADER);
    return true;
}

bool WaterEffectSprite::initGLProgram(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(g_shaderName))) return false;
    const char* name = g_shaderName[index];
    auto* cache = engine::ProgramCache::getInstance();
    engine::Program* program = cache->get(name);
    if (!program) {
        std::string source = engine::FileUtils::getInstance()->getStringFromFile(name);
        if (source.empty()) {
            engine::fail("shader {} is missing", name);
            return false;
        }
        program = engine::Program::create(engine::Program::defaultVertexSource(), source);
        if (!program) return false;
        cache->add(name, program);
    }
    setProgram(program);
    if (index == WATER_SHADER) {
        // A rebuilt program gets the time this tile has reached, so the ripple goes on instead of
        // starting at 0.
        updateRippleParams();
        scheduleUpdate();
    }
    return true;
}

void WaterEffectSprite::updateRippleParams() {
    if (engine::Program* program = getProgram()) program->setUniform("time", shaderTime);
}

void WaterEffectSprite::update(float dt) {
    // The time is sent before it is advanced, so the first update shows 0 and the next one the
    // first dt.
    updateRippleParams();
    shaderTime += dt;
}
