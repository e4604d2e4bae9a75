// A castle over four cells: locked until completed by a merge, then fed with houses for stars and a
// production cycle whose gold, diamonds and trees wait in a tip. The master holds the state and the
// picture; its three slave cells pass everything on to it.

#include "items/CastleMergeItem.h"

#include <fmt/format.h>

#include <cmath>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "items/BalanceTables.h"
#include "items/ItemTimer.h"
#include "items/ItemUI.h"
#include "items/panels/ItemResultTipUI.h"
#include "pro/Grey.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr const char* STARS_NODE = "stars";
constexpr const char* CASTLE_BODY = "castle";
/// Design units from an item's centre to the top of a one-cell picture, where the tips are drawn to stand.
constexpr float ONE_CELL_ITEM_TOP = 110;
constexpr const char* STAR_SPRITE = "star{}";
constexpr const char* PARTICLES[] = {"particle1", "particle2"};
constexpr const char* EATING_PROMPT_LAYOUT = "merge/effects/castle_prompt.csb";
constexpr int Z_EATING_PROMPT = 1;
constexpr int Z_RESULT_TIP = 2;
/// What the tip shows, whatever the cycle emits: the castle's young tree.
constexpr int32_t TIP_TREE_LEVEL = 1;
// The stars' memory over a drag.
constexpr int STARS_UNKNOWN = 0;
constexpr int STARS_HIDDEN = 1;
constexpr int STARS_SHOWN = 2;

// Read afresh at each use and checked for null by the callers, so a castle on a board without a
// scene still keeps its state right and only skips dialogs and fly effects.
MergeGameSceneBase* scene() { return MergeGameSceneBase::_instance; }

/// A star's fill rises from the bottom of its empty star.
engine::ProgressTimer* makeStarFill(engine::Node* stars, int i) {
    // The layout counts its stars from 1, so i runs 1..3 here and the result for star1 lands in
    // starTimers[0].
    const std::string name = fmt::format(STAR_SPRITE, i);
    auto* sprite = layoutNode<engine::Sprite>(stars, name.c_str());
    if (!sprite) return nullptr;
    engine::ProgressTimer* fill = engine::ProgressTimer::create(sprite);
    if (!fill) return nullptr;
    fill->setType(engine::ProgressTimer::Type::BAR);
    // The midpoint at the bottom edge and a change rate in y alone make the bar grow upwards at
    // full width: at 50 percent the lower half of the star shows.
    fill->setMidpoint({0.5f, 0});
    fill->setBarChangeRate({0, 1});
    fill->setPosition(sprite->getPosition());
    fill->setScale(sprite->getScaleX(), sprite->getScaleY());
    fill->setName(name);
    stars->addChild(fill, sprite->getLocalZOrder());
    // The sprite goes only after its place, scale and z-order were copied; the fill then stands in
    // for it under the same name.
    sprite->removeFromParent();
    return fill;
}

}  // namespace

CastleMergeItem* CastleMergeItem::create() { return engine::makeAutoreleased<CastleMergeItem>(); }

// A wired item answers with its master. Before wiring, a castle that is not a slave stands for
// itself, and a slave gets null, which is why the callers test the result before using it.
CastleMergeItem* CastleMergeItem::masterCastle() {
    if (BigMergeItem* master = getMaster()) return dynamic_cast<CastleMergeItem*>(master);
    return isCastleSlave(kind) ? nullptr : this;
}

const CastleMergeItem* CastleMergeItem::masterCastle() const {
    return const_cast<CastleMergeItem*>(this)->masterCastle();
}

void CastleMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    BigMergeItem::initWithKind(k, owner);
    // The score starts over with each kind, so a stored score has to be set after this call, not
    // before it.
    score = 0;
    resultTip = nullptr;
    eatingPrompt = nullptr;
    starsNode = nullptr;
    starsBeforeDrag_ = STARS_UNKNOWN;
    for (auto& fill : starTimers)
        fill = nullptr;
    if (!image) return;  // a slave cell draws nothing
    engine::Node* stars = layoutNode(image, STARS_NODE);
    if (!stars) return;
    for (int i = 0; i < MAX_STARS; ++i)
        starTimers[i] = makeStarFill(stars, i + 1);
    starsNode = stars;
    // Without a board there is no panel layer, so the stars stay inside the picture.
    if (!owner) return;
    // The stars stand on the panel layer, above every item, and go when the castle goes.
    ItemUI* holder = ItemUI::create();
    if (!holder) return;
    // Leaving the parent may drop the last reference to the stars; this one keeps them alive until
    // the holder has taken them.
    engine::Ref<engine::Node> keep(stars);
    stars->removeFromParent();
    holder->addChild(stars);
    holder->setName(STARS_NODE);
    owner->addItemUI(this, holder, false);
    starsNode = holder;
    // Hidden until the castle starts its life: a castle under the clouds shows no stars above them.
    starsNode->setVisible(false);
}

