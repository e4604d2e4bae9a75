/*
 * Draws one row per long-term goal from RewardManager and pays out a goal that has been reached.
 * The manager's tasks are the only state: refresh copies them to the rows, and claim changes a
 * task, saves it and calls refresh again. Goal indexes run from 0, while the rows are named from
 * "1".
 */
#include "dialogs/goals/RewardDialog.h"

#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The goals of rows 1 to 4 come first; rows 5 and 6 stand below them.
constexpr int FIRST_LAST_ROW = 4;

// Reaching the target exactly is enough, and progress beyond it counts as well.
bool claimable(const RewardTask& goal) { return goal.progress >= goal.target; }

}  // namespace

// A claimable goal among the first four rows wins, as it is in view without scrolling. With goals
// 2 and 6 reached the list stays at the top; with goal 6 alone it moves down; with none it stays.
bool rewardListShowsLastRows(const RewardTask (&goals)[REWARD_GOAL_COUNT]) {
    for (int i = 0; i < FIRST_LAST_ROW; ++i)
        if (claimable(goals[i])) return false;
    for (int i = FIRST_LAST_ROW; i < REWARD_GOAL_COUNT; ++i)
        if (claimable(goals[i])) return true;
    return false;
}

bool RewardDialog::initWithDialog(MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/RewardDlg.csb")) return false;
    scroll_ = node("scroll");
    text("title").setKey("Reward");
    text("title2").setKey("Reward");
    for (int goal = 0; goal < REWARD_GOAL_COUNT; ++goal) {
        engine::Node* r = row(goal);
        textIn(r, "lbl_title").setKey(gTaskNames[gRewardTaskIds[goal]]);
        engine::Node* button = nodeIn(r, "btn");
        textIn(button, "label").setKey("Claim");
        // The goal index is captured by value, so each button keeps its own row.
        onPress(dynamic_cast<engine::ui::Widget*>(button), [this, goal] { claim(goal); });
    }
    refresh(true);
    applyTexts();
    return true;
}

engine::Node* RewardDialog::row(int goal) const { return nodeIn(scroll_, pro::Util::getString(goal + 1).c_str()); }

// Redraws all rows; the list is moved only when opening, so a claim does not shift it under the
// player's finger.
void RewardDialog::refresh(bool opening) {
    const RewardManager* manager = RewardManager::getInstance();
    for (int goal = 0; goal < REWARD_GOAL_COUNT; ++goal) {
        const RewardTask& task = manager->tasks[goal];
        engine::Node* r = row(goal);
        textIn(r, "lbl_percent").setString(pro::Util::formatText("%d/%d", task.progress, task.target));
        // The bar takes a percentage: 3 of 12 gives 25. A target of 0 gives an empty bar instead
        // of a division by zero.
        if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(nodeIn(r, "probar")))
            bar->setPercent(task.target > 0 ? static_cast<float>(task.progress) / static_cast<float>(task.target) * 100
                                            : 0);
        nodeIn(r, "btn")->setVisible(claimable(task));
        textIn(r, "lbl_diamond_cnt").setNumber(task.bonus);
    }
    if (opening && rewardListShowsLastRows(manager->tasks)) {
        if (auto* list = dynamic_cast<engine::ui::ScrollView*>(scroll_))
            list->getInnerContainer()->setPosition({0, LAST_ROWS_Y});
    }
}

void RewardDialog::claim(int goal) {
    RewardManager* manager = RewardManager::getInstance();
    RewardTask& task = manager->tasks[goal];
    // A second tap that got through with the first finds the goal raised already.
    if (!claimable(task)) return;
    // Start point and bonus are used before upgradeLevel, because task refers to the manager's own
    // entry and the upgrade changes it in place.
    engine::Vec2 from = pro::Util::getWorldPosition(nodeIn(row(goal), "img_diamond"));
    if (scene_) scene_->addDiamondWithEffect(from, task.bonus, true);
    task.upgradeLevel();
    // Saved after the upgrade, so the stored goal is the raised one and cannot be claimed a second
    // time after a restart.
    manager->save();
    if (scene_) scene_->refreshBottomBar();
    // Shows the next target. If the progress already meets that one too, the Claim button stays
    // and can be tapped again.
    refresh(false);
}
