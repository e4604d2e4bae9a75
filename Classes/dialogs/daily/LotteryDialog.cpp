/*
 * Runs a lucky draw over nine slots, each won once until the daily reset. A button or a watched
 * video leads to draw(), which arms a highlight that update() moves from slot to slot ever later;
 * the last slot lit goes to giveBonusAndEffect(), which marks it in the saved data and schedules
 * payPrize(). While busy_ is set, presses are ignored and further video draws queue up. A hold on
 * the scene's reward fly lets settleNow() finish an interrupted draw at once, and pendingSlot_
 * keeps a prize from being paid twice.
 */
#include "dialogs/daily/LotteryDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/VellBridge.h"
#include "data/TaskManager.h"
#include "dialogs/daily/DailyRewards.h"
#include "engine/action/Actions.h"
#include "engine/core/Clock.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/effects/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "pro/Math.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int Z_PARTICLES = 100;
/// The square a prize's picture fits in on its tile (design units).
constexpr float PRIZE_BOX = 104;
constexpr uint8_t FLYING_PRIZE_OPACITY = 180;
/// The delayed payment of a drawn slot.
constexpr int TAG_PAYMENT = 0x107707;

std::string slotName(int slot) { return pro::Util::getString(slot + 1); }

// Also turns away -1, which nextSlot() and pendingSlot_ use for "no slot".
bool isSlot(int slot) { return slot >= 0 && slot < LOTTERY_SLOTS; }

}  // namespace

LotteryDialog* LotteryDialog::create() { return createDialog<LotteryDialog>(_instance); }

LotteryDialog::~LotteryDialog() { forgetInstance(_instance); }

bool LotteryDialog::initWithDialog(MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/LotteryDlg.csb", {.animation = "normal"})) return false;
    if (timeline_) timeline_->play("normal", true);
    closeOnBackKey = true;
    for (int slot = 0; slot < LOTTERY_SLOTS; ++slot) {
        slots_[slot] = node(slotName(slot).c_str());
        // A layout without this node leaves a null in slots_, which the later loops test for.
        if (!slots_[slot]) continue;
        const RewardEntry& prize = gLotteryPrizes[slot];
        showRewardPicture(nodeIn(slots_[slot], "img"), prize, PRIZE_BOX);
        textIn(slots_[slot], "lbl_num").setString(rewardCaption(prize));
    }
    free_ = node("btn_free");
    claim_ = node("btn_claim");
    diamond_ = node("btn_diamond");
    time_ = node("lbl_time");
    text("title").setKey("Lucky Draw");
    textIn(free_, "lbl").setKey("Free");
    textIn(claim_, "lbl").setKey("Free");
    textIn(diamond_, "lbl_cn_0_0").setNumber(DIAMOND_PRICE);

    // The close button waits for the draw as the Back key does.
    press("btn_close", [this] { close(); });
    press("btn_free", [this] {
        draw();
        startResetClock();
    });
    press("btn_claim", [this] { requestVideo(REWARD_VIDEO_LOTTERY); });
    press("btn_diamond", [this] {
        // With every slot drawn there is nothing to win, so no diamonds are taken.
        if (undrawn_ == 0) return;
        // Short of diamonds the shop opens and nothing else changes: the free draw stays.
        if (!payDiamonds(DIAMOND_PRICE)) return;
        // A paid draw starts the reset clock like the free one, and refresh() then hides the free
        // button until the reset.
        draw();
        startResetClock();
    });
    VellBridge::setRewardVideoListener(RewardVideoDialog::Lottery, this, [this](int) { onLottery(); });

    applyTexts();
    // Comes before refresh(), which writes the countdown only for a reset time still ahead and
    // would otherwise overwrite nothing.
    writeCountdown(0);
    scheduleUpdate();
    refresh();
    return true;
}

void LotteryDialog::press(const char* name, std::function<void()> fn) {
    // Presses during a draw do nothing, also those that were bouncing when it began.
    onPress(name, [this, fn = std::move(fn)] {
        if (!busy_) fn();
    });
}

// The counts are taken anew from the saved flags first. With slots 2 and 7 left the highlight
// runs; with 7 alone there is nothing to choose, so it is awarded directly.
void LotteryDialog::draw() {
    refresh();
    if (undrawn_ == 0) return;
    if (undrawn_ == 1)
        giveBonusAndEffect(highestUndrawn_, false);
    else
        doLottery();
}

