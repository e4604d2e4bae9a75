// The free player's moves on dialogs and bars: answering the dialog on top, the daily sign-in and lottery,
// and a look in the shop for what the board lacks.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "data/MergeGameData.h"
#include "dialogs/animals/BuyFoodDialog.h"
#include "dialogs/animals/FeedingDialog.h"
#include "dialogs/daily/LotteryDialog.h"
#include "dialogs/daily/SignInDialog.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "items/AnimalMergeItem.h"
#include "items/BalanceTables.h"
#include "pro/Popup.h"
#include "scenarios/ScreenTouch.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenarios/autoplay/FreePlayerSight.h"

namespace autoplay {

namespace {

/// Game seconds before a target that was tried is tried again.
constexpr double RETRY_AFTER = 300;
/// The shop opens from this level; the player looks in now and then.
constexpr int SHOP_LEVEL = 4;
constexpr double SHOPPING_INTERVAL = 3600;
/// What the shop asks for a food (gold) and for a fruiting tree (diamonds).
constexpr int FOOD_PRICE = 25;
constexpr int TREE_PRICE = 15;
/// The foods' flight from the feeding dialog to the animal.
constexpr float FOOD_FLIGHT = 2;
/// A dialog's show or close animation.
constexpr float DIALOG_TIME = 0.5f;

/// The buttons of a dialog a player presses to take what it gives and move on, best first. Buttons that
/// pay with diamonds or ask for a video are not among them.
constexpr std::array DIALOG_BUTTONS = {"btn_claim", "btn_click", "btn_free", "btn_close", "btn_cancel"};

using scenario::shown;

}  // namespace

bool FreePlayer::answerDialog() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    pro::Popup* dialog = topDialog(scene);
    if (!dialog) return false;
    // The feeding dialog feeds the animal it was opened for when the stock holds what it asks for; the
    // food shop's claim asks for a video, so it closes.
    if (dynamic_cast<FeedingDialog*>(dialog)) {
        bool afford = false;
        forEachItem([&](int, int, MergeItem* item) {
            auto* animal = dynamic_cast<AnimalMergeItem*>(item);
            if (animal && animal->kind.index == feeding_ && animal->getState() == AnimalMergeItem::ANIMAL_HUNGRY)
                afford = canAfford(getAnimalFeedParam(animal->kind.index, animal->getFeedIndex()));
        });
        if (engine::Node* feed = findButton(dialog, "btn_feed"); feed && afford) {
            feeding_ = 0;
            tapNode(feed);
            // The foods fly to the animal; closing the dialog before they land would call the meal off.
            wait(FOOD_FLIGHT);
            return true;
        }
    }
    if (dynamic_cast<BuyFoodDialog*>(dialog)) {
        if (engine::Node* close = findButton(dialog, "btn_close")) {
            tapNode(close);
            wait(DIALOG_TIME);
            return true;
        }
    }
    // The day's line of the sign-in; the lottery's free spin (its claim asks for a video).
    if (dynamic_cast<SignInDialog*>(dialog)) {
        if (engine::Node* button = findButton(dialog, "btn"); button && !tried("signin line", RETRY_AFTER)) {
            tapNode(button);
            wait(2);
            return true;
        }
    }
    if (dynamic_cast<LotteryDialog*>(dialog)) {
        engine::Node* spin = findButton(dialog, "btn_free");
        if (spin && !tried("spin", RETRY_AFTER)) {
            tapNode(spin);
            wait(6);
            return true;
        }
        if (engine::Node* close = findButton(dialog, "btn_close")) {
            tapNode(close);
            wait(0.5f);
            return true;
        }
    }
    for (const char* name : DIALOG_BUTTONS) {
        if (engine::Node* button = findButton(dialog, name)) {
            tapNode(button);
            wait(0.5f);
            return true;
        }
    }
    if (dialog->closeOnBackKey) {
        send("back");
    } else if (engine::Node* button = findButton(dialog, "btn")) {
        tapNode(button);
    } else {
        // A dialog that closes on a touch, or one still showing; a touch in a corner does no harm.
        send("touch 20 20");
    }
    wait(0.5f);
    return true;
}

