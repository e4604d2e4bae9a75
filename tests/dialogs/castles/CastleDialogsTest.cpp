// The castle dialogs: the finish-now price by the minute, stars and progress drawn from the score, a
// finish that charges once however fast it is tapped (and for nothing once the cycle is over), the shop
// when diamonds are short; the unlock dialog's houses; the star-up's before and after, its bonus paid
// however it closes; the celebration that pays once on its button and nothing on Back.

#include "dialogs/castles/CastleDialogsFixture.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/CastleUpgradeDialog.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "items/BalanceTables.h"
#include "items/ItemNames.h"

namespace {

using namespace castles_test;

/// The frame a sprite of a dialog shows, by its name in the sheets.
bool shows(engine::Node* node, const std::string& frame) {
    // Frames are compared as objects from the shared cache, so the sheets have to be loaded first,
    // which the fixture's SetUp does. A node that is not a sprite, a null node or an empty frame
    // name gives false.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    return sprite && !frame.empty() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
}

TEST(CastleRules, FinishPriceIsADiamondForEachStartedMinute) {
    // The seconds are rounded up to whole minutes: 61 s start a second minute and cost 2, 60 s and
    // 1 s cost 1, and 14400 s cost 240. Nothing left costs nothing.
    struct Case {
        int seconds, price;
    } cases[] = {{61, 2}, {60, 1}, {1, 1}, {0, 0}, {14400, 240}};
    for (const Case& c : cases)
        EXPECT_EQ(castleFinishPrice(c.seconds), c.price) << c.seconds;
}

TEST(CastleRules, StarsAndProgressFromTheScore) {
    // The functions read the star sizes alone, so the rest of the table entry can stay zero. The
    // sizes are per star and not running totals: the second star takes 150 points on top of the
    // first 50.
    CastleParam param{};
    param.starScore[0] = 50;
    param.starScore[1] = 150;
    param.starScore[2] = 250;
    // Points are what is left of the score after the stars already won. A score of 80 pays the
    // first 50 and leaves 30, so the second star is filled to 30/150, or 20 percent, and the third
    // is empty.
    struct Case {
        int stars, points;
        float fills[3];
        int percent;
        const char* text;
    } cases[] = {
        {0, 0, {0, 0, 0}, 0, "0/50"},
        {1, 30, {100, 20, 0}, 20, "30/150"},  // 80 points
        {2, 125, {100, 100, 50}, 50, "125/250"},
        {3, 40, {100, 100, 100}, 100, "250/250"},  // the third star's size twice, whatever lies beyond
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(castleStarPercent(param, c.stars, c.points, k), c.fills[k]) << k;
        EXPECT_EQ(castleProgressPercent(param, c.stars, c.points), c.percent);
        EXPECT_EQ(castleProgressText(param, c.stars, c.points), c.text);
    }
    param.starScore[0] = 0;  // a damaged table divides by nothing
    // With no star yet the first size is the divisor, here 0, so both functions have to answer 0
    // for the 10 points instead of dividing by it.
    EXPECT_EQ(castleProgressPercent(param, 0, 10), 0);
    EXPECT_FLOAT_EQ(castleStarPercent(param, 0, 10, 0), 0);
}

TEST_F(CastleDialogsTest, UpgradeShowsTheCastleAndFinishesItsCycleOnceForItsPrice) {
    // Index 1 at 80 points: one star, 30 of the 150 to the second; 61 s left of its cycle.
    CastleMergeItem* c = castle(1, 80, 14400 - 61);
    // More than twice the price of 2, so a second charge would not be refused for lack of diamonds
    // and would show in the balance.
    data->diamondCount = 5;
    auto* dialog = CastleUpgradeDialog::create();
    dialog->initWithDialog(c, scene.get());
    show(dialog);
    EXPECT_EQ(textOf(dialog, "title"), "Castle Upgrade");
    EXPECT_EQ(textOf(dialog, "lbl_percent"), "+20%");
    EXPECT_EQ(textOf(dialog, "lbl_progress"), "30/150");
    EXPECT_EQ(dynamic_cast<engine::ui::Slider*>(nodeOf(dialog, "slider"))->getPercent(), 20);
    EXPECT_FLOAT_EQ(dialog->getStarFill(0)->getPercentage(), 100);
    EXPECT_FLOAT_EQ(dialog->getStarFill(1)->getPercentage(), 20);
    EXPECT_FLOAT_EQ(dialog->getStarFill(2)->getPercentage(), 0);
    // These amounts are written out here and not read from the tables, so a change of the balance
    // for this castle has to be followed here.
    EXPECT_EQ(textOf(dialog, "res1/lbl_cnt"), "35");
    EXPECT_EQ(textOf(dialog, "res2/lbl_cnt"), "5");
    EXPECT_EQ(textOf(dialog, "res3/lbl_cnt"), "2");
    EXPECT_TRUE(shows(nodeOf(dialog, "res3/img"), getItemAtlasUISpriteFrameName({ITEM_TREE, 1, 1, 0, 0})));
    EXPECT_TRUE(shows(nodeOf(dialog, "img_source"), getItemAtlasUISpriteFrameName({ITEM_HOUSE, 1, 2, 0, 0})));
    EXPECT_TRUE(shows(nodeOf(dialog, "target"), getItemUISpriteFrameName(c->kind)));
    // 61 s are a minute and a second, so the price is already 2 while the clock reads 01:01. The
    // castle is on no board, and its time stands still while the dialog is shown.
    EXPECT_EQ(textOf(dialog, "btn_diam/label"), "2");
    EXPECT_EQ(textOf(dialog, "timer_bg/lbl_time"), "01:01");

    // A second tap in the same frame, and one a moment later, charge nothing more.
    engine::Node* finish = nodeOf(dialog, "btn_diam");
    tapNode(finish);
    tapNode(finish);
    run(0.1f);
    tapNode(finish);
    run(0.5f);
    // 5 less the price of 2, charged once over three taps.
    EXPECT_EQ(data->diamondCount, 3);
    // Finishing moves the time to the end of the cycle and does not set it back to 0, so the
    // castle stands as if the 14400 s had run out.
    EXPECT_EQ(c->kind.time, 14400);
    EXPECT_TRUE(dialog->isClosing());
    EXPECT_TRUE(scene->shopTabs.empty());
}

TEST_F(CastleDialogsTest, UpgradeShortOfDiamondsOpensTheShopAndTheCycleRunsOn) {
    CastleMergeItem* c = castle(1, 0, 14400 - 61);
    // One short of the price of 2, for the same 61 s.
    data->diamondCount = 1;
    auto* dialog = CastleUpgradeDialog::create();
    dialog->initWithDialog(c, scene.get());
    show(dialog);
    tapNode(nodeOf(dialog, "btn_diam"));
    run(0.5f);
    // The shop opens at once on its tab 4, nothing is charged and the cycle keeps its time. The
    // upgrade dialog then closes behind it, unlike the food purchase, which stays open when
    // diamonds are short.
    EXPECT_EQ(scene->shopTabs, std::vector<int>{4});
    EXPECT_EQ(scene->shopSwitches, std::vector<bool>{true});
    EXPECT_EQ(data->diamondCount, 1);
    EXPECT_EQ(c->kind.time, 14400 - 61);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(CastleDialogsTest, ACycleThatEndsWhileOpenShowsZeroAndFinishesForNothing) {
    // The score fills three stars of 1500, and the time of 0 leaves the whole cycle to run.
    CastleMergeItem* c = castle(3, 3 * 1500, 0);  // three stars: full stars and slider
    data->diamondCount = 0;
    auto* dialog = CastleUpgradeDialog::create();
    dialog->initWithDialog(c, scene.get());
    show(dialog);
    EXPECT_EQ(textOf(dialog, "lbl_progress"), "1500/1500");
    for (int k = 0; k < 3; ++k)
        EXPECT_FLOAT_EQ(dialog->getStarFill(k)->getPercentage(), 100);
    // The full 28800 s are 480 minutes, a diamond for each.
    EXPECT_EQ(textOf(dialog, "btn_diam/label"), "480");
    c->kind.time = 28800 + 500;  // the catch-up carried it past its end
    run(0.1f);
    // The time is 500 s past the end, so the plain difference would be -500. It has to be held at
    // 0, or the price and the clock would be worked out from a negative number.
    EXPECT_EQ(dialog->getRemaining(), 0);
    EXPECT_EQ(textOf(dialog, "btn_diam/label"), "0");
    // The player has no diamonds and the price is 0, so the check of the balance has to let 0 pay
    // for 0. The tap then closes the dialog and does not send the player to the shop.
    tapNode(nodeOf(dialog, "btn_diam"));
    run(0.5f);
    EXPECT_TRUE(scene->shopTabs.empty());
    EXPECT_EQ(data->diamondCount, 0);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(CastleDialogsTest, UnlockShowsThreeHousesOneLevelBelowTheCastle) {
    struct Case {
        // The two castles have different top levels, 6 and 12, so the houses must be taken from
        // the castle's own top level less one. A fixed level would fail one of the cases.
        int index, houses, top;
    } cases[] = {{1, 5, 6}, {11, 11, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* dialog = CastleUnlockDialog::create();
        dialog->initWithDialog(c.index, scene.get());
        show(dialog);
        for (const char* house : {"houses/1", "houses/2", "houses/3"})
            EXPECT_TRUE(shows(nodeOf(dialog, house), getItemUISpriteFrameName({ITEM_HOUSE, c.index, c.houses, 0, 0})));
        EXPECT_TRUE(shows(nodeOf(dialog, "node/2"), getItemUISpriteFrameName({ITEM_HOUSE, c.index, c.top, 0, 0})));
        // The name table counts from 0 in both directions: castle 1 at level 6 is entry [0][5].
        const std::string name = pro::Localization::getInstance()->getString(gHouseItemNames[c.index - 1][c.top - 1]);
        EXPECT_EQ(textOf(dialog, "title"), name);
        // Each dialog is closed before the next case opens its own, so that Back reaches the one
        // under test.
        key(engine::KeyCode::BACK);
        run(0.3f);
        EXPECT_TRUE(dialog->isClosing());
    }
}

TEST_F(CastleDialogsTest, StarUpComparesBeforeAndAfterAndItsHandlerRunsOnceHoweverItCloses) {
    // The scores stand exactly where a star is won: 50 gives the first, 200 the second, 450 the
    // third. The dialog works out the "before" side as one star less than the score now gives.
    struct Case {
        int score;
        int before, after;  // stars shown in each panel
        const char* how;
    } cases[] = {{50, 0, 1, "button"}, {50 + 150 + 250, 2, 3, "back"}, {50 + 150, 1, 2, "button twice"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CastleMergeItem* castleItem = castle(1, c.score, 0);
        // The table counts castles from 0, so entry 0 belongs to castle 1.
        const CastleParam& param = gCastleParams[0];
        auto* dialog = CastleStarUpDialog::create();
        dialog->initWithDialog(castleItem, scene.get());
        int paid = 0;
        // Stands in for the bonus, which is paid from a close handler. The handler refers to this
        // pass's own counter, so the dialog has to finish closing before the pass ends; the run of
        // 0.5 s below gives it that time.
        dialog->closeHandlers.push_back([&](int) { ++paid; });
        show(dialog);
        EXPECT_EQ(textOf(dialog, "title"), "Star Up!");
        for (int panel = 1; panel <= 2; ++panel) {
            const std::string p = std::to_string(panel);
            // Steps are indexed by the number of stars, with step 0 for a castle that has none.
            // For the score of 50 the left panel is read from step 0 and the right one from step
            // 1.
            const CastleStepParam& step = param.steps[panel == 1 ? c.before : c.after];
            for (int j = 1; j <= 3; ++j) {
                engine::Node* star = nodeOf(dialog, (p + "/star" + std::to_string(j)).c_str());
                EXPECT_EQ(star->isVisible(), j <= (panel == 1 ? c.before : c.after)) << p << " " << j;
            }
            EXPECT_EQ(textOf(dialog, (p + "/res1/lbl_cnt").c_str()), std::to_string(step.gold));
            EXPECT_EQ(textOf(dialog, (p + "/res2/lbl_cnt").c_str()), std::to_string(step.diamonds));
            EXPECT_EQ(textOf(dialog, (p + "/res3/lbl_cnt").c_str()), std::to_string(step.itemCount));
            EXPECT_EQ(textOf(dialog, (p + "/lbl_percent").c_str()), "+" + std::to_string(step.magicPercent) + "%");
        }
        std::string how = c.how;
        if (how == "back") {
            key(engine::KeyCode::BACK);
        } else {
            tapNode(nodeOf(dialog, "btn_click"));
            // No frame runs between the two taps, so the second arrives before the closing has had
            // time to play.
            if (how == "button twice") tapNode(nodeOf(dialog, "btn_click"));
        }
        run(0.5f);
        EXPECT_EQ(paid, 1);
    }
}

TEST_F(CastleDialogsTest, TheCelebrationPaysOnceOnItsButtonAndNothingOnBack) {
    // A castle just completed has no stars, so its rewards are those of step 0.
    const CastleStepParam& step = gCastleParams[0].steps[0];
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "button");
        // Both passes share the scene, so the bonuses of the button pass have to go before Back is
        // checked for paying none.
        scene->bonuses.clear();
        // Any count but 0 would do here: it makes the reset by the dialog visible.
        data->setMakeBuilding(4);
        CastleMergeItem* c = castle(1, 0, 0);
        auto* dialog = CastleCompletedDialog::create();
        dialog->initWithDialog(scene.get(), c);
        show(dialog);
        // Checked before the button or Back is used, so the reset belongs to opening the dialog
        // and happens whether or not the rewards are claimed.
        EXPECT_EQ(data->getMakeBuidling(), 0);  // the building task counts from the castle on
        EXPECT_EQ(textOf(dialog, "body/rewards_3/lbl_cnt1"), std::to_string(step.starUpGold));
        EXPECT_EQ(textOf(dialog, "body/rewards_3/lbl_cnt2"), std::to_string(step.starUpDiamond));
        EXPECT_EQ(textOf(dialog, "body/rewards_3/lbl_cnt3"), std::to_string(step.starUpEnergy));
        if (back) {
            key(engine::KeyCode::BACK);
        } else {
            engine::Node* claim = nodeOf(dialog, "btn_click");
            tapNode(claim);
            tapNode(claim);
            run(0.05f);
            tapNode(claim);
        }
        run(0.5f);
        EXPECT_TRUE(dialog->isClosing());
        if (back) {
            EXPECT_TRUE(scene->bonuses.empty());
            continue;
        }
        // Three entries are one payment; a second one from the repeated taps would make six. The
        // assert also guards the indexes below, which rely on the order gold, diamonds, energy.
        ASSERT_EQ(scene->bonuses.size(), 3u);
        EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
        EXPECT_EQ(scene->bonuses[0].amount, step.starUpGold);
        EXPECT_EQ(scene->bonuses[1].type, BONUS_DIAMOND);
        EXPECT_EQ(scene->bonuses[1].amount, step.starUpDiamond);
        EXPECT_EQ(scene->bonuses[2].type, BONUS_ENERGY);
        EXPECT_EQ(scene->bonuses[2].amount, step.starUpEnergy);
    }
}

TEST(CastleRules, SparksTakeTurnsAndRestTwoSecondsInFive) {
    // The pattern repeats every five ticks: three sparks in turn, then two ticks with none, given
    // as -1. Tick 7 is the third of the second round and gives spark 2. Two full rounds are listed
    // to show that the turn starts again at 0.
    const int expected[] = {0, 1, 2, -1, -1, 0, 1, 2, -1, -1};
    for (int tick = 0; tick < 10; ++tick)
        EXPECT_EQ(CastleCompletedDialog::sparkAt(tick), expected[tick]) << tick;
}

}  // namespace
