// How a built board lives: its listeners, the per-frame step, the catch-up after the background, saving,
// effects, the item panels, and the floating things it keeps lists of.

#include <algorithm>

#include "board/Dandelion.h"
#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/MergeGameState.h"
#include "engine/action/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Director.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemUI.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"

namespace {

constexpr int SOUND_BUBBLE_CREATE = 4;
constexpr int SOUND_MERGE = 12;
constexpr const char* SPRINKLE_EFFECT = "merge/effects/sprinkle.csb";
constexpr const char* MERGE_EFFECT = "merge/effects/newGenerate1.csb";
constexpr int BUBBLE_Z = -2;
/// Seconds an adopted bubble takes to float to the centre of the view.
constexpr float ADOPTED_BUBBLE_FLIGHT = 0.3f;

/// The wheel zooms by this much a step, within its own range before the layer's.
constexpr float WHEEL_IN = 1.05f;
constexpr float WHEEL_OUT = 0.95f;
constexpr float WHEEL_MIN_SCALE = 0.75f;
constexpr float WHEEL_MAX_SCALE = 1.2f;

/// A layout effect that plays once and takes itself away after its last frame.
engine::Node* loadOneShotEffect(const char* file) {
    return pro::Util::loadCsb(file, nullptr, false, [](engine::Node* node, engine::Timeline* timeline) {
        if (timeline) {
            timeline->setLastFrameCallFunc([node] { node->removeFromParent(); });
        } else {
            node->runAction(engine::RemoveSelf::create());
        }
    });
}

}  // namespace

// ---- Listeners ----

void MergeBoardBase::onEnterTransitionDidFinish() {
    // The plain node's entering only: the board hands touches to the scroll layer itself.
    engine::Layer::onEnterTransitionDidFinish();  // NOLINT(bugprone-parent-virtual-call): on purpose
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->removeEventListenersForTarget(this);
    auto* touches = engine::EventListenerTouchAllAtOnce::create();
    touches->onTouchesBegan = [this](const auto& t, engine::Event* e) { onTouchesBegan(t, e); };
    touches->onTouchesMoved = [this](const auto& t, engine::Event* e) { onTouchesMoved(t, e); };
    touches->onTouchesEnded = [this](const auto& t, engine::Event* e) { onTouchesEnded(t, e); };
    touches->onTouchesCancelled = [this](const auto& t, engine::Event* e) { onTouchesCancelled(t, e); };
    dispatcher->addEventListenerWithSceneGraphPriority(touches, this);
    auto* mouse = engine::EventListenerMouse::create();
    mouse->onMouseScroll = [this](engine::EventMouse* e) { onMouseScroll(e); };
    dispatcher->addEventListenerWithSceneGraphPriority(mouse, this);
    scheduleUpdate();
}

void MergeBoardBase::onExit() {
    engine::Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this);
    ScrollZoomLayer::onExit();
}

void MergeBoardBase::onMouseScroll(engine::EventMouse* event) {
    if (!event || !contentNode) return;
    float s = contentNode->getScale();
    if (event->getScrollY() > 0) {
        s *= WHEEL_IN;
    } else if (event->getScrollY() < 0) {
        s *= WHEEL_OUT;
    }
    s = std::max(std::min(s, WHEEL_MAX_SCALE), WHEEL_MIN_SCALE);
    setCurrentScale(s);
}

// ---- The per-frame step and the catch-up ----

bool MergeBoardBase::updateItems(float dt) {
    // The living items as the frame begins. Each is held while it runs, and each one runs even when an
    // earlier one changed something or took items off the board.
    updating_.clear();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeItem* item = itemGrid[r][c];
            if (item && cellGrid[r][c]->isLiving()) updating_.emplace_back(item);
        }
    }
    bool changed = false;
    for (const auto& item : updating_) {
        if (getItem(item->row, item->col) != item.get()) continue;  // gone or moved off the grid meanwhile
        if (item->onUpdate(dt)) changed = true;
    }
    updating_.clear();
    return changed;
}

void MergeBoardBase::update(float dt) {
    bool changed = updateItems(dt);
    const engine::Vec2& at = contentNode->getPosition();
    if (at != lastViewPos) {
        lastViewPos = at;
        changed = true;
    }
    // At most one save a frame, whatever changed.
    float scale = contentNode->getScale();
    if (scale != lastViewScale) {
        lastViewScale = scale;
        saveState(false);
    } else if (changed) {
        saveState(false);
    }

    for (int i = 0; i < dandelionList.count;) {
        Dandelion* d = dandelionList[i];
        if (d->getPositionX() < boardSize.width) {
            ++i;
            continue;
        }
        d->destroy();
        if (i < dandelionList.count && dandelionList[i] == d) ++i;  // it stayed listed: go on past it
    }

    if (!state || state->region < DANDELION_FIRST_REGION) return;
    dandelionTimer += dt;
    if (dandelionTimer > DANDELION_INTERVAL) {
        dandelionTimer = 0;
        emitDandelions();
    }
}

void MergeBoardBase::refresh(float dt) {
    dt = std::max(dt, 0.0f);  // a clock set back gives no time away
    for (Dandelion* d : dandelionList)
        d->onUpdate(dt);
    update(dt);
}

void MergeBoardBase::saveState(bool) {
    if (state && !stateClosed) state->save();
}

