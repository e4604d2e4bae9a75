/*
 * Takes one animal round a loop of hungry, eating and ready; the state is not stored but worked
 * out from kind.extra and kind.time. startFeeding records the option and restarts the clock,
 * onUpdate runs it up to the option's time, and emitResults hands out the results and clears both
 * fields, which starts the hunger clock. The tip does not follow the state by itself, so code that
 * changes the state must also call showStatusTip, whose tap callbacks lead back to the dialog or
 * to collecting. The tutorial step in the game data alters parts of this path.
 */
#include "items/AnimalMergeItem.h"

#include <algorithm>
#include <new>

#include "Static/Spine.h"
#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/input/Event.h"
#include "engine/layout/Timeline.h"
#include "items/BalanceTables.h"
#include "items/ItemTimer.h"
#include "items/panels/ItemStatusTipUI.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// Skeleton names by animal index - 1.
constexpr const char* gAnimalSpineNames[ANIMAL_COUNT] = {
    "cjl", "ciwei", "tuzi", "maotouying", "yingwu", "huanxiong", "qier", "meihualu", "changshu", "yang", "ma"};
/// Most skeletons were drawn at four times a cell; the squirrel and the sloth at their own sizes.
constexpr float SPINE_SCALE = 0.23f;
constexpr float SPINE_SCALE_SQUIRREL = 1.0f;  // index 7
constexpr float SPINE_SCALE_SLOTH = 0.35f;    // index 9
constexpr engine::Vec2 SPINE_POSITION{0, -20};
constexpr const char* ANIM_IDLE = "idle";
constexpr const char* ANIM_EAT = "eat";
constexpr const char* TOUCH_SLOT = "touch";

/// The first animal stands lower in its picture; its tip sits higher to clear its head.
constexpr engine::Vec2 TIP_POSITION_FIRST{0, 60};
constexpr engine::Vec2 TIP_POSITION{0, 0};
constexpr int TIP_Z = 2;
constexpr const char* STATUS_TIP_NAME = "status_tip";

/// An option's weight when all its foods are known: one more per food, so richer options come up more.
constexpr int FEED_WEIGHT_BASE = 7;

// The tutorial's feeding: the tap at step 11 opens the dialog, step 12 feeds and collects at once.
constexpr int TUTORIAL_STEP_FEED_TAP = 11;
constexpr int TUTORIAL_STEP_FEEDING = 12;
/// The tutorial goes on this long after the results fly out.
constexpr float TUTORIAL_NEXT_DELAY = 0.33f;

float spineScale(int index) {
    if (index == 7) return SPINE_SCALE_SQUIRREL;
    if (index == 9) return SPINE_SCALE_SLOTH;
    return SPINE_SCALE;
}

// Can be null, so each use below tests it first.
MergeGameSceneBase* scene() { return MergeGameSceneBase::_instance; }
MergeGameData* gameData() { return MergeGameData::getInstance(); }

}  // namespace

AnimalMergeItem* AnimalMergeItem::create() { return createMergeItem<AnimalMergeItem>(); }

void AnimalMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    MergeItem::initWithKind(k, owner);
    // An animal is drawn by its skeleton alone.
    if (image) image->removeFromParent();
    // Cleared because the picture may be freed once it leaves its parent.
    image = nullptr;
    timeline = nullptr;
    // Removing an earlier skeleton lets the same object be given a new kind without two skeletons
    // on top of each other.
    if (spine) spine->removeFromParent();
    spine = nullptr;
    // An index outside the names leaves spine null, which is why the other methods test it before
    // use.
    if (kind.index >= 1 && kind.index <= ANIMAL_COUNT) {
        spine = pro::Spine::create(gAnimalSpineNames[kind.index - 1]);
        if (spine) {
            spine->setName(gAnimalSpineNames[kind.index - 1]);
            spine->setScale(spineScale(kind.index));
            spine->setPosition(SPINE_POSITION);
            addChild(spine);
            spine->setAnimation(0, ANIM_IDLE, true);
        }
    }
    // The next showStatusTip builds a new tip, placed to suit the new index.
    if (statusTip) statusTip->removeFromParent();
    statusTip = nullptr;
    feedPending = false;
    // -1 means that no option has been drawn yet, as 0 is a valid option.
    feedOption = -1;
}

bool AnimalMergeItem::checkHit(const engine::Touch& touch) {
    if (spine && spine->getSkeletonAnimation()) {
        // The box is in the skeleton's own space, so the touch is converted into that space. An
        // empty box or a miss still goes on to the base test, so the slot can only add to the area
        // that reacts.
        engine::Rect box = spine->getSkeletonAnimation()->getBoundingBox(TOUCH_SLOT);
        if (box.size.width > 0 && box.containsPoint(spine->convertToNodeSpace(touch.location))) return true;
    }
    return MergeItem::checkHit(touch);
}

// ---- State ----

const AnimalParam* AnimalMergeItem::getParam() const { return getAnimalParam(kind.index); }

const AnimalFeedParam* AnimalMergeItem::getFeedParam() const {
    // An extra of 3 reads option 2. An extra beyond the animal's options also gives null, and the
    // animal then counts as hungry.
    return kind.extra > 0 ? getAnimalFeedParam(kind.index, kind.extra - 1) : nullptr;
}