// ---- Reading the state ----

const CastleParam* CastleMergeItem::getCastleParam() const {
    const CastleMergeItem* m = masterCastle();
    return m ? ::getCastleParam(m->kind.index) : nullptr;
}

// The star count is the index into the steps, so a castle without stars already has a step of its
// own, and a new star changes the cycle's length and yield at once.
const CastleStepParam* CastleMergeItem::getCastleStepParam() const {
    const CastleMergeItem* m = masterCastle();
    return m ? ::getCastleStepParam(m->kind.index, getStar(nullptr)) : nullptr;
}

int CastleMergeItem::getStar(int* rest) const {
    const CastleMergeItem* m = masterCastle();
    const CastleParam* param = getCastleParam();
    if (!m || !param) return 0;
    // Each entry of starScore is the price of one star, not a running total. With prices 10, 20
    // and 40, a score of 35 pays 10, then 20, and stops at 5: two stars, rest 5.
    int left = m->score;
    int stars = 0;
    while (stars < MAX_STARS && left >= param->starScore[stars])
        left -= param->starScore[stars++];
    // rest is left untouched when a slave is asked or the castle has no parameters, so the caller
    // must give it a starting value.
    if (rest && m == this) *rest = left;
    return stars;
}

bool CastleMergeItem::isActive() const {
    const CastleMergeItem* m = masterCastle();
    return m && m->kind.extra > 0;
}

// The cast yields null for a null item as well as for another kind of big item, so the callers of
// these three functions need no check of their own.
bool isActiveCastle(BigMergeItem* item) {
    auto* castle = dynamic_cast<CastleMergeItem*>(item);
    return castle && castle->isActive();
}

void feedCastle(BigMergeItem* item, int level) {
    if (auto* castle = dynamic_cast<CastleMergeItem*>(item)) castle->onEat(level);
}

void showCastleEating(BigMergeItem* item, bool show) {
    if (auto* castle = dynamic_cast<CastleMergeItem*>(item)) castle->showEatingState(show);
}

int CastleMergeItem::getScore() const {
    const CastleMergeItem* m = masterCastle();
    return m ? m->score : 0;
}

// Writes the number only: no star-up is paid and the star fills keep their old level until
// refreshStars runs.
void CastleMergeItem::setScore(int value) {
    if (CastleMergeItem* m = masterCastle()) m->score = value;
}

// ---- Life ----

void CastleMergeItem::onStartLife() {
    if (masterCastle() != this) return;  // the master starts for all four cells
    const CastleStepParam* step = getCastleStepParam();
    if (!isActive()) {
        setActive(false);
    } else if (step && kind.time >= step->produceTime) {
        // onUpdate shows the tip only in the step that completes a cycle, so a castle that starts
        // its life with a finished one must get its tip here.
        showResultTip(true);
    }
    refreshStars();
    // A step of zero seconds puts the stars on the castle's place without waiting for the first
    // frame.
    onUpdate(0);
}

void CastleMergeItem::setActive(bool active) {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    // A slave hands the call on, so from here on this is the master, and its own kind, picture and
    // star fills can be used directly. The other operations follow the same pattern.
    if (m != this) return m->setActive(active);
    if (active) {
        pro::setBlackwhite(this, false);
        for (engine::ProgressTimer* fill : starTimers) {
            // The fills hang on the panel layer and not under the castle, so colouring the castle
            // does not reach them.
            if (fill) pro::setBlackwhite(fill, false);
        }
        // Only 0 is raised, so a higher value survives. This must come before refreshStars, which
        // decides by isActive whether the stars show. The grey branch leaves extra alone: it
        // changes the look, not the state.
        if (kind.extra == 0) kind.extra = 1;
        pro::SoundManager::playEffectSound(SOUND_BUILD_XP);
    } else {
        pro::setBlackwhite(this, true);
    }
    refreshStars();
}

