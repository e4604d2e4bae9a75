// The pickups: currencies, energy, foods, the wand and the dragon event's hint chains.

#include <memory>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "items/DiamondMergeItem.h"
#include "items/EnergyMergeItem.h"
#include "items/FlowerMergeItem.h"
#include "items/FoodMergeItem.h"
#include "items/GoldMergeItem.h"
#include "items/PickupCredit.h"
#include "items/WandMergeItem.h"
#include "items/WishMergeItem.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// Turns pickups on the board into player resources. A tapped currency hands its amount to the
// scene and goes at once; a tapped food collects the equal foods with it; the wand needs no tap
// and sets off at its start of life. Foods and the wand leave the grid first, hold a credit, fly
// to their counter, then pay and destroy themselves at the landing, so an interrupted flight can
// still be settled through the credit. The hint chains pay nothing and open a dialog.
MergeGameSceneBase* scene() { return MergeGameSceneBase::_instance; }

/// Takes an item off its cell of the grid (the item itself stays where it is drawn).
void leaveGrid(MergeItem* item) {
    // Compares before clearing, so an entry that has passed to another item survives a late call.
    if (item->board && item->board->getItem(item->row, item->col) == item)
        item->board->itemGrid[item->row][item->col] = nullptr;
}

constexpr float FOOD_POP_TIME = 0.1f;
constexpr float FOOD_POP_SCALE = 1.35f;
constexpr float FOOD_PAUSE = 0.08f;
constexpr float FOOD_FLIGHT_TIME = 0.5f;
// ScaleBy multiplies the current scale, so after the pop a food lands at 1.35 * 0.6 = 0.81 of its
// starting size.
constexpr float FOOD_FLIGHT_SCALE = 0.6f;
constexpr int TUTORIAL_FIRST_FOOD = 9;
constexpr int TUTORIAL_FOOD_COLLECTED = 10;

}  // namespace

std::function<void()> holdPickupCredit(std::function<void()> credit) {
    if (MergeGameSceneBase* s = scene()) return s->getRewardFly().hold(std::move(credit));
    // std::function copies what it holds, so the credit sits behind a shared pointer: all copies
    // of the returned function then share one payment.
    auto once = std::make_shared<std::function<void()>>(std::move(credit));
    return [once] {
        // Emptied before it is paid, so a call from inside the credit finds nothing left; a
        // moved-from std::function need not be empty, hence the explicit null.
        std::function<void()> pay = std::move(*once);
        *once = nullptr;
        if (pay) pay();
    };
}

// ---- Currencies ----

bool CurrencyMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    engine::Ref<CurrencyMergeItem> self(this);
    // The position is read while the item still has its parent, since destroy() takes it out of
    // the tree.
    addWithEffect(pro::Util::getWorldPosition(this), getAmount());
    leaveGrid(this);
    destroy();
    return true;
}

GoldMergeItem* GoldMergeItem::create() { return createMergeItem<GoldMergeItem>(); }
// Level 1 gives 3^0 = 1, level 3 gives 3^2 = 9; a level outside 1..TOP_LEVEL is worth 0.
int32_t GoldMergeItem::getAmount() const {
    return kind.level >= 1 && kind.level <= TOP_LEVEL ? powerOfThree(kind.level - 1) : 0;
}
void GoldMergeItem::addWithEffect(const engine::Vec2& from, int amount) {
    if (MergeGameSceneBase* s = scene()) s->addGoldWithEffect(from, amount, true);
}

DiamondMergeItem* DiamondMergeItem::create() { return createMergeItem<DiamondMergeItem>(); }
int32_t DiamondMergeItem::getAmount() const {
    return kind.level >= 1 && kind.level <= TOP_LEVEL ? powerOfThree(kind.level - 1) : 0;
}
void DiamondMergeItem::addWithEffect(const engine::Vec2& from, int amount) {
    if (MergeGameSceneBase* s = scene()) s->addDiamondWithEffect(from, amount, true);
}

EnergyMergeItem* EnergyMergeItem::create() { return createMergeItem<EnergyMergeItem>(); }
// The exponent is the level itself, so a level 1 energy gives 3 where gold of that level gives 1.
int32_t EnergyMergeItem::getAmount() const {
    return kind.level >= 1 && kind.level <= TOP_LEVEL ? powerOfThree(kind.level) : 0;
}
void EnergyMergeItem::addWithEffect(const engine::Vec2& from, int amount) {
    if (MergeGameSceneBase* s = scene()) s->addEnergyWithEffect(from, amount, true);
}

// ---- Foods ----

FoodMergeItem* FoodMergeItem::create() { return createMergeItem<FoodMergeItem>(); }

bool FoodMergeItem::onClick() {
    if (!board) return false;
    engine::Ref<FoodMergeItem> self(this);
    const MergeKind mine = kind;
    pro::List<MergeItem*> equal;
    board->getActiveCellsAndItems([mine](MergeCell*, MergeItem* item) { return item && sameItem(item->kind, mine); },
                                  nullptr, &equal);
    // Held while they fly: collecting one takes it off the board.
    std::vector<engine::Ref<MergeItem>> foods(equal.begin(), equal.end());
    for (auto& item : foods) {
        if (auto* food = dynamic_cast<FoodMergeItem*>(item.get())) food->collect();
    }
    return true;
}