AnimalMergeItem::State AnimalMergeItem::getState() const {
    const AnimalFeedParam* fed = getFeedParam();
    if (!fed) return ANIMAL_HUNGRY;
    // Reaching the time exactly is enough: with a 30 s option, second 29 is still eating and
    // second 30 is ready.
    return kind.time < fed->time ? ANIMAL_EATING : ANIMAL_READY;
}

int32_t AnimalMergeItem::getRemainTime() const {
    const AnimalFeedParam* fed = getFeedParam();
    return fed ? std::max(fed->time - kind.time, 0) : 0;
}

bool AnimalMergeItem::isFull() const {
    MergeGameData* data = gameData();
    MergeGameStateBase* state = board ? board->getState() : nullptr;
    if (state && state->region == 1 && data->isTutorialSkip()) return false;
    // With HUNGER_SECONDS at 30, second 29 can still count as full and second 30 no longer does.
    if (kind.time > HUNGER_SECONDS - 1) return false;
    return data->tutorialStep > TUTORIAL_LAST_STEP;
}

// A fed option comes first, then the one drawn earlier. The draw is kept in feedOption so that
// repeated calls ask for the same foods until emitResults resets it.
int AnimalMergeItem::getFeedIndex() {
    if (kind.extra > 0) return kind.extra - 1;
    if (feedOption >= 0) return feedOption;
    const AnimalParam* param = getParam();
    if (!param) return 0;
    // The clamp keeps the loop inside the ten weights.
    const int n = std::clamp(param->nFeeds, 0, 10);
    int weights[10] = {};
    MergeGameData* data = gameData();
    for (int i = 0; i < n; ++i) {
        const AnimalFeedParam& option = param->feeds[i];
        bool known = true;
        for (int f = 0; f < option.nFoods && f < 3; ++f) {
            known = known && data->isItemUnlocked({ITEM_FOOD, option.foods[f].foodIndex, 0, 0, 0});
        }
        // If the first animal knows only foods 1 and 2, its six options weigh 8, 9, 0, 0, 0 and 0,
        // since the last four each need another food.
        weights[i] = known ? option.nFoods + FEED_WEIGHT_BASE : 0;
    }
    feedOption = pro::Math::random(n, weights, 0);
    return feedOption;
}

// Picks the first food the player is short of, or the option's first food when there is enough of
// each. For needs of two of food 1 and three of food 2, a stock of two and one gives 2. The result
// is 0 when the option does not exist or lists no foods.
int AnimalMergeItem::getStatusFoodType() {
    const AnimalFeedParam* option = getAnimalFeedParam(kind.index, getFeedIndex());
    if (!option || option->nFoods <= 0) return 0;
    MergeGameData* data = gameData();
    for (int f = 0; f < option->nFoods && f < 3; ++f) {
        const AnimalFoodNeed& need = option->foods[f];
        if (data->getFoodCount(need.foodIndex - 1) < need.count) return need.foodIndex;
    }
    return option->foods[0].foodIndex;
}

// ---- Life and timers ----

void AnimalMergeItem::onStartLife() {
    MergeItem::onStartLife();
    if (const AnimalFeedParam* fed = getFeedParam()) {
        showStatusTip(kind.time < fed->time ? ANIMAL_EATING : ANIMAL_READY, true);
    } else {
        // Before second 30 this creates no tip; onUpdate brings it up when the clock gets there.
        showStatusTip(ANIMAL_HUNGRY, kind.time >= HUNGER_SECONDS);
    }
}

bool AnimalMergeItem::onUpdate(float dt) {
    if (const AnimalFeedParam* fed = getFeedParam()) {
        // A ready animal's clock stands still until its results are collected.
        if (kind.time >= fed->time) return false;
        if (moveWholeSeconds(dt, elapsed, kind.time) == 0) return false;
        // On the step that reaches the option's time, this swaps the waiting tip for the result
        // icon and makes its tap collect.
        showStatusTip(kind.time < fed->time ? ANIMAL_EATING : ANIMAL_READY, true);
        return true;
    }
    // The hunger clock waits for the end of the first tutorial.
    if (kind.time >= HUNGER_SECONDS || gameData()->tutorialStep <= TUTORIAL_LAST_STEP) return false;
    if (moveWholeSeconds(dt, elapsed, kind.time) == 0) return false;
    if (kind.time >= HUNGER_SECONDS) showStatusTip(ANIMAL_HUNGRY, true);
    return true;
}

// ---- The tip ----

