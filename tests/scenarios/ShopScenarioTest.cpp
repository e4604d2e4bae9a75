// The shop, the extra wand offer and the collection book played by touches in the real game: the free box
// with its countdown, energy for gold, the wand bought with diamonds, the wand offer short of diamonds
// landing on the shop's Diamond tab, a claim in the collection book, and the next day's prices.

#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "scenarios/PlayScenario.h"
#include "scenarios/ScenarioHelpers.h"

namespace {

using namespace scenario;

class ShopScenarioTest : public PlayScenarioTest {
protected:
    /// A player past the tutorial at crown level 6, with the first animal freed and two wands.
    fs::path player() {
        fs::path data = freshData("shop", {});
        editStore(data, [](engine::KeyValueStore& store) {
            for (auto [key, value] :
                 {std::pair{"cro", 6}, {"gol", 2000}, {"dia", 20}, {"tua", 1}, {"wn", 2}, {"wc", 2}})
                store.setIntegerForKey(key, value);
        });
        return data;
    }
};

TEST_F(ShopScenarioTest, TheShopTheWandOfferAndTheBookByTouches) {
    fs::path data = player();
    std::string script =
        launch() +
        // The shop's own choice: the free box waits, so Building. Take it.
        "tap BottomBar/5/btn\nwait 1\ntap ShopDlg/1/2/btn\nwait 2.5\ntree\n"
        // Energy for gold, then close: the box's bubble goes to the board.
        "tap ShopDlg/shopbuttons/3/btn\ntap ShopDlg/3/1/btn\nwait 1\ntree\n"
        "tap ShopDlg/btn_close\nwait 2\n"
        // The wand for 15 of the 20 diamonds.
        "tap RightBar/btn_magic\nwait 1\ntap ExtramagicWandDlg/btn_diamond\nwait 2\ntree\n"
        // Three wands held: the button offers none.
        "tap RightBar/btn_magic\nwait 0.5\ntree\n"
        // Once the temporary wand has gone, again: 5 diamonds are short.
        "away 1000\nwait 2\ntap RightBar/btn_magic\nwait 1\ntap ExtramagicWandDlg/btn_diamond\nwait 1\n"
        "tree\ntap ShopDlg/btn_close\nwait 1\n"
        // A find of the board claimed in the book.
        "tap BottomBar/4/btn\nwait 1\ntap ArchiveDlg/gold\nwait 2\ntree\ntap ArchiveDlg/btn_close\nwait 1\n"
        // The next day: the free box is back and energy costs 300 again.
        "away 86400\nwait 2\ntap BottomBar/5/btn\nwait 1\ntree\ntap ShopDlg/shopbuttons/3/btn\nwait 1\ntree\n";
    Result run = play(data, "720x1280", script);
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> t = trees(run.output);
    ASSERT_EQ(t.size(), 8u) << run.output;

    // The box taken: its countdown of four hours runs, and a bubble holds the box.
    EXPECT_EQ(textIn(t[0], "ShopDlg [", "lbl_time").rfind("3:59:5", 0), 0u) << textIn(t[0], "ShopDlg [", "lbl_time");
    EXPECT_NE(t[0].find("    bubble [Node]"), std::string::npos);
    // 300 gold for the first pack of the day; the next costs 400.
    EXPECT_EQ(topBarCounter(t[1], COUNTER_GOLD), "1700");
    EXPECT_EQ(textIn(t[1], "ShopDlg [", "count"), "400");
    // The wand bought: 5 diamonds left.
    EXPECT_EQ(topBarCounter(t[2], COUNTER_DIAMONDS), "5");
    EXPECT_EQ(t[2].find("ExtramagicWandDlg ["), std::string::npos);
    EXPECT_EQ(textIn(t[2], "btn_magic [", "text"), "3/3");
    EXPECT_EQ(t[3].find("ExtramagicWandDlg ["), std::string::npos);
    // Short of diamonds: the shop on its Diamond page with the notice, and the offer gone.
    EXPECT_NE(t[4].find("ShopDlg ["), std::string::npos);
    EXPECT_EQ(t[4].find("ExtramagicWandDlg ["), std::string::npos);
    EXPECT_NE(t[4].find("    5 [Node]"), std::string::npos);
    EXPECT_NE(t[4].find("    not_enough [Node]"), std::string::npos);
    EXPECT_EQ(topBarCounter(t[4], COUNTER_DIAMONDS), "5");
    // The claim paid 10 gold.
    EXPECT_EQ(topBarCounter(t[5], COUNTER_GOLD), "1710");
    // The next day.
    EXPECT_NE(textIn(t[6], "ShopDlg [", "cnt"), "");
    EXPECT_EQ(textIn(t[7], "ShopDlg [", "count"), "300");
}

}  // namespace
