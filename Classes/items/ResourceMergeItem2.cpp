// The dragon event's producers: energy alone starts a step, and every result is the kind the table holds.

#include "items/ResourceMergeItem2.h"

#include <new>

#include "items/BalanceTables.h"
#include "items/panels/ResourceCollectUI.h"

ResourceMergeItem2* ResourceMergeItem2::create() { return createMergeItem<ResourceMergeItem2>(); }

const ResourceParam2* ResourceMergeItem2::getParam() const { return getResourceParam2(kind.type, kind.level); }

// A kind of the main island's type gets 0 steps here and null below, so payForWork refuses it
// before any energy is taken.
int ResourceMergeItem2::getStepCount() const { return kind.type != ITEM_RESOURCE ? getResourceStepCount(kind) : 0; }

const ResourceStepParam* ResourceMergeItem2::getStepParam() const {
    return kind.type != ITEM_RESOURCE ? getResourceStepParam(kind) : nullptr;
}

ItemUI* ResourceMergeItem2::createOffer(const std::function<void()>& accept) {
    ResourceCollectUI2* offer = ResourceCollectUI2::create();
    if (!offer || !offer->initWithItem(this, accept)) return nullptr;
    return offer;
}

bool ResourceMergeItem2::payForWork() {
    const ResourceStepParam* step = getStepParam();
    // A false second argument sends a short player to the shop without the play tutorial. The
    // check takes nothing, so either refusal leaves the energy as it was.
    if (!step || !checkEnergy(step->cost, false)) return false;
    spendStepEnergy(step->cost);
    return true;
}

// The random animal is ignored, so the line comes out unchanged and the tip can show it
// beforehand.
MergeKind ResourceMergeItem2::resolveResultKind(const MergeKind& line, int) const { return line; }

MergeKind ResourceMergeItem2::resultTipKind(const MergeKind& firstLine) const { return firstLine; }

void ResourceMergeItem2::onCollected(bool) {}
