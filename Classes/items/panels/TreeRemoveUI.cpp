/*
 * Fills the removal offer from the dead tree's balance record: the shared offer set-up takes the
 * duration and the accept callback, and the cost is written here.
 */
#include "items/panels/TreeRemoveUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "items/BalanceTables.h"
#include "items/TreeMergeItem.h"

namespace {
constexpr const char* REMOVE_LAYOUT = "merge/additive/tree_remove.csb";
}

bool TreeRemoveUI::initWithItem(TreeMergeItem* tree, const std::function<void()>& onAccept) {
    item = tree;
    const WorkMergeItem* work = tree;
    const TreeDeadParam* dead = work ? getTreeDeadParam(work->kind.index) : nullptr;
    if (!dead || !initLocalizedOffer(REMOVE_LAYOUT, onAccept, dead->removeSeconds, "Remove")) return false;
    // The cost label is required; a layout without it fails the set-up.
    auto* count = layoutNode<engine::ui::Text>(button, "count");
    if (count) count->setString(std::to_string(dead->powerCost));
    return count != nullptr;
}