bool FreePlayer::signIn() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* bar = scene ? scene->getChildByName("RightBar") : nullptr;
    engine::Node* button = bar ? bar->getChildByName("btn_signin") : nullptr;
    engine::Node* badge = button ? button->getChildByName("img_tip") : nullptr;
    if (!badge || !shown(badge) || tried("signin", DAILY)) return false;
    if (!tapPath("RightBar/btn_signin")) return false;
    wait(1.5f);
    return true;
}

bool FreePlayer::spinLottery() {
    if (tried("lottery", DAILY) || !tapPath("RightBar/btn_luckdraw")) return false;
    wait(1.5f);
    return true;
}

bool FreePlayer::shop() {
    if (level() < SHOP_LEVEL || tried("shop", SHOPPING_INTERVAL) || !tapPath("BottomBar/5/btn")) return false;
    wait(1.5f);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* root = nullptr;
    std::function<void(engine::Node*)> search = [&](engine::Node* n) {
        if (root || !n->isVisible()) return;
        if (n->getName() == "ShopDlg") root = n;
        for (engine::Node* child : n->getChildren())
            search(child);
    };
    if (scene) search(scene);
    if (!root) return true;
    // A cell's button on a page, scrolled into view as a finger would.
    auto press = [&](const char* tab, const std::string& page, const std::string& cell, const char* button) {
        if (engine::Node* tabs = root->getChildByName("shopbuttons")) {
            if (engine::Node* t = tabs->getChildByName(tab)) {
                if (engine::Node* b = findButton(t, "btn")) tapNode(b);
            }
        }
        wait(0.5f);
        auto* list = dynamic_cast<engine::ui::ScrollView*>(root->getChildByName(page));
        engine::Node* at = list ? list->getChildByName(cell) : root->getChildByName(page);
        if (at && list) at = list->getChildByName(cell);
        if (!at && root->getChildByName(page)) at = root->getChildByName(page)->getChildByName(cell);
        engine::Node* target = at ? findButton(at, button) : nullptr;
        if (!target) return false;
        if (list) list->jumpToShow(target);
        tapNode(target);
        wait(0.5f);
        return true;
    };
    MergeGameData& d = data();
    // The free box and the free energy, when they are free.
    if (engine::Node* page = root->getChildByName("1")) {
        engine::Node* cell = page->getChildByName("2");
        engine::Node* free = cell ? findButton(cell, "cnt") : nullptr;
        if (free && shown(free)) press("1", "1", "2", "btn");
    }
    if (d.powerCount < START_POWER) press("3", "3", "2", "btn");
    // Food that a hungry animal asks for and the stock lacks; a fruiting tree for an animal without one.
    std::map<int, int> missing;
    std::map<int, bool> hasTree;
    forEachItem([&](int, int, MergeItem* item) {
        if (item->kind.type == ITEM_TREE) hasTree[item->kind.index] = true;
        auto* animal = dynamic_cast<AnimalMergeItem*>(item);
        if (!animal || animal->getState() != AnimalMergeItem::ANIMAL_HUNGRY) return;
        const AnimalFeedParam* option = getAnimalFeedParam(animal->kind.index, animal->getFeedIndex());
        for (int n = 0; option && n < std::clamp(option->nFoods, 0, 3); ++n) {
            const AnimalFoodNeed& need = option->foods[n];
            missing[need.foodIndex] += std::max(0, need.count - d.getFoodCount(need.foodIndex - 1));
        }
    });
    for (auto& [food, count] : missing) {
        for (int i = 0; i < count && d.goldCount >= FOOD_PRICE; ++i)
            press("2", "2", std::to_string(2 * (food - 1) + 1), "btn");
    }
    for (int a = 1; a <= d.topUnlockedAnimal; ++a) {
        if (!hasTree[a] && d.diamondCount >= TREE_PRICE) press("2", "2", std::to_string(2 * (a - 1) + 2), "btn1");
    }
    if (engine::Node* close = findButton(root, "btn_close")) tapNode(close);
    wait(2);
    return true;
}

}  // namespace autoplay
