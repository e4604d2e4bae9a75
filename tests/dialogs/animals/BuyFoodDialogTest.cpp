// The food purchase: the group of its number of kinds and the price it shows and charges, a diamond
// purchase that grants once however fast it is tapped, the shop when diamonds are short, and a video whose
// reward grants once, whose absence only shows the notice, and whose late reward after the close is dropped.

#include "app/VellBridge.h"
#include "dialogs/animals/AnimalDialogsTest.h"
#include "dialogs/animals/BuyFoodDialog.h"

namespace {

using namespace animal_dialogs_test;

class BuyFoodDialogTest : public AnimalDialogsTest {
protected:
    void TearDown() override {
        GameDialog::rewardVideos = {};
        AnimalDialogsTest::TearDown();
    }
    BuyFoodDialog* open(std::vector<int> foods, std::vector<int> missing) {
        BuyFoodDialog* dialog = BuyFoodDialog::create();
        dialog->initWithDialog(dialogScene.get(), static_cast<int>(foods.size()), foods.data(), missing.data());
        dialog->closeHandlers.push_back([this](int) { ++closes; });
        dialogScene->showDialog(dialog, true);
        play(0.3f);
        return dialog;
    }
    int closes = 0;
};

TEST_F(BuyFoodDialogTest, TheGroupOfItsKindsAndThePriceOfTheUnits) {
    boardWith({});
    struct Case {
        std::vector<int> foods, missing;
        int price;
    } cases[] = {{{1}, {1}, 3}, {{1, 2}, {3, 1}, 12}, {{4, 5, 6}, {2, 2, 1}, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        BuyFoodDialog* d = open(c.foods, c.missing);
        const int count = static_cast<int>(c.foods.size());
        for (int group = 1; group <= 3; ++group)
            EXPECT_EQ(shows(d->getRoot(), std::to_string(group).c_str()), group == count) << group;
        engine::Node* row = d->getRoot()->getChildByName(std::to_string(count));
        for (int j = 0; j < count; ++j)
            EXPECT_EQ(textAt(at(row, std::to_string(j).c_str()), "lbl_cn"), std::to_string(c.missing[j]));
        EXPECT_EQ(d->getPrice(), c.price);
        EXPECT_EQ(textAt(d->getRoot(), "btn_diamond/lbl_cnt"), std::to_string(c.price));
        d->close();
        play(0.3f);
    }
}

TEST_F(BuyFoodDialogTest, DiamondsBuyOnceOrOpenTheShop) {
    boardWith({});
    data->setGameDiamondCount(11);
    BuyFoodDialog* d = open({1, 2}, {3, 1});
    engine::Node* buy = at(d->getRoot(), "btn_diamond");
    tapNode(buy);
    play(0.3f);
    EXPECT_EQ(dialogScene->shopTabs, std::vector<int>{4});
    EXPECT_EQ(data->diamondCount, 11);
    EXPECT_FALSE(d->isClosing());
    // With exactly the price, however fast the taps come.
    data->setGameDiamondCount(12);
    tapNode(buy);
    tapNode(buy);
    play(0.15f);
    tapNode(buy);
    play(0.3f);
    EXPECT_EQ(data->diamondCount, 0);
    EXPECT_EQ(data->getFoodCount(0), 3);
    EXPECT_EQ(data->getFoodCount(1), 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(BuyFoodDialogTest, AVideoBuysOnceAndALateOneIsDropped) {
    boardWith({});
    std::vector<int> asked;
    bool ready = false;
    GameDialog::rewardVideos = {.isReady = [&] { return ready; }, .show = [&](int code) { asked.push_back(code); }};
    BuyFoodDialog* d = open({3}, {2});
    engine::Node* video = at(d->getRoot(), "btn_claim");
    engine::Node* notice = at(d->getRoot(), "label_ads");
    EXPECT_EQ(notice->getOpacity(), 0);
    tapNode(video);
    play(0.5f);
    EXPECT_TRUE(asked.empty());
    EXPECT_GT(notice->getOpacity(), 0) << "no video: the notice";
    EXPECT_EQ(data->getFoodCount(2), 0);

    ready = true;
    tapNode(video);
    play(0.3f);
    tapNode(video);
    play(0.3f);
    EXPECT_EQ(asked, (std::vector<int>{REWARD_VIDEO_BUY_FOOD, REWARD_VIDEO_BUY_FOOD}));
    EXPECT_FALSE(d->isClosing()) << "the dialog waits for the video";
    // Both videos pay: the foods come once.
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_BUY_FOOD);
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_BUY_FOOD);
    play(0.3f);
    EXPECT_EQ(data->getFoodCount(2), 2);
    EXPECT_EQ(closes, 1);
    dialogScene->shown.clear();
    play(0.1f);
    EXPECT_EQ(BuyFoodDialog::_instance, nullptr);
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_BUY_FOOD);
    EXPECT_EQ(data->getFoodCount(2), 2);
}

}  // namespace
