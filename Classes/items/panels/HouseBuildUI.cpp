/*
 * Fills the shared localized offer with the house's work time and the "Build" key, returning false
 * for a null house or failed setup.
 */
#include "items/panels/HouseBuildUI.h"

#include "items/HouseMergeItem.h"

namespace {
constexpr const char* BUILD_LAYOUT = "merge/additive/house_build.csb";
constexpr const char* BUILD_KEY = "Build";
}  // namespace

bool HouseBuildUI::initWithItem(HouseMergeItem* house, const std::function<void()>& onAccept) {
    item = house;
    const WorkMergeItem* work = house;
    return work && initLocalizedOffer(BUILD_LAYOUT, onAccept, work->getWorkTime(), BUILD_KEY);
}
