// The offer dialogs on every screen the dialogs are looked at (LayoutShots.h): every button 64 units at least
// and on screen.

#include <functional>
#include <string>

#include "OffersTestSupport.h"
#include "dialogs/LayoutShots.h"
#include "engine/action/Actions.h"
#include "items/GlassMergeItem.h"
#include "items/TreeMergeItem.h"

using namespace offers_test;
using namespace layout_shots;

namespace {

// Opens each offer dialog in turn on a real board and checks its buttons on each screen it is to
// be seen on. The test first builds what the dialogs hang on: two glasses, a house with its
// countdown panel and a regrowing tree with its own. A table then pairs a layout's name with a
// function that opens it, and look, called for a screen, closes the dialog before it, opens the
// one of that name and measures it. The shot surface opens before the base suite's own set-up.
class OfferShotsTest : public OfferTest {
protected:
    static void SetUpTestSuite() {
        openShotSurface();
        OfferTest::SetUpTestSuite();
    }
};

TEST_F(OfferShotsTest, EveryShapeAndLanguage) {
    MergeBoard1* board = board1(Layout(4, 4).item(3, 3, {ITEM_TREE, 3, TREE_REGROW_LEVEL, 0, 0}));
    auto* glass = dynamic_cast<GlassMergeItem*>(board->addNewItem(0, 0, {ITEM_GLASS, 0, 0, 0, 0}));
    auto* videoGlass = dynamic_cast<GlassMergeItem*>(board->addNewItem(0, 1, {ITEM_GLASS, 0, 0, 0, 0}));
    ASSERT_TRUE(glass && videoGlass);
    // The content decides the button the offer shows: this house is sold for 125 diamonds, the
    // food below for a video, so two glasses cover both layouts.
    glass->setContentKind({ITEM_HOUSE, 4, 6, 0, 0});
    videoGlass->setContentKind({ITEM_FOOD, 2, 1, 0, 0});
    MergeItem* house = board->addNewItem(1, 1, {ITEM_HOUSE, 4, 5, 0, 0});
    ItemCollectingUI* work = ItemCollectingUI::create();
    ASSERT_TRUE(work && work->initWithItem(house));
    TreeCollectUI* regrow = TreeCollectUI::create();
    ASSERT_TRUE(regrow && regrow->initWithItem(dynamic_cast<TreeMergeItem*>(board->getItem(3, 3))));
    // Neither panel is added to a parent here, so these references keep both alive while frames
    // play and dialogs opened on them use them.
    engine::Ref<engine::Node> keep[] = {work, regrow};

    using Open = std::function<GameDialog*()>;
    const std::pair<const char*, Open> dialogs[] = {
        {"ExtraOfferDlg",
         [&] {
             ExtraOfferDialog* d = ExtraOfferDialog::open(glass, gameScene.get(), {});
             if (d) d->setTime(95);
             return d;
         }},
        {"ExtraOfferDlg-video",
         [&] {
             ExtraOfferDialog* d = ExtraOfferDialog::open(videoGlass, gameScene.get(), {});
             if (d) d->setTime(61);
             return d;
         }},
        {"SpeedAndFinishTimeDlg",
         [&] {
             CompleteStopDialog* d = CompleteStopDialog::open(work, gameScene.get());
             if (d) d->setTime(1234);
             return d;
         }},
        {"SpeedAndFinishTimeDlg-free",
         [&] {
             CompleteStopDialog* d = CompleteStopDialog::open(work, gameScene.get());
             // 25 seconds is within the half minute that costs nothing, so this shows the free
             // button where 1234 seconds shows the video's.
             if (d) d->setTime(25);
             return d;
         }},
        {"SpeedAndFinishTimeDlg1",
         [&] {
             CompleteNowDialog* d = CompleteNowDialog::open(regrow, gameScene.get());
             if (d) d->setTime(4321);
             return d;
         }},
        {"ExtraRewardsDlg", [&] { return ExtraRewardsDialog::open(gameScene.get()); }},
        {"HalloweenGift",
         [&] {
             auto* d = HalloweenDialog::create();
             if (d) {
                 // Set up and shown by hand, since openIfDue opens it only on its two days.
                 d->initWithScene(gameScene.get());
                 gameScene->showDialog(d, true);
             }
             return d;
         }},
    };
    GameDialog* shown = nullptr;
    auto look = [&](const Screen& screen) {
        if (shown) shown->close(engine::Hide::create());
        play(0.1f);
        for (const auto& [name, open] : dialogs) {
            if (screen.name != name) continue;
            shown = open();
            // A failed assert leaves only this lambda, with shown null, which the checks before
            // close allow for.
            ASSERT_NE(shown, nullptr);
            play(0.5f);
            expectButtonsFit(shown, screen.what);
        }
    };
    // These names must match the table's: look opens nothing for a name it can't find there, and
    // no check would fail.
    forEveryScreen({"ExtraOfferDlg", "ExtraOfferDlg-video", "SpeedAndFinishTimeDlg", "SpeedAndFinishTimeDlg-free",
                    "SpeedAndFinishTimeDlg1", "ExtraRewardsDlg", "HalloweenGift"},
                   look, "offers-");
    if (shown) shown->close(engine::Hide::create());
    play(0.1f);
}

}  // namespace
