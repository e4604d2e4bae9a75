/*
 * Prices a list of missing foods, shows the layout row that matches how many kinds there are, and
 * ends in one grant by either of two routes. The diamond button pays first and then grants; the
 * video button only asks for a video, and the grant comes later through the listener registered
 * while the dialog is built. Both routes call grantFoods and then close. The pricing and the grant
 * skip the same entries, so what is charged is what is added.
 */
#include "dialogs/animals/BuyFoodDialog.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "items/BalanceTables.h"
#include "items/ItemNames.h"
#include "pro/Util.h"

namespace {

bool isFood(int food) { return food >= 1 && food <= static_cast<int>(std::size(gFoodCosts)); }

}  // namespace

BuyFoodDialog* BuyFoodDialog::create() { return createDialog<BuyFoodDialog>(_instance); }

BuyFoodDialog::~BuyFoodDialog() { forgetInstance(_instance); }

// Sums in 64 bits, since a unit count times a cost may not fit an int, and caps the total at the
// int32 maximum. An unknown food or a count of zero or less adds nothing.
int BuyFoodDialog::priceOf(int count, const int* foods, const int* missing) {
    int64_t price = 0;
    for (int j = 0; j < std::clamp(count, 0, MAX_KINDS); ++j) {
        if (isFood(foods[j]) && missing[j] > 0) price += int64_t{missing[j]} * gFoodCosts[foods[j] - 1];
    }
    return static_cast<int>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

bool BuyFoodDialog::initWithDialog(MergeGameSceneBase* scene, int count, const int* foods, const int* missing) {
    build(scene, "merge/scene/BuyFoodDlg.csb", {.openSound = false});
    count_ = std::clamp(count, 0, MAX_KINDS);
    for (int j = 0; j < count_; ++j) {
        foods_[j] = foods[j];
        missing_[j] = missing[j];
    }
    price_ = priceOf(count_, foods_, missing_);
    if (!root_) return false;

    // The rows are named by how many kinds they hold: for two kinds row "2" is shown, with its
    // entries "0" and "1".
    for (int group = 1; group <= MAX_KINDS; ++group) {
        engine::Node* row = node(pro::Util::getString(group).c_str());
        if (!row) continue;
        row->setVisible(group == count_);
        if (group != count_) continue;
        for (int j = 0; j < count_; ++j) {
            engine::Node* entry = nodeIn(row, pro::Util::getString(j).c_str());
            if (!entry) continue;
            engine::Node* icon = nodeIn(entry, "icon");
            fitPicture(icon, getItemAtlasUISpriteFrameName({ITEM_FOOD, foods_[j], 0, 0, 0}));
            textIn(entry, "lbl_cn").setNumber(missing_[j]);
        }
    }
    engine::Node* diamond = node("btn_diamond");
    if (diamond) textIn(diamond, "lbl_cnt").setNumber(price_);
    engine::Node* video = node("btn_claim");
    if (video) textIn(video, "lbl_claim").setKey("Claim");
    text("title").setKey("Buy food to feed animals");

    onPress("btn_diamond", [this] {
        if (!payDiamonds(price_)) return;  // the shop opens on its Diamond tab; the dialog stays
        grantFoods();
        close();
    });
    onPress("btn_claim", [this] { requestVideo(REWARD_VIDEO_BUY_FOOD); });
    VellBridge::setRewardVideoListener(RewardVideoDialog::BuyFood, this, [this](int) { getBuyFood(); });
    applyTexts();
    return true;
}

void BuyFoodDialog::grantFoods() {
    MergeGameData* data = MergeGameData::getInstance();
    for (int j = 0; j < count_; ++j) {
        // Food indexes start at 1, the stock at 0: food 4 is added at 3.
        if (isFood(foods_[j]) && missing_[j] > 0) data->addFoodCount(foods_[j] - 1, missing_[j]);
    }
}

void BuyFoodDialog::getBuyFood() {
    // A second reward (two videos asked for) finds the dialog closing: the foods come once.
    if (isClosing()) return;
    grantFoods();
    close();
}