void FoodMergeItem::collect() {
    if (!board) return;
    engine::Ref<FoodMergeItem> self(this);
    pro::SoundManager::playEffectSound(SOUND_FOOD_GET);
    leaveGrid(this);
    TaskManager::getInstance()->onCollectItem(kind);

    MergeGameData* data = MergeGameData::getInstance();
    MergeGameSceneBase* s = scene();
    // With three equal foods at step 9, the first moves the step to 10 and shows the tutorial; the
    // other two find 10 and show it again.
    if (data->tutorialStep == TUTORIAL_FIRST_FOOD) {
        data->tutorialStep = TUTORIAL_FOOD_COLLECTED;
        if (s) s->showTutorial();
    } else if (data->tutorialStep == TUTORIAL_FOOD_COLLECTED) {
        if (s) s->showTutorial();
    }

    const float cellHeight = board->cellSize.height;
    // Kind indexes count from 1, the stock from 0. The credit captures this number and not the
    // item, so it can be paid after the food is gone.
    const int food = kind.index - 1;
    std::function<void()> pay = holdPickupCredit([food] {
        if (MergeGameData* d = MergeGameData::_instance) d->addFoodCount(food, 1);
    });
    if (s) s->addEffect(this, false);
    engine::Vec2 p = getPosition();
    engine::Vec2 v = pro::Math::getVector(pro::Math::random(-POP_ANGLE, POP_ANGLE)) *
                     (cellHeight * pro::Math::random(POP_MIN, POP_MAX));
    engine::Vec2 q = p + v;
    engine::Vec2 t = q;
    if (s && getParent()) t = pro::Util::getLocalPosition(getParent(), s->getFoodPosition());
    // Equals a quadratic curve with its corner at (t.x, q.y): the food leaves sideways and arrives
    // vertically. From q = (0, 0) to t = (300, 600) the control points are (200, 0) and (300,
    // 200).
    engine::BezierConfig curve{
        .endPosition = t,
        .controlPoint1 = {(q.x + 2 * t.x) / 3, q.y},
        .controlPoint2 = {t.x, (2 * q.y + t.y) / 3},
    };
    stopAllActions();
    runAction(engine::Sequence::create({
        engine::EaseSineOut::create(engine::Spawn::create(
            {engine::MoveBy::create(FOOD_POP_TIME, v), engine::ScaleBy::create(FOOD_POP_TIME, FOOD_POP_SCALE)})),
        engine::DelayTime::create(FOOD_PAUSE),
        engine::Spawn::create({engine::BezierTo::create(FOOD_FLIGHT_TIME, curve),
                               engine::ScaleBy::create(FOOD_FLIGHT_TIME, FOOD_FLIGHT_SCALE)}),
        engine::CallFunc::create([this, pay] {
            // destroy() takes away the node that runs this very action, so a reference must
            // outlast the call.
            engine::Ref<FoodMergeItem> keep(this);
            if (pay) pay();
            keep->destroy();
        }),
    }));
}

// ---- The wand ----

WandMergeItem* WandMergeItem::create() { return createMergeItem<WandMergeItem>(); }

void WandMergeItem::onStartLife() {
    MergeItem::onStartLife();
    // Without a board the wand neither flies nor pays.
    if (!board) return;
    engine::Ref<WandMergeItem> self(this);
    // The landing callback keeps a copy of this token, so the hold outlasts this method and ends
    // once the wand has been destroyed or its action is dropped.
    std::shared_ptr<void> busy = board->holdBusy();
    std::function<void()> pay = holdPickupCredit([] {
        if (MergeGameData* d = MergeGameData::_instance) d->addStaticWand();
    });
    // Off the grid from the start, as the food is: a board saved during the flight must not keep a wand
    // that the flight (or the scene's settling) pays as well.
    leaveGrid(this);
    MergeGameSceneBase* s = scene();
    if (s) s->addEffect(this, false);
    engine::Vec2 target = getPosition();
    if (s && getParent()) target = pro::Util::getLocalPosition(getParent(), s->getWandPosition());
    stopAllActions();
    runAction(engine::Sequence::create({
        engine::EaseSineOut::create(engine::MoveTo::create(FLIGHT_SECONDS, target)),
        engine::CallFunc::create([this, pay, busy]() mutable {
            engine::Ref<WandMergeItem> keep(this);
            if (pay) pay();
            keep->destroy();
            busy.reset();
        }),
    }));
}

// ---- The dragon event's chains ----

bool HintChainMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    // At the top level the tap makes only its sound.
    if (kind.level < TOP_LEVEL) {
        if (MergeGameSceneBase* s = scene()) s->showItemHintDlg(kind);
    }
    return false;
}

WishMergeItem* WishMergeItem::create() { return createMergeItem<WishMergeItem>(); }
FlowerMergeItem* FlowerMergeItem::create() { return createMergeItem<FlowerMergeItem>(); }