void MergeBoardBase::closeState() {
    // A touch under way ends here with its item back in place, and its panel closes: nothing is played
    // after the last save.
    if (drag.touchPicked || drag.touchedComponent.get()) onTouchesCancelled({}, nullptr);
    closeCurrentItemUI();
    if (built) saveState(true);
    stateClosed = true;
}

// ---- Effects ----

void MergeBoardBase::addEmitEffect(const pro::IntVec2& pos) {
    engine::Node* effect = loadOneShotEffect(SPRINKLE_EFFECT);
    if (!effect || !lowEffectLayer) return;
    effect->setPosition(getCellPos(pos));
    effect->setScale(nodeScale.x, nodeScale.y);
    lowEffectLayer->addChild(effect);
}

void MergeBoardBase::addMergeEffect(const engine::Vec2& p) {
    if (engine::Node* effect = loadOneShotEffect(MERGE_EFFECT); effect && movingLayer) {
        effect->setPosition(p);
        effect->setScale(nodeScale.x, nodeScale.y);
        movingLayer->addChild(effect);
    }
    pro::SoundManager::playEffectSound(SOUND_MERGE);
}

void MergeBoardBase::addEffect(engine::Node* node) {
    if (!node || !movingLayer) return;
    node->setScale(nodeScale.x, nodeScale.y);
    movingLayer->addChild(node);
}

void MergeBoardBase::addEffect(engine::Node* node, int z) {
    if (!node || !movingLayer) return;
    node->setScale(nodeScale.x, nodeScale.y);
    movingLayer->addChild(node, z);
}

// ---- Item panels ----

void MergeBoardBase::addItemUI(MergeItem* item, ItemUI* ui, bool makeCurrent) {
    if (!item || !ui || !itemUILayer) return;
    ui->setPosition(item->getPosition());
    ui->setScale(nodeScale.x, nodeScale.y);
    // A panel stands over its item, well within this box of its own space: off screen it is skipped whole.
    ui->setCullBox({-400, -250, 800, 1000});
    itemUILayer->addChild(ui, item->getLocalZOrder());
    engine::WeakRef<MergeBoardBase> board(this);
    ui->addCloseListener([board, ui](ItemUI::CloseReason) {
        if (MergeBoardBase* b = board.get()) b->notifyCurrentItemUIClose(ui);
    });
    if (makeCurrent) currentItemUI = ui;
    item->addPanel(ui);
}

void MergeBoardBase::closeCurrentItemUI() {
    engine::Ref<ItemUI> ui = currentItemUI.lock();
    currentItemUI = nullptr;
    if (ui) ui->close(ItemUI::CLOSE_BY_BOARD);
}

void MergeBoardBase::notifyCurrentItemUIClose(ItemUI* ui) {
    if (currentItemUI.get() == ui) currentItemUI = nullptr;
}

// ---- What floats over the board ----

BubbleMergeItem* MergeBoardBase::prepareNewBubble() {
    auto* bubble = dynamic_cast<BubbleMergeItem*>(spawnNewItem(BubbleMergeItem::BUBBLE_KIND));
    if (bubble) bubble->setScale(nodeScale.x, nodeScale.y);
    return bubble;
}

BubbleMergeItem* MergeBoardBase::addNewBubble() {
    BubbleMergeItem* bubble = prepareNewBubble();
    if (!bubble || !movingLayer) return nullptr;
    movingLayer->addChild(bubble, BUBBLE_Z);
    bubbleList.add(bubble);
    pro::SoundManager::playEffectSound(SOUND_BUBBLE_CREATE);
    return bubble;
}

void MergeBoardBase::addAndLocateBubble(BubbleMergeItem* bubble) {
    if (!bubble || !movingLayer || bubbleList.indexOf(bubble) >= 0) return;
    engine::Ref<BubbleMergeItem> keep(bubble);
    // Where the dialog shows it, so it does not jump when it changes parent.
    engine::Vec2 at = pro::Util::getLocalPosition(movingLayer, pro::Util::getWorldPosition(bubble));
    bubble->removeFromParentAndCleanup(false);
    bubble->board = this;
    bubble->setPosition(at);
    bubble->setScale(nodeScale.x, nodeScale.y);
    movingLayer->addChild(bubble, BUBBLE_Z);
    bubbleList.add(bubble);
    pro::SoundManager::playEffectSound(SOUND_BUBBLE_CREATE);
    locateBubble(bubble, getCurrentFocus(), ADOPTED_BUBBLE_FLIGHT);
}

void MergeBoardBase::notifyBubbleDestroy(BubbleMergeItem* bubble) {
    int i = bubbleList.indexOf(bubble);
    if (i >= 0) bubbleList.remove(i);
}

void MergeBoardBase::notifyDandelionDestroy(Dandelion* dandelion) {
    int i = dandelionList.indexOf(dandelion);
    if (i >= 0) dandelionList.remove(i);
}

namespace {

/// One raise of a board's busy count, given back when the last copy goes.
class BusyHold {
public:
    explicit BusyHold(MergeBoardBase* board) : board_(board) { ++board->busyCount; }
    ~BusyHold() {
        if (MergeBoardBase* b = board_.get()) --b->busyCount;
    }
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;

private:
    engine::WeakRef<MergeBoardBase> board_;
};

}  // namespace

std::shared_ptr<void> MergeBoardBase::holdBusy() { return std::make_shared<BusyHold>(this); }
