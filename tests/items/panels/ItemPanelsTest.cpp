// The panels over items, on their real layouts: the countdown's price and free finish, its dialog link,
// visibility through a drag, the step bar, tips and offers.

#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "items/BalanceTables.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/DragonCollectingUI.h"
#include "items/panels/ItemCollectingUI.h"
#include "items/panels/ItemOfferUI.h"
#include "items/panels/ItemStatusTipUI.h"
#include "items/panels/ItemStepBarUI.h"
#include "items/panels/ResourceCollectUI.h"
#include "items/panels/WandEffect.h"

using namespace items_test;

namespace {

// Drives the item panels on a live scene and checks what they show and which callbacks they run.
// The countdown tests share one helper, which builds a panel without an item, adds it to the scene
// and routes its callbacks into two members of the fixture. Tests then set or reduce the time, or
// tap a button, and read the outcome from those members, from the nodes of the layout or from the
// recording dialog in gameScene. The records are not cleared between panels, so a test that makes
// two countdowns sees the finishes of both.
class ItemPanelsTest : public ItemTest {
protected:
    ItemCollectingUI* countdown() {
        ItemCollectingUI* panel = ItemCollectingUI::create();
        // A gtest ASSERT needs a function returning void, so this helper can only EXPECT.
        EXPECT_TRUE(panel && panel->initWithItem(nullptr));
        panel->setPosition(360, 400);
        scene->addChild(panel);
        panel->finishCallback = [this](ItemCollectingUI::FinishReason r) { finishes.push_back(r); };
        panel->stopCallback = [this] { ++stops; };
        return panel;
    }
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = pro::Util::getChildByName(root, name);
        // A missing node counts as hidden, so expecting false here does not prove that the name
        // exists in the layout. Only the node's own flag is asked, not its parents'.
        return n && n->isVisible();
    }
    static std::string textOf(engine::Node* root, const char* name) {
        auto* t = pro::Util::getChildByName<engine::ui::Text>(root, name);
        // The marker keeps a missing node apart from a text that is empty.
        return t ? t->getString() : "<none>";
    }

    std::vector<ItemCollectingUI::FinishReason> finishes;
    int stops = 0;
};

TEST_F(ItemPanelsTest, CountdownPriceFreeFinishAndVideo) {
    ItemCollectingUI* panel = countdown();
    struct Case {
        int seconds, price;
        bool free;
        const char* text;
    };
    // 31 and 30 seconds stand on the two sides of the free limit: the first still costs 1 diamond,
    // the second costs nothing and swaps the price label for the free one. The text is minutes and
    // two-digit seconds, so 95 gives 1:35.
    for (Case c : {Case{95, 2, false, "1:35"}, {89, 1, false, "1:29"}, {31, 1, false, "0:31"}, {30, 0, true, "0:30"}}) {
        panel->setTime(c.seconds);
        EXPECT_EQ(panel->price, c.price) << c.seconds;
        EXPECT_EQ(textOf(panel, "time"), c.text);
        EXPECT_TRUE(panel->diamondButton->isVisible()) << c.seconds;
        EXPECT_EQ(shown(panel->diamondButton, "free"), c.free) << c.seconds;
        EXPECT_EQ(shown(panel->diamondButton, "label"), !c.free) << c.seconds;
        // The video is offered only while there is a price to avoid.
        EXPECT_EQ(panel->videoButton->isVisible(), !c.free) << c.seconds;
    }
    // Without the diamond button allowed, only the free finish shows it.
    panel->showDiamond(false);
    panel->setTime(600);
    EXPECT_FALSE(panel->diamondButton->isVisible());
    panel->setTime(20);
    EXPECT_TRUE(panel->diamondButton->isVisible());
    EXPECT_TRUE(finishes.empty());
}

TEST_F(ItemPanelsTest, CountdownFinishesOnceWhoeverReportsIt) {
    ItemCollectingUI* panel = countdown();
    // A negative time is clamped to 0 and counts as time up, so this call alone makes the one
    // finish expected below. The later zero, the video finish and the stop must all be ignored.
    panel->setTime(-5);
    EXPECT_EQ(panel->time, 0);
    panel->setTime(0);
    panel->onFinish(ItemCollectingUI::FINISH_BY_VIDEO);
    panel->onStop();
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_TIME_UP});
    EXPECT_EQ(stops, 0);
    // A new countdown may finish again.
    panel->setTime(10);
    // 10 less 10 reaches 0, and the positive time set before it has armed the panel again, hence
    // the second entry.
    panel->decTime(10);
    EXPECT_EQ(finishes.size(), 2u);
}

