/*
 * Runs the parts common to the game scenes: time, effects, popups and the passage on and off the
 * stage. A derived scene sets gameData, places its board, and then adds effect layers, bars,
 * curtain and popup layer, since later steps use pointers made by earlier ones. Each frame update
 * gathers time and once a second hands over to tickOnce, which works from times stored in the game
 * data. Returning from the background feeds the absence through the same path. Switching scenes
 * builds the successor behind a closed curtain, so two game scenes exist for a moment and shared
 * state must be released with care.
 */
#include "scenes/MergeGameSceneBase.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "dialogs/GameDialog.h"
#include "dialogs/offers/ExtraOfferDialog.h"
#include "dialogs/offers/SpeedUpDialogs.h"
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemNames.h"
#include "pro/SoundManager.h"
#include "pro/TouchTrail.h"
#include "pro/Util.h"
#include "scenes/TopBarCore.h"

using namespace engine;

namespace {

/// When the application went to the background; 0 while nothing waits to be caught up.
int64_t backgroundTime = 0;

constexpr int MAIN_MUSIC = 0;
/// The arrow's own timeline keeps running; only the pending hide is replaced.
constexpr int ARROW_HIDE_TAG = 0x4152;
constexpr const char* SHEETS[] = {"merge/images/atlas.plist", "merge/images/atlas_ui.plist", "merge/images/ui.plist",
                                  "merge/images/bg.plist", "merge/images/effect.plist"};

/// Seconds to show: a stored time far off (a damaged store, a clock set far back) stops at the top of int.
int shownSeconds(int64_t seconds) { return static_cast<int>(std::min<int64_t>(seconds, INT32_MAX)); }

}  // namespace

// Pure arithmetic on seconds, without touching the game data; refreshPowerBonus writes the result
// back. Example: power 10 and 300 seconds elapsed give two whole periods, so power 12, a countdown
// of 60, and a clock moved to 240 seconds after the old one.
PowerRegen regeneratePower(int power, int64_t lastTime, int64_t now) {
    PowerRegen r{power, lastTime, -1};
    if (lastTime == 0) return r;
    int64_t elapsed = now - lastTime;
    // A negative elapsed time lands here too: a clock set back by 30 seconds shows 150 and credits
    // nothing.
    if (elapsed < POWER_REGEN_SECONDS) {
        r.countdown = shownSeconds(POWER_REGEN_SECONDS - elapsed);
        return r;
    }
    // Power may already be above the cap, say 95. It is kept as it is and only the clock stops;
    // going on to the min below would cut it to 80.
    if (power >= POWER_REGEN_CAP) {
        r.lastTime = 0;
        return r;
    }
    // Summed in 64 bits so that a very long absence can't overflow int before the cap is applied.
    int64_t n = power + elapsed / POWER_REGEN_SECONDS;
    r.power = static_cast<int>(std::min<int64_t>(n, POWER_REGEN_CAP));
    // Time beyond the cap is not saved: power 79 after 130 seconds becomes 80, and the spare 10
    // seconds are lost with the clock.
    if (n >= POWER_REGEN_CAP) {
        r.lastTime = 0;
        return r;
    }
    // Ranges from 1 to 120: an exact multiple such as 240 seconds gives a full 120, and the clock
    // then moves to now.
    int c = static_cast<int>(POWER_REGEN_SECONDS - elapsed % POWER_REGEN_SECONDS);
    r.countdown = c;
    r.lastTime = now + c - POWER_REGEN_SECONDS;
    return r;
}

// Initialises the layer itself, because createSceneOf only constructs the scene, autoreleases it
// and adds it to an engine scene.
MergeGameSceneBase::MergeGameSceneBase() {
    pro::Localization::getInstance()->registerLocalized(this);
    ScaledLayer::init();
    _instance = this;
}

MergeGameSceneBase::~MergeGameSceneBase() {
    dropProgressHandlers();
    // In switchScene the next scene is constructed, and claims the pointer, before this one is
    // replaced. Clearing it unconditionally would wipe the successor's entry.
    if (_instance == this) _instance = nullptr;
    if (pro::Localization* l = pro::Localization::existingInstance()) l->unregisterLocalized(this);
}

// ---- Dialogs ----

void MergeGameSceneBase::showDialog(pro::Popup* popup, bool now) {
    if (!popup) return;
    if (now)
        popup->show(this, Z_DIALOG);
    else
        registerPopupToShow(popup, -1);
}

