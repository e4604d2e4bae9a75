// The chain of steps both resource producers run: start of life, the tap, the countdown's end, the result
// tip and the collection.

#include "items/ProducerMergeItem.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "data/MergeGameData.h"
#include "data/SoundEffects.h"
#include "items/BalanceTables.h"
#include "items/panels/ItemResultTipUI.h"
#include "items/panels/ItemStepBarUI.h"
#include "items/panels/ResourceCollectUI.h"
#include "items/panels/WandEffect.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

// Drives a producer through its chain with two numbers of the kind: time tells the state, extra
// the step. A tap opens the offer when idle, goes to the countdown's panel when running, and
// collects when ready. The countdown's end lifts time above the step's length and shows the result
// tip; a tap on the tip or the producer leads to emitResultItems, which resets time, advances
// extra, throws the items and saves. The start of life picks bar, tip or countdown from the same
// two numbers.
constexpr int Z_WAND_EFFECT = 1;
constexpr int Z_RESULT_TIP = 2;
// Limits a step's line count: a negative one draws nothing, and with 7 the first five are read.
constexpr int MAX_RESULT_LINES = 5;

/// Inserts value at position at (0..count), shifting the later entries back.
void insertAt(pro::List<MergeKind>& list, int at, const MergeKind& value) {
    list.add(value);
    // Swaps the appended value down to its place: X at 1 in A B C goes A B C X, A B X C, A X B C.
    for (int i = list.count - 1; i > at; --i)
        std::swap(list[i], list[i - 1]);
}

}  // namespace

void ProducerMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    WorkMergeItem::initWithKind(k, owner);
    // Forgotten here so that onStartLife, onCountdownShown and showResultTip build new ones for
    // the new kind.
    stepBar = nullptr;
    wandEffect = nullptr;
    resultTip = nullptr;
}

int32_t ProducerMergeItem::getWorkTime() const {
    const ResourceStepParam* step = getStepParam();
    return step ? step->time : 0;
}

int ProducerMergeItem::getState() const {
    if (kind.time == 0) return STATE_IDLE;
    // With T = 60, a time of 1 to 60 is running and 61 is ready.
    return kind.time <= getWorkTime() ? STATE_RUNNING : STATE_READY;
}

bool ProducerMergeItem::tutorialGuidesNow() const {
    return followsTutorial() && MergeGameData::getInstance()->tutorialStep == TUTORIAL_STEP_PRODUCER;
}

void ProducerMergeItem::showStepBarUI(bool show) {
    if (ItemStepBarUI* bar = stepBar.get()) bar->setVisible(show && kind.extra > 0);
}

// ---- Start of life and frames ----

void ProducerMergeItem::onStartLife() {
    WorkMergeItem::onStartLife();
    if (!getStepParam()) return;  // a kind outside its tables stands still
    if (!stepBar && board) {
        ItemStepBarUI* bar = ItemStepBarUI::create();
        if (bar && bar->initWithStepCount(getStepCount())) {
            bar->setStep(kind.extra);
            board->addItemUI(this, bar, false);
            stepBar = bar;
        }
    }
    switch (getState()) {
        case STATE_IDLE:
            showStepBarUI(true);
            break;
        case STATE_READY:
            showResultTip();
            break;
        default:
            resumeWork();
            break;
    }
}

bool ProducerMergeItem::onUpdate(float dt) { return updateWork(dt); }

// ---- The tap ----

bool ProducerMergeItem::onClick() {
    engine::Ref<ProducerMergeItem> self(this);  // a collection may replace the producer
    pro::SoundManager::playEffectSound(SOUND_TILE_CLICK);
    playClickAnim();
    if (!getStepParam()) return false;
    switch (getState()) {
        case STATE_READY:
            if (resultTip) resultTip->setVisible(false);
            emitResultItems();
            break;
        case STATE_RUNNING:
            if (ItemCollectingUI* panel = getCollectingUI()) panel->onClick();
            break;
        default:
            if (tutorialGuidesNow() && board) {
                if (engine::Node* arrow = board->getTutorialArrow())
                    arrow->setPosition(getPosition() + engine::Vec2(0, TUTORIAL_ARROW_RISE));
            }
            showStepBarUI(false);
            openOffer();
            // If no offer came up, nothing takes the bar's place, so the bar hidden for it
            // returns.
            if (!getOfferUI()) showStepBarUI(true);
            break;
    }
    return false;
}

void ProducerMergeItem::onOfferClosed(ItemUI::CloseReason reason) {
    if (reason == ItemUI::CLOSE_BY_BOARD) showStepBarUI(true);
}

// The caller must have checked the energy: nothing here compares cost with what the player has.
void ProducerMergeItem::spendStepEnergy(int cost) {
    pro::SoundManager::playEffectSound(SOUND_MINE);
    MergeGameData::getInstance()->addPowerCount(-cost);
}

// ---- The countdown ----

bool ProducerMergeItem::showsCountdown() const { return getWorkTime() > SHORT_STEP_SECONDS; }