void AnimalMergeItem::showStatusTip(State state, bool show) {
    if (!show) {
        // Hiding keeps the node for reuse and never creates one.
        if (statusTip) statusTip->setVisible(false);
        return;
    }
    if (!statusTip) {
        statusTip = ItemStatusTipUI::create();
        if (!statusTip) return;
        statusTip->setName(STATUS_TIP_NAME);
        statusTip->setPosition(kind.index == 1 ? TIP_POSITION_FIRST : TIP_POSITION);
        addChild(statusTip, TIP_Z);
    } else {
        statusTip->setVisible(true);
    }
    // The tip is the animal's child: the animal outlives every tap on it.
    switch (state) {
        case ANIMAL_READY:
            // The first result is the gold, because feed in the balance tables adds it before the
            // ball.
            if (const AnimalFeedParam* fed = getFeedParam(); fed && fed->nResults > 0)
                statusTip->setIcon(fed->results[0]);
            statusTip->clickCallback = [this] { forceEmit(); };
            // Ends the eating loop that startFeeding set going.
            if (spine) spine->setAnimation(0, ANIM_IDLE, true);
            break;
        case ANIMAL_EATING:
            statusTip->showWaiting();
            statusTip->clickCallback = [this] { showFeedDlg(); };
            break;
        case ANIMAL_HUNGRY:
            statusTip->setIcon({ITEM_FOOD, getStatusFoodType(), 0, 0, 0});
            statusTip->clickCallback = [this] { showFeedDlg(); };
            break;
    }
}

// ---- Taps and the feeding dialog ----

bool AnimalMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    // True means that results were given out, false that only the dialog was opened. Unlike
    // forceEmit, this path does not save the board itself.
    if (getState() == ANIMAL_READY) {
        showStatusTip(ANIMAL_READY, false);
        emitResults();
        return true;
    }
    showFeedDlg();
    return false;
}

void AnimalMergeItem::showFeedDlg() {
    MergeGameSceneBase* s = scene();
    if (!s) return;
    s->showAnimalFeedDlg(kind.index);
    MergeGameData* data = gameData();
    // The step must be 12 before the dialog reports a feeding, or startFeeding would not finish
    // the meal at once.
    if (data->tutorialStep == TUTORIAL_STEP_FEED_TAP) {
        data->tutorialStep = TUTORIAL_STEP_FEEDING;
        s->showTutorial();
    }
}

void AnimalMergeItem::startFeeding(int option) {
    // Looked up before anything changes, so an unknown option leaves the animal as it was.
    const AnimalFeedParam* fed = getAnimalFeedParam(kind.index, option);
    if (!fed) return;
    kind.extra = option + 1;
    kind.time = 0;
    // Cleared with the time, so that no part of a second from the hunger clock counts towards the
    // meal.
    elapsed = 0;
    showStatusTip(ANIMAL_EATING, true);
    if (board) board->saveState(false);
    if (spine) spine->setAnimation(0, ANIM_EAT, true);
    feedPending = false;
    TaskManager::getInstance()->onFeedAnimal(kind.index);
    if (gameData()->tutorialStep == TUTORIAL_STEP_FEEDING) {
        // The tutorial's animal is done at once.
        kind.time = fed->time;
        // Comes after the eating animation was set, so the ready tip's switch to idle is the one
        // that stays.
        showStatusTip(ANIMAL_READY, true);
        if (board) board->saveState(false);
    }
}

// Only moves the clock to the end; the results still wait for a tap or for forceEmit.
void AnimalMergeItem::forceResult() {
    const AnimalFeedParam* fed = getFeedParam();
    if (!fed) return;  // nothing is eaten: nothing to finish
    kind.time = fed->time;
    showStatusTip(ANIMAL_READY, true);
    if (board) board->saveState(false);
}

void AnimalMergeItem::forceEmit() {
    if (getState() != ANIMAL_READY) return;  // nothing waits to be collected
    // Holds the animal until the end of the method, as the lines after the results go out still
    // use it.
    engine::Ref<AnimalMergeItem> self(this);
    showStatusTip(ANIMAL_READY, false);
    emitResults();
    if (board) board->saveState(false);
    gameData()->make_netdata();
}

void AnimalMergeItem::emitResults() {
    const AnimalFeedParam* fed = getFeedParam();
    if (!fed) return;
    pro::List<MergeKind> results;
    for (int j = 0; j < fed->nResults && j < 5; ++j) {
        // An option with two level-2 gold and one level-3 ball becomes a list of three entries:
        // gold, gold, ball.
        for (int c = 0; c < fed->counts[j]; ++c)
            results.add(fed->results[j]);
    }
    const int exp = fed->exp;
    emitNewItems(results, false, nullptr);
    MergeGameSceneBase* s = scene();
    if (s) s->addExperienceWithEffect(pro::Util::getWorldPosition(this), exp, true);
    // From here getFeedIndex draws a new option, and with extra and time at 0 the animal stays
    // quiet for the next 30 s.
    feedOption = -1;
    kind.extra = 0;
    kind.time = 0;
    elapsed = 0;
    if (gameData()->tutorialStep == TUTORIAL_STEP_FEEDING) {
        if (s) s->hideTutorialArrow();
        // The callback captures nothing and asks for the data and the scene when it runs, so it
        // does not depend on pointers taken before the delay.
        runAction(
            engine::Sequence::create({engine::DelayTime::create(TUTORIAL_NEXT_DELAY), engine::CallFunc::create([] {
                                          MergeGameData* data = gameData();
                                          ++data->tutorialStep;
                                          if (MergeGameSceneBase* now = scene()) now->showTutorial();
                                      })}));
    }
}
