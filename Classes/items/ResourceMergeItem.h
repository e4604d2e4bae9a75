#pragma once
// The main island's producer (type 2): its steps emit houses of its theme, unlock items for the next
// animal to free and trees for a freed animal; a step costs energy and holds a magic wand while it runs.
// The tutorial guides the player through its first step at step 15.

#include "items/ProducerMergeItem.h"

struct ResourceParam;

class ResourceMergeItem : public ProducerMergeItem {
public:
    static ResourceMergeItem* create();

    /// gResourceParams[level - 1]; null outside the table.
    const ResourceParam* getParam() const;
    int getStepCount() const override;
    const ResourceStepParam* getStepParam() const override;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override;
    /// Energy first (short: the play tutorial once, the shop), then a wand.
    bool payForWork() override;
    bool holdsWand() const override { return true; }
    void onWorkStarted() override;
    MergeKind resolveResultKind(const MergeKind& line, int randomAnimal) const override;
    MergeKind resultTipKind(const MergeKind& firstLine) const override;
    void onCollected(bool finalStep) override;
    bool followsTutorial() const override { return true; }
};
