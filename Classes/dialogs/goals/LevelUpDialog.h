#pragma once
// The crown level has risen: the new level and what it pays (up to three amounts of gold, diamonds and
// energy), which fly to the top bar when the player taps to continue. The top bar queues it. The Back
// key closes it too, and then nothing is paid.

#include <array>
#include <cstdint>
#include <vector>

#include "data/ItemLevelLimits.h"
#include "dialogs/GameDialog.h"

/// What each crown level pays on reaching it, at index level - 1: gold, diamonds, energy.
constexpr std::array<std::array<int32_t, 3>, 41> gExpLevelUpBonus = {{
    {10, 5, 0},   {15, 5, 0},  {15, 5, 5},   {15, 5, 5},  {15, 10, 10}, {15, 10, 0},  {15, 10, 0},
    {15, 10, 0},  {15, 10, 0}, {15, 10, 10}, {15, 10, 0}, {15, 10, 0},  {15, 10, 0},  {15, 10, 0},
    {15, 10, 10}, {15, 10, 0}, {15, 10, 0},  {15, 10, 0}, {15, 10, 0},  {15, 10, 10}, {25, 10, 15},
    {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},    {0, 0, 0},
    {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},    {0, 0, 0},
    {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},   {0, 0, 0},    {0, 0, 0},
}};

struct LevelUpBonus {
    MergeBonusType type;
    int amount;
};
/// The bonuses of a level in the order shown: gold, diamonds, energy, each only when it pays something.
std::vector<LevelUpBonus> levelUpBonuses(int level);

class LevelUpDialog : public GameDialog {
public:
    /// Seconds before "Click to continue" shows.
    static constexpr float CLICK_HINT_DELAY = 0.75f;
    /// The rays turn by the angle between two of them (twelve) every so many seconds.
    static constexpr float RAYS_STEP_SECONDS = 3;
    static constexpr float RAYS_STEP_DEGREES = 30;

    static LevelUpDialog* create() { return createDialog<LevelUpDialog>(); }
    virtual bool initWithDialog(MergeGameSceneBase* scene);
    /// The panel that shows the bonuses: "target" for none, else "rewards_N" for N bonuses.
    engine::Node* getPanel() const { return panel_; }
    const std::vector<LevelUpBonus>& getBonuses() const { return bonuses_; }

private:
    void collect();

    std::vector<LevelUpBonus> bonuses_;
    engine::Node* panel_ = nullptr;
};