// With an empty queue the ordinary dialog level is enough, and it leaves the tutorial arrow (101)
// visible above the popup (100).
void MergeGameSceneBase::showAboveQueue(pro::Popup* popup) {
    if (!popup) return;
    if (getRegisteredPopupCount() > 0)
        popup->show(this, Z_POPUP);  // after the popup layer, so above it
    else
        showDialog(popup, true);
}

// ---- Fly effects ----

void MergeGameSceneBase::addExperienceWithEffect(const Vec2& from, int amount, bool onTop) {
    rewardFly.addExperience(from, amount, onTop);
}
void MergeGameSceneBase::addGoldWithEffect(const Vec2& from, int amount, bool onTop) {
    rewardFly.addGold(from, amount, onTop);
}
void MergeGameSceneBase::addDiamondWithEffect(const Vec2& from, int amount, bool onTop) {
    rewardFly.addDiamond(from, amount, onTop);
}
void MergeGameSceneBase::addEnergyWithEffect(const Vec2& from, int amount, bool onTop) {
    rewardFly.addEnergy(from, amount, onTop);
}

// Goes through the virtual methods, so a scene that overrides one of them also changes the
// matching bonus.
void MergeGameSceneBase::addBonusWithEffect(MergeBonusType type, int amount, const Vec2& from, bool onTop) {
    switch (type) {
        case BONUS_GOLD:
            addGoldWithEffect(from, amount, onTop);
            break;
        case BONUS_DIAMOND:
            addDiamondWithEffect(from, amount, onTop);
            break;
        case BONUS_ENERGY:
            addEnergyWithEffect(from, amount, onTop);
            break;
        case BONUS_EXP:
            addExperienceWithEffect(from, amount, onTop);
            break;
        default:
            break;
    }
}

void MergeGameSceneBase::addCollectEffect(const std::string& frame, int count, const Vec2& from, const Vec2& to,
                                          const std::function<void()>& onArrive, bool onTop) {
    rewardFly.collect(frame, count, from, to, onArrive, onTop);
}

void MergeGameSceneBase::addEffect(Node* node, bool onTop) { rewardFly.addEffect(node, onTop); }

// ---- Tutorial arrow ----

void MergeGameSceneBase::showTutorialArrow(const Vec2& position, pro::Direction direction, float seconds) {
    // Held weakly, since the scene graph owns the arrow. It is loaded on first use, and again if
    // the node has gone.
    Node* arrow = tutorialArrow.get();
    if (!arrow) {
        arrow = pro::Util::loadCsb(ARROW_LAYOUT, nullptr, true);
        if (!arrow) return;
        arrow->setScale(ARROW_SCALE);
        // Its own shape on a screen of another shape, as the dialogs it points into keep theirs.
        adjustNodeScale(arrow, pro::SCALE_MODE_FIT);
        addChild(arrow, Z_TUTORIAL_ARROW);
        tutorialArrow = arrow;
    }
    // Without this, an arrow shown for 3 seconds and shown again without a limit after 2 would
    // still vanish at second 3.
    arrow->stopAllActionsByTag(ARROW_HIDE_TAG);
    arrow->setVisible(true);
    arrow->setRotation(direction == pro::DIRECTION_DOWN ? 180 : 0);
    // The arrow is a child of this scene, so the world position has to be turned into the scene's
    // own space.
    arrow->setPosition(convertToNodeSpace(position));
    if (seconds > 0) {
        Action* hide = Sequence::create({DelayTime::create(seconds), Hide::create()});
        hide->setTag(ARROW_HIDE_TAG);
        arrow->runAction(hide);
    }
}

void MergeGameSceneBase::hideTutorialArrow() {
    if (Node* arrow = tutorialArrow.get()) arrow->setVisible(false);
}

// ---- Reward bubbles ----

Node* MergeGameSceneBase::prepareNewBubble() {
    // The board can still be null while the scene is being built.
    MergeBoardBase* board = getBoard();
    return board ? board->prepareNewBubble() : nullptr;
}

void MergeGameSceneBase::addBubbleContent(Node* bubble, const MergeKind& kind, int count) {
    // The interface hands bubbles round as plain nodes; null or a node of another class is
    // ignored.
    if (auto* b = dynamic_cast<BubbleMergeItem*>(bubble)) b->addContent(kind, count);
}

void MergeGameSceneBase::addAndLocateBubble(Node* bubble) {
    MergeBoardBase* board = getBoard();
    if (auto* b = dynamic_cast<BubbleMergeItem*>(bubble); b && board) board->addAndLocateBubble(b);
}

// ---- Background catch-up ----

int64_t MergeGameSceneBase::getBackgroundTime() { return backgroundTime; }
void MergeGameSceneBase::setBackgroundTime(int64_t time) { backgroundTime = time; }