void CastleMergeItem::refreshStars() {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->refreshStars();
    const bool active = isActive();
    if (starsNode) starsNode->setVisible(active);
    for (const char* name : PARTICLES) {
        if (engine::Node* particles = image ? image->getChildByName(name) : nullptr) particles->setVisible(active);
    }
    if (!active) return;
    const CastleParam* param = getCastleParam();
    if (!param) return;
    int rest = 0;
    const int stars = getStar(&rest);
    for (int i = 0; i < MAX_STARS; ++i) {
        float percent = 0;
        if (i < stars) {
            // Stars already reached are full, the next one shows the rest, later ones stay empty.
            // With one star and a rest of 5 towards a price of 20 the fills read 100, 25 and 0.
            percent = 100;
        } else if (i == stars && param->starScore[i] > 0) {
            percent = 100.0f * static_cast<float>(rest) / static_cast<float>(param->starScore[i]);
        }
        if (starTimers[i]) starTimers[i]->setPercentage(percent);
    }
    if (board) board->notifyCastleStar(kind.index, stars);
}

bool CastleMergeItem::onUpdate(float dt) {
    if (masterCastle() != this) return false;
    if (starsNode) {
        // Placed before the early returns below, so the stars also follow a castle whose cycle is
        // finished.
        starsNode->setPosition(getPosition());
        starsNode->setLocalZOrder(getLocalZOrder());
    }
    const CastleStepParam* step = getCastleStepParam();
    // A finished cycle stands still: the clock does not run again until emitResultItems sets it
    // back to 0.
    if (!isActive() || !step || kind.time >= step->produceTime) return false;
    if (moveWholeSeconds(dt, elapsed, kind.time) == 0) return false;
    if (kind.time >= step->produceTime) showResultTip(true);
    return true;
}

// ---- The production ----

void CastleMergeItem::showResultTip(bool show) {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->showResultTip(show);
    if (!show) {
        if (resultTip) resultTip->setVisible(false);
        return;
    }
    if (!resultTip) {
        resultTip = ItemResultTipUI::create();
        if (!resultTip) return;
        addChild(resultTip, Z_RESULT_TIP);
        // The tip is drawn for an item of one cell; a castle's rises to its roof.
        if (engine::Node* body = image ? image->getChildByName(CASTLE_BODY) : nullptr)
            resultTip->setPositionY(body->getContentSize().height * body->getScaleY() / 2 - ONE_CELL_ITEM_TOP);
        resultTip->setIcon({ITEM_TREE, kind.index, TIP_TREE_LEVEL, 0, 0});
        // The castle holds the tip and the tip holds this callback, so a strong reference here
        // would keep all three alive in a ring. The lock inside keeps the castle alive only while
        // the tap is handled.
        resultTip->clickCallback = [weak = engine::WeakRef<CastleMergeItem>(this)] {
            engine::Ref<CastleMergeItem> castle = weak.lock();
            if (!castle) return;
            castle->showResultTip(false);
            castle->emitResultItems();
            // Saved after the emission, so that the restarted cycle is stored and not the finished
            // one, which could be collected again after a restart.
            if (castle->board) castle->board->saveState(false);
            MergeGameData::getInstance()->make_netdata();
        };
    }
    resultTip->setVisible(true);
}

// Nothing is paid here: the clock jumps to the end of the cycle and the tip appears, and the
// player collects with a tap as usual.
void CastleMergeItem::forceResult() {
    CastleMergeItem* m = masterCastle();
    const CastleStepParam* step = getCastleStepParam();
    if (!m || !step) return;
    m->kind.time = step->produceTime;
    m->showResultTip(true);
}

void CastleMergeItem::emitResultItems() {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->emitResultItems();
    const CastleStepParam* step = getCastleStepParam();
    // Collected once: a second tap in the same frame finds the cycle running again.
    if (!step || !isActive() || kind.time < step->produceTime) return;
    engine::Ref<CastleMergeItem> self(this);
    const engine::Vec2 from = pro::Util::getWorldPosition(this);
    // The clock is reset before anything is paid, so a call arriving during the effects below
    // fails the check above. Clearing elapsed drops the started second, and the new cycle runs its
    // full length.
    kind.time = 0;
    elapsed = 0;
    if (MergeGameSceneBase* s = scene()) {
        s->addGoldWithEffect(from, step->gold, true);
        s->addDiamondWithEffect(from, step->diamonds, true);
    }
    pro::List<MergeKind> trees;
    for (int i = 0; i < step->itemCount; ++i)
        trees.add({ITEM_TREE, kind.index, step->itemLevel, 0, 0});
    emitNewItems(trees, false, nullptr);
}

