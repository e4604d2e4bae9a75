/*
 * Turns a tree through its ripe, regrowing and dead stages by rewriting kind.level. A tap on the
 * ripe tree or its tip reaches emitFoods, which counts the harvest in kind.extra and chooses
 * regrowth or death. onUpdate then adds seconds to kind.time until onGrown makes the tree ripe
 * again. A dead tree uses the inherited offer and countdown, and once cleared it is traded for
 * saplings by remove. Both extra and time mean something else on a dead tree, so emitFoods sets
 * them anew when it changes the stage.
 */
#include "items/TreeMergeItem.h"

#include <algorithm>
#include <new>

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/core/Object.h"
#include "items/BalanceTables.h"
#include "items/ItemTimer.h"
#include "items/panels/ItemResultTipUI.h"
#include "items/panels/TreeCollectUI.h"
#include "items/panels/TreeRemoveUI.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// A harvest throws 4 or 5 foods, and 6 when the second draw (1..29) hits this number.
constexpr int FOODS_MIN = 4;
constexpr int FOODS_BOUND = 6;  // excluded
constexpr int LUCKY_BOUND = 30;
constexpr int LUCKY_DRAW = 20;
constexpr int FOODS_LUCKY = 6;

/// The tutorial's step of the first harvest, and the steps during which the ripe tip can't be tapped.
constexpr int TUTORIAL_HARVEST = 8;
constexpr int TUTORIAL_TIP_LOCKED_FIRST = 9;
constexpr int TUTORIAL_TIP_LOCKED_LAST = 16;
constexpr float TUTORIAL_HARVEST_DELAY = 0.33f;
constexpr const char* TUTORIAL_HARVEST_KEY = "tree_harvest_tutorial";

/// The z-order of the tip among the tree's children.
constexpr int TIP_Z = 2;

int32_t stageLevel(int row, int index) { return isAnimalIndex(index) ? treeLevels[row][index - 1] : 0; }
int32_t ripeLevel(int index) { return stageLevel(0, index); }
int32_t regrowLevel(int index) { return stageLevel(1, index); }
int32_t deadLevel(int index) { return stageLevel(2, index); }

MergeKind foodOf(int index) { return {ITEM_FOOD, index, 0, 0, 0}; }

}  // namespace

TreeMergeItem* TreeMergeItem::create() { return createMergeItem<TreeMergeItem>(); }

void TreeMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    WorkMergeItem::initWithKind(k, owner);
    resultTip = nullptr;
    collectUI = nullptr;
}

// ---- Stages ----

bool TreeMergeItem::isMergable() { return isAnimalIndex(kind.index) && kind.level < ripeLevel(kind.index); }

const int32_t* TreeMergeItem::getGrowParam() const {
    return isAnimalIndex(kind.index) ? gTreeGrowParams[kind.index - 1] : nullptr;
}

const TreeDeadParam* TreeMergeItem::getDeadParam() const { return getTreeDeadParam(kind.index); }

namespace {

/// Entry 1 + 2s of a growth row: the regrowth after s harvests; 0 past the table.
int32_t growSeconds(const int32_t* row, int step) {
    // Steps 0 to 4 read entries 1, 3, 5, 7 and 9 here, and the experience sits one further on, so
    // step 4 ends at entry 10, the last of the row.
    if (!row || step < 0 || step > 4) return 0;
    return row[1 + 2 * step];
}

/// Entry 2 + 2s: the experience of the harvest taken after s harvests.
int32_t harvestExperience(const int32_t* row, int step) {
    if (!row || step < 0 || step > 4) return 0;
    return row[2 + 2 * step];
}

}  // namespace

// emitFoods has already raised the harvest count when regrowth begins, so after the first harvest
// the step is 1 and the time needed is entry 3.
bool TreeMergeItem::checkGrown() const {
    return kind.level == regrowLevel(kind.index) && kind.time >= growSeconds(getGrowParam(), getGrowStep());
}

int32_t TreeMergeItem::getRemainTime() const {
    return std::max(growSeconds(getGrowParam(), getGrowStep()) - kind.time, 0);
}

int32_t TreeMergeItem::getWorkTime() const {
    const TreeDeadParam* dead = getDeadParam();
    // Regrowth counts in kind.time too. Answering 0 for a tree that isn't dead keeps those seconds
    // from being read as a running removal.
    return dead && kind.level == deadLevel(kind.index) ? dead->removeSeconds : 0;
}

bool TreeMergeItem::isWorkingNow() const {
    // An early finish leaves kind.time inside the removal's range, say 10 of 60, so extra has to
    // tell a cleared tree from one still being cleared.
    return kind.level == deadLevel(kind.index) && kind.extra == 0 && WorkMergeItem::isWorkingNow();
}

// ---- The tap ----

