#include "items/panels/FountainBuildUI.h"

#include "items/FountainMergeItem.h"

namespace {
constexpr const char* BUILD_LAYOUT = "merge/additive/house_build.csb";  // the house's offer, with its text
constexpr const char* BUILD_KEY = "Build";
}  // namespace

bool FountainBuildUI::initWithItem(FountainMergeItem* fountain, const std::function<void()>& onAccept) {
    item = fountain;
    return fountain && initLocalizedOffer(BUILD_LAYOUT, onAccept, fountain->getBuildTime(), BUILD_KEY);
}
