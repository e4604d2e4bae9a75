/*
 * Turns a prize entry into what a dialog shows for it: frame, caption and fitted picture. All
 * three rest on rewardPayment(), so the display follows the same classification as the payment.
 */
#include "dialogs/daily/DailyRewards.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/RewardFly.h"

std::string rewardFrame(const RewardEntry& e) {
    switch (rewardPayment(e)) {
        case RewardPayment::GOLD:
            return RewardFly::ICON_GOLD;
        case RewardPayment::DIAMONDS:
            return RewardFly::ICON_DIAMOND;
        case RewardPayment::ENERGY:
            return RewardFly::ICON_POWER;
        case RewardPayment::ITEM:
            return getItemAtlasUISpriteFrameName(e.kind);
        case RewardPayment::NOTHING:
            break;
    }
    // Empty for an entry that pays nothing; showRewardPicture() then leaves the sprite as it is.
    return {};
}

std::string rewardCaption(const RewardEntry& e) {
    RewardPayment p = rewardPayment(e);
    if (p == RewardPayment::ITEM || p == RewardPayment::NOTHING) return {};
    return pro::Util::getString(e.count);
}

void showRewardPicture(engine::Node* sprite, const RewardEntry& e, float box) {
    auto* s = dynamic_cast<engine::Sprite*>(sprite);
    std::string frame = rewardFrame(e);
    if (!s || frame.empty()) return;
    s->setSpriteFrame(frame);
    engine::Size size = s->getContentSize();
    float longest = std::max(size.width, size.height);
    // In a box of 104 a frame 208 units long gets scale 0.5, while one of 80 stays at 1.
    s->setScale(longest > box ? box / longest : 1.f);
}
