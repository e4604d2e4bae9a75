#pragma once
// The dragon (type 23): a five-level merge chain, a skeleton from level 2, and the periodic gift at
// level 5.

#include "items/GiftMergeItem.h"

namespace pro {
class Spine;
}

class DragonMergeItem : public GiftMergeItem {
public:
    static constexpr int32_t GIFT_LEVEL = 5;

    static DragonMergeItem* create();

    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMergable() override { return kind.level < GIFT_LEVEL; }
    const GiftParam& getParam() const override;

    pro::Spine* spine = nullptr;  // a child from level 2; null at level 1

protected:
    bool givesGifts() const override { return kind.level >= GIFT_LEVEL; }
    /// The item hint.
    void onClickWithoutGifts() override;
    /// "idle" while the tip shows, "weiqu" otherwise.
    void onTipShown(bool shown) override;
    bool tipPostsSnapshot() const override { return true; }
};
