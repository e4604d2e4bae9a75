#pragma once
// The main island's row of five buttons along the bottom: Daily (daily achievements), Reward (long-term
// goals), Feeding, Archive (collection book) and Shop. Each but Feeding unlocks at a crown level; each
// carries a badge when something waits to be collected there.
//
// Nodes under the bar's root: "1" to "5", each with "btn" (the button), "tip" (badge), "lock" (lock
// picture) and "title" (its name).
//
// The row hides while the tutorial runs and below crown level 2. Its refresh is also where a new local day
// is first noticed on the island: the day's activity points, their five rewards and the energy bought today
// start again. It installs no callbacks; the scene refreshes it every second and whenever something its
// badges show has changed. Held by value in its scene, built from the scene layout's node "BottomBar".
// Engine thread only.

#include <array>
#include <cstdint>

#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
}
class MergeGameSceneBase;
class MergeItem;

enum BOTTOM_BUTTON : int {
    BOTTOM_DAILY = 0,
    BOTTOM_REWARD = 1,
    BOTTOM_FEEDING = 2,
    BOTTOM_ARCHIVE = 3,
    BOTTOM_SHOP = 4,
};
constexpr int BOTTOM_BUTTONS = 5;
/// The title key of each button.
constexpr const char* gBottomBtnNames[BOTTOM_BUTTONS] = {"Daily", "Reward", "Feeding", "Archive", "Shop"};
/// The crown level from which each button works (0: always; the lock shows below it).
constexpr int gBottomBtnLevels[BOTTOM_BUTTONS] = {5, 6, 0, 3, 4};
/// The activity points at which each daily activity reward can be taken.
constexpr int32_t gDailyActivitySteps[DAILY_ACTIVITY_REWARDS] = {20, 40, 60, 80, 100};

class BottomBar {
public:
    /// The row shows from this crown level on.
    static constexpr int SHOWN_LEVEL = 2;
    /// The shop's tab that it chooses itself.
    static constexpr int SHOP_TAB_AUTO = 5;
    /// The animal whose feeding the Feeding button opens.
    static constexpr int FEEDING_ANIMAL = 1;

    BottomBar() = default;
    BottomBar(const BottomBar&) = delete;
    BottomBar& operator=(const BottomBar&) = delete;

    /// Finds the five buttons, hides their badges, wires them and refreshes. Call once.
    bool initWithScene(engine::Node* root, MergeGameSceneBase* scene);
    /// Visibility, locks, the daily reset on a new day, and the five badges.
    void refresh();
    /// The titles in the current language and its font.
    void onLanguageChanged();
    /// Where flying food lands (the Feeding button) and where the tutorial points at the shop.
    engine::Vec2 getFoodPosition() const;
    engine::Vec2 getShopPosition() const;
    void setVisible(bool visible);

    /// The collection book's tab with newly discovered items, the first in tab order; the animals when none.
    static ARCHIVE_BUTTON_ITEM archiveTab(const MergeGameData& data);
    /// Some daily activity reward is reached and not taken.
    static bool activityRewardWaits(const MergeGameData& data);
    /// An animal wants the player: its goods wait (state 2), or it is hungry (state 0) and not full.
    static bool animalWantsCare(int state, bool full) { return state == 2 || (state == 0 && !full); }

    engine::Node* getRoot() const { return root_; }
    engine::Node* getButton(int index) const {
        return index >= 0 && index < BOTTOM_BUTTONS ? buttons_[index] : nullptr;
    }

private:
    void onButton(int index);
    bool dailyBadge();
    bool feedingBadge();

    MergeGameSceneBase* scene_ = nullptr;
    MergeGameData* data_ = nullptr;
    engine::Node* root_ = nullptr;
    std::array<engine::Node*, BOTTOM_BUTTONS> buttons_{};
    /// The board's animals, copied on each refresh.
    std::array<MergeItem*, ANIMAL_COUNT> animals_{};
};
