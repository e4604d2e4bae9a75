#pragma once
// The dragon event's producers (types 20, 21, 22): the same chain of steps as the main island's producer,
// bought with energy alone; they emit wishes, flowers or energy and gold as the table holds them, and a
// chest at the end. No wands, task reports, cloud snapshots or tutorial.

#include "items/ProducerMergeItem.h"

struct ResourceParam2;

class ResourceMergeItem2 : public ProducerMergeItem {
public:
    static ResourceMergeItem2* create();

    /// gResourceParams2[type - 20][level - 1]; null outside the table.
    const ResourceParam2* getParam() const;
    int getStepCount() const override;
    const ResourceStepParam* getStepParam() const override;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override;
    /// Energy only (short: the shop on its energy tab).
    bool payForWork() override;
    bool postsSnapshot() const override { return false; }
    MergeKind resolveResultKind(const MergeKind& line, int randomAnimal) const override;
    MergeKind resultTipKind(const MergeKind& firstLine) const override;
    void onCollected(bool finalStep) override;
};
