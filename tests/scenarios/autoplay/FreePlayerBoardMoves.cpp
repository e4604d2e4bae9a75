// The free player's moves on the board: collecting what is ready and what lies about, freeing, feeding,
// building, producing, clearing, opening; and, with nothing left to do, going away until a timer ends.

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "board/MergeBoard1.h"
#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameData.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "items/BubbleMergeItem.h"
#include "items/BuildingMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/ProducerMergeItem.h"
#include "items/TreeMergeItem.h"
#include "items/panels/ItemResultTipUI.h"
#include "scenarios/ScreenTouch.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenarios/autoplay/FreePlayerSight.h"

namespace autoplay {

namespace {

/// Waits away: at least this long, at most that, when nothing is left to do but wait.
constexpr double SHORTEST_AWAY = 30;
constexpr double LONGEST_AWAY = 3600;

using scenario::shown;

}  // namespace

// The key names the move as well as the cell, so a cell tried as "collect 3 4" is still open to
// "build 3 4". When nothing is found, row and col keep what the caller put there.
bool FreePlayer::untried(const char* what, const std::function<bool(MergeItem*)>& wanted, int* row, int* col) {
    bool found = false;
    forEachItem([&](int r, int c, MergeItem* item) {
        // The order of the tests matters: tried() stamps the key with the current time whenever it
        // answers false. Asking it last, and not at all once an item is found, keeps unwanted and
        // later items from being put on cooldown without a touch.
        if (!found && wanted(item) && !tried(fmt::format("{} {} {}", what, r, c))) found = true, *row = r, *col = c;
    });
    return found;
}

// True means that a target was picked, even when tapCell could not reach it. The stamp left by
// untried() then makes the next rounds pass over that cell, so an unreachable item cannot hold up
// the player.
bool FreePlayer::tapFirst(const char* what, const std::function<bool(MergeItem*)>& wanted) {
    int row = -1, col = -1;
    if (!untried(what, wanted, &row, &col)) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::pressFirst(const char* what, const std::function<bool(MergeItem*)>& wanted) {
    int row = -1, col = -1;
    if (!untried(what, wanted, &row, &col)) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::collectResults() {
    return tapFirst("collect", [](MergeItem* item) {
        if (auto* producer = dynamic_cast<ProducerMergeItem*>(item))
            return producer->getState() == ProducerMergeItem::STATE_READY;
        if (auto* animal = dynamic_cast<AnimalMergeItem*>(item))
            return animal->getState() == AnimalMergeItem::ANIMAL_READY;
        // A dead tree belongs to one of two moves: with extra 1 it is collected here by a touch,
        // with extra 0 it is left to clearDeadTree, which needs a free wand and power.
        if (dynamic_cast<TreeMergeItem*>(item))
            return item->kind.level == TREE_RIPE_LEVEL ||
                   (item->kind.level == TREE_DEAD_LEVEL && item->kind.extra == 1);
        if (auto* castle = dynamic_cast<CastleMergeItem*>(item)) return castle->resultTip && shown(castle->resultTip);
        return false;
    });
}

bool FreePlayer::freeAnimal() {
    // One cell per index: a later key of the same index replaces an earlier one. The map is walked
    // in ascending index, so the lowest index with both a key and a cage goes first.
    std::map<int, std::pair<int, int>> keys;
    std::map<int, bool> cages;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (item->kind.type == ITEM_UNLOCK && item->kind.level == unlockMaxLevelOf(item->kind.index))
            keys[item->kind.index] = {r, c};
        if (item->kind.type == ITEM_CAGE) cages[item->kind.index] = true;
    });
    for (auto& [index, at] : keys) {
        // The cage is looked up before tried(), so a key with no cage on the board is not put on
        // cooldown and can be used as soon as its cage is seen.
        if (!cages[index] || tried(fmt::format("key {} {}", at.first, at.second))) continue;
        tapCell(at.first, at.second);
        return true;
    }
    return false;
}

bool FreePlayer::collectPickups() {
    return tapFirst("pick", [](MergeItem* item) {
        const int t = item->kind.type;
        return t == ITEM_FOOD || t == ITEM_GOLD || t == ITEM_DIAMOND || t == ITEM_ENERGY;
    });
}

bool FreePlayer::throwBall() {
    MergeBoard1* b = island();
    if (!b || !b->hasWitch()) return false;
    return tapFirst("ball", [](MergeItem* item) { return item->kind.type == ITEM_MAGICBALL; });
}

bool FreePlayer::feedAnimal() {
    int row = -1, col = -1;
    auto hungry = [](MergeItem* item) {
        auto* animal = dynamic_cast<AnimalMergeItem*>(item);
        return animal && animal->getState() == AnimalMergeItem::ANIMAL_HUNGRY && !animal->isFull() &&
               canAfford(getAnimalFeedParam(animal->kind.index, animal->getFeedIndex()));
    };
    if (!untried("animal", hungry, &row, &col)) return false;
    // Must be set before the touch: answerDialog presses the feed button only for a hungry animal
    // of this index, checks the stock again, and resets the field to 0.
    if (MergeItem* animal = runningBoard()->getItem(row, col)) feeding_ = animal->kind.index;
    tapCell(row, col);
    return true;
}

bool FreePlayer::buildHouse() {
    // Asked before any house is picked; otherwise a house would be stamped as tried while no wand
    // is free, then ignored for the whole cooldown.
    if (!wandFree()) return false;
    return pressFirst("build", [](MergeItem* item) {
        auto* house = dynamic_cast<BuildingMergeItem*>(item);
        return house && !isCastle(item->kind) && !house->isActive() && !house->isBuildingNow();
    });
}

bool FreePlayer::startProducer() {
    if (!wandFree()) return false;
    return pressFirst("produce", [](MergeItem* item) {
        auto* producer = dynamic_cast<ProducerMergeItem*>(item);
        if (!producer || producer->getState() != ProducerMergeItem::STATE_IDLE) return false;
        const ResourceStepParam* step = producer->getStepParam();
        // Power is part of the choice, so a producer that costs too much now is not stamped and
        // can start once the power is there.
        return step && data().powerCount >= step->cost;
    });
}

bool FreePlayer::clearDeadTree() {
    if (!wandFree()) return false;
    return pressFirst("clear", [](MergeItem* item) {
        if (!dynamic_cast<TreeMergeItem*>(item) || item->kind.level != TREE_DEAD_LEVEL || item->kind.extra != 0 ||
            item->kind.time != 0)
            return false;
        const TreeDeadParam* dead = getTreeDeadParam(item->kind.index);
        return dead && data().powerCount >= dead->powerCost;
    });
}

bool FreePlayer::openBox() {
    return tapFirst("box", [](MergeItem* item) { return item->kind.type == ITEM_BOX; });
}

bool FreePlayer::openBubble() {
    MergeBoardBase* b = runningBoard();
    if (!b) return false;
    for (BubbleMergeItem* bubble : b->bubbleList) {
        // Bubbles come from the board's own list and not from its cells, so the key is the
        // object's address. The loop ends after one touch, and a list changed by that touch is not
        // walked further.
        if (!bubble || tried(fmt::format("bubble {}", static_cast<const void*>(bubble)))) continue;
        bringIntoView(bubble->getPosition());
        // Taken after bringIntoView, since moving the view changes where the bubble lies on
        // screen.
        engine::Vec2 at = bubble->convertToWorldSpace({0, 0});
        send(fmt::format("touch {:.0f} {:.0f}", at.x, at.y));
        wait(2);
        return true;
    }
    return false;
}

// Last in the round and always true, so a round with nothing to do still moves the clock, which
// also lets the cooldowns of tried targets run out.
bool FreePlayer::waitForTimers() {
    // Until the first running countdown ends, or a while for energy and growing trees.
    double soonest = LONGEST_AWAY;
    forEachItem([&](int, int, MergeItem* item) {
        if (auto* work = dynamic_cast<WorkMergeItem*>(item); work && work->isWorkingNow())
            soonest = std::min<double>(soonest, work->getWorkRemainTime());
        if (auto* animal = dynamic_cast<AnimalMergeItem*>(item);
            animal && animal->getState() == AnimalMergeItem::ANIMAL_EATING)
            soonest = std::min<double>(soonest, animal->getRemainTime());
    });
    // The extra second puts the return just past the end of the countdown. A soonest of 100 gives
    // 101, one of 5 is raised to 30, and with nothing running the player is away for 3601.
    send(fmt::format("away {:.0f}", std::max(SHORTEST_AWAY, soonest + 1)));
    wait(1);
    return true;
}

}  // namespace autoplay
