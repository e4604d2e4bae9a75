// The free player's moves on the board: collecting what is ready and what lies about, freeing, feeding,
// building, producing, clearing, opening; and, with nothing left to do, going away until a timer ends.

#include <fmt/format.h>

#include <algorithm>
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

bool FreePlayer::collectResults() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row >= 0) return;
        bool ready = false;
        if (auto* producer = dynamic_cast<ProducerMergeItem*>(item))
            ready = producer->getState() == ProducerMergeItem::STATE_READY;
        else if (auto* animal = dynamic_cast<AnimalMergeItem*>(item))
            ready = animal->getState() == AnimalMergeItem::ANIMAL_READY;
        else if (dynamic_cast<TreeMergeItem*>(item))
            ready =
                item->kind.level == TREE_RIPE_LEVEL || (item->kind.level == TREE_DEAD_LEVEL && item->kind.extra == 1);
        else if (auto* castle = dynamic_cast<CastleMergeItem*>(item))
            ready = castle->resultTip && shown(castle->resultTip);
        if (ready && !tried(fmt::format("collect {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::freeAnimal() {
    std::map<int, std::pair<int, int>> keys;
    std::map<int, bool> cages;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (item->kind.type == ITEM_UNLOCK && item->kind.level == unlockMaxLevelOf(item->kind.index))
            keys[item->kind.index] = {r, c};
        if (item->kind.type == ITEM_CAGE) cages[item->kind.index] = true;
    });
    for (auto& [index, at] : keys) {
        if (!cages[index] || tried(fmt::format("key {} {}", at.first, at.second))) continue;
        tapCell(at.first, at.second);
        return true;
    }
    return false;
}

bool FreePlayer::collectPickups() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        int t = item->kind.type;
        if (row < 0 && (t == ITEM_FOOD || t == ITEM_GOLD || t == ITEM_DIAMOND || t == ITEM_ENERGY) &&
            !tried(fmt::format("pick {} {}", r, c)))
            row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::throwBall() {
    MergeBoard1* b = island();
    if (!b || !b->hasWitch()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row < 0 && item->kind.type == ITEM_MAGICBALL && !tried(fmt::format("ball {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::feedAnimal() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* animal = dynamic_cast<AnimalMergeItem*>(item);
        if (row >= 0 || !animal || animal->getState() != AnimalMergeItem::ANIMAL_HUNGRY || animal->isFull()) return;
        if (!canAfford(getAnimalFeedParam(animal->kind.index, animal->getFeedIndex()))) return;
        if (!tried(fmt::format("animal {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    if (MergeItem* animal = board()->getItem(row, col)) feeding_ = animal->kind.index;
    tapCell(row, col);
    return true;
}

bool FreePlayer::buildHouse() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* house = dynamic_cast<BuildingMergeItem*>(item);
        if (row >= 0 || !house || isCastle(item->kind) || house->isActive() || house->isBuildingNow()) return;
        if (!tried(fmt::format("build {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::startProducer() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* producer = dynamic_cast<ProducerMergeItem*>(item);
        if (row >= 0 || !producer || producer->getState() != ProducerMergeItem::STATE_IDLE) return;
        const ResourceStepParam* step = producer->getStepParam();
        if (!step || data().powerCount < step->cost) return;
        if (!tried(fmt::format("produce {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::clearDeadTree() {
    if (!wandFree()) return false;
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        auto* tree = dynamic_cast<TreeMergeItem*>(item);
        if (row >= 0 || !tree || item->kind.level != TREE_DEAD_LEVEL || item->kind.extra != 0 || item->kind.time != 0)
            return;
        const TreeDeadParam* dead = getTreeDeadParam(item->kind.index);
        if (!dead || data().powerCount < dead->powerCost) return;
        if (!tried(fmt::format("clear {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    pressPanelButton(row, col);
    return true;
}

bool FreePlayer::openBox() {
    int row = -1, col = -1;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (row < 0 && item->kind.type == ITEM_BOX && !tried(fmt::format("box {} {}", r, c))) row = r, col = c;
    });
    if (row < 0) return false;
    tapCell(row, col);
    return true;
}

bool FreePlayer::openBubble() {
    MergeBoardBase* b = board();
    if (!b) return false;
    for (BubbleMergeItem* bubble : b->bubbleList) {
        if (!bubble || tried(fmt::format("bubble {}", static_cast<const void*>(bubble)))) continue;
        bringIntoView(bubble->getPosition());
        engine::Vec2 at = bubble->convertToWorldSpace({0, 0});
        send(fmt::format("touch {:.0f} {:.0f}", at.x, at.y));
        wait(2);
        return true;
    }
    return false;
}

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
    send(fmt::format("away {:.0f}", std::max(SHORTEST_AWAY, soonest + 1)));
    wait(1);
    return true;
}

}  // namespace autoplay
