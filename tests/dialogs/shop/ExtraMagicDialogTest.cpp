// The extra wand offer: 15 diamonds buy the temporary wand (exactly 15 leave 0), fewer open the shop's
// Diamond tab and grant nothing; however fast it is tapped, or however often the video reports, one wand.

#include "app/VellBridge.h"
#include "dialogs/shop/ExtraMagicDialog.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/Text.h"

namespace {

using namespace shop_test;

// Taps the wand offer's buttons and checks the diamonds, the wand count and the shop openings that
// the base scene records. The dialog is shown through the scene's showDialog, unlike the shops,
// which go straight on the root. Videos are the fixture's: a request only stores its code, and the
// reward comes when the test dispatches that code through VellBridge.
class ExtraMagicDialogTest : public ShopDialogsTest {
protected:
    ExtraMagicDialog* open(bool toast = false) {
        ExtraMagicDialog* dialog = ExtraMagicDialog::create();
        dialog->initWithDialog(scene.get(), toast);
        return show(dialog, false);
    }
    engine::Node* at(ExtraMagicDialog* d, const char* name) { return d->getRoot()->getChildByName(name); }
};

TEST_F(ExtraMagicDialogTest, DiamondsBuyOneWandHoweverFastTheTaps) {
    data->setGameDiamondCount(ExtraMagicDialog::PRICE);
    // The wands are compared with the count at the start, so the test doesn't depend on how many
    // the player begins with.
    int wands = data->wandNumber;
    ExtraMagicDialog* dialog = open();
    engine::Ref<ExtraMagicDialog> keep(dialog);  // still asked after it has gone
    engine::Node* buy = at(dialog, "btn_diamond");
    tapNode(buy);
    tapNode(buy);
    run(0.5f);
    EXPECT_EQ(data->diamondCount, 0);
    EXPECT_EQ(data->wandNumber, wands + 1);
    EXPECT_TRUE(dialog->isClosing());
    // After the first tap 0 diamonds remain, so a second tap that got through would find too few
    // and open the shop. An empty list shows it was dropped.
    EXPECT_TRUE(scene->shopTabs.empty());
}

TEST_F(ExtraMagicDialogTest, ShortOfDiamondsTheShopOpensOnItsDiamondTab) {
    data->setGameDiamondCount(ExtraMagicDialog::PRICE - 1);
    int wands = data->wandNumber;
    ExtraMagicDialog* dialog = open();
    // The dialog closes during the half second below, and the reference keeps it alive for the
    // isClosing() check at the end.
    engine::Ref<ExtraMagicDialog> keep(dialog);
    tapNode(at(dialog, "btn_diamond"));
    run(0.5f);
    EXPECT_EQ(data->diamondCount, ExtraMagicDialog::PRICE - 1);
    EXPECT_EQ(data->wandNumber, wands);
    ASSERT_EQ(scene->shopTabs.size(), 1u);
    // Tab 4, counted from 0, is the Diamond tab, and the switch flag recorded with it must be set.
    EXPECT_EQ(scene->shopTabs[0], 4);
    EXPECT_TRUE(scene->shopSwitches[0]);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(ExtraMagicDialogTest, TheVideoGrantsOneWandAndClosesTheOffer) {
    int wands = data->wandNumber;
    ExtraMagicDialog* dialog = open();
    // With no video ready the tap must request nothing, and the "label_ads" notice appears
    // instead.
    videoReady = false;
    tapNode(at(dialog, "btn_claim"));
    run(0.1f);
    EXPECT_TRUE(videos.empty());
    EXPECT_GT(at(dialog, "label_ads")->getOpacity(), 0);
    EXPECT_EQ(at(dialog, "btn_claim")->getScale(), 1);  // no bounce without a video
    run(1.5f);
    videoReady = true;
    tapNode(at(dialog, "btn_claim"));
    run(0.3f);
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0], REWARD_VIDEO_EXTRA_WAND);
    // Asking for the video isn't enough to close the offer; it waits for the report.
    EXPECT_FALSE(dialog->isClosing());
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_EXTRA_WAND);
    // The repeated report must find nothing left to grant: the count stays at one wand more than
    // at the start.
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_EXTRA_WAND);
    EXPECT_EQ(data->wandNumber, wands + 1);
    EXPECT_TRUE(dialog->isClosing());
}

TEST_F(ExtraMagicDialogTest, AnItemThatFindsNoWandOpensItWithTheNotice) {
    // Each pass opens a fresh dialog and closes it with Back, so the notice of one can't show in
    // the other.
    for (bool toast : {false, true}) {
        ExtraMagicDialog* dialog = open(toast);
        engine::Node* notice = at(dialog, "not_enough");
        EXPECT_EQ(notice->isVisible(), toast);
        if (toast) {
            EXPECT_EQ(notice->getChildByName<engine::ui::Text>("label")->getString(),
                      pro::Localization::getInstance()->getString("Magic wand is not enough!"));
            // The extra 0.1 s carries the clock past the end of the fade, where the opacity is
            // exactly 0.
            run(GameDialog::NOT_ENOUGH_STAY_TIME + GameDialog::NOT_ENOUGH_FADE_TIME + 0.1f);
            EXPECT_EQ(notice->getOpacity(), 0);
        }
        key(engine::KeyCode::BACK);
        run(0.5f);
    }
}

}  // namespace
