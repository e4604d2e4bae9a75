#pragma once
// The two dialogs that finish a running countdown of a board item at once:
// - CompleteNowDialog, for a tree regrowing its crop ("Harvest now" on its panel): for diamonds;
// - CompleteStopDialog, for a house being built or a producer at work: for diamonds, for free in the last
//   30 seconds, or for one rewarded video; or it stops the running step.
// Their panel sends them the seconds left whenever it changes; the price follows (speedUpPrice). Once the
// panel has gone (its countdown ended by itself) every button only closes the dialog.

#include "dialogs/offers/LinkedDialog.h"
#include "items/panels/ItemCollectingUI.h"
#include "items/panels/TreeCollectUI.h"

/// Diamonds to finish now: one a minute, to the nearest whole minute, a remaining half minute counting as
/// nothing (30 s: 0, 31 s: 1, 91 s: 2).
constexpr int speedUpPrice(int seconds) { return (seconds > 0 ? seconds + 29 : 0) / 60; }

class CompleteNowDialog : public LinkedDialog {
public:
    static CompleteNowDialog* create() { return createDialog<CompleteNowDialog>(); }
    /// Made, built and queued on the scene: what the scene's opener does.
    static CompleteNowDialog* open(TreeCollectUI* ui, MergeGameSceneBase* scene);
    bool initWithDialog(TreeCollectUI* ui, MergeGameSceneBase* scene);

    void setTime(int seconds) override;
    void notifyUIClose() override { panel_ = {}; }
    int getPrice() const { return price_; }

private:
    void finish();

    engine::WeakRef<TreeCollectUI> panel_;
    int price_ = 0;
};

class CompleteStopDialog : public LinkedDialog {
public:
    /// The dialog open now, which hears the results of videos 64 and 128; null when none is.
    inline static CompleteStopDialog* _instance = nullptr;

    static CompleteStopDialog* create();
    /// Made, built and queued on the scene: what the scene's opener does.
    static CompleteStopDialog* open(ItemCollectingUI* ui, MergeGameSceneBase* scene);
    bool initWithDialog(ItemCollectingUI* ui, MergeGameSceneBase* scene);

    /// The price and the time; at price 0 the video gives way to Free (for good).
    void setTime(int seconds) override;
    void notifyUIClose() override { panel_ = {}; }
    /// The result of the rewarded video: closes and finishes by video.
    void complete();
    /// The diamond (and free) finish; with byVideo it finishes by video without paying.
    void onComplete(bool byVideo);
    /// Closes, then stops the item's running step.
    void onStop();
    int getPrice() const { return price_; }

    ~CompleteStopDialog() override;

private:
    void watch();

    engine::WeakRef<ItemCollectingUI> panel_;
    int price_ = 0;
};