// Sets the reset to the end of the current day: with 3600 seconds of today left, it lies at now +
// 3600.
void LotteryDialog::startResetClock() {
    int64_t now = engine::now();
    MergeGameData::getInstance()->setLastLotteryResetTime(now + pro::Util::getTodayRemainTime(now));
    refresh();
}

void LotteryDialog::writeCountdown(int64_t left) {
    text("lbl_time")
        .setFormat("Reset after", pro::Util::getTimeString(static_cast<int>(std::max<int64_t>(left, 0)), true));
}

// Rebuilds the whole display from the saved flags and reset time, so it can be called after any
// change. It also recounts undrawn_, on which nextSlot() relies, and switches every highlight off.
void LotteryDialog::refresh() {
    MergeGameData* data = MergeGameData::getInstance();
    undrawn_ = 0;
    highestUndrawn_ = -1;
    for (int slot = 0; slot < LOTTERY_SLOTS; ++slot) {
        bool drawn = data->lotteryLastElected[slot];
        if (!drawn) {
            ++undrawn_;
            // The loop ascends, so the last assignment is the highest; with one slot left it is
            // that slot.
            highestUndrawn_ = slot;
        }
        if (!slots_[slot]) continue;
        if (engine::Node* lucky = slots_[slot]->getChildByName("img_lucky")) lucky->setVisible(false);
        if (engine::Node* mark = slots_[slot]->getChildByName("img_luckdraw")) mark->setVisible(drawn);
        if (engine::Node* img = slots_[slot]->getChildByName("img")) img->setGrey(drawn);
    }
    int64_t reset = data->lastLotteryResetTime;
    // A reset time of 0 means that no draw has started the clock, so the free button shows in
    // place of the countdown.
    if (free_) free_->setVisible(reset == 0);
    if (time_) time_->setVisible(reset != 0);
    if (reset != 0 && reset > engine::now()) writeCountdown(reset - engine::now());
    if (claim_) claim_->setVisible(undrawn_ > 0);
    if (diamond_) diamond_->setVisible(undrawn_ > 0);
}

void LotteryDialog::doLottery() {
    busy_ = true;
    closeOnBackKey = false;
    stepTimer_ = 0;
    // This arms the stepping in update(): an interval of at least FIRST_STEP means the highlight
    // is running, and 0 means it has stopped. settleNow() reads the same sign.
    stepInterval_ = FIRST_STEP;
    stepCount_ = 0;
    // No slot is -1, so the first pick is limited by the drawn flags alone.
    lastSlot_ = -1;
    holdDraw();
}

void LotteryDialog::onLottery() {
    // Reported before the busy test, so a video whose draw has to queue is counted as well.
    TaskManager::getInstance()->onWatchAds();
    // A draw running now is not cut short: this one follows it.
    if (busy_) {
        ++queuedDraws_;
        return;
    }
    draw();
}

int LotteryDialog::nextSlot() const {
    const bool* drawn = MergeGameData::getInstance()->lotteryLastElected;
    if (undrawn_ <= 0) return -1;
    // Must stay ahead of the loop: if the one slot left were also lastSlot_, the loop would never
    // end.
    if (undrawn_ == 1) return highestUndrawn_;
    int slot = 0;
    // Draws until it hits an undrawn slot other than the one lit last. With at least two undrawn
    // there is always such a slot, provided undrawn_ matches the flags.
    do {
        slot = pro::Math::random(LOTTERY_SLOTS);
    } while (drawn[slot] || slot == lastSlot_);
    return slot;
}

void LotteryDialog::update(float dt) {
    pro::Popup::update(dt);
    MergeGameData* data = MergeGameData::getInstance();
    int64_t reset = data->lastLotteryResetTime;
    // Midnight waits for a running draw, so that its slot belongs to the board it was drawn from.
    if (reset != 0 && !busy_) {
        int64_t left = reset - engine::now();
        // A reset time already past gives a negative rest and ends here too. Clearing it to 0
        // brings the free button back.
        if (left < RESET_MARGIN) {
            data->setLastLotteryResetTime(0);
            for (int slot = 0; slot < LOTTERY_SLOTS; ++slot)
                data->setLotteryLastElected(slot, false);
            refresh();
        } else {
            writeCountdown(left);
        }
    }
    // One queued draw starts at a time; it sets busy_ again and the others wait for its end.
    if (!busy_ && queuedDraws_ > 0) {
        --queuedDraws_;
        draw();
    }
    if (stepInterval_ < FIRST_STEP) return;
    stepTimer_ += dt;
    if (stepTimer_ < stepInterval_) return;
    stepTimer_ = 0;
    // Step n waits FIRST_STEP + (n - 1) * STEP_SLOWDOWN. The timer restarts from 0, so a long
    // frame makes one step and not several.
    stepInterval_ += STEP_SLOWDOWN;
    ++stepCount_;
    int slot = nextSlot();
    if (!isSlot(slot)) {
        stepInterval_ = 0;
        busy_ = false;
        return;
    }
    for (engine::Node* s : slots_)
        if (engine::Node* lucky = s ? s->getChildByName("img_lucky") : nullptr) lucky->setVisible(false);
    if (engine::Node* lucky = slots_[slot] ? slots_[slot]->getChildByName("img_lucky") : nullptr)
        lucky->setVisible(true);
    lastSlot_ = slot;
    // The slot lit by the last step is the winner. Setting the interval to 0 stops the stepping
    // and tells settleNow() that the choice has been made.
    if (stepCount_ >= HIGHLIGHT_STEPS) {
        stepCount_ = 0;
        stepTimer_ = 0;
        stepInterval_ = 0;
        giveBonusAndEffect(slot, false);
    }
}

