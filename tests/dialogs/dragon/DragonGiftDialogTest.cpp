// The dragon gifts: which buttons and marks each row shows, what each kind of gift pays (and that a gift
// the main island can't store stays to be claimed), a claim tapped twice paying once, the premium track
// bought or refused, the chests reaching the board also when Back closes the dialog, and the countdown.

#include "data/MergeGameData.h"
#include "dialogs/dragon/DragonGiftDialog.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "items/ItemNames.h"
#include "scenes/BarsTest.h"

namespace {

using namespace bars_test;

class DragonGiftDialogTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        for (const char* frame : {"merge/images/ui/UI_Zones_Frame.png", "merge/images/ui/UI_Zones_FrameLine.png",
                                  "merge/images/ui/UI_Zones_Level_1.png", "merge/images/ui/UI_Zones_Level_2.png",
                                  "merge/images/ui/UI_lock.png", "merge/images/ui/UI_icon_dragon.png",
                                  "merge/images/ui/UI_clock.png", "merge/images/ui/UI_bar_fill_green.png"})
            standIn(frame);
        for (const auto& row : gDragonGiftKinds) {
            for (const MergeKind& kind : row)
                standIn(getItemAtlasUISpriteFrameName(kind));
        }
        data = &player();
        data->dragonActivityStartTime = NOON - 3600;
    }
    DragonGiftDialog* open() {
        DragonGiftDialog* dialog = DragonGiftDialog::create();
        dialog->initWithDialog(dragonScene());
        dialog->show(root, 100);
        run(0.3f);
        return dialog;
    }
    /// A node of the layout at any depth (a scroll view keeps its rows in its inner container).
    static engine::Node* find(engine::Node* under, const std::string& name) {
        for (engine::Node* child : under->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* found = find(child, name)) return found;
        }
        return nullptr;
    }
    static engine::Node* part(DragonGiftDialog* dialog, int row, const char* name) {
        engine::Node* r = find(find(dialog->getRoot(), "scroll"), std::to_string(row));
        EXPECT_NE(r, nullptr) << row;
        return r ? find(r, name) : nullptr;
    }
    /// The names of a row's buttons and marks that show, in a fixed order.
    static std::string shown(DragonGiftDialog* dialog, int row) {
        std::string out;
        for (const char* name : {"claim1", "claim2", "check1", "check2", "lock"}) {
            if (part(dialog, row, name)->isVisible()) out += std::string(out.empty() ? "" : " ") + name;
        }
        return out;
    }
    MergeGameData* data = nullptr;
};