void MergeGameSceneBase::onEnterBackground() {
    // A second departure before any catch-up must not shorten the absence: leaving at 100 and
    // again at 160 keeps 100.
    if (backgroundTime == 0) backgroundTime = engine::now();
    if (MergeBoardBase* board = getBoard()) board->saveMovedView();  // the process may not come back
}

void MergeGameSceneBase::onEnterForeground() {
    Director* director = Director::current();
    Scene* running = director ? director->getRunningScene() : nullptr;
    // While another scene is on stage the stored time stays untouched, so the absence is not lost.
    if (!running || getScene() != running) return;
    refresh();
}

void MergeGameSceneBase::refresh() {
    float elapsed = 0;
    if (backgroundTime != 0) {
        elapsed = static_cast<float>(engine::now() - backgroundTime);
        // Cleared before the board catches up, so a refresh started from there would not count the
        // same absence twice.
        backgroundTime = 0;
        if (MergeBoardBase* board = getBoard()) board->refresh(elapsed);
    }
    // An absence of 600 seconds makes one tick, not 600. Energy loses nothing by it, because the
    // tick computes from stored times and not from a count of ticks.
    update(elapsed);
    refreshSelf();
}

// ---- The tick ----

void MergeGameSceneBase::update(float dt) {
    // Frames can arrive before the derived scene has set its game data.
    if (!gameData) return;
    gameData->updateWand(false);
    tickSeconds += dt;
    if (tickSeconds < 1) return;
    tickSeconds = 0;
    tickOnce();
}

void MergeGameSceneBase::tickOnce() {
    refreshShopBuildingSilverBoxTime();
    refreshShopEnergyFreeTime();
    tickPower();
    // A new local day: the daily achievements start again (the load counts the day's opening).
    int64_t today = pro::Util::getTodayStartTime(static_cast<long>(engine::now()));
    // Compares for inequality, so a clock moved back to an earlier day reloads as well. The
    // starting value comes from createCurtainAndPopupLayer, which keeps the first tick from
    // loading again.
    if (today != dayStart) {
        dayStart = today;
        DailyAchievementManager::getInstance()->load();
    }
    refreshTickBars();
}

void MergeGameSceneBase::refreshShopBuildingSilverBoxTime() {
    tickShopCountdown(gameData->lastShopbuildingSilverBoxtime, boxCountdownHook, false);
}

void MergeGameSceneBase::refreshShopEnergyFreeTime() {
    tickShopCountdown(gameData->lastShopEnergyFreeTime, energyCountdownHook, true);
}

void MergeGameSceneBase::tickShopCountdown(int64_t time, const std::function<void(int)>& hook, bool energy) {
    // Zero means that no countdown is set.
    if (time == 0) return;
    int64_t left = time - engine::now();
    if (left < 0) return;
    // The hook is empty unless someone listens. It hears the final 0 before the time is cleared: a
    // time 2 seconds ahead gives 2, 1, 0 on successive seconds.
    if (hook) hook(shownSeconds(left));
    if (left != 0) return;
    if (energy) {
        gameData->setLastShopEnergyFreeTime(0);
        refreshTopBar();
    } else {
        // The data never lowers this time, so the call leaves it; the shop reads the past time as free.
        gameData->setLastShopbuildingSilverBoxtime(0);
    }
    refreshBottomBar();
}

void MergeGameSceneBase::tickPower() {
    Node* countdown = getPowerCountdown();
    // At or above the cap the clock is not started, so the first period begins on the first tick
    // after energy drops below it.
    if (gameData->powerCount >= POWER_REGEN_CAP) {
        if (countdown) countdown->setVisible(false);
        return;
    }
    // Must come before refreshPowerBonus, which does nothing with a stopped clock. The first
    // countdown shown is therefore the full 120.
    if (gameData->lastPowerBonusTime == 0) gameData->setLastPowerBonusTime(engine::now());
    refreshPowerBonus();
    // Shown for this tick also when the cap was just reached; the next tick hides it.
    if (countdown) countdown->setVisible(true);
}

void MergeGameSceneBase::refreshPowerBonus() {
    PowerRegen r = regeneratePower(gameData->powerCount, gameData->lastPowerBonusTime, engine::now());
    // A countdown of -1 leaves the old text in place. The setters below run only on a change, so a
    // second inside a period writes nothing.
    if (r.countdown >= 0) updatePowerBonus(r.countdown);
    if (r.power != gameData->powerCount) gameData->setPowerCount(r.power);
    if (r.lastTime != gameData->lastPowerBonusTime) gameData->setLastPowerBonusTime(r.lastTime);
}

// ---- Building blocks ----

