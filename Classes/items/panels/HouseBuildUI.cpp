#include "items/panels/HouseBuildUI.h"

#include "items/HouseMergeItem.h"

namespace {
constexpr const char* BUILD_LAYOUT = "merge/additive/house_build.csb";
constexpr const char* BUILD_KEY = "Build";
}  // namespace

bool HouseBuildUI::initWithItem(HouseMergeItem* house, const std::function<void()>& onAccept) {
    item = house;
    return house && initLocalizedOffer(BUILD_LAYOUT, onAccept, house->getBuildTime(), BUILD_KEY);
}
