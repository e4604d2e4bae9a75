// The player's counts: levels and experience, currencies and magic, wands and food.

#include <algorithm>
#include <cstdint>

#include "data/DataHelpers.h"
#include "data/MergeGameData.h"
#include "data/MergeGameDataStore.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"

using namespace game_data;

// Levels and currencies.

void MergeGameData::setGameCrownLevel(int level) {
    // Changes the level without touching experience and without calling levelUpCallback, which
    // addGameCrownLevel does call.
    crownLevel = std::clamp(level, 1, MAX_CROWN_LEVEL);
    store().setIntegerForKey("cro", crownLevel);
    store().flush();
}

void MergeGameData::addGameCrownLevel(int n) {
    crownLevel = std::clamp(addSaturated(crownLevel, n), 1, MAX_CROWN_LEVEL);
    // The callback runs before the key is written: it sees the new level in the field, while the
    // store still holds the old one.
    notify(levelUpCallback);
    store().setIntegerForKey("cro", crownLevel);
    store().flush();
}

void MergeGameData::setDragonLevel(int level) {
    dragonLevel = std::clamp(level, 0, MAX_DRAGON_LEVEL);
    store().setIntegerForKey("cr2", dragonLevel);
    store().flush();
}

void MergeGameData::addDragonLevel(int n) {
    dragonLevel = std::clamp(addSaturated(dragonLevel, n), 0, MAX_DRAGON_LEVEL);
    notify(levelUpCallback);
    store().setIntegerForKey("cr2", dragonLevel);
    store().flush();
}

