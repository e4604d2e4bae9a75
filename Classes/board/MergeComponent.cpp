/*
 * A touch counts as a hit when the helper finds some child under it.
 */
#include "board/MergeComponent.h"

#include "pro/HitDetectHelper.h"

bool MergeComponent::checkHit(const engine::Touch& touch) {
    return pro::HitDetectHelper::hitAllChildren(this, touch) != nullptr;
}