// A locked castle offers its unlock dialog, a finished cycle is collected, and a running one opens
// the upgrade dialog. Only the collection returns true.
bool CastleMergeItem::onClick() {
    CastleMergeItem* m = masterCastle();
    if (!m) return false;
    if (m != this) return m->onClick();
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    playClickAnim();
    const CastleStepParam* step = getCastleStepParam();
    if (!isActive()) {
        if (MergeGameSceneBase* s = scene()) s->showCastleUnlockDlg(kind.index);
        return false;
    }
    if (step && kind.time >= step->produceTime) {
        showResultTip(false);
        emitResultItems();
        return true;
    }
    if (MergeGameSceneBase* s = scene()) s->showCastleUpgradeDlg(this);
    return false;
}

// ---- Eating ----

void CastleMergeItem::onEat(int level) {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->onEat(level);
    const CastleParam* param = getCastleParam();
    const int before = getStar(nullptr);
    if (!param || before >= MAX_STARS) {  // a full castle gains nothing
        showEatingState(false);
        refreshStars();
        return;
    }
    // A level 1 house is worth 1, level 3 is worth 9 and level 4 is worth 27; a level below 1
    // truncates to 0.
    score += static_cast<int>(std::pow(3.0, level - 1));
    const int after = getStar(nullptr);
    if (after > before) {
        // Two stars at once are one star-up, to the higher count.
        pro::SoundManager::playEffectSound(SOUND_BUILD_LEVELUP);
        // Granted at once, from the step of the new count alone: a jump from 0 to 2 stars adds
        // steps[2] and not steps[1]. Gold, diamonds and energy wait for the dialog's callback.
        MergeGameData::getInstance()->addMagicPercent(param->steps[after].magicPercent);
        if (MergeGameSceneBase* s = scene()) {
            // The dialog may outlast the castle; if the castle is gone by then, the callback does
            // nothing.
            s->showCastleStarUpDlg(this, [weak = engine::WeakRef<CastleMergeItem>(this)](int) {
                if (CastleMergeItem* castle = weak.get()) castle->applyStarUpBonus();
            });
        }
    }
    showEatingState(false);
    refreshStars();
}

void CastleMergeItem::applyStarUpBonus() {
    CastleMergeItem* m = masterCastle();
    // Looked up when the bonus is paid, so the amounts follow the star count the castle has at
    // that moment.
    const CastleStepParam* step = getCastleStepParam();
    MergeGameSceneBase* s = scene();
    if (!m || !step || !s) return;
    const engine::Vec2 from = pro::Util::getWorldPosition(m);
    s->addGoldWithEffect(from, step->starUpGold, true);
    s->addDiamondWithEffect(from, step->starUpDiamond, true);
    s->addEnergyWithEffect(from, step->starUpEnergy, true);
}

void CastleMergeItem::showEatingState(bool show) {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->showEatingState(show);
    if (!show) {
        if (eatingPrompt) eatingPrompt->setVisible(false);
        return;
    }
    if (!eatingPrompt) {
        eatingPrompt = pro::Util::loadCsb(EATING_PROMPT_LAYOUT, nullptr, true);
        if (!eatingPrompt) return;
        addChild(eatingPrompt, Z_EATING_PROMPT);
    }
    eatingPrompt->setVisible(true);
}

// ---- Dragging ----

void CastleMergeItem::onStartMoving() {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->onStartMoving();
    if (!starsNode) return;
    // Remembered once per drag: a second start would find the stars already hidden by the first
    // and record that as their state.
    if (starsBeforeDrag_ == STARS_UNKNOWN) starsBeforeDrag_ = starsNode->isVisible() ? STARS_SHOWN : STARS_HIDDEN;
    starsNode->setVisible(false);
}

void CastleMergeItem::onEndMoving() {
    CastleMergeItem* m = masterCastle();
    if (!m) return;
    if (m != this) return m->onEndMoving();
    // An end without a remembered start changes nothing.
    if (!starsNode || starsBeforeDrag_ == STARS_UNKNOWN) return;
    starsNode->setVisible(starsBeforeDrag_ == STARS_SHOWN);
    starsBeforeDrag_ = STARS_UNKNOWN;
    // The castle may have landed on another cell, so the stars move there now and not at the next
    // update.
    starsNode->setPosition(getPosition());
    starsNode->setLocalZOrder(getLocalZOrder());
}