bool TreeMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    playClickAnim();
    const int index = kind.index;
    if (kind.level == ripeLevel(index)) {
        if (resultTip) resultTip->setVisible(false);
        emitFoods();
        return true;
    }
    if (kind.level == regrowLevel(index)) {
        showCollectUI(true);
        return false;
    }
    if (kind.level == deadLevel(index)) {
        // A dead tree has three states: cleared (extra 1) gives its saplings, untouched (time 0)
        // opens the offer, and one under removal passes the tap to its countdown panel.
        if (kind.extra == 1) {
            remove(false);
            return true;
        }
        if (kind.time == 0) {
            openOffer();
        } else if (ItemCollectingUI* removing = getCollectingUI()) {
            removing->onClick();
        }
        return false;
    }
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance) scene->showItemHintDlg(kind);
    return false;
}

// ---- The harvest ----

void TreeMergeItem::emitFoods() {
    if (!board || kind.level != ripeLevel(kind.index)) return;
    engine::Ref<TreeMergeItem> self(this);
    // Step and row are read before extra goes up, so the experience is that of this harvest: the
    // first one has step 0 and earns entry 2.
    const int step = getGrowStep();
    const int32_t* grow = getGrowParam();

    int n = pro::Math::random(FOODS_MIN, FOODS_BOUND);
    if (pro::Math::random(1, LUCKY_BOUND) == LUCKY_DRAW) n = FOODS_LUCKY;
    pro::List<MergeKind> foods;
    for (int i = 0; i < n; ++i)
        foods.add(foodOf(kind.index));
    emitNewItems(foods, false, nullptr);
    pro::SoundManager::playEffectSound(SOUND_FOOD_GET);

    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    if (scene) scene->addExperienceWithEffect(pro::Util::getWorldPosition(this), harvestExperience(grow, step), true);

    kind.extra = step + 1;
    // With 3 harvests in entry 0, extra becomes 1 and then 2 and the tree regrows; at 3 the test
    // fails and it dies. A missing row ends in death at once.
    if (grow && kind.extra < grow[0]) {
        kind.level = regrowLevel(kind.index);
        elapsed = 0;
    } else {
        kind.level = deadLevel(kind.index);
        kind.extra = 0;
    }
    kind.time = 0;
    updateImage();

    MergeGameData* data = MergeGameData::getInstance();
    if (data->tutorialStep == TUTORIAL_HARVEST && board) {
        // The board outlives the tree's picture changes; the next step waits for the foods to land.
        board->scheduleOnce(
            [](float) {
                ++MergeGameData::getInstance()->tutorialStep;
                if (MergeGameSceneBase* s = MergeGameSceneBase::_instance) s->showTutorial();
            },
            TUTORIAL_HARVEST_DELAY, TUTORIAL_HARVEST_KEY);
    }
    data->make_netdata();
}

// ---- Regrowth ----

bool TreeMergeItem::onUpdate(float dt) {
    if (kind.level != regrowLevel(kind.index)) return updateWork(dt);
    if (moveWholeSeconds(dt, elapsed, kind.time) == 0) return false;
    engine::Ref<TreeMergeItem> self(this);  // ripening saves the board, which may replace nothing but reads us
    // Once a panel exists, even a hidden one, ripening is left to its finish callback; checkGrown
    // decides only for a tree whose panel was never opened or is gone.
    if (collectUI) {
        // The panel mirrors the kind, so a panel kept from the last regrowth counts this one right.
        collectUI->setTime(getRemainTime());
    } else if (checkGrown()) {
        onGrown();
    }
    return true;
}

void TreeMergeItem::onGrown() {
    // Ripens once: a late finish from the panel or its dialog after the tree is ripe changes nothing.
    if (kind.level != regrowLevel(kind.index)) return;
    if (collectUI) collectUI->setVisible(false);  // kept for the next regrowth
    showResultTip(true);
    pro::SoundManager::playEffectSound(SOUND_FOOD_CREATE);
    // Reported before the level changes, so the task manager gets the tree with its regrowing
    // level. extra is left alone, and the next harvest goes on from the same count.
    TaskManager::getInstance()->onFoodCrop(kind);
    kind.level = ripeLevel(kind.index);
    updateImage();
    saveBoard();
}

