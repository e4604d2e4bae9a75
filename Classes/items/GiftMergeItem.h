#pragma once
// What the dragon and the top fountain of the dragon event share: a periodic gift. A gift is ready when
// the item is new (kind.extra 0); collecting it throws the gift's items and experience and starts a timer
// of the record's interval (extra 1, time counting), after which the next gift is ready. A tap on a
// counting item shows or hides the countdown panel.
//
// The two differ through the hooks: their record, whether this item gives gifts at all (the dragon only
// at level 5), and what shows with the tip.

#include "items/MergeItem.h"

struct GiftParam;
class DragonCollectingUI;
class ItemStatusTipUI;

class GiftMergeItem : public MergeItem {
public:
    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override;
    void onStartLife() override;

    /// The gift record.
    virtual const GiftParam& getParam() const = 0;
    /// 1 counting, 0 ready.
    int getState() const;
    /// max(interval - time, 0).
    int32_t getRemainTime() const;
    void showStatusTip(bool show);
    void showCollectingUI(bool show);
    void toggleCollectingUI();
    /// The gift is ready: the panel hidden, extra 0, the tip shown.
    void onReady();
    /// The gift flies out with its experience; the next one counts from now.
    void emitResults();

    ItemStatusTipUI* statusTip = nullptr;  // a child at z-order 2
    DragonCollectingUI* collectingUI = nullptr;

protected:
    /// Whether this item gives gifts (the dragon: level 5 only).
    virtual bool givesGifts() const { return true; }
    /// A tap on an item that gives no gifts.
    virtual void onClickWithoutGifts() {}
    /// The tip was shown or hidden (the dragon's skeleton changes its animation).
    virtual void onTipShown(bool) {}
    /// Whether a tap on the tip posts the cloud snapshot.
    virtual bool tipPostsSnapshot() const { return false; }

private:
    /// The countdown was closed by a touch that began on this item, so that touch's tap hides it.
    bool hideOnTap_ = false;
};
