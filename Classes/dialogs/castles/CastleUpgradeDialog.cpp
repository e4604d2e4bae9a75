/*
 * Builds the popup once from the castle's parameters, then rewrites its two changing labels every
 * frame. The free functions turn a star count and points into fills, a slider percent and a text,
 * while update() derives remaining_, from which both the price label and the charge in finishNow()
 * are computed. The castle is held by a weak reference and looked up again at each use, because it
 * can vanish while the popup is open.
 */
#include "dialogs/castles/CastleUpgradeDialog.h"

#include <algorithm>

#include "board/MergeBoardBase.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/BalanceTables.h"
#include "items/CastleMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Util.h"

namespace {

constexpr const char* LAYOUT = "merge/scene/CastleUpgrade.csb";
/// The picture of what the castle eats: the second house of its animal.
constexpr int FOOD_HOUSE_LEVEL = 2;

}  // namespace

// Stars below the count are full, later ones empty, and just the star at k == stars is partial.
// With 1 star, 30 points and starScore[1] = 120 the three stars give 100, 25 and 0. The bounds
// test must stay ahead of the read of starScore[stars].
float castleStarPercent(const CastleParam& param, int stars, int points, int k) {
    if (k < stars) return 100;
    if (k > stars || stars >= CastleMergeItem::MAX_STARS || param.starScore[stars] <= 0) return 0;
    return static_cast<float>(points) * 100.0f / static_cast<float>(param.starScore[stars]);
}

// Integer division rounds down: 50 points of 120 give 41. A negative star count reads the first
// threshold, and a threshold of 0 gives 0 instead of a division by zero.
int castleProgressPercent(const CastleParam& param, int stars, int points) {
    if (stars >= CastleMergeItem::MAX_STARS) return 100;
    const int needed = param.starScore[std::max(stars, 0)];
    return needed > 0 ? points * 100 / needed : 0;
}

std::string castleProgressText(const CastleParam& param, int stars, int points) {
    // With all stars gained there is no next threshold to read, so the last one stands on both
    // sides, as in "300/300".
    if (stars >= CastleMergeItem::MAX_STARS) {
        const int last = param.starScore[CastleMergeItem::MAX_STARS - 1];
        return pro::Util::formatText("%d/%d", last, last);
    }
    return pro::Util::formatText("%d/%d", points, param.starScore[std::max(stars, 0)]);
}

void CastleUpgradeDialog::initWithDialog(CastleMergeItem* castle, MergeGameSceneBase* scene) {
    build(scene, LAYOUT);
    castle_ = castle;
    text("title").setKey("Castle Upgrade");
    text("title2").setKey("Castle Upgrade");
    text("text1").setKey("Upgrade Castle to boost rewards:");
    text("text2").setKey("Rewards will refresh in:");
    onPress("btn_diam", [this] { finishNow(); });
    timeLabel_ = text("timer_bg/lbl_time").get();
    priceLabel_ = text("btn_diam/label").get();
    const CastleParam* param = castle ? castle->getCastleParam() : nullptr;
    const CastleStepParam* step = castle ? castle->getCastleStepParam() : nullptr;
    // Without a castle or its parameters the popup still opens with its fixed texts, and the
    // countdown stays at 0.
    if (param && step) {
        text("lbl_percent").setString(pro::Util::formatText("+%d%%", step->magicPercent));
        int points = 0;
        const int stars = castle->getStar(&points);
        for (int k = 0; k < CastleMergeItem::MAX_STARS; ++k) {
            // Each star fills from the bottom up in place of its picture.
            auto* star = node<engine::Sprite>(("star" + pro::Util::getString(k + 1)).c_str());
            engine::ProgressTimer* fill = star ? engine::ProgressTimer::create(star) : nullptr;
            if (!fill) continue;
            fill->setType(engine::ProgressTimer::Type::BAR);
            fill->setMidpoint({0.5f, 0});
            fill->setBarChangeRate({0, 1});
            fill->setPosition(star->getPosition());
            fill->setScale(star->getScaleX(), star->getScaleY());
            fill->setName(star->getName());
            fill->setPercentage(castleStarPercent(*param, stars, points, k));
            star->getParent()->addChild(fill, star->getLocalZOrder());
            // The picture leaves only after the fill has taken its position, scale, name and
            // order; its parent could not be reached through it afterwards.
            star->removeFromParent();
            stars_[k] = fill;
        }
        if (auto* slider = node<engine::ui::Slider>("slider")) {
            slider->setTouchEnabled(false);
            slider->setPercent(castleProgressPercent(*param, stars, points));
        }
        text("lbl_progress").setString(castleProgressText(*param, stars, points));
        const int index = castle->kind.index;
        fitPicture(node("img_source"), getItemAtlasUISpriteFrameName({ITEM_HOUSE, index, FOOD_HOUSE_LEVEL, 0, 0}));
        fitPicture(node("target"), getItemUISpriteFrameName(castle->kind));
        textIn(node("res1"), "lbl_cnt").setNumber(step->gold);
        textIn(node("res2"), "lbl_cnt").setNumber(step->diamonds);
        fitPicture(nodeIn(node("res3"), "img"),
                   getItemAtlasUISpriteFrameName({ITEM_TREE, index, step->itemLevel, 0, 0}));
        textIn(node("res3"), "lbl_cnt").setNumber(step->itemCount);
    }
    applyTexts();
    // Writes the countdown and the price at once, so that the layout's own texts do not show until
    // the first frame.
    update(0);
    scheduleUpdate();
}

void CastleUpgradeDialog::update(float dt) {
    GameDialog::update(dt);
    CastleMergeItem* castle = castle_.get();
    const CastleStepParam* step = castle ? castle->getCastleStepParam() : nullptr;
    // When the castle has gone, the last value stays. A produceTime of 3600 with a time of 3479
    // leaves 121 seconds, priced at 3 diamonds.
    if (step) remaining_ = std::max(0, step->produceTime - castle->kind.time);
    if (timeLabel_) timeLabel_->setString(pro::Util::getTimeString(remaining_, true));
    if (priceLabel_) priceLabel_->setString(pro::Util::getString(castleFinishPrice(remaining_)));
}

void CastleUpgradeDialog::finishNow() {
    // The price the player saw: the one of the last update.
    const int price = castleFinishPrice(remaining_);
    CastleMergeItem* castle = castle_.get();
    // The castle is checked first, so no diamonds are asked for one that has gone. The dialog
    // closes whether or not the payment succeeds.
    if (castle && payDiamonds(price)) {
        castle->forceResult();
        // The diamonds are spent: the finished cycle is kept with them.
        if (castle->board) castle->board->saveState(false);
    }
    close();
}