void LotteryDialog::giveBonusAndEffect(int slot, bool reset) {
    if (!isSlot(slot) || !slots_[slot]) return;
    // The highlight has already set both; a draw of the last slot comes here directly and must set
    // them itself.
    if (!busy_ || !hold_) {
        busy_ = true;
        holdDraw();
    }
    closeOnBackKey = false;
    engine::Node* mark = nodeIn(slots_[slot], "img_luckdraw");
    engine::Node* img = nodeIn(slots_[slot], "img");
    engine::Vec2 at = mark ? pro::Util::getWorldPosition(mark) : engine::Vec2{};

    float t = 0;
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(PARTICLES)) {
        burst->setAutoRemoveOnFinish(true);
        burst->setPosition(root_->convertToNodeSpace(at));
        root_->addChild(burst, Z_PARTICLES);
        // The burst's length times everything below: a life of 1.2 with a variance of 0.3 gives
        // 1.3 seconds. Without a burst t stays 0 and the payment has no delay.
        t = burst->getLife() + burst->getLifeVar() / 3;
    }
    // Has to come before the two lines below: the slot is not marked in the data yet, so refresh()
    // would undo its grey picture and its mark.
    refresh();
    if (img) img->setGrey(true);
    if (mark) mark->setVisible(true);
    if (mark && mark->getParent()) {
        // The timeline runs on its node: the node is there when its last frame comes.
        engine::Node* flash = pro::Util::loadCsb(FLASH, nullptr, false, [](engine::Node* n, engine::Timeline* tl) {
            if (tl) tl->setLastFrameCallFunc([n] { n->removeFromParent(); });
        });
        if (flash) {
            flash->setPosition(mark->getPosition());
            mark->getParent()->addChild(flash);
        }
    }
    // Marked and owed from now on: whatever happens next, this prize is paid once.
    MergeGameData::getInstance()->setLotteryLastElected(slot, true);
    pendingSlot_ = slot;

    const RewardEntry& prize = gLotteryPrizes[slot];
    // Only items fly from here; currencies get their effect from the scene in payPrize().
    if (rewardPayment(prize) == RewardPayment::ITEM && img) {
        engine::Sprite* flying = engine::Sprite::createWithSpriteFrameName(rewardFrame(prize));
        if (flying) {
            flying->setPosition(root_->convertToNodeSpace(pro::Util::getWorldPosition(img)));
            flying->setOpacity(FLYING_PRIZE_OPACITY);
            flying->setVisible(false);
            root_->addChild(flying);
            // The bubble's position is given in its anchor's parent, so it goes through world
            // space into root_. Without an anchor it is used as it stands.
            engine::Vec2 to =
                bubbleAnchor_ && bubbleAnchor_->getParent()
                    ? root_->convertToNodeSpace(bubbleAnchor_->getParent()->convertToWorldSpace(bubblePosition_))
                    : bubblePosition_;
            // Hidden for the first half of t and moving in the second, the picture arrives as the
            // payment falls due.
            flying->runAction(engine::Sequence::create({engine::DelayTime::create(t / 2), engine::Show::create(),
                                                        engine::EaseSineIn::create(engine::MoveTo::create(t / 2, to)),
                                                        engine::RemoveSelf::create()}));
        }
    }
    engine::Action* payment =
        engine::Sequence::create({engine::DelayTime::create(t), engine::CallFunc::create([this, reset] {
                                      payPrize(true);
                                      if (reset) {
                                          MergeGameData* data = MergeGameData::getInstance();
                                          for (int s = 0; s < LOTTERY_SLOTS; ++s)
                                              data->setLotteryLastElected(s, false);
                                          refresh();
                                      }
                                      busy_ = false;
                                      closeOnBackKey = true;
                                      releaseHold();
                                  })});
    // The tag lets settleNow() stop this payment once it has paid the prize itself.
    payment->setTag(TAG_PAYMENT);
    runAction(payment);
}