TEST_F(ItemPanelsTest, CountdownDialogIsMirroredAndUnlinked) {
    ItemCollectingUI* panel = countdown();
    // 30 s or less: the dialog button finishes for free and opens nothing.
    panel->setTime(30);
    panel->onClick();
    EXPECT_EQ(gameScene->completeStopDialogs, 0);
    // The free finish is reported with the same reason as a paid one.
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_BY_DIAMONDS});

    panel = countdown();
    panel->setTime(100);
    panel->onClick();
    ASSERT_EQ(gameScene->completeStopDialogs, 1);
    // The dialog received 100 when it opened and gets 99 from this step, so it follows the panel's
    // clock without one of its own.
    panel->decTime(1);
    EXPECT_EQ(gameScene->dialog.times, (std::vector{100, 99}));
    // The dialog goes first: the panel forgets it.
    gameScene->dialog.close();
    EXPECT_EQ(panel->dialog, nullptr);
    // With the link gone this step reaches no dialog, and the list of times stays at two.
    panel->decTime(1);
    EXPECT_EQ(gameScene->dialog.times.size(), 2u);
    // The panel goes first: the dialog is told.
    panel->onClick();
    panel->close(ItemUI::CLOSE_BY_BOARD);
    EXPECT_EQ(gameScene->dialog.uiClosed, 1);
}

TEST_F(ItemPanelsTest, DiamondFinishPaysOrOpensTheShop) {
    MergeGameData* data = MergeGameData::getInstance();
    data->diamondCount = 1;
    ItemCollectingUI* panel = countdown();
    // One diamond is held, so the first tap must open the shop and leave the countdown unfinished.
    panel->setTime(95);  // 2 diamonds
    tapNode(panel->diamondButton);
    play(0.5f);
    EXPECT_EQ(gameScene->shopTabs, std::vector{4});
    EXPECT_TRUE(finishes.empty());
    data->diamondCount = 5;
    // The same panel must still take a tap after the refusal; now 5 less 2 leaves 3.
    tapNode(panel->diamondButton);
    play(0.5f);
    EXPECT_EQ(data->diamondCount, 3);
    EXPECT_EQ(finishes, std::vector{ItemCollectingUI::FINISH_BY_DIAMONDS});
}

TEST_F(ItemPanelsTest, HiddenDuringADragWhateverIsAsked) {
    ItemCollectingUI* panel = countdown();
    panel->hide();
    panel->setVisible(true);
    // Two states are kept apart: the base class tells what is drawn, the panel's own isVisible
    // what was last asked for. The panel is drawn only when it is asked for and not hidden by
    // hide().
    EXPECT_FALSE(panel->Node::isVisible());
    EXPECT_TRUE(panel->isVisible());
    panel->show();
    EXPECT_TRUE(panel->Node::isVisible());
    panel->setVisible(false);
    // Ending the drag must not bring back a panel that was switched off meanwhile.
    panel->show();
    EXPECT_FALSE(panel->Node::isVisible());
}

TEST_F(ItemPanelsTest, StepBarShowsWhatRemains) {
    ItemStepBarUI* bar = ItemStepBarUI::create();
    ASSERT_TRUE(bar && bar->initWithStepCount(3));
    scene->addChild(bar);
    EXPECT_FLOAT_EQ(bar->bar->getPercent(), 100);
    bar->setStep(1);
    // One step of three is done, so two thirds of the bar remain.
    EXPECT_NEAR(bar->bar->getPercent(), 66.67f, 0.01f);
    // Three steps: the layout's separator and one copy, at one and two thirds of the bar.
    pro::List<engine::Node*> gaps;
    engine::Node* parent = bar->bar->getParent();
    std::vector<float> xs;
    for (engine::Node* child : parent->getChildren()) {
        // Every sibling except the bar and its background is taken for a separator, so another
        // node in the layout would upset the count.
        if (child != bar->bar && child->getName() != "back") xs.push_back(child->getPositionX());
    }
    ASSERT_EQ(xs.size(), 2u);
    std::sort(xs.begin(), xs.end());
    // The width is scaled into the parent's units, in which the separators are placed. Positions
    // count from the bar's centre: a width of 90 would put them at -15 and 15.
    const float w = bar->bar->getContentSize().width * bar->bar->getScaleX();
    EXPECT_NEAR(xs[0], -w / 2 + w / 3, 0.5f);
    EXPECT_NEAR(xs[1], -w / 2 + 2 * w / 3, 0.5f);
}

