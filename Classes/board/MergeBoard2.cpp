/*
 * Builds the dragon event's board in the same order as the main island: frame, layers, items,
 * clouds, then bubbles and markers. The frame's colour layer carries the star fields, while the
 * sky picture goes in as the background. Saved state is always asked for here, with no tutorial
 * condition.
 */
#include "board/MergeBoard2.h"

#include "data/MergeGameState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/effects/ParticleSystem.h"

namespace {

constexpr const char* MAP_PICTURE = "merge/map/map2.webp";
/// Below the plates of every row (they start at -500).
constexpr int SKY_Z = -1000;
constexpr const char* STAR_PARTICLES[] = {"merge/effects/particles/halostar1.plist",
                                          "merge/effects/particles/halostar.plist"};

}  // namespace

MergeBoard2::MergeBoard2() { state = std::make_unique<MergeGameState2>(); }

// Saved here, while this class's overrides still answer virtual calls.
MergeBoard2::~MergeBoard2() { finalSave(); }

void MergeBoard2::initWithInfo(int number, const MergeBoardInfo& info, MergeGameSceneBase* owner) {
    engine::LayerColor* colour = initFrame(number, info, owner, BACKGROUND, true);
    engine::Rect box = colour->getBoundingBox();
    for (const char* file : STAR_PARTICLES) {
        if (auto* stars = engine::ParticleSystem::create(file)) {
            // Children are placed relative to the layer, so half its size is its middle wherever
            // it stands.
            stars->setPosition(box.size.width / 2, box.size.height / 2);
            colour->addChild(stars, 0);
        }
    }
    createBoard();
    finishInit();
}

void MergeBoard2::createBoard() {
    createLayersAndCells();
    engine::Sprite* sky = engine::Sprite::create(MAP_PICTURE);
    addBackground(sky);
    // The night sky is a backdrop, opaque where the moon stands: every plate lies on it.
    if (sky) sky->setLocalZOrder(SKY_Z);
    createItems(false);
    createClouds(false);
    createLocationMark();
    startItems();
    createBubbles();
    createMarkers();
}
