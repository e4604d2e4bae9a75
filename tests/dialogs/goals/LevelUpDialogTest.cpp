// The level-up: each level's bonuses in their slots, the hint that comes after a moment, a collect that
// pays once however fast it is tapped, and Back that closes without paying.

#include "dialogs/goals/GoalsTest.h"
#include "dialogs/goals/LevelUpDialog.h"

namespace {

using namespace goals_test;

// Opens the level-up dialog at a chosen level and checks what it shows and pays. The level is
// written to the player's data before the dialog is built, because the dialog takes its panel and
// bonuses from there. Collecting sends the bonuses to the fake scene and closes the dialog, while
// Back closes it and sends nothing. The bonus table is also tested directly, without a dialog.
class LevelUpDialogTest : public GoalsTest {
protected:
    LevelUpDialog* open(int level) {
        data->crownLevel = level;
        auto* dialog = LevelUpDialog::create();
        dialog->initWithDialog(scene.get());
        dialog->show(root, 100);
        // Kept short, so that the hint, which comes later, is still hidden when a test gets the
        // dialog.
        run(0.1f);
        return dialog;
    }
};

TEST_F(LevelUpDialogTest, EachLevelShowsItsBonusesInOrder) {
    // The amounts stand in slot order: gold, diamonds, energy. Level 2 gives 15 gold and 5
    // diamonds in the two-slot panel; level 22 gives nothing and shows the target panel instead.
    struct Case {
        int level;
        const char* panel;
        std::vector<std::string> amounts;
    } cases[] = {
        {2, "rewards_2", {"15", "5"}},  {3, "rewards_3", {"15", "5", "5"}},    {5, "rewards_3", {"15", "10", "10"}},
        {6, "rewards_2", {"15", "10"}}, {21, "rewards_3", {"25", "10", "15"}}, {22, "target", {}},
    };
    // Indexed by slot, which works because slot i holds bonus type i in every case above.
    const std::string pictures[] = {getBonusSpriteFrameNames(BONUS_GOLD), getBonusSpriteFrameNames(BONUS_DIAMOND),
                                    getBonusSpriteFrameNames(BONUS_ENERGY)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        LevelUpDialog* dialog = open(c.level);
        engine::Node* body = find(dialog->getRoot(), "body");
        EXPECT_EQ(textOf(body, "lbl_count"), std::to_string(c.level));
        // All four panels are checked, so exactly one may show.
        for (const char* panel : {"target", "rewards_1", "rewards_2", "rewards_3"})
            EXPECT_EQ(find(body, panel)->isVisible(), std::string(panel) == c.panel) << panel;
        ASSERT_EQ(dialog->getPanel(), find(body, c.panel));
        ASSERT_EQ(dialog->getBonuses().size(), c.amounts.size());
        for (size_t i = 0; i < c.amounts.size(); ++i) {
            std::string n = std::to_string(i + 1);
            EXPECT_EQ(textOf(dialog->getPanel(), "lbl_cnt" + n), c.amounts[i]);
            auto* sprite = dynamic_cast<engine::Sprite*>(find(dialog->getPanel(), "reward" + n));
            ASSERT_NE(sprite, nullptr);
            // Level 3 has all three; the others drop only energy, so slot i always shows bonus type i.
            EXPECT_EQ(dialog->getBonuses()[i].type, static_cast<MergeBonusType>(i));
            EXPECT_EQ(sprite->getSpriteFrame(),
                      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(pictures[i]));
        }
        dialog->close();
        run(0.3f);
    }
}

TEST_F(LevelUpDialogTest, CollectPaysOnceAndBackPaysNothing) {
    LevelUpDialog* dialog = open(5);
    engine::Node* hint = find(dialog->getRoot(), "lbl_click");
    EXPECT_FALSE(hint->isVisible());
    // With the 0.1 seconds spent in open() this makes 0.6, still too early for the hint; the next
    // 0.3 bring it to 0.9, when it must show.
    run(0.5f);
    EXPECT_FALSE(hint->isVisible());
    run(0.3f);
    EXPECT_TRUE(hint->isVisible());
    int closed = 0;
    dialog->closeHandlers.push_back([&](int) { ++closed; });
    engine::Node* button = find(dialog->getRoot(), "btn_click");
    // Three taps before any time passes; only the first may pay and close.
    doubleTap(button);
    tapNode(button);
    run(0.3f);
    // Three bonuses are a single payment at level 5, one each of gold, diamonds and energy.
    ASSERT_EQ(scene->bonuses.size(), 3u);
    EXPECT_EQ(scene->bonuses[0].type, BONUS_GOLD);
    EXPECT_EQ(scene->bonuses[1].amount, 10);
    EXPECT_EQ(scene->bonuses[2].type, BONUS_ENERGY);
    EXPECT_EQ(closed, 1);

    // Empties the first dialog's payment, so that the check after Back speaks only for the second
    // one.
    scene->bonuses.clear();
    LevelUpDialog* backed = open(6);
    std::vector<int> reasons;
    backed->closeHandlers.push_back([&](int reason) { reasons.push_back(reason); });
    key(engine::KeyCode::BACK);
    run(0.3f);
    EXPECT_TRUE(scene->bonuses.empty());
    // One entry means one closing, and its reason tells Back from a collect.
    EXPECT_EQ(reasons, std::vector<int>{pro::POPUP_CLOSE_BACK_KEY});
}

// A level outside the table gives an empty list rather than failing, as 0 and 42 show; level 40
// has no bonuses either, while level 1 has two.
TEST(LevelUpBonuses, OnlyLevelsOfTheTablePay) {
    EXPECT_TRUE(levelUpBonuses(0).empty());
    EXPECT_TRUE(levelUpBonuses(42).empty());
    EXPECT_EQ(levelUpBonuses(1).size(), 2u);
    EXPECT_TRUE(levelUpBonuses(40).empty());
}

}  // namespace
