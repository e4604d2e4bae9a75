/*
 * Runs the bottom row: wires its buttons to the scene's dialogs and keeps locks, badges and
 * visibility in step with the game data. initWithScene must come first, since it stores the scene,
 * data and nodes that the rest reads; it ends with a first refresh. Each refresh recomputes
 * everything from the data, and its daily badge check also performs the new day's reset. Buttons
 * missing from the layout stay null and are passed over.
 */
#include "scenes/BottomBar.h"

#include <algorithm>

#include "board/MergeBoard1.h"
#include "data/DailyAchievementManager.h"
#include "data/RewardManager.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "items/AnimalMergeItem.h"
#include "pro/Util.h"
#include "scenes/BarButtons.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

bool levelReached(int index, int level) { return level >= gBottomBtnLevels[index]; }

}  // namespace

bool BottomBar::initWithScene(engine::Node* root, MergeGameSceneBase* scene) {
    scene_ = scene;
    data_ = MergeGameData::getInstance();
    root_ = root;
    bar::spreadAcross(root);
    for (int i = 0; i < BOTTOM_BUTTONS; ++i) {
        // Node names count from 1 and indices from 0: BOTTOM_SHOP, index 4, is node "5".
        engine::Node* button = bar::find(root, pro::Util::getString(i + 1).c_str());
        buttons_[i] = button;
        if (!button) continue;
        bar::setShown(bar::find(button, "tip"), false);
        // The handler holds this, so the bar must outlive the button's listener.
        bar::onClick(bar::find(button, "btn"), [this, i] { onButton(i); });
    }
    refresh();
    return true;
}

void BottomBar::onButton(int index) {
    if (!scene_ || !data_) return;
    switch (index) {
        case BOTTOM_DAILY:
            scene_->showDailyAchieveDlg();
            break;
        case BOTTOM_REWARD:
            scene_->showRewardDlg();
            break;
        case BOTTOM_FEEDING:
            scene_->showAnimalFeedDlg(FEEDING_ANIMAL);
            break;
        case BOTTOM_ARCHIVE:
            scene_->showArchiveDlg(archiveTab(*data_));
            break;
        case BOTTOM_SHOP:
            scene_->showShopDlg(static_cast<SHOP_BUTTON_ITEM>(SHOP_TAB_AUTO), false);
            break;
        default:
            break;
    }
}

ARCHIVE_BUTTON_ITEM BottomBar::archiveTab(const MergeGameData& data) {
    // Relies on the tab values being consecutive from the animals to the resources.
    for (int tab = ARCHIVE_BUTTON_ANIMAL; tab <= ARCHIVE_BUTTON_RESOURCE; ++tab)
        if (data.hasNewlyUnlockItems(static_cast<ARCHIVE_BUTTON_ITEM>(tab)))
            return static_cast<ARCHIVE_BUTTON_ITEM>(tab);
    return ARCHIVE_BUTTON_ANIMAL;
}

bool BottomBar::activityRewardWaits(const MergeGameData& data) {
    // With 45 points the steps 20 and 40 are reached; once both are taken nothing waits until 60.
    for (int k = 0; k < DAILY_ACTIVITY_REWARDS; ++k)
        if (data.dailyActCount >= gDailyActivitySteps[k] && !data.activityChecked[k]) return true;
    return false;
}

void BottomBar::refresh() {
    if (!data_ || !root_) return;
    // Leaves before the badges, so the daily reset in dailyBadge does not run during the tutorial.
    // Below SHOWN_LEVEL the row is hidden too, but the work below still happens.
    if (data_->tutorialStep <= TUTORIAL_LAST_STEP) {
        root_->setVisible(false);
        return;
    }
    const int level = data_->crownLevel;
    root_->setVisible(level >= SHOWN_LEVEL);
    for (int i = 0; i < BOTTOM_BUTTONS; ++i) {
        if (i == BOTTOM_FEEDING || !buttons_[i]) continue;  // usable whenever the row shows
        bar::setShown(bar::find(buttons_[i], "lock"), !levelReached(i, level));
        // At crown level 4 Archive (3) and Shop (4) work, while Daily (5) and Reward (6) stay
        // locked.
        bar::setEnabled(bar::find(buttons_[i], "btn"), levelReached(i, level));
    }
    // Listed in BOTTOM_BUTTON order, as the loop below pairs them by index. All five are computed
    // even if a button is missing, so the reset in dailyBadge doesn't depend on the layout.
    const bool badges[BOTTOM_BUTTONS] = {
        dailyBadge(),
        std::any_of(std::begin(RewardManager::getInstance()->tasks), std::end(RewardManager::getInstance()->tasks),
                    [](const RewardTask& goal) { return goal.progress >= goal.target; }),
        feedingBadge(),
        data_->hasNewlyUnlockItems(),
        // A free energy pack or a free box waits in the shop (0: never taken).
        data_->lastShopEnergyFreeTime < engine::now() || data_->lastShopbuildingSilverBoxtime < engine::now(),
    };
    for (int i = 0; i < BOTTOM_BUTTONS; ++i)
        if (buttons_[i]) bar::setShown(bar::find(buttons_[i], "tip"), badges[i]);
}

bool BottomBar::dailyBadge() {
    const DailyAchievementManager* manager = DailyAchievementManager::getInstance();
    const bool claimable = std::any_of(std::begin(manager->achievements), std::end(manager->achievements),
                                       [](const DailyAchievement& a) { return a.isClaimable(); });
    if (data_->todayIsNewDay()) {
        // The first look at a new day: the day's activity and energy purchases start again, once.
        data_->setEnergyWithCoinCountAndADSToday(0);
        data_->setDailyInformation(true);
        data_->setDailyActCount(0);
        for (int k = 0; k < DAILY_ACTIVITY_REWARDS; ++k)
            data_->setActivityChecked(k, false);
        // With the points back at 0, below the first step of 20, no activity reward can wait; only
        // achievements count.
        return claimable;
    }
    return claimable || activityRewardWaits(*data_);
}

bool BottomBar::feedingBadge() {
    // Cleared first, so that no pointers from an earlier refresh remain when the scene has no
    // MergeBoard1.
    animals_.fill(nullptr);
    auto* board = scene_ ? dynamic_cast<MergeBoard1*>(scene_->getBoard()) : nullptr;
    if (!board) return false;
    std::copy(std::begin(board->animals), std::end(board->animals), animals_.begin());
    // Keeps the loop inside animals_, whatever number the data holds.
    const int unlocked = std::clamp(data_->topUnlockedAnimal, 0, ANIMAL_COUNT);
    for (int i = 0; i < unlocked; ++i) {
        const auto* animal = dynamic_cast<const AnimalMergeItem*>(animals_[i]);
        if (animal && animalWantsCare(animal->getState(), animal->isFull())) return true;
    }
    return false;
}

void BottomBar::onLanguageChanged() {
    for (int i = 0; i < BOTTOM_BUTTONS; ++i)
        if (buttons_[i]) bar::setTitle(buttons_[i], gBottomBtnNames[i]);
}

engine::Vec2 BottomBar::getFoodPosition() const { return bar::worldOf(buttons_[BOTTOM_FEEDING]); }

engine::Vec2 BottomBar::getShopPosition() const { return bar::worldOf(buttons_[BOTTOM_SHOP]); }

// Lasts only until the next refresh, which sets the visibility again from the tutorial step and
// crown level.
void BottomBar::setVisible(bool visible) { bar::setShown(root_, visible); }