void LotteryDialog::payPrize(bool withEffect) {
    if (!isSlot(pendingSlot_)) return;
    int slot = pendingSlot_;
    // Cleared before anything is paid, so that a second call for the same draw returns at the top.
    pendingSlot_ = -1;
    const RewardEntry& prize = gLotteryPrizes[slot];
    MergeGameData* data = MergeGameData::getInstance();
    engine::Node* mark = slots_[slot] ? slots_[slot]->getChildByName("img_luckdraw") : nullptr;
    engine::Vec2 from = mark ? pro::Util::getWorldPosition(mark) : engine::Vec2{};
    // Without an effect, or without a scene to play it, currencies are added straight to the game
    // data.
    bool effect = withEffect && scene_;
    switch (rewardPayment(prize)) {
        case RewardPayment::GOLD:
            if (effect) {
                scene_->addGoldWithEffect(from, prize.count, true);
            } else {
                data->addGameGoldCount(prize.count);
                TaskManager::getInstance()->onCollectGold(prize.count);
            }
            break;
        case RewardPayment::DIAMONDS:
            if (effect)
                scene_->addDiamondWithEffect(from, prize.count, true);
            else
                data->addGameDiamondCount(prize.count);
            break;
        case RewardPayment::ENERGY:
            if (effect)
                scene_->addEnergyWithEffect(from, prize.count, true);
            else
                data->addPowerCount(prize.count);
            break;
        case RewardPayment::ITEM:
            grantItem(prize.kind, 1);
            break;
        case RewardPayment::NOTHING:
            break;
    }
}

// Takes one hold at a time and keeps the function that ends it. The callback has only a weak
// reference, so it does nothing if the dialog has gone by then.
void LotteryDialog::holdDraw() {
    if (hold_ || !scene_) return;
    auto self = std::make_shared<engine::WeakRef<LotteryDialog>>(this);
    hold_ = scene_->getRewardFly().hold([self] {
        if (LotteryDialog* dialog = self->get()) dialog->settleNow();
    });
}

void LotteryDialog::releaseHold() {
    // The member is emptied before the call, and releasing_ makes settleNow() return if ending the
    // hold runs the callback.
    std::function<void()> hold = std::move(hold_);
    hold_ = nullptr;
    releasing_ = true;
    if (hold) hold();
    releasing_ = false;
}

// Finishes everything owed without effects, in order: a highlight still running gets its slot, the
// pending prize is paid, then each queued draw is chosen and paid. A draw whose slot was already
// chosen skips the first step and keeps that slot.
void LotteryDialog::settleNow() {
    if (releasing_) return;
    MergeGameData* data = MergeGameData::getInstance();
    // The highlight still runs: its slot is chosen now.
    if (stepInterval_ >= FIRST_STEP) {
        stepInterval_ = 0;
        stepCount_ = 0;
        refresh();
        int slot = nextSlot();
        if (isSlot(slot)) {
            data->setLotteryLastElected(slot, true);
            pendingSlot_ = slot;
        }
    }
    payPrize(false);
    for (; queuedDraws_ > 0; --queuedDraws_) {
        // Recounts after each mark, since nextSlot() trusts undrawn_. With two slots left and
        // three draws queued, two are paid and the third finds no slot and ends the loop.
        refresh();
        int slot = nextSlot();
        if (!isSlot(slot)) break;
        data->setLotteryLastElected(slot, true);
        pendingSlot_ = slot;
        payPrize(false);
    }
    queuedDraws_ = 0;
    refresh();
    // The effect still playing pays nothing more when it ends; the dialog stays usable.
    hold_ = nullptr;
    stopActionByTag(TAG_PAYMENT);
    busy_ = false;
    closeOnBackKey = true;
}

void LotteryDialog::onExit() {
    // Leaving the stage with a draw under way (a scene change, the application's exit): it is paid now,
    // before the frame hands the bubble to the board.
    if (busy_ || queuedDraws_ > 0) settleNow();
    // The listener captured this dialog, so it must not stay registered after the dialog has left
    // the stage.
    VellBridge::removeRewardVideoListener(this);
    GameDialog::onExit();
}
