/*
 * Connects the column's buttons to the scene's dialogs and keeps their state in step with the game
 * data. initWithScene() finds the nodes, sets the starting states and ends with refresh(), which
 * applies the tutorial, sign-in and level rules. The wand counter is also redrawn through a
 * callback in the game data, which the destructor takes back. The dragon event's timing is worked
 * out by dragonWindow() without side effects, and refreshDragonTime() carries out its result.
 */
#include "scenes/SettingBar.h"

#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/BarButtons.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/TopBarCore.h"

SettingBar::~SettingBar() {
    if (installed_ && MergeGameData::_instance) dropBarHandler(MergeGameData::_instance->wandCallback, this);
}

bool SettingBar::initWithScene(engine::Node* root, MergeGameSceneBase* scene) {
    scene_ = scene;
    data_ = MergeGameData::getInstance();
    root_ = root;

    engine::Node* setting = bar::find(root, "btn_setting");
    bar::onPress(setting, [scene] { scene->showSettingDlg(); });

    magic_ = bar::find(root, "btn_magic");
    magicAdd_ = bar::find(root, "btn_magic/btn_add");
    magicLabel_ = dynamic_cast<engine::ui::Text*>(bar::find(root, "btn_magic/text"));
    // The plus does what the counter does, and the counter bounces for both.
    bar::onPress(magic_, [scene] { scene->showExtraWandDlg(false); });
    bar::onPress(
        magicAdd_, [scene] { scene->showExtraWandDlg(false); }, false, magic_);
    showWands();
    // The handler captures this, so it must not outlive the bar; the owner pointer stored beside
    // it lets the destructor recognise its own.
    data_->wandCallback = BarHandler<>{this, [this] { showWands(); }};
    installed_ = true;
    // Starting states for a player below WAND_LEVEL. They must precede refresh(), which leaves
    // these controls untouched under that level.
    bar::setShown(magicAdd_, false);
    bar::setEnabled(magic_, false);

    signIn_ = bar::find(root, "btn_signin");
    signInTip_ = bar::find(root, "btn_signin/img_tip");
    bar::onPress(signIn_, [scene] { scene->showSignInDlg(); });

    lottery_ = bar::find(root, "btn_luckdraw");
    lotteryTip_ = bar::find(root, "btn_luckdraw/img_tip");
    bar::onPress(lottery_, [scene] { scene->showLotteryDlg(); });
    bar::setEnabled(lottery_, false);

    dragon_ = bar::find(root, "btn_draon");
    dragonTime_ = dynamic_cast<engine::ui::Text*>(bar::find(root, "btn_draon/panel/lbl_time"));
    bar::onPress(dragon_, [scene] {
        pro::SoundManager::playEffectSound(SOUND_DRAGON);
        scene->gotoBoard2();
    });

    refresh();
    return true;
}

void SettingBar::showWands() {
    if (magicLabel_ && data_)
        magicLabel_->setString(pro::Util::formatText("%d/%d", data_->wandCount, data_->wandNumber));
}

void SettingBar::refresh() {
    if (!data_ || !root_) return;
    // Returning here also skips the dragon rule, so no event is started or wiped during the
    // tutorial.
    if (data_->tutorialStep <= TUTORIAL_LAST_STEP) {
        root_->setVisible(false);
        return;
    }
    root_->setVisible(true);
    bar::setShown(signIn_, data_->signInDays < SIGN_IN_DAYS);
    bar::setShown(signInTip_, data_->isSignableNow());
    refreshDragonTime();
    if (data_->crownLevel < WAND_LEVEL) return;  // below it, as set-up left them
    // Owning 2 wands keeps the counter and its plus active; owning 3 turns both off.
    const bool moreWands = data_->wandNumber < WANDS_FULL;
    bar::setEnabled(magic_, moreWands);
    bar::setShown(magicAdd_, moreWands);
    bar::setEnabled(lottery_, true);
    bar::setShown(lotteryTip_, data_->lastLotteryResetTime < engine::now());
}

DragonWindow SettingBar::dragonWindow(int64_t start, int64_t now) {
    DragonWindow w;
    if (start == 0) {
        w.start = pro::Util::getTodayStartTime(static_cast<long>(now));
        w.reset = true;
    } else {
        w.start = start;
    }
    // The place in the cycle, also for a clock set before the start.
    const int64_t r = (((now - w.start) % DRAGON_CYCLE) + DRAGON_CYCLE) % DRAGON_CYCLE;
    // With now 600000 seconds after the start, r is 81600: the window is open, a new event begins
    // and 177600 seconds remain. With now 100000 seconds before the start, r is 418400 and the
    // window is closed.
    if (r >= DRAGON_OPEN) return w;
    const int64_t elapsed = now - w.start;
    if (elapsed >= DRAGON_OPEN || elapsed < 0) {
        // A window has begun since the stored start: the new event starts at its local midnight.
        w.start = pro::Util::getTodayStartTime(static_cast<long>(now - r));
        w.reset = true;
    }
    w.open = true;
    w.secondsLeft = static_cast<int>(DRAGON_OPEN - r);
    return w;
}

void SettingBar::refreshDragonTime() {
    if (!data_) return;
    // Below this level dragonWindow() isn't consulted, so no start time gets stored yet.
    if (data_->crownLevel < DRAGON_LEVEL) {
        bar::setShown(dragon_, false);
        return;
    }
    const DragonWindow w = dragonWindow(data_->dragonActivityStartTime, engine::now());
    // The new start has to be stored along with the wipe; otherwise the next refresh in this
    // window would ask for a reset again.
    if (w.reset) {
        data_->resetDragonActivityStartTime(w.start);
        MergeGameState2::clearAll();
    }
    bar::setShown(dragon_, w.open);
    if (w.open && dragonTime_) dragonTime_->setString(pro::Util::getTimeString(w.secondsLeft, true));
}

engine::Vec2 SettingBar::getWandPosition() const { return bar::worldOf(magicLabel_); }
