#pragma once
// ExtraOfferDialog: the offer of what a glass holds, opened by tapping the glass. The held item is sold
// for diamonds by its kind and level, or, when that price is 0, for one rewarded video; taking it puts the
// item on the board where the glass stands. The glass sends the seconds it has left every frame. While a
// video plays the glass waits past its time; once that time is over the buttons only close the offer.

#include <functional>

#include "data/MergeKind.h"
#include "dialogs/offers/LinkedDialog.h"
#include "items/GlassMergeItem.h"

/// The diamonds a glass's content costs: houses and keys of level 5 to 7 by the table (a higher level as
/// level 7, a lower one as level 5); anything else is offered for a video (0).
int extraOfferPrice(const MergeKind& content);

class ExtraOfferDialog : public LinkedDialog {
public:
    /// The open offer, which hears the result of its rewarded video; null when none is open.
    inline static ExtraOfferDialog* _instance = nullptr;

    static ExtraOfferDialog* create();
    /// Made, built and shown at once on the scene: what the scene's opener does.
    static ExtraOfferDialog* open(GlassMergeItem* glass, MergeGameSceneBase* scene,
                                  const std::function<void()>& accept);
    /// Builds the offer for a glass; accept puts its content on the board. Returns true.
    bool initWithDialog(GlassMergeItem* glass, MergeGameSceneBase* scene, const std::function<void()>& accept);

    /// The seconds the glass has left; 0 or less shows 0 and makes the offer expired.
    void setTime(int seconds) override;
    /// The glass is going: the offer closes.
    void notifyUIClose() override;
    /// The rewarded video was watched: the offer closes and the content is taken.
    void complete();

    int getPrice() const { return price_; }
    bool isExpired() const { return expired_; }

    ~ExtraOfferDialog() override;

private:
    void buy(const std::function<void()>& accept);
    void watch(const std::function<void()>& accept);

    engine::WeakRef<GlassMergeItem> glass_;
    bool expired_ = false;
    int price_ = 0;
    std::function<void()> stored_;
};
