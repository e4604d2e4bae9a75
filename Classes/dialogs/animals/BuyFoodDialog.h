#pragma once
// BuyFoodDialog: sells the foods an animal still lacks for its meal, one to three kinds with the units
// missing of each, for their price in diamonds or for a rewarded video. Either way the missing units join
// the food stock and the dialog closes; the purchase is made once, however fast the buttons are tapped or
// however many video rewards come back. Only the feeding dialog opens it, above itself. Engine thread only.

#include "dialogs/GameDialog.h"

class BuyFoodDialog : public GameDialog {
public:
    /// At most this many kinds of food are bought at once.
    static constexpr int MAX_KINDS = 3;

    /// The open buy-food dialog, or null.
    inline static BuyFoodDialog* _instance = nullptr;

    static BuyFoodDialog* create();
    ~BuyFoodDialog() override;

    /// count kinds (1..3; more are left out), foods[j] the food index 1..11 and missing[j] the units of it.
    virtual bool initWithDialog(MergeGameSceneBase* scene, int count, const int* foods, const int* missing);
    /// The diamonds the missing units cost, as charged and shown.
    static int priceOf(int count, const int* foods, const int* missing);
    /// The rewarded video's result: the foods are granted and the dialog closes (once).
    void getBuyFood();

    int getPrice() const { return price_; }
    int getCount() const { return count_; }

private:
    void grantFoods();

    int count_ = 0;
    int foods_[MAX_KINDS] = {};
    int missing_[MAX_KINDS] = {};
    int price_ = 0;
};
