#pragma once
// What a reward pays out in: the bonus types of tasks, level-ups and dialogs.

#include <cstdint>

enum MergeBonusType : int32_t {
    BONUS_GOLD = 0,
    BONUS_DIAMOND = 1,
    BONUS_ENERGY = 2,
    BONUS_EXPERIENCE = 3,
};
