#pragma once
// What the free player sees of the game: the running board and the items on its living cells, the dialog
// on top and its buttons, and the stocks of the player's data. Shared by the player's moves, with the pace
// they keep.

#include <string>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "items/MergeItem.h"
#include "scenarios/ScenarioHelpers.h"

namespace engine {
class Node;
}
namespace pro {
class Popup;
}
class MergeBoard1;
class MergeGameData;
struct AnimalFeedParam;

namespace autoplay {

/// A day of game time: daily offers are looked at once in it, and a closed event is visited again after it.
constexpr double DAILY = 86400;
/// Frames after the view has moved, before a touch; the step of every wait for the game to come to rest.
constexpr float SETTLE = 0.1f;

using scenario::runningBoard;
/// The island's board, when the island is shown.
MergeBoard1* island();
/// The player's levels, stocks and wands.
MergeGameData& data();

/// The first shown node of that name below root that would take a press.
engine::Node* findButton(engine::Node* root, const std::string& name);
/// The dialog on top of the screen: the last shown popup below node that is not closing.
pro::Popup* topDialog(engine::Node* node);

/// Every item on a living cell (valid, uncovered, active), castle parts but their master left out.
template <typename Fn>
void forEachItem(Fn&& fn) {
    MergeBoardBase* b = runningBoard();
    if (!b) return;
    for (int r = 0; r < b->rows; ++r) {
        for (int c = 0; c < b->cols; ++c) {
            MergeCell* cell = b->getCell(r, c);
            MergeItem* item = b->getItem(r, c);
            if (!cell || !item || !cell->isLiving() || isCastleSlave(item->kind)) continue;
            fn(r, c, item);
        }
    }
}

/// Whether the food stock holds all that a feeding option asks for.
bool canAfford(const AnimalFeedParam* option);
/// Whether a wand is free now, once the wands' timer has been brought up to date.
bool wandFree();

}  // namespace autoplay