void ProducerMergeItem::onCountdownShown() {
    showStepBarUI(false);
    if (!wandEffect) {
        wandEffect = WandEffect::create();
        if (wandEffect) addChild(wandEffect, Z_WAND_EFFECT);
    }
    if (wandEffect) {
        wandEffect->setVisible(true);
        wandEffect->start();
    }
}

void ProducerMergeItem::endWandEffect() {
    if (!wandEffect) return;
    // The effect is hidden when its end reports back, by when the producer may be gone, so the
    // callback holds it weakly.
    wandEffect->end([weak = engine::WeakRef<WandEffect>(wandEffect)] {
        if (WandEffect* effect = weak.get()) effect->setVisible(false);
    });
}

void ProducerMergeItem::onWorkFinished(ItemCollectingUI::FinishReason reason) {
    endWandEffect();
    const int32_t T = getWorkTime();
    // A finish bought early arrives with time still inside 1..T: at T = 60 and time 20 it becomes
    // 61, which getState reads as ready.
    if (kind.time <= T) kind.time = T + 1;
    showResultTip();
    // The countdown's own end comes in a frame, which saves; a finish bought by a tap or a dialog must be
    // saved here, or a restart would run the step again.
    if (reason != ItemCollectingUI::FINISH_TIME_UP && board) board->saveState(false);
}

void ProducerMergeItem::onWorkStopped() {
    endWandEffect();
    showStepBarUI(true);
    // The wand is back already: a board saved still running would hold it twice after a restart.
    if (board) board->saveState(false);
}

// ---- The result ----

void ProducerMergeItem::showResultTip() {
    const ResourceStepParam* step = getStepParam();
    if (!step) return;
    pro::SoundManager::playEffectSound(SOUND_MINE_DONE);
    showStepBarUI(false);
    if (!resultTip) {
        resultTip = ItemResultTipUI::create();
        if (!resultTip) return;
        addChild(resultTip, Z_RESULT_TIP);
        resultTip->clickCallback = [weak = engine::WeakRef<ProducerMergeItem>(this)] {
            // The strong reference carries the producer through emitResultItems, whose final step
            // removes it.
            engine::Ref<ProducerMergeItem> producer = weak.lock();
            if (!producer) return;
            if (producer->resultTip) producer->resultTip->setVisible(false);
            producer->playClickAnim();
            producer->emitResultItems();
        };
    }
    resultTip->setVisible(true);
    if (step->nResults > 0) resultTip->setIcon(resultTipKind(step->results[0].kind));
    if (tutorialGuidesNow() && board) {
        if (engine::Node* arrow = board->getTutorialArrow()) arrow->setVisible(true);
    }
}

void ProducerMergeItem::drawResultKinds(const ResourceStepParam& step, pro::List<MergeKind>& out) const {
    const int unlocked = MergeGameData::getInstance()->topUnlockedAnimal;
    const int randomAnimal = pro::Math::random(unlocked);  // once for the whole collection
    // Copies go in at random positions, so the lines' items mix instead of flying out in table
    // order.
    for (int i = 0; i < std::clamp(step.nResults, 0, MAX_RESULT_LINES); ++i) {
        const ResultRange& line = step.results[i];
        MergeKind k = resolveResultKind(line.kind, randomAnimal);
        k.time = 0;
        const int copies = drawResultCount(line);
        for (int c = 0; c < copies; ++c)
            insertAt(out, pro::Math::random(out.count), k);
    }
}

void ProducerMergeItem::emitResultItems() {
    // Fetched before extra advances: afterwards getStepParam() would give the next step, or null
    // after the last, while the items and experience below belong to this one.
    const ResourceStepParam* step = getStepParam();
    if (!step || getState() != STATE_READY) return;  // a second tap in the same frame collects nothing
    engine::Ref<ProducerMergeItem> self(this);       // the final step replaces the producer
    // Read first, because the final emission removes the producer and the experience still flies
    // from its place.
    const engine::Vec2 from = pro::Util::getWorldPosition(this);
    const int done = kind.extra + 1;
    // In a chain of 3, collecting at extra 2 makes done 3, so the producer is replaced.
    const bool finalStep = done >= getStepCount();
    // The state moves on before the items are emitted, so a repeated call finds the producer idle
    // and returns.
    kind.time = 0;
    kind.extra = done;
    elapsed = 0;

    pro::List<MergeKind> kinds;
    drawResultKinds(*step, kinds);
    emitNewItems(kinds, finalStep, nullptr);

    // Saved after the emission, so the advanced step and its items reach the save together.
    saveBoard();
    if (MergeGameSceneBase* scene = MergeGameSceneBase::_instance)
        scene->addExperienceWithEffect(from, step->exp, true);
    if (!finalStep) {
        if (ItemStepBarUI* bar = stepBar.get()) bar->setStep(done);
        showStepBarUI(true);
    }
    onCollected(finalStep);
}
