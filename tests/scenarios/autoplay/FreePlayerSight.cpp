// What the free player sees: the board, the dialog on top, the stocks; and what it has reached so far.

#include "scenarios/autoplay/FreePlayerSight.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "board/MergeBoard1.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "engine/ui/Widget.h"
#include "items/BalanceTables.h"
#include "items/CastleMergeItem.h"
#include "pro/Popup.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenes/MergeGameSceneBase.h"

namespace autoplay {

// Null when no board is running and also when the running one is of another type, so callers check
// the result before using it.
MergeBoard1* island() { return dynamic_cast<MergeBoard1*>(runningBoard()); }

MergeGameData& data() { return *MergeGameData::getInstance(); }

engine::Node* findButton(engine::Node* root, const std::string& name) {
    // A hidden node ends the search for its whole subtree, since nothing below it shows either.
    if (!root || !root->isVisible()) return nullptr;
    if (root->getName() == name) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(root);
        // A node that isn't a widget matches by name alone. A disabled widget doesn't match, but
        // the search goes on through its children and then its siblings.
        if (!widget || (widget->isEnabled() && widget->isTouchEnabled())) return root;
    }
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findButton(child, name)) return found;
    }
    return nullptr;
}

pro::Popup* topDialog(engine::Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    pro::Popup* top = nullptr;
    if (auto* popup = dynamic_cast<pro::Popup*>(node); popup && !popup->isClosing()) top = popup;
    // The children must be in drawing order before the walk, because the last popup found wins.
    node->sortAllChildren();
    for (engine::Node* child : node->getChildren()) {
        // A popup found deeper replaces the node's own, and a later sibling's replaces an earlier
        // one's.
        if (pro::Popup* inner = topDialog(child)) top = inner;
    }
    return top;
}

bool canAfford(const AnimalFeedParam* option) {
    if (!option) return false;
    // The clamp keeps the index within 0 to 2 whatever nFoods holds; an option with no foods
    // counts as affordable.
    for (int n = 0; n < std::clamp(option->nFoods, 0, 3); ++n) {
        const AnimalFoodNeed& need = option->foods[n];
        // foodIndex counts from 1 and the stock from 0: foodIndex 1 reads stock 0.
        if (data().getFoodCount(need.foodIndex - 1) < need.count) return false;
    }
    return true;
}

bool wandFree() {
    data().updateWand(false);
    return data().wandCount > 0;
}

// Looks at _instance before calling data(), so the level is 0 while there is no player data.
int FreePlayer::level() { return MergeGameData::_instance ? data().crownLevel : 0; }

int FreePlayer::freedAnimals() {
    int n = 0;
    // Walks the grid itself instead of using forEachItem, so animals on cells that aren't living
    // count too.
    if (MergeBoardBase* b = island()) {
        for (int r = 0; r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                if (MergeItem* item = b->getItem(r, c); item && item->kind.type == ITEM_ANIMAL) ++n;
            }
        }
    }
    return n;
}

bool FreePlayer::castleFinished() {
    bool finished = false;
    forEachItem([&](int, int, MergeItem* item) {
        if (auto* castle = dynamic_cast<CastleMergeItem*>(item); castle && castle->isActive()) finished = true;
    });
    return finished;
}

int FreePlayer::region() {
    MergeBoardBase* b = island();
    // Region 0 also stands for no island on screen or a board without state.
    return b && b->getState() ? b->getState()->region : 0;
}

std::string FreePlayer::describe() {
    MergeGameData& d = data();
    std::string out = fmt::format("level {} exp {} energy {} wands {}/{} gold {} diamonds {} region {} witch {}\nfood",
                                  d.crownLevel, d.expCount, d.powerCount, d.wandCount, d.wandNumber, d.goldCount,
                                  d.diamondCount, region(), island() && island()->hasWitch());
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        out += fmt::format(" {}", d.getFoodCount(i));
    // The tuple key sorts the list by type, then index, then level; three items of type 2, index
    // 1, level 4 print as 2/1/4:3.
    std::map<std::tuple<int, int, int>, int> kinds;
    forEachItem([&](int, int, MergeItem* item) { ++kinds[{item->kind.type, item->kind.index, item->kind.level}]; });
    out += "\nitems (type index level: count)";
    for (auto& [k, n] : kinds)
        out += fmt::format(" {}/{}/{}:{}", std::get<0>(k), std::get<1>(k), std::get<2>(k), n);
    return out + "\n";
}

}  // namespace autoplay
