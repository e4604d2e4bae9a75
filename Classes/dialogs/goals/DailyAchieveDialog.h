#pragma once
// The day's goals: eleven daily achievements with their progress, Claim for a reached one (gold or
// diamonds, and activity points that fly to the day's bar) and Find for the others; below them the day's
// activity bar with its five reward pots and the week's line with its three chests. Items won here gather
// in one reward bubble that reaches the board when the dialog closes, however it closes.
//
// The progress and claims live in DailyAchievementManager, the activity points and the pot and chest
// flags in MergeGameData; the dialog only draws them and, while open, hears the day's points change.

#include <cstdint>
#include <functional>

#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/MergeKind.h"
#include "dialogs/GameDialog.h"

/// What a claimed achievement pays: gold, diamonds and activity points, by id.
struct DailyAchieveReward {
    int32_t gold;
    int32_t diamonds;
    int32_t points;
};
constexpr DailyAchieveReward gDailyAchieveRewards[DAILY_ACHIEVEMENT_COUNT] = {
    {5, 0, 5},  {5, 0, 5},  {5, 0, 10}, {5, 0, 5},   {9, 0, 5},  {9, 0, 10},
    {9, 0, 10}, {0, 1, 15}, {0, 2, 20}, {0, 27, 15}, {0, 9, 20},
};
/// The weekly points at which each chest opens, and what it holds.
constexpr int32_t gWeeklyActivitySteps[WEEKLY_ACTIVITY_REWARDS] = {200, 400, 700};
constexpr MergeKind gWeeklyActivityRewards[WEEKLY_ACTIVITY_REWARDS] = {
    {ITEM_GOLD, 0, 4, 0, 0}, {ITEM_DIAMOND, 0, 4, 0, 0}, {ITEM_BOX, 0, 4, 0, 0}};
/// The day's pots: an item for pots 1, 3, 4 and 5, and POT_GOLD gold for pot 2.
constexpr MergeKind gDailyActivityRewards[DAILY_ACTIVITY_REWARDS] = {
    {ITEM_BOX, 0, 1, 0, 0}, {}, {ITEM_BOX, 0, 2, 0, 0}, {ITEM_DIAMOND, 0, 2, 0, 0}, {ITEM_BOX, 0, 3, 0, 0}};
constexpr int DAILY_POT_GOLD = 1;
constexpr int DAILY_POT_GOLD_AMOUNT = 40;

/// The pot (0..4) that a rise of the day's points from old to now opens first; -1 for none.
int potReachedBy(int old, int now);

class DailyAchieveDialog : public GameDialog {
public:
    static constexpr const char* POT_OFF = "merge/images/ui/UI_pr_Light1_off.png";
    static constexpr const char* POT_UP = "merge/images/ui/UI_pr_Light1_up.png";
    static constexpr const char* ACTIVITY_ICON = "merge/images/ui/UI_icon_Activity.png";

    static DailyAchieveDialog* create() { return createDialog<DailyAchieveDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene);
    /// The week's chests and the day's pots, after a new day or week has been applied.
    void refresh(bool opening = false);
    void onLanguageChanged() override;
    void onExit() override;

    ~DailyAchieveDialog() override;

private:
    engine::Node* row(int id) const;
    engine::Node* pot(int i) const;
    void setPot(int i, bool grey, bool enabled, bool shown, bool luck, const char* frame);
    void onDailyPoints(int old);
    void claimPot(int i);
    void claimChest(int j);
    void claimAchievement(DailyAchievementId id);
    void findAchievement(DailyAchievementId id);
    static std::function<void()> pointsArrive(DailyAchieveDialog* dialog, int points);
    void dropCallback();

    engine::Node* progress_ = nullptr;
    engine::Node* weekly_ = nullptr;
    engine::Node* scroll_ = nullptr;
    bool listening_ = false;
};
