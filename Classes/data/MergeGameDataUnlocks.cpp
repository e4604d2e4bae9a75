// Which kinds the player has met: the two unlock strings of the collection book.

#include <algorithm>
#include <string>

#include "data/MergeGameData.h"
#include "data/MergeGameDataStore.h"
#include "data/TaskManager.h"

using namespace game_data;

// Unlock states.

namespace {

/// Places of the dragon event's kinds in the second string: the first place and the levels of each type.
struct Mode2Range {
    // A level counts from 1, so its place is first + level - 1: level 3 of ITEM_FLOWER is at 9 + 3
    // - 1 = 11.
    int type, first, levels;
};
// The ranges follow each other without a gap and fill places 0 to 33. Moving or widening one would
// give digits already stored to other kinds.
constexpr Mode2Range MODE2_UNLOCK_RANGES[] = {
    {ITEM_WISH, 0, 9}, {ITEM_FLOWER, 9, 9}, {ITEM_FOUNTAIN, 18, 9}, {ITEM_CHEST, 27, 3}, {ITEM_ENERGY, 30, 4}};

/// The first string holds 13 levels (0..12) of 12 indices (0..11) for every type.
constexpr int UNLOCK_LEVELS = 13;
// Both sizes are factors of the place computed in unlockPosition, so changing either would shift
// the digits of saved strings.
constexpr int UNLOCK_INDICES = 12;
constexpr int MODE1_UNLOCK_TYPES = ITEM_GLASS + 1;

}  // namespace

// Finds the kind's digit and tells through second which string holds it. It returns -1 for a kind
// with no place, and second is then false. Callers must test for -1 before indexing.
int MergeGameData::unlockPosition(const MergeKind& kind, bool& second) {
    second = false;
    if (kind.type >= ITEM_NONE && kind.type < MODE1_UNLOCK_TYPES) {
        if (!inRange(kind.index, UNLOCK_INDICES) || !inRange(kind.level, UNLOCK_LEVELS)) return -1;
        // Each type takes 12 * 13 = 156 places: type 1, index 2, level 3 is at 156 + 26 + 3 = 185.
        return kind.type * UNLOCK_INDICES * UNLOCK_LEVELS + kind.index * UNLOCK_LEVELS + kind.level;
    }
    for (const Mode2Range& range : MODE2_UNLOCK_RANGES) {
        if (kind.type != range.type) continue;
        // The kind's index plays no part here; the type and level alone choose the place.
        if (kind.level < 1 || kind.level > range.levels) return -1;
        second = true;
        return range.first + kind.level - 1;
    }
    return -1;
}

int MergeGameData::getItemUnlockState(const MergeKind& kind) const {
    bool second = false;
    int at = unlockPosition(kind, second);
    // A kind that no string tracks reads as seen, so it never shows up as new in the book.
    if (at < 0) return UNLOCK_SEEN;
    return (second ? itemUnlockStates2 : itemUnlockStates)[at] - '0';
}

bool MergeGameData::isItemUnlocked(const MergeKind& kind) const { return getItemUnlockState(kind) > UNLOCK_NEVER_MET; }

bool MergeGameData::isAnimalUnlocked(int index) const { return isItemUnlocked({ITEM_ANIMAL, index, 0}); }

int MergeGameData::getItemUnlockStateIndex2(const MergeKind& kind) const {
    bool second = false;
    int at = unlockPosition(kind, second);
    // A kind of the first string gives -1 too, although it has a place there.
    return second ? at : -1;
}

void MergeGameData::setItemUnlockState(const MergeKind& kind, int state) {
    bool second = false;
    int at = unlockPosition(kind, second);
    if (at < 0) return;
    state = std::clamp(state, UNLOCK_NEVER_MET, UNLOCK_SEEN);
    char* digits = second ? itemUnlockStates2 : itemUnlockStates;
    // A state only rises, so meeting a kind again can't turn a seen one back to new, and repeats
    // cause no write and no callback.
    if (digits[at] - '0' >= state) return;
    digits[at] = static_cast<char>('0' + state);
    store().setStringForKey(second ? "ituns2" : "ituns", digits);
    store().flush();
    notify(unlockStateCallback);
    // Discoveries count for tasks only in the first string, and only when the state becomes new; a
    // jump straight to seen is not reported.
    if (!second && state == UNLOCK_NEW) TaskManager::getInstance()->onDiscoverNewItem();
}

bool MergeGameData::hasNewlyUnlockItems(ARCHIVE_BUTTON_ITEM tab) const {
    auto isNew = [this](int type, int index, int level) {
        return getItemUnlockState({type, index, level}) == UNLOCK_NEW;
    };
    // Both ends are included; a range whose end lies below its start finds nothing.
    auto anyLevel = [&](int type, int index, int from, int to) {
        for (int level = from; level <= to; ++level) {
            if (isNew(type, index, level)) return true;
        }
        return false;
    };
    switch (tab) {
        // With 3 as the top animal the loop runs to 4; the min stops it at ANIMAL_COUNT once the
        // last one is free.
        case ARCHIVE_BUTTON_ANIMAL:
            // The next animal to free shows too.
            for (int j = 1; j <= std::min(topUnlockedAnimal, ANIMAL_COUNT - 1) + 1; ++j) {
                if (isNew(ITEM_ANIMAL, j, 0) || anyLevel(ITEM_UNLOCK, j, 1, unlockMaxLevelOf(j))) return true;
            }
            return false;
        case ARCHIVE_BUTTON_HOUSE:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (anyLevel(ITEM_HOUSE, i, 1, houseMaxLevelOf(i))) return true;
            }
            return false;
        case ARCHIVE_BUTTON_FOOD:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (isNew(ITEM_FOOD, i, 0) || anyLevel(ITEM_TREE, i, 1, 4)) return true;
            }
            return false;
        case ARCHIVE_BUTTON_CURRENCY:
            return anyLevel(ITEM_DIAMOND, 0, 1, 7) || anyLevel(ITEM_GOLD, 0, 1, 7) || anyLevel(ITEM_MAGICBALL, 0, 1, 5);
        case ARCHIVE_BUTTON_RESOURCE:
            for (int i = 1; i <= ANIMAL_COUNT; ++i) {
                if (anyLevel(ITEM_RESOURCE, i, 1, 3)) return true;
            }
            return false;
    }
    return false;
}

bool MergeGameData::hasNewlyUnlockItems() const {
    // Walks the tabs by number, so the enum values between these two must stay consecutive and a
    // new tab must lie between them.
    for (int tab = ARCHIVE_BUTTON_ANIMAL; tab <= ARCHIVE_BUTTON_RESOURCE; ++tab) {
        if (hasNewlyUnlockItems(static_cast<ARCHIVE_BUTTON_ITEM>(tab))) return true;
    }
    return false;
}

bool MergeGameData::hasNewlyUnlockItems2() const {
    // Looks for the raw digit, so '1' has to stay the one that setItemUnlockState writes for
    // UNLOCK_NEW.
    return std::find(itemUnlockStates2, itemUnlockStates2 + ITEM_UNLOCK_STATES2, '1') !=
           itemUnlockStates2 + ITEM_UNLOCK_STATES2;
}
