#pragma once
// The prize tables of the two daily dialogs, and how one of their entries is paid.
//
// An entry is an item kind and a count. Gold (type 9) and diamonds (type 8) at level 3, and in the
// lottery type 25 (energy), are paid as that currency with the count as the amount; every other entry
// is one item put into the dialog's reward bubble.

#include <string>

#include "data/MergeGameData.h"
#include "data/MergeKind.h"

namespace engine {
class Node;
}

struct RewardEntry {
    MergeKind kind;
    int count = 0;
};

/// How an entry reaches the player.
enum class RewardPayment { GOLD, DIAMONDS, ENERGY, ITEM, NOTHING };

/// The lottery's own energy entry: no item type, only the currency.
constexpr int REWARD_TYPE_ENERGY = 25;
constexpr int CURRENCY_LEVEL = 3;

constexpr RewardPayment rewardPayment(const RewardEntry& e) {
    if (e.count <= 0 || e.kind.type == ITEM_NONE) return RewardPayment::NOTHING;
    if (e.kind.type == ITEM_GOLD && e.kind.level == CURRENCY_LEVEL) return RewardPayment::GOLD;
    if (e.kind.type == ITEM_DIAMOND && e.kind.level == CURRENCY_LEVEL) return RewardPayment::DIAMONDS;
    if (e.kind.type == REWARD_TYPE_ENERGY) return RewardPayment::ENERGY;
    return RewardPayment::ITEM;
}

/// The picture of an entry in a dialog: the currency's icon, else the item's dialog picture.
std::string rewardFrame(const RewardEntry& e);
/// The amount shown beside an entry's picture: the currency's amount; empty for an item.
std::string rewardCaption(const RewardEntry& e);

/// Shows an entry's picture in a sprite, scaled down (never up) to fit a square of that many units.
void showRewardPicture(engine::Node* sprite, const RewardEntry& e, float box);

/// The nine lottery slots, slot 0 first ("1" in the layout).
inline constexpr RewardEntry gLotteryPrizes[LOTTERY_SLOTS] = {
    {{ITEM_BOX, 0, 3, 0, 0}, 1},     {{ITEM_GOLD, 0, 5, 0, 0}, 1},   {{ITEM_GOLD, 0, 3, 0, 0}, 150},
    {{ITEM_GOLD, 0, 3, 0, 0}, 200},  {{ITEM_BOX, 0, 4, 0, 0}, 1},    {{REWARD_TYPE_ENERGY, 0, 0, 0, 0}, 70},
    {{ITEM_DIAMOND, 0, 4, 0, 0}, 1}, {{ITEM_GOLD, 0, 3, 0, 0}, 250}, {{ITEM_MAGICBALL, 0, 3, 0, 0}, 1},
};

constexpr int SIGN_IN_DAYS = 15;
constexpr int SIGN_IN_REWARDS = 3;

/// Up to three rewards for each sign-in day; an entry of count 0 or type 0 ends the day's list.
inline constexpr RewardEntry gSignInRewards[SIGN_IN_DAYS][SIGN_IN_REWARDS] = {
    {{{ITEM_GOLD, 0, 3, 0, 0}, 50}},
    {{{ITEM_DIAMOND, 0, 3, 0, 0}, 25}, {{ITEM_BOX, 0, 4, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 150}, {{ITEM_DIAMOND, 0, 3, 0, 0}, 1}},
    {{{ITEM_DIAMOND, 0, 3, 0, 0}, 30}, {{ITEM_GOLD, 0, 4, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 250}, {{ITEM_DIAMOND, 0, 4, 0, 0}, 1}},
    {{{ITEM_DIAMOND, 0, 3, 0, 0}, 35}, {{ITEM_GOLD, 0, 5, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 6, 0, 0}, 1}, {{ITEM_DIAMOND, 0, 5, 0, 0}, 1}, {{ITEM_BOX, 0, 4, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 350}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 400}, {{ITEM_GOLD, 0, 4, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 450}},
    {{{ITEM_DIAMOND, 0, 3, 0, 0}, 50}, {{ITEM_BOX, 0, 4, 0, 0}, 1}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 500}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 550}},
    {{{ITEM_GOLD, 0, 3, 0, 0}, 600}, {{ITEM_GOLD, 0, 5, 0, 0}, 1}},
    {{{ITEM_DIAMOND, 0, 3, 0, 0}, 100}, {{ITEM_DIAMOND, 0, 5, 0, 0}, 1}, {{ITEM_BOX, 0, 4, 0, 0}, 1}},
};
