#pragma once
// The main island's shop: five tabs. Building sells boxes (one free every four hours), the houses of freed
// animals and the keys of the next animal; Food sells each freed animal's food and ripe tree; Energy sells
// energy for gold, gives 50 free every four hours and 60 for a video three times a day; Gold sells gold for
// diamonds; Diamond sells nothing and shows where diamonds are earned (every dialog short of diamonds sends
// the player there). Items bought gather in one reward bubble that lands on the board as the shop closes;
// currencies fly to the top bar. While the shop is open the scene's once-a-second tick drives the
// countdowns of the free box and the free energy through its two hooks, which the shop clears as it goes.

#include <cstdint>
#include <vector>

#include "data/MergeKind.h"
#include "dialogs/shop/ShopBase.h"

class MergeGameData;

/// Charged prices: the boxes {wooden, silver (free), treasure, shining}, then the six gold packs.
inline constexpr int gShopPrices[10] = {60,
                                        0,
                                        300,
                                        90,
                                        gShopGoldPrices[0],
                                        gShopGoldPrices[1],
                                        gShopGoldPrices[2],
                                        gShopGoldPrices[3],
                                        gShopGoldPrices[4],
                                        gShopGoldPrices[5]};
inline constexpr int SHOP_BOX_GOLD_WOODEN = gShopPrices[0];
inline constexpr int SHOP_BOX_GOLD_TREASURE = gShopPrices[2];
inline constexpr int SHOP_BOX_DIAMOND_SHINING = gShopPrices[3];
inline constexpr int gShopEnergyAmounts[3] = {80, 50, 60};
inline constexpr float gShopGridX[3] = {120, 310, 500};
inline constexpr int SHOP_HOUSE_PRICES[2] = {90, 270};  // gold, levels 3 and 4
inline constexpr int SHOP_KEY_PRICES[2] = {10, 30};     // diamonds, levels 1 and 2
inline constexpr int SHOP_FOOD_PRICE = 25;              // gold
inline constexpr int SHOP_TREE_PRICE = 15;              // diamonds
/// Seconds until the free box and the free energy come again.
inline constexpr int64_t SHOP_FREE_PERIOD = 14400;
inline constexpr int SHOP_ENERGY_VIDEOS_A_DAY = 3;
inline constexpr const char* SHOP_DISABLED_BUTTON = "merge/images/ui/UI_Button_4.png";

/// The gold price of the next energy pack: 300, rising 100 with each pack bought today, at most 900.
int shopEnergyPrice(int packsToday);
/// The tab that tab 5 stands for: Building while the free box waits, else Energy while the free energy
/// waits, else Building. Any other tab stands for itself.
SHOP_BUTTON_ITEM resolveShopTab(SHOP_BUTTON_ITEM tab, int64_t now, int64_t boxTime, int64_t energyTime);
/// The houses on offer: levels 3 and 4 of every freed animal (1..top) whose castle was never seen and whose
/// castle star state (castleStars[a - 1], null for none) is below three.
std::vector<MergeKind> shopHouseOffers(const MergeGameData& data, const int* castleStars);
/// The key cells {3, top + 1, 1} and {3, top + 1, 2}, while fewer than eleven animals are freed.
std::vector<MergeKind> shopKeyOffers(int topUnlockedAnimal);
/// Where cell i of a page of content height h stands (the keys' rows sit a unit apart from the rest).
engine::Vec2 shopGridPosition(int i, float h, bool key = false);
/// The content height of a grid page of that many cells.
float shopPageHeight(int cells);

class ShopDialog : public ShopBase {
public:
    /// The open shop, null when none: the energy video's reward goes to it.
    inline static ShopDialog* _instance = nullptr;

    static ShopDialog* create();
    ~ShopDialog() override;
    bool initWithDialog(SHOP_BUTTON_ITEM tab, MergeGameSceneBase* scene);
    /// Resolves tab 5, shows the current tab, the badges and the energy page's price and video button.
    void refresh() override;
    /// The energy video's reward.
    void getADEnergy();
    /// Installs the scene's countdown hook of the free box or the free energy for the cell of a button, when
    /// the scene has none (the shop installs them itself as it builds and grants).
    void updateBuildingSilverTime(MergeGameSceneBase* scene, engine::Node* button, engine::Node* text);
    void updateEnergyFreeTime(MergeGameSceneBase* scene, engine::Node* button, engine::Node* text);
    void close(engine::FiniteTimeAction* action = nullptr) override;
    /// Ends a countdown whose last second the scene's tick skipped (a long frame, or time away in the
    /// background), which the tick no longer tells once its time is past.
    void update(float dt) override;

    const std::vector<MergeKind>& getHouseOffers() const { return houseOffers_; }

private:
    void buildBuildingPage();
    void buildFoodPage();
    void buildEnergyPage();
    void buy(const MergeKind& kind, int price, bool diamonds);
    void takeFreeBox(engine::Node* cell);
    void buyEnergy(engine::Node* cell);
    void takeFreeEnergy(engine::Node* cell);
    void watchEnergyVideo(engine::Node* cell);
    /// Shows a free cell's button or its countdown, and installs the scene's hook while it counts down.
    void showFreeCell(engine::Node* cell, int64_t until, bool energy);
    void installCountdown(engine::Node* cell, bool energy);
    /// A countdown hook's call: the seconds left on the free box's or the free energy's cell.
    void onCountdown(bool energy, int seconds);
    void endPastCountdown(bool energy, int64_t until);
    void clearHooks();
    static void disableButton(engine::Node* button);

    std::vector<MergeKind> houseOffers_;
    engine::WeakRef<engine::Node> videoButton_;
    engine::WeakRef<engine::Node> videoCell_;
    int videoRow_ = 0;
    engine::Node* boxCell_ = nullptr;
    engine::Node* energyCell_ = nullptr;
};