void MergeGameSceneBase::loadSheets() {
    auto* cache = SpriteFrameCache::getInstance();
    for (const char* sheet : SHEETS) {
        // The cache is shared between scenes, so sheets loaded by an earlier scene are not loaded
        // again.
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
    }
}

void MergeGameSceneBase::createEffectLayers() {
    effectLayer = Layer::create();
    addChild(effectLayer, Z_EFFECT);
    topEffectLayer = Layer::create();
    addChild(topEffectLayer, Z_TOP_EFFECT);
}

void MergeGameSceneBase::createCurtainAndPopupLayer() {
    // Sets the tick's starting point: no gathered time, and today as the day already loaded.
    tickSeconds = 0;
    dayStart = pro::Util::getTodayStartTime(static_cast<long>(engine::now()));
    curtain.init(this, Z_CURTAIN);
    popupLayer = Layer::create();
    addChild(popupLayer, Z_POPUP);
    // Queued popups appear on this layer, above the immediate dialogs and the tutorial arrow.
    popupParent = popupLayer;
}

void MergeGameSceneBase::initRewardFly(const TopBarCore* topBar, RewardFly::Mode mode) {
    // Passes on both effect layers, so createEffectLayers has to run first.
    rewardFly.init(effectLayer, topEffectLayer, topBar, mode);
    if (MergeBoardBase* board = getBoard()) rewardFly.setBoardGeometry(board->nodeScale, board->cellSize.height);
}

// Needs gameData to be set. Each handler carries this scene as its owner, which lets
// dropProgressHandlers tell its own from one installed later by another scene.
void MergeGameSceneBase::installProgressHandlers(const std::function<void()>& fn) {
    gameData->unlockStateCallback = BarHandler<>{this, fn};
    RewardManager::getInstance()->changeCallback = BarHandler<>{this, fn};
    DailyAchievementManager::getInstance()->progressCallback = BarHandler<>{this, fn};
    progressHandlers_ = true;
}

void MergeGameSceneBase::dropProgressHandlers() {
    // A scene that installed nothing has nothing to drop. The checks below read the instance
    // pointers directly, so a singleton that is already gone is skipped.
    if (!progressHandlers_) return;
    progressHandlers_ = false;
    // The singletons outlive the scene: a handler still pointing at it must go with it.
    if (MergeGameData::_instance) dropBarHandler(MergeGameData::_instance->unlockStateCallback, this);
    if (RewardManager::_instance) dropBarHandler(RewardManager::_instance->changeCallback, this);
    if (DailyAchievementManager::_instance) dropBarHandler(DailyAchievementManager::_instance->progressCallback, this);
}

void MergeGameSceneBase::buildBoard(MergeBoardBase* made, const char* mapFile, int gameNumber) {
    made->init();
    // From here addChild holds the board; the creator's own reference is given up to the
    // autorelease pool.
    made->autorelease();
    made->setName("board");
    addChild(made, Z_BOARD);
    adjustNodeScale(made, pro::SCALE_MODE_FIT);
    MergeBoardInfo info;
    info.init(mapFile);
    // Comes last because the board reaches back into the scene while it builds, and by then it is
    // in the tree, scaled and returned by getBoard.
    made->initWithInfo(gameNumber, info, this);
}

void MergeGameSceneBase::takeChildren(const char* layout, std::initializer_list<LayoutChild> children) {
    // Keeps the layout alive while children are taken out; whatever is not taken goes with it on
    // return.
    Ref<Node> root(pro::Util::loadCsb(layout));
    if (!root) return;
    for (const LayoutChild& child : children) {
        // The children share one z-order, so their order in the list decides which lies on top.
        Node* node = takeChild(root, child.name, child.vertical, child.horizontal, Z_BARS);
        if (node && child.use) child.use(node);
    }
}

std::function<void(Node*)> MergeGameSceneBase::toastSlot(Node*& slot) {
    // Captures the slot by reference, so the pointer variable must outlive the returned function,
    // as a scene member does.
    return [&slot](Node* toast) {
        slot = toast;
        toast->setVisible(false);
    };
}

Node* MergeGameSceneBase::takeChild(Node* layout, const char* name, pro::VerticalAnchor vertical,
                                    pro::HorizontalAnchor horizontal, int z) {
    Node* child = layout ? layout->getChildByName(name) : nullptr;
    if (!child) {
        engine::fail("game scene layout: no node {}", name);
        return nullptr;
    }
    // Removing the child could release its last reference, so it is held until the scene has added
    // it.
    Ref<Node> keep(child);
    Vec2 position = child->getPosition();
    child->removeFromParent();
    addChildLayout(child, pro::SCALE_MODE_FIT, position, vertical, horizontal, z);
    return child;
}

