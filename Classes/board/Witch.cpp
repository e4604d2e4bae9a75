/*
 * Runs the witch's fight: her life, her panel, the clouds over the region she guards and her
 * animations. initWithBoard() builds skeleton and panel and then fills in level and life, since
 * showing them needs the panel's nodes. A hit goes through onHit() to setLife(), which redraws
 * panel and clouds, and the end of the hit animation decides between a new line and opening the
 * region. Hit, taunt and idle share one animation track, so hitPlaying keeps a tap from cutting
 * into a hit. Skeleton, panel parts and board may each be null and are tested before use.
 */
#include "board/Witch.h"

#include <algorithm>
#include <string>

#include "Static/Spine.h"
#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/MergeGameState.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "items/ItemUI.h"
#include "pro/Localization.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"

namespace {

constexpr const char* LEVEL_KEY = "witch_level";
constexpr float SKELETON_SCALE = 0.15f;
constexpr engine::Vec2 SKELETON_POSITION{3, -40};
constexpr int TRACK = 0;
/// Cloud opacity over the guarded region: this much with no life left, up to 255 at full life.
constexpr int CLOUD_OPACITY_EMPTY = 127;
// Added to the empty value this gives exactly 255 at full life: 127 + 128.
constexpr int CLOUD_OPACITY_RANGE = 128;
constexpr int CLOUD_OPACITY_FULL = 255;

}  // namespace

Witch* Witch::create() {
    auto* witch = new Witch();
    if (!witch->init()) {
        delete witch;
        return nullptr;
    }
    witch->autorelease();
    return witch;
}

// Both ends are bounded before the table is read, so a level of 40 uses entry 31 and a negative
// one gives 0.
int Witch::capacityOf(int l) { return l < 0 ? 0 : gWitchCapacitiesByLevel[std::min(l, WITCH_CAPACITY_LEVELS - 1)]; }

bool Witch::initWithBoard(MergeBoard1* owner, int startLevel, int startLife) {
    board = owner;
    hitPlaying = false;
    setName("witch");
    spine = pro::Spine::create(SKELETON);
    if (spine) {
        spine->setScale(SKELETON_SCALE);
        spine->setPosition(SKELETON_POSITION);
        addChild(spine);
        idle();
    }
    if (engine::Node* panel = pro::Util::loadCsb(PANEL_LAYOUT)) {
        addChild(panel);
        frame = layoutNode(panel, "frame");
        bar = layoutNode<engine::ui::LoadingBar>(panel, "bar");
        levelText = layoutNode<engine::ui::Text>(panel, "level");
        progressText = layoutNode<engine::ui::Text>(panel, "progress");
        tip = layoutNode(panel, "tip");
        if (tip) tip->setVisible(false);
    }
    setLevel(startLevel);
    // With -1 the life stays as setLevel() left it: 0 plus the capacity of the level. A stored
    // life replaces that sum, so this must come after setLevel().
    if (startLife != -1) setLife(startLife);
    return true;
}

bool Witch::checkHit(const engine::Touch& touch) {
    pro::SkeletonAnimation* skeleton = spine ? spine->getSkeletonAnimation() : nullptr;
    if (!skeleton || !isVisible()) return false;
    // The slot's box is in the skeleton's parent space: the Spine node's.
    engine::Rect box = skeleton->getBoundingBox(TOUCH_SLOT);
    // A box without area is a miss, even for a touch exactly on its corner.
    return box.size.width > 0 && box.size.height > 0 && box.containsPoint(spine->convertToNodeSpace(touch.location));
}

void Witch::setLevel(int l) {
    capacity = capacityOf(l);
    level = l;
    // Added, not assigned: with 10 life left a hit of 25 gives -15, and rising to level 5
    // (capacity 200) leaves her 185. Calling this again for the same level would add the capacity
    // once more.
    life += capacity;
    showLife();
    engine::KeyValueStore::getInstance()->setIntegerForKey(LEVEL_KEY, level);
}

