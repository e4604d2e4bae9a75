/*
 * Turns resolved layout descriptions into engine nodes. Each reader here gets one description and
 * returns a node with what is particular to its type, without looking at the description's
 * children. The registration function binds type names to these readers and then calls the
 * registration functions for widgets, skeletons and particles.
 */
#include "engine/layout/LayoutReaders.h"

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

/// "frame": a frame of a loaded sheet, else an image file.
Node* readSprite(const LayoutValue& v, LoadContext&) {
    std::string name = v.string("frame");
    Sprite* sprite = nullptr;
    // No "frame" is a valid choice, not an error: the sprite just has no picture.
    if (name.empty()) {
        sprite = Sprite::create();
    } else if (SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        sprite = Sprite::createWithSpriteFrame(frame);
    } else if (FileUtils::getInstance()->isFileExist(name)) {
        sprite = Sprite::create(name);
    }
    // Also reached when a create call above gave null. The plain sprite stands in so that the
    // flips and blend below have an object to act on.
    if (!sprite) {
        if (!name.empty()) fail("{}: no sprite frame or image {}", v.where(), name);
        sprite = Sprite::create();
    }
    sprite->setFlippedX(v.boolean("flipX"));
    sprite->setFlippedY(v.boolean("flipY"));
    BlendFunc blend;
    if (LayoutLoader::blendOf(v, blend)) sprite->setBlendFunc(blend);
    return sprite;
}

/// A filled rectangle: "color" #rrggbb or #rrggbbaa, "size" (the screen when absent).
Node* readLayerColor(const LayoutValue& v, LoadContext&) {
    return LayerColor::create(v.color4("color", Color4B::WHITE));
}

}  // namespace

void registerBuiltinLayoutReaders() {
    LayoutLoader::registerType("Node", [](const LayoutValue&, LoadContext&) { return Node::create(); });
    LayoutLoader::registerType("Layer", [](const LayoutValue&, LoadContext&) { return Layer::create(); });
    LayoutLoader::registerType("Sprite", readSprite);
    LayoutLoader::registerType("LayerColor", readLayerColor);
    registerWidgetLayoutReaders();
    registerSkeletonLayoutReader();
    registerParticleLayoutReader();
}

}  // namespace engine