void MergeGameSceneBase::showToast(Node* toast) {
    if (!toast) return;
    // Drops a fade still running from an earlier call, which would otherwise go on dimming the new
    // showing.
    toast->stopAllActions();
    toast->setVisible(true);
    // The previous fade leaves the toast visible at opacity 0, so setting visibility alone would
    // show nothing.
    toast->setOpacity(255);
    toast->runAction(Sequence::create({DelayTime::create(TOAST_DELAY), FadeOut::create(TOAST_FADE)}));
}

void MergeGameSceneBase::showMergeHint(Node* toast, const MergeKind& kind) {
    if (!toast) return;
    auto* localization = pro::Localization::getInstance();
    for (auto [name, key] : {std::pair{"label1", "Merge"}, std::pair{"label2", "to get"}}) {
        if (auto* label = toast->getChildByName<ui::Text>(name)) {
            // Font and text are set on each showing, so the toast follows a language changed since
            // the last one.
            label->setFontName(currentLabelFont());
            label->setString(localization->getString(key));
        }
    }
    // The second picture is the same item one level up: level 3 is shown leading to level 4.
    MergeKind next{kind.type, kind.index, kind.level + 1, 0, 0};
    for (auto [name, shown] : {std::pair{"img", kind}, std::pair{"img2", next}}) {
        std::string frame = getItemAtlasUISpriteFrameName(shown);
        auto* sprite = toast->getChildByName<Sprite>(name);
        // Without a frame name, as may happen for a level with no picture, the sprite keeps its
        // current image.
        if (sprite && !frame.empty()) sprite->setSpriteFrame(frame);
    }
    showToast(toast);
}

void MergeGameSceneBase::enterStage(const std::function<void()>& afterOpen) {
    pro::SoundManager::playBgMusic(MAIN_MUSIC);
    curtain.reset(true, -1, true);
    // The curtain opens over time and the scene may be destroyed before it finishes; the callback
    // then does nothing.
    WeakRef<MergeGameSceneBase> self(this);
    curtain.open([self, afterOpen] {
        MergeGameSceneBase* scene = self.get();
        if (!scene) return;
        // Prevents a second listener, and so double key events, if the stage is entered again
        // without an exit.
        if (!scene->keyListener_) {
            auto* keys = EventListenerKeyboard::create();
            keys->onKeyReleased = [scene](KeyCode key, Event* event) { scene->onKeyReleased(key, event); };
            Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
            scene->keyListener_ = keys;
        }
        pro::processTouchScreen(scene, Z_TOUCH_TRAIL);
        if (afterOpen) afterOpen();
    });
}

// Keys do nothing unless a derived scene overrides this.
void MergeGameSceneBase::onKeyReleased(KeyCode, Event*) {}

void MergeGameSceneBase::onExit() {
    if (keyListener_) {
        // The director can already be gone when the application shuts down.
        if (Director* director = Director::current()) director->getEventDispatcher()->removeEventListener(keyListener_);
        // Reset so that the next enterStage registers a new listener.
        keyListener_ = nullptr;
    }
    ScaledLayer::onExit();
}

void MergeGameSceneBase::switchScene(const std::function<Scene*()>& make, const std::function<void()>& beforeClose) {
    // Done first, so data changing while the curtain closes no longer calls into the bars of the
    // departing scene.
    MergeGameData::getInstance()->clearHandlers();
    curtain.reset(true, -1, true);
    // Nothing played while the clouds gather would outlive the scene: the curtain takes the touches.
    curtain.takeTouches();
    if (beforeClose) beforeClose();
    // The function is copied into the callback because switchScene returns before the curtain has
    // closed. Building the next scene only then hides the loading and keeps this scene current
    // until that moment.
    curtain.close([make] {
        if (Scene* next = make()) Director::getInstance()->replaceScene(next);
    });
}

// ---- The offer and speed-up dialogs ----

ItemDialogLink* MergeGameSceneBase::showCompleteStopDlg(ItemCollectingUI* panel) {
    return CompleteStopDialog::open(panel, this);
}

ItemDialogLink* MergeGameSceneBase::showCompleteNowDlg(TreeCollectUI* panel) {
    return CompleteNowDialog::open(panel, this);
}

// As with the two dialogs above, the dialog's own open decides whether anything appears, and its
// null is passed straight to the caller.
ItemDialogLink* MergeGameSceneBase::showExtraOfferDlg(GlassMergeItem* glass, const std::function<void()>& onAccept) {
    return ExtraOfferDialog::open(glass, this, onAccept);
}