void Witch::setLife(int v) {
    life = v;
    showLife();
    if (!board) return;
    // She guards the region after the one the state holds, so the clouds affected move on with the
    // state's region.
    int guarded = board->getState()->region + 1;
    // Multiplying before dividing keeps the integer steps fine: 20 of 80 life gives 127 + 20 * 128
    // / 80 = 159. A capacity of 0 would divide by zero, so it means full clouds.
    int opacity =
        capacity != 0 ? CLOUD_OPACITY_EMPTY + std::max(life, 0) * CLOUD_OPACITY_RANGE / capacity : CLOUD_OPACITY_FULL;
    // Life above the capacity would go past 255 and wrap in the cast to uint8_t below.
    opacity = std::clamp(opacity, 0, CLOUD_OPACITY_FULL);
    pro::List<MergeCell*> cells;
    board->getCells([guarded](MergeCell* c) { return c && c->valid && c->region == guarded; }, cells, false);
    for (MergeCell* cell : cells) {
        if (engine::Node* cloud = cell->findNode(CELL_NODE_CLOUD)) cloud->setOpacity(static_cast<uint8_t>(opacity));
    }
}

void Witch::showLife() {
    int shown = std::max(life, 0);
    if (levelText) levelText->setString(pro::Util::getString(level));
    if (progressText) progressText->setString(std::to_string(shown) + "/" + std::to_string(capacity));
    if (bar) bar->setPercent(capacity != 0 ? static_cast<float>(shown) * 100.0f / static_cast<float>(capacity) : 0);
}

void Witch::increseLevel() {
    setLevel(level + 1);
    if (!board) return;
    // Read from the state at this moment, so the state must already hold the newly opened region
    // when she lands; otherwise the marks of the wrong region go.
    int guarded = board->getState()->region + 1;
    pro::List<MergeCell*> cells;
    board->getCells([guarded](MergeCell* c) { return c && c->valid && c->region == guarded; }, cells, false);
    for (MergeCell* cell : cells) {
        if (engine::Node* mark = cell->takeNode(CELL_NODE_MARK)) mark->removeFromParent();
    }
}

void Witch::onHit(int damage) {
    showTip(false);
    setLife(life - damage);
    // Told at once rather than after the animation, so the board knows of the defeat while further
    // balls are still landing.
    if (life <= 0 && board) board->noteWitchDefeat();
    TaskManager::getInstance()->onAttackWitch();
    pro::SoundManager::playEffectSound(SOUND_WITCH_SHOCK);
    if (!spine) return;
    hitPlaying = true;
    engine::TrackEntry* entry = spine->setAnimation(TRACK, "Hit", false);
    // The weak reference lets the callback end quietly when the witch is gone before the animation
    // is.
    spine->setTrackCompleteListener(entry, [self = engine::WeakRef<Witch>(this)](engine::TrackEntry*) {
        Witch* w = self.get();
        if (!w) return;
        pro::SoundManager::playEffectSound(SOUND_WITCH_ATTACKED);
        w->hitPlaying = false;
        w->idle();
        // Life is read when the animation ends, so balls that landed in the meantime count too.
        if (w->life > 0) {
            w->showTip(true);
        } else if (w->board && w->board->openDefeatedRegion()) {
            // The defeat counts for the tasks only when the board reports that a region was
            // opened.
            TaskManager::getInstance()->onDefeatWitch();
            pro::SoundManager::playEffectSound(SOUND_WITCH_DEAD);
        }
    });
}

bool Witch::onClick() {
    // The taunt would replace the hit on their common track, and the end of the hit is what clears
    // hitPlaying and opens the region.
    if (hitPlaying) return false;
    showTip(false);
    if (spine) {
        engine::TrackEntry* entry = spine->setAnimation(TRACK, "run", false);
        spine->setTrackCompleteListener(entry, [self = engine::WeakRef<Witch>(this)](engine::TrackEntry*) {
            if (Witch* w = self.get()) {
                w->idle();
                w->showTip(true);
            }
        });
    }
    pro::SoundManager::playEffectSound(SOUND_WITCH_ATTACK);
    return false;
}

void Witch::showTip(bool show) {
    if (!tip) return;
    // Cancels the pending hide of an earlier bubble. Without this, a line shown 2 s after another
    // would vanish after 1.5 s instead of 3.5.
    tip->stopAllActions();
    tip->setVisible(false);
    if (!show) return;
    if (auto* label = layoutNode<engine::ui::Text>(tip, "label")) {
        label->setFontName(currentLabelFont());
        label->setString(pro::Localization::getInstance()->getString("witch_dialog_" +
                                                                     std::to_string(pro::Math::random(TIP_LINES) + 1)));
    }
    tip->setVisible(true);
    tip->runAction(engine::Sequence::create({engine::DelayTime::create(TIP_SECONDS), engine::Hide::create()}));
}

void Witch::idle() {
    if (spine) spine->setAnimation(TRACK, "idle", true);
}