TEST_F(DragonGiftDialogTest, EachRowShowsWhatCanBeClaimedAndWhatIsTaken) {
    struct Case {
        std::vector<int> claimed;
        std::vector<std::string> rows;  // rows 1.. as shown; the rest show as the last
        int level;
        bool premium, buy;
    } cases[] = {
        {{}, {"lock"}, 0, false, true},
        {{}, {"claim1 lock", "claim1 lock", "claim1 lock", "lock"}, 3, false, true},
        {{0, 11}, {"claim2 check1", "claim1 check2", "claim1 claim2", ""}, 3, true, false},
        {{}, {"claim1 claim2"}, 10, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        data->dragonLevel = c.level;
        data->dragonGiftPurchased = c.premium;
        std::fill(std::begin(data->dragonGiftClaimed), std::end(data->dragonGiftClaimed), false);
        for (int i : c.claimed)
            data->dragonGiftClaimed[i] = true;
        DragonGiftDialog* dialog = open();
        for (int row = 1; row <= DRAGON_GIFT_ROWS; ++row)
            EXPECT_EQ(shown(dialog, row), c.rows[std::min<size_t>(row - 1, c.rows.size() - 1)]) << "row " << row;
        EXPECT_EQ(find(dialog->getRoot(), "btn_buy")->isVisible(), c.buy);
        dialog->close();
        run(1);
    }
}

TEST_F(DragonGiftDialogTest, TheListOpensWithTheDragonsRowWhereTheFirstStands) {
    auto innerY = [](DragonGiftDialog* dialog) {
        return static_cast<engine::ui::ScrollView*>(find(dialog->getRoot(), "scroll"))->getInnerContainerPosition().y;
    };
    data->dragonLevel = 0;
    DragonGiftDialog* first = open();
    const float start = innerY(first);
    const float y1 = part(first, 1, "panel")->getParent()->getPositionY();
    first->close();
    run(1);
    // Level 0 and level 1 leave the list as it is; a higher level lifts its row into the first one's place.
    for (int level : {0, 1, 3, 10}) {
        data->dragonLevel = level;
        DragonGiftDialog* dialog = open();
        engine::Node* row = find(find(dialog->getRoot(), "scroll"), std::to_string(std::max(level, 1)));
        ASSERT_NE(row, nullptr);
        const float lift = level == 0 ? 0 : y1 - row->getPositionY();
        EXPECT_FLOAT_EQ(innerY(dialog) - start, lift) << level;
        dialog->close();
        run(1);
    }
}

TEST_F(DragonGiftDialogTest, AClaimPaysByTheGiftsKindOnceHoweverFastItIsTapped) {
    data->dragonLevel = 1;
    data->dragonGiftPurchased = true;
    DragonGiftDialog* dialog = open();
    // Energy and gold fly to the top bar as amounts, not as items.
    engine::Node* claim = part(dialog, 1, "claim1");
    tapNode(claim);
    tapNode(claim);
    data->dragonLevel = 10;
    ASSERT_EQ(dragonScene()->bonuses.size(), 1u);
    EXPECT_EQ(dragonScene()->bonuses[0].type, BONUS_ENERGY);
    EXPECT_EQ(dragonScene()->bonuses[0].amount, 20);
    dialog->onClaim(5, 1);
    ASSERT_EQ(dragonScene()->bonuses.size(), 2u);
    EXPECT_EQ(dragonScene()->bonuses[1].type, BONUS_GOLD);
    EXPECT_EQ(dragonScene()->bonuses[1].amount, 2);
    // Dragons go to the main island, one bubble a claim.
    dialog->onClaim(1, 0);
    dialog->onClaim(3, 0);
    ASSERT_EQ(dragonScene()->mainIslandGifts.size(), 2u);
    EXPECT_TRUE(sameItem(dragonScene()->mainIslandGifts[1].first, MergeKind{ITEM_DRAGON, 0, 1, 0, 0}));
    EXPECT_EQ(dragonScene()->mainIslandGifts[1].second, 2);
    for (int flag : {0, 15, 1, 3})
        EXPECT_TRUE(data->dragonGiftClaimed[flag]) << flag;
    // A gift the main island's saved board can't take stays to be claimed.
    dragonScene()->mainIslandStores = false;
    dialog->onClaim(9, 1);
    EXPECT_FALSE(data->dragonGiftClaimed[19]);
    EXPECT_TRUE(part(dialog, 10, "claim2")->isVisible());
    // A gift not reached, or already taken, pays nothing.
    data->dragonLevel = 2;
    dialog->onClaim(4, 0);
    dialog->onClaim(0, 0);
    EXPECT_FALSE(data->dragonGiftClaimed[4]);
    EXPECT_EQ(dragonScene()->bonuses.size(), 2u);
}

TEST_F(DragonGiftDialogTest, ChestsGoInOneBubbleThatReachesTheBoardWhenBackCloses) {
    data->dragonLevel = 3;
    data->dragonGiftPurchased = true;
    DragonGiftDialog* dialog = open();
    dialog->onClaim(1, 1);
    dialog->onClaim(2, 0);
    EXPECT_EQ(dragonScene()->bubblesMade, 1);
    EXPECT_EQ(dragonScene()->bubbleContents.size(), 4u);
    EXPECT_EQ(dragonScene()->bubblesLocated, 0);
    key(engine::KeyCode::BACK);
    run(1);
    EXPECT_EQ(dragonScene()->bubblesLocated, 1);
}

TEST_F(DragonGiftDialogTest, ThePremiumTrackCostsFiveHundredDiamondsOrOpensTheShop) {
    data->dragonLevel = 3;
    data->diamondCount = DragonGiftDialog::PREMIUM_PRICE - 1;
    DragonGiftDialog* dialog = open();
    engine::Node* buy = find(dialog->getRoot(), "btn_buy");
    tapNode(buy);
    run(0.5f);
    EXPECT_FALSE(data->dragonGiftPurchased);
    EXPECT_EQ(data->diamondCount, DragonGiftDialog::PREMIUM_PRICE - 1);
    ASSERT_EQ(dragonScene()->shopTabs, std::vector<int>{4});
    EXPECT_TRUE(dragonScene()->shopSwitches[0]);
    EXPECT_TRUE(dialog->getParent()) << "the gifts stay open under the shop";

    data->diamondCount = DragonGiftDialog::PREMIUM_PRICE + 20;
    tapNode(buy);
    run(0.5f);
    EXPECT_TRUE(data->dragonGiftPurchased);
    EXPECT_EQ(data->diamondCount, 20);
    EXPECT_FALSE(buy->isVisible());
    EXPECT_EQ(shown(dialog, 1), "claim1 claim2");
}

TEST_F(DragonGiftDialogTest, TheCountdownShowsTheOpenDaysLeftAndTheTopLevelIsFull) {
    struct Case {
        int64_t since;
        int left;
    } cases[] = {{0, 259200}, {259199, 1}, {259200, 0}, {518399, 0}, {518400, 259200}, {-1, 259201}};
    for (const Case& c : cases)
        EXPECT_EQ(DragonGiftDialog::secondsLeft(NOON - c.since, NOON), c.left) << c.since;

    data->dragonLevel = 10;
    data->dragonExpCount = 3;
    DragonGiftDialog* dialog = open();
    auto* exp = dynamic_cast<engine::ui::Text*>(find(dialog->getRoot(), "lbl_exp"));
    EXPECT_EQ(exp->getString(), "10000/10000");
    auto* time = dynamic_cast<engine::ui::Text*>(find(dialog->getRoot(), "lbl_time"));
    EXPECT_EQ(time->getString(), pro::Util::getTimeString(259200 - 3600, true));
}

}  // namespace