void MergeGameData::setGameExpCount(int count) {
    // Taken as given: reaching the level's step here raises no level. That check is made only in
    // addGameExpCount.
    expCount = count;
    store().setIntegerForKey("exp", expCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::addGameExpCount(int n) {
    // Read before the level rises, so the cost taken off is that of the level being left. At level
    // 1 the step is 20: 15 experience plus 10 makes 25, which gives level 2 with 5 left over.
    int step = gExpLevelSteps[std::clamp(crownLevel, 1, MAX_CROWN_LEVEL) - 1];
    expCount = addSaturated(expCount, n);
    if (expCount >= step) {
        // At level 40 the level stays, yet the step of 10500 is still taken off and
        // levelUpCallback still runs.
        if (crownLevel < MAX_CROWN_LEVEL) ++crownLevel;
        expCount -= step;
        notify(levelUpCallback);
        store().setIntegerForKey("cro", crownLevel);
        store().flush();
    }
    store().setIntegerForKey("exp", expCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::addDragonExpCount(int n) {
    int level = std::clamp(dragonLevel, 0, MAX_DRAGON_LEVEL);
    dragonExpCount = addSaturated(dragonExpCount, n);
    // From dragon level 5 every gain earns a bonus of 15 % per level.
    if (level >= 5) {
        // dragonExpCount already contains n, so this adds only the bonus: at level 5 a gain of 100
        // on 0 gives 75 + 100 = 175. The clamp comes before the cast because converting a double
        // outside the int range is undefined.
        double boosted = level * 0.15 * n + dragonExpCount;
        dragonExpCount = static_cast<int32_t>(std::clamp(boosted, -2147483648.0, 2147483647.0));
    }
    // The level test must stand first, since the table ends at index 9. At level 10 experience
    // just piles up. One call gains one level at most, and the rest counts towards the next.
    if (level < MAX_DRAGON_LEVEL && dragonExpCount >= gDragonExpLevelSteps[level]) {
        dragonExpCount -= gDragonExpLevelSteps[level];
        dragonLevel = level + 1;
        notify(levelUpCallback);
        store().setIntegerForKey("cr2", dragonLevel);
        store().flush();
    }
    store().setIntegerForKey("ex2", dragonExpCount);
    store().flush();
    notify(expCallback);
}

void MergeGameData::setPowerCount(int count) {
    // Stored without a lower limit, whereas addPowerCount stops at 0.
    powerCount = count;
    store().setIntegerForKey("pow", powerCount);
    store().flush();
    notify(powerCallback);
}

void MergeGameData::addPowerCount(int n) {
    powerCount = std::max(addSaturated(powerCount, n), 0);
    store().setIntegerForKey("pow", powerCount);
    store().flush();
    notify(powerCallback);
}

void MergeGameData::setGameGoldCount(int count) {
    goldCount = count;
    store().setIntegerForKey("gol", goldCount);
    store().flush();
    notify(goldCallback);
}

void MergeGameData::addGameGoldCount(int n) {
    // Spending more than there is leaves 0 and reports nothing: 5 gold with n = -8 ends at 0. A
    // caller that must refuse such a purchase has to compare first.
    goldCount = std::max(addSaturated(goldCount, n), 0);
    store().setIntegerForKey("gol", goldCount);
    store().flush();
    notify(goldCallback);
}

void MergeGameData::setGameDiamondCount(int count) {
    diamondCount = std::max(count, 0);
    store().setIntegerForKey("dia", diamondCount);
    store().flush();
    notify(diamondCallback);
}

void MergeGameData::addGameDiamondCount(int n) {
    // Reports the amount asked for, before the balance changes: with 3 diamonds and n = -10 the
    // tasks get 10. INT32_MIN has no positive counterpart in 32 bits, so it is reported as
    // INT32_MAX.
    if (n < 0) TaskManager::getInstance()->onSpendDiamonds(n == INT32_MIN ? INT32_MAX : -n);
    diamondCount = std::max(addSaturated(diamondCount, n), 0);
    store().setIntegerForKey("dia", diamondCount);
    store().flush();
    notify(diamondCallback);
}

void MergeGameData::addMagicPercent(int n) {
    magicPercent = addSaturated(magicPercent, n);
    store().setIntegerForKey("mp", magicPercent);
    store().flush();
}

// Wands.

void MergeGameData::writeWands(bool withTime) {
    store().setIntegerForKey("wn", wandNumber);
    store().setIntegerForKey("wc", wandCount);
    if (withTime) writeTime("wt", temporalWandTime);
    store().flush();
    notify(wandCallback);
}

void MergeGameData::addStaticWand() {
    wandNumber = addSaturated(wandNumber, 1);
    wandCount = addSaturated(wandCount, 1);
    // The temporary wand's start time hasn't changed, so it is not written.
    writeWands(false);
}

void MergeGameData::addTemporalWand() {
    wandNumber = addSaturated(wandNumber, 1);
    wandCount = addSaturated(wandCount, 1);
    // This is the start time, not the expiry; updateWand adds the 900 seconds.
    temporalWandTime = engine::now();
    writeWands(true);
}

bool MergeGameData::useWand() {
    // Expiry comes first so that a temporary wand whose time is up can't be taken.
    updateWand(false);
    if (wandCount < 1) return false;
    --wandCount;
    store().setIntegerForKey("wc", wandCount);
    store().flush();
    notify(wandCallback);
    return true;
}

void MergeGameData::returnWand() {
    // The limit is applied before the addition, so the result never passes wandNumber: with 2
    // owned, 1 available becomes 2, and 2 stays 2.
    wandCount = std::min(wandCount, wandNumber - 1) + 1;
    // The returned wand may be what an overdue expiry was waiting for. Forcing makes sure the new
    // count is written even when nothing expires.
    updateWand(true);
}

void MergeGameData::updateWand(bool force) {
    // A temporary wand that is lent out expires only once a wand is back.
    if (wandNumber == WANDS_WITH_TEMPORAL && wandCount >= 1 &&
        engine::now() >= temporalWandTime + TEMPORAL_WAND_SECONDS) {
        // The expired wand leaves both counts: 3 owned with 1 available becomes 2 owned with none.
        // With wandNumber at 2 the test above can't succeed again until another wand is added.
        --wandCount;
        wandNumber = WANDS_WITH_TEMPORAL - 1;
        temporalWandTime = 0;
        writeWands(true);
    } else if (force) {
        writeWands(true);
    }
}

// Food.

int MergeGameData::getFoodCount(int i) const { return inRange(i, ANIMAL_COUNT) ? foodCounts[i] : 0; }

void MergeGameData::addFoodCount(int i, int n) {
    if (!inRange(i, ANIMAL_COUNT)) return;
    foodCounts[i] = std::max(addSaturated(foodCounts[i], n), 0);
    // The index counts from 0 but the key from 1, as in load() and save().
    store().setIntegerForKey(key("foo", i + 1), foodCounts[i]);
    notify(foodCallbacks[i], static_cast<int>(foodCounts[i]));
}