TEST_F(ItemPanelsTest, TipsFitTheirIconAndShowTheClock) {
    // The tighter side decides: twice too wide and twice too tall both give 0.5. An icon that
    // already fits keeps its size and is not enlarged.
    EXPECT_FLOAT_EQ(fitIconScale({172, 82}, ItemResultTipUI::ICON_BOX), 0.5f);
    EXPECT_FLOAT_EQ(fitIconScale({86, 164}, ItemResultTipUI::ICON_BOX), 0.5f);
    EXPECT_FLOAT_EQ(fitIconScale({60, 60}, ItemResultTipUI::ICON_BOX), 1);

    ItemStatusTipUI* tip = ItemStatusTipUI::create();
    ASSERT_NE(tip, nullptr);
    tip->setPosition(300, 400);
    scene->addChild(tip);
    int taps = 0;
    tip->clickCallback = [&taps] { ++taps; };
    tip->setIcon(GOLD1);
    EXPECT_TRUE(tip->icon->isVisible());
    EXPECT_FALSE(tip->clock->isVisible());
    EXPECT_LE(tip->icon->getContentSize().width * tip->icon->getScaleX(), 86.5f);
    tip->showWaiting();
    EXPECT_FALSE(tip->icon->isVisible());
    EXPECT_TRUE(tip->clock->isVisible());
    // The tip must answer taps in the waiting state too, not only with an icon.
    tapNode(pro::Util::getChildByName(tip, "btn"));
    EXPECT_EQ(taps, 1);
}

/// The producers' offer on a step record alone.
class StepOffer : public ResourceOfferUI {
public:
    bool initStep(const ResourceStepParam& step, int count, int done, const std::function<void()>& accept) {
        return initWithStep(step, count, done, accept);
    }
};

TEST_F(ItemPanelsTest, OffersShowCostStepsAndTimeOnlyForLongSteps) {
    for (int seconds : {10, 11}) {
        ResourceStepParam step{};
        step.cost = 7;
        step.time = seconds;
        auto* offer = ItemUI::createPanel<StepOffer>();
        int accepted = 0;
        ASSERT_TRUE(offer->initStep(step, 2, 1, [&accepted] { ++accepted; }));
        offer->setPosition(360, 400);
        scene->addChild(offer);
        EXPECT_EQ(textOf(offer, "label"), "7");
        // For a short step the time node is absent, not merely hidden, so the pointer itself is
        // tested. 10 seconds is the last length without it.
        EXPECT_EQ(pro::Util::getChildByName(offer, "time") != nullptr, seconds > 10) << seconds;
        if (seconds > 10) {
            EXPECT_EQ(textOf(offer, "time"), "0:11");
        }
        EXPECT_FLOAT_EQ(pro::Util::getChildByName<engine::ui::LoadingBar>(offer, "bar")->getPercent(), 50);
        tapNode(offer->button);
        offer->removeFromParent();
        EXPECT_EQ(accepted, 1);
    }
}

TEST_F(ItemPanelsTest, GiftCountdownWaitsForItsFirstTimeAndFinishesOnce) {
    DragonCollectingUI* panel = DragonCollectingUI::create();
    ASSERT_TRUE(panel && panel->initWithItem(nullptr));
    scene->addChild(panel);
    int finished = 0;
    panel->finishCallback = [&finished] { ++finished; };
    // Before a first setTime there is nothing to count down, so even a large step must not finish
    // the gift.
    panel->decTime(1000);
    EXPECT_EQ(finished, 0);
    panel->setTime(2);
    panel->decTime(1);
    EXPECT_EQ(textOf(panel, "time"), "0:01");
    // 1 less 5 passes zero and finishes; the zero set after it must not report a second time.
    panel->decTime(5);
    panel->setTime(0);
    EXPECT_EQ(finished, 1);
}

TEST_F(ItemPanelsTest, WandEffectStartsThenLoops) {
    WandEffect* effect = WandEffect::create();
    ASSERT_NE(effect, nullptr);
    scene->addChild(effect);
    effect->start();
    play(0.5f);
    EXPECT_TRUE(effect->timeline->isPlaying());
    EXPECT_GE(effect->timeline->getCurrentFrame(), 24);
    bool done = false;
    // The callback runs before end() returns, as the check follows with no frame played.
    effect->end([&done] { done = true; });
    EXPECT_TRUE(done);
}

}  // namespace
