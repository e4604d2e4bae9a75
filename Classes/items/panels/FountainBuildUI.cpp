/*
 * Fills the shared localized offer with the fountain's work time and the "Build" key; a null
 * fountain or a failed layout setup makes initWithItem return false.
 */
#include "items/panels/FountainBuildUI.h"

#include "items/FountainMergeItem.h"

namespace {
constexpr const char* BUILD_LAYOUT = "merge/additive/house_build.csb";  // the house's offer, with its text
constexpr const char* BUILD_KEY = "Build";
}  // namespace

bool FountainBuildUI::initWithItem(FountainMergeItem* fountain, const std::function<void()>& onAccept) {
    item = fountain;
    const WorkMergeItem* work = fountain;
    return work && initLocalizedOffer(BUILD_LAYOUT, onAccept, work->getWorkTime(), BUILD_KEY);
}