void TreeMergeItem::showCollectUI(bool show) {
    if (!show) {
        if (collectUI) collectUI->setVisible(false);
        return;
    }
    if (!board || kind.level != regrowLevel(kind.index)) return;
    if (collectUI) {
        collectUI->setPosition(getPosition());
        collectUI->setLocalZOrder(getLocalZOrder());
        collectUI->setVisible(true);
    } else {
        TreeCollectUI* panel = TreeCollectUI::create();
        if (!panel || !panel->initWithItem(this)) return;
        // A touch elsewhere closes it (the board's reason); so does the tree's going. Either way it is gone.
        panel->addCloseListener([weak = engine::WeakRef<TreeMergeItem>(this), panel](ItemUI::CloseReason) {
            TreeMergeItem* tree = weak.get();
            // Compared first, so the late close of an older panel can't clear the pointer to a
            // newer one.
            if (tree && tree->collectUI == panel) tree->collectUI = nullptr;
        });
        board->addItemUI(this, panel, true);
        collectUI = panel;
    }
    // Wired before setTime, so a finish that comes at once still reaches onGrown.
    collectUI->finishCallback = [weak = engine::WeakRef<TreeMergeItem>(this)] {
        if (TreeMergeItem* tree = weak.get()) tree->onGrown();
    };
    collectUI->setTime(getRemainTime());
}

// ---- Tips ----

void TreeMergeItem::showResultTip(bool ripe) {
    if (collectUI) collectUI->setVisible(false);
    if (resultTip) {
        resultTip->setVisible(true);
    } else {
        resultTip = ItemResultTipUI::create();
        if (!resultTip) return;
        addChild(resultTip, TIP_Z);
    }
    // One tip node serves both uses, so icon and callback are replaced together: food on a ripe
    // tree, the sapling kind on a cleared one.
    if (ripe) {
        resultTip->setIcon(foodOf(kind.index));
        resultTip->clickCallback = [weak = engine::WeakRef<TreeMergeItem>(this)] {
            TreeMergeItem* tree = weak.get();
            if (!tree) return;
            const int step = MergeGameData::getInstance()->tutorialStep;
            if (step >= TUTORIAL_TIP_LOCKED_FIRST && step <= TUTORIAL_TIP_LOCKED_LAST) return;
            engine::Ref<TreeMergeItem> self(tree);
            tree->resultTip->setVisible(false);
            tree->playClickAnim();
            tree->emitFoods();
            // emitFoods has no saveState call of its own, so this path makes the save.
            tree->saveBoard();
        };
    } else if (const TreeDeadParam* dead = getDeadParam()) {
        resultTip->setIcon(dead->kind);
        resultTip->clickCallback = [weak = engine::WeakRef<TreeMergeItem>(this)] {
            TreeMergeItem* tree = weak.get();
            if (!tree) return;
            tree->playClickAnim();
            tree->remove(true);
        };
    }
}

// ---- The removal ----

ItemUI* TreeMergeItem::createOffer(const std::function<void()>& accept) {
    TreeRemoveUI* offer = TreeRemoveUI::create();
    if (!offer || !offer->initWithItem(this, accept)) return nullptr;
    return offer;
}

bool TreeMergeItem::payForWork() {
    const TreeDeadParam* dead = getDeadParam();
    if (!dead) return false;
    // The check only compares. Energy is charged last, because takeWand can still refuse: a player
    // with enough energy but no free wand keeps it all.
    if (!checkEnergy(dead->powerCost, true)) return false;
    if (!takeWand()) return false;
    MergeGameData::getInstance()->addPowerCount(-dead->powerCost);
    return true;
}

void TreeMergeItem::onWorkFinished(ItemCollectingUI::FinishReason) {
    // kind.time stays as the countdown left it; extra 1 alone marks the tree cleared, and after
    // loading it brings the tip back through onStartLife.
    kind.extra = 1;
    showResultTip(false);
    saveBoard();
}

void TreeMergeItem::onWorkStopped() {
    kind.extra = 0;
    saveBoard();
}

void TreeMergeItem::remove(bool save) {
    const TreeDeadParam* dead = getDeadParam();
    if (!board || !dead) return;
    engine::Ref<TreeMergeItem> self(this);
    // The board is kept in a local, since the emission makes the tree give up its cell and the
    // save must not depend on the tree's own pointer.
    MergeBoardBase* owner = board;
    pro::List<MergeKind> saplings;
    for (int i = 0; i < dead->count; ++i)
        saplings.add(dead->kind);
    emitNewItems(saplings, true, nullptr);
    if (save) owner->saveState(false);
    MergeGameData::getInstance()->make_netdata();
}

// ---- Life and drags ----

void TreeMergeItem::onStartLife() {
    WorkMergeItem::onStartLife();
    // A regrowing tree needs nothing here, as onUpdate counts it on from the saved kind.time; a
    // dead one that is idle passes through resumeWork unchanged.
    if (kind.level == ripeLevel(kind.index)) {
        showResultTip(true);
    } else if (kind.level == deadLevel(kind.index)) {
        if (kind.extra == 1)
            showResultTip(false);
        else
            resumeWork();
    }
}

void TreeMergeItem::onStartMoving() { WorkMergeItem::onStartMoving(); }

void TreeMergeItem::onEndMoving() { WorkMergeItem::onEndMoving(); }
