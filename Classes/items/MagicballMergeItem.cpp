#include "items/MagicballMergeItem.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <new>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "engine/action/Actions.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/effects/MotionStreak.h"
#include "pro/SoundManager.h"

namespace {

/// The witch stops taking hits at this level.
constexpr int WITCH_TOP_LEVEL = 31;
/// Board units a ball flies in a second, and its longest flight (seconds).
constexpr float FLIGHT_SPEED = 514.2857f;
constexpr float FLIGHT_MAX = 2.1f;

// The light trail behind a thrown ball.
constexpr float TRAIL_FADE = 0.75f;
constexpr float TRAIL_MIN_SEGMENT = 1;
constexpr float TRAIL_STROKE = 10;
constexpr engine::Color3B TRAIL_COLOR{183, 251, 255};
constexpr const char* TRAIL_TEXTURE = "merge/images/streak.png";

/// The tutorial's step of the first throw.
constexpr int TUTORIAL_THROW = 13;

float levelTrailOffset(int level) {
    return level >= 1 && level <= MagicballMergeItem::TOP_LEVEL ? MagicballMergeItem::TRAIL_OFFSET[level - 1] : 0;
}

}  // namespace

MagicballMergeItem* MagicballMergeItem::create() { return createMergeItem<MagicballMergeItem>(); }

void MagicballMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    MergeItem::initWithKind(k, owner);
    launched = false;
}

void MagicballMergeItem::update(float) {}

int32_t MagicballMergeItem::damageOf(int level, int magicPercent) {
    if (level < 1 || level > TOP_LEVEL) return 0;
    const auto d = static_cast<float>(DAMAGE[level - 1]);
    return static_cast<int32_t>(d * static_cast<float>(magicPercent) / 100.0f + d);
}

float MagicballMergeItem::flightTime(float distance) { return std::min(distance / FLIGHT_SPEED, FLIGHT_MAX); }

bool MagicballMergeItem::onClick() {
    if (launched) return false;
    launched = true;
    int witchLevel = 0;
    int witchLife = 0;
    if (!board || !board->hasWitch() || !board->getWitch(witchLevel, witchLife) || witchLevel >= WITCH_TOP_LEVEL) {
        // Nobody to throw it at: the ball is used up without effect.
        destroy();
        pro::SoundManager::playEffectSound(SOUND_MAGIC);
        return true;
    }

    MergeBoardBase* owner = board;
    if (timeline) timeline->gotoFrameAndPause(0);
    // The hold goes with the flight's last step, so a ball taken away half way leaves the board free.
    std::shared_ptr<void> busy = owner->holdBusy();
    owner->makeAsEffect(this);  // over everything; its cell stays its own until the hit

    const engine::Vec2 target = owner->getWitchPosition();
    const engine::Vec2 from = getPosition();
    const float t = flightTime(glm::distance(target, from));
    runAction(engine::Sequence::create(
        {engine::EaseSineInOut::create(engine::MoveTo::create(t, target)),
         engine::CallFunc::create([weak = engine::WeakRef<MagicballMergeItem>(this), busy]() mutable {
             if (engine::Ref<MagicballMergeItem> ball = weak.lock()) ball->hit();
             busy.reset();
         })}));

    if (engine::MotionStreak* trail =
            engine::MotionStreak::create(TRAIL_FADE, TRAIL_MIN_SEGMENT, TRAIL_STROKE, TRAIL_COLOR, TRAIL_TEXTURE)) {
        owner->addEffect(trail);
        trail->setScale(1);
        trail->setVisible(true);
        trail->setPosition(from + engine::Vec2(0, levelTrailOffset(kind.level)));
        trail->runAction(engine::Sequence::create(
            {engine::EaseSineInOut::create(engine::MoveTo::create(t, target)), engine::RemoveSelf::create()}));
    }
    owner->focus(target, t);
    pro::SoundManager::playEffectSound(SOUND_MAGIC);
    return false;
}

void MagicballMergeItem::hit() {
    MergeBoardBase* owner = board;
    if (!owner) return;
    MergeGameData* data = MergeGameData::getInstance();
    owner->hitWitch(damageOf(kind.level, data->magicPercent));
    destroy();
    owner->saveState(false);
    data->make_netdata();
    if (data->tutorialStep == TUTORIAL_THROW) {
        owner->hideTutorialArrow();
        if (data->isTutorialSkip()) {
            owner->clearTutorial();
            data->tutorialStep = TUTORIAL_ENDED;
            data->setFirstTutorialEnded();
        }
    }
}
