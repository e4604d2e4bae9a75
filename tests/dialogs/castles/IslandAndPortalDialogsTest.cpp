// The magic island's price and description by region, a purchase that spends exactly once and uncovers
// the region (with exactly the price, nothing remains), the shop when diamonds are short, and no dialog
// for a region that isn't an island; the portal's travel button by the dragon event's window, decided
// at opening, and a trip taken once.

#include "data/MergeGameData.h"
#include "dialogs/castles/CastleDialogsFixture.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/castles/ZonesPortalDialog.h"
#include "engine/ui/Widget.h"

namespace {

using namespace castles_test;

TEST(MagicIslandRules, PricesAndTreasuresByRegion) {
    struct Case {
        int region, price, treasures;
    } cases[] = {{90, 299, 1},  {91, 499, 14}, {92, 688, 23}, {93, 899, 1}, {94, 1099, 1},
                 {99, 1099, 1}, {89, 0, 1},    {100, 0, 1},   {-5, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(magicIslandPrice(c.region), c.price) << c.region;
        EXPECT_EQ(magicIslandTreasures(c.region), c.treasures) << c.region;
    }
}

TEST_F(CastleDialogsTest, AnIslandBoughtWithExactlyItsPriceOpensOnceAndLeavesNothing) {
    for (int region : {89, 100, 3})
        EXPECT_EQ(MagicIslandDialog::createForRegion(region, scene.get()), nullptr) << region;
    data->diamondCount = 499;
    MagicIslandDialog* dialog = MagicIslandDialog::createForRegion(91, scene.get());
    ASSERT_NE(dialog, nullptr);
    show(dialog);
    EXPECT_EQ(textOf(dialog, "title"), "Magic Island");
    EXPECT_EQ(textOf(dialog, "diamond"), "499");
    EXPECT_NE(textOf(dialog, "text").find("14"), std::string::npos) << textOf(dialog, "text");
    EXPECT_EQ(textOf(dialog, "btn_unlock/label"), "Unlock");
    engine::Node* unlock = nodeOf(dialog, "btn_unlock");
    tapNode(unlock);
    tapNode(unlock);
    run(0.1f);
    tapNode(unlock);
    run(0.5f);
    EXPECT_EQ(data->diamondCount, 0);
    EXPECT_EQ(board->unlocked, std::vector<int>{91});
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_TRUE(scene->shopTabs.empty());
}

TEST_F(CastleDialogsTest, AnIslandTooDearOpensTheShopAndStaysClouded) {
    data->diamondCount = 298;
    MagicIslandDialog* dialog = MagicIslandDialog::createForRegion(90, scene.get());
    show(dialog);
    tapNode(nodeOf(dialog, "btn_unlock"));
    run(0.5f);
    EXPECT_EQ(data->diamondCount, 298);
    EXPECT_TRUE(board->unlocked.empty());
    EXPECT_EQ(scene->shopTabs, std::vector<int>{4});
    EXPECT_TRUE(dialog->isClosing());
}

TEST(ZonesRules, TheDragonWindowIsTheFirstHalfOfEachCycle) {
    constexpr int64_t start = 1700000000;
    struct Case {
        int64_t after;
        bool open;
    } cases[] = {{0, true},      {259199, true}, {259200, false}, {518399, false},
                 {518400, true}, {-1, false},    {-259201, true}};
    for (const Case& c : cases)
        EXPECT_EQ(isDragonWindowOpen(start + c.after, start), c.open) << c.after;
    // A start in the future (a clock set back) still lands inside one cycle.
    for (int64_t back : {int64_t{1}, int64_t{518400}, int64_t{10'000'000}}) {
        const int64_t phase = dragonCyclePhase(start - back, start);
        EXPECT_TRUE(phase >= 0 && phase < DRAGON_CYCLE_SECONDS) << back;
    }
}

TEST_F(CastleDialogsTest, ThePortalTravelsOnceWhileTheWindowIsOpenAndNotAfter) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        castles->trips = 0;
        data->dragonActivityStartTime = clock - (open ? 259199 : 259200);
        auto* dialog = ZonesPortalDialog::create();
        dialog->initWithScene(scene.get());
        show(dialog);
        EXPECT_EQ(dialog->maskLayer && dialog->maskLayer->isVisible(), false);
        EXPECT_EQ(textOf(dialog, "title"), "Travel");
        EXPECT_EQ(textOf(dialog, "1/btn_go/lbl"), "Go");
        EXPECT_EQ(textOf(dialog, "2/lbl"), "Coming soon");
        auto* go = dynamic_cast<engine::ui::Widget*>(nodeOf(dialog, "1/btn_go"));
        EXPECT_EQ(go->isEnabled(), open);
        clock += 1;  // the window moves on; the button stays as it was
        run(0.1f);
        EXPECT_EQ(go->isEnabled(), open);
        tapNode(go);
        tapNode(go);
        run(0.5f);
        EXPECT_EQ(castles->trips, open ? 1 : 0);
        EXPECT_EQ(dialog->isClosing(), open);
        if (!open) {
            key(engine::KeyCode::BACK);
            run(0.3f);
            EXPECT_TRUE(dialog->isClosing());
        }
    }
}

}  // namespace
