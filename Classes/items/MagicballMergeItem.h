#pragma once
// A magic ball (type 10, levels 1..5): a tap throws it at the witch with a light trail; its damage grows
// with its level and the player's magic percent. Without a witch (or one at level 31 or above) a tap uses
// it up without effect.

#include "items/MergeItem.h"

class MagicballMergeItem : public MergeItem {
public:
    static constexpr int32_t TOP_LEVEL = 5;
    /// Damage of a ball by level - 1.
    static constexpr int32_t DAMAGE[TOP_LEVEL] = {10, 30, 90, 270, 810};
    /// Height of the trail's start above the ball, by level - 1.
    static constexpr float TRAIL_OFFSET[TOP_LEVEL] = {15, 15, 10, 0, 0};

    static MagicballMergeItem* create();

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMergable() override { return kind.level < TOP_LEVEL; }
    bool isMovable() override { return true; }
    void update(float dt) override;

    /// Damage of a ball of that level at that magic percent: D x p / 100 + D, in single precision, truncated.
    static int32_t damageOf(int level, int magicPercent);
    /// Seconds of a throw over that distance (board units): the ball flies 514.2857 a second, 2.1 s at most.
    static float flightTime(float distance);

    /// Thrown: further taps do nothing.
    bool launched = false;

private:
    /// The end of the flight: the damage, then the ball goes.
    void hit();
};
