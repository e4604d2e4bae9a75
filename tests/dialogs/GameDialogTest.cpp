// The dialog frame: the layout fitted to the screen's shape, presses that act once and not at all once the
// dialog closes, the Back key kept from the scene, the reward bubble that reaches the board exactly once
// (also when the application goes to the background with the dialog open),
// the diamond price, the video that isn't ready, texts that follow the language and keep to their areas,
// and item pictures that fill the room their layout gives them.

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dialogs/GameDialog.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "scenes/BarsTest.h"

namespace {

using namespace bars_test;

constexpr const char* LAYOUT = R"(
    Node TestDlg {
        size: 720 1280
        Text title { font: "merge/fonts/Poetsen One.ttf"; position: 360 1000 }
        Button btn_close { normal: "merge/images/ui/UI_btn_close.png"; position: 600 1000; scale: 10 }
        Button btn_ok { normal: "merge/images/ui/UI_btn_green.png"; position: 360 400; scale: 10 }
        Node bubble_pos { position: 360 700 }
        Node label_ads { Text label_ad { font: "merge/fonts/Poetsen One.ttf" } }
        Node not_enough { Text label { font: "merge/fonts/Poetsen One.ttf" } }
        Sprite picture { frame: "merge/images/ui/UI_slot.png"; position: 200 200; scale: 0.5 }
        Text boxed { font: "merge/fonts/Poetsen One.ttf"; fontSize: 40; area: 120 48; position: 360 200 }
    }
)";

class TestDialog : public GameDialog {
public:
    static TestDialog* create() { return createDialog<TestDialog>(); }
    bool initWithDialog(MergeGameSceneBase* scene, DialogOptions options, bool bounce) {
        build(scene, "merge/scene/TestDlg.csb", options);
        text("title").setKey("Task");
        onPress(
            "btn_ok", [this] { ++pressed; }, bounce);
        applyTexts();
        return true;
    }
    using GameDialog::fitPicture;
    using GameDialog::grantItem;
    using GameDialog::node;
    using GameDialog::payDiamonds;
    using GameDialog::requestVideo;
    int pressed = 0;
};

class GameDialogTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        std::filesystem::create_directories(dir / "merge/scene");
        std::ofstream(dir / "merge/scene/TestDlg.csb") << LAYOUT;
        player().tutorialStep = TUTORIAL_ENDED;
    }
    TestDialog* open(DialogOptions options = {}, bool bounce = true) {
        TestDialog* d = TestDialog::create();
        d->initWithDialog(scene.get(), options, bounce);
        d->show(root, 100);
        run(0.3f);
        return d;
    }
};

TEST_F(GameDialogTest, TheLayoutKeepsTheDesignsProportionsOnAnyScreen) {
    struct Case {
        engine::Size frame;
        float x, y, sx, sy;
    } cases[] = {
        {{720, 1280}, 0, 0, 1, 1},
        {{1080, 2340}, 0, (1 - 1 / (2340.f / 1080 * 720 / 1280)) * 640, 1, 1 / (2340.f / 1080 * 720 / 1280)},
        {{1536, 2048}, (1 - 2048.f / 1536 * 720 / 1280) * 360, 0, 2048.f / 1536 * 720 / 1280, 1},
    };
    for (const Case& c : cases) {
        director->setFrameSize(c.frame);
        pro::ScaledLayer::resetValues();
        engine::Node* parent = engine::Node::create();
        engine::Node* layout = engine::Node::create();
        GameDialog::addRootChild(parent, layout);
        SCOPED_TRACE(testing::Message() << c.frame.width << "x" << c.frame.height);
        EXPECT_EQ(layout->getParent(), parent);
        EXPECT_NEAR(layout->getPositionX(), c.x, 0.01f);
        EXPECT_NEAR(layout->getPositionY(), c.y, 0.01f);
        EXPECT_NEAR(layout->getScaleX(), c.sx, 1e-4f);
        EXPECT_NEAR(layout->getScaleY(), c.sy, 1e-4f);
    }
    pro::ScaledLayer::resetValues();
}

TEST_F(GameDialogTest, APressActsOnceAndNotAtAllOnceTheDialogCloses) {
    for (bool bounce : {true, false}) {
        SCOPED_TRACE(bounce ? "with the bounce" : "at once");
        engine::Ref<TestDialog> d = open({}, bounce);  // read after it has closed
        engine::Node* ok = d->node("btn_ok");
        tapNode(ok);
        tapNode(ok);  // within the bounce
        run(0.2f);
        EXPECT_EQ(d->pressed, bounce ? 1 : 2);
        d->pressed = 0;
        tapNode(ok);
        d->close();
        tapNode(ok);
        run(0.3f);
        EXPECT_EQ(d->pressed, bounce ? 0 : 1);  // the bounce ended after the close began
        EXPECT_EQ(d->getParent(), nullptr);
    }
}

TEST_F(GameDialogTest, BackClosesOnlyWhenAskedAndNeverReachesTheScene) {
    int sceneKeys = 0;
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [&](engine::KeyCode, engine::Event*) { ++sceneKeys; };
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, root);
    TestDialog* kept = open({.backKey = false});
    key(engine::KeyCode::BACK);
    EXPECT_FALSE(kept->isClosing());
    kept->close();
    run(0.3f);
    TestDialog* d = open();
    key(engine::KeyCode::BACK);
    EXPECT_TRUE(d->isClosing());
    EXPECT_EQ(sceneKeys, 0);
}

TEST_F(GameDialogTest, TheRewardBubbleReachesTheBoardExactlyOnce) {
    for (const char* how : {"close twice", "back key", "scene exits", "background"}) {
        SCOPED_TRACE(how);
        scene->bubblesMade = scene->bubblesLocated = 0;
        scene->bubbleContents.clear();
        TestDialog* d = open();
        d->grantItem({5, 2, 3, 0, 0}, 2);
        d->grantItem({8, 0, 1, 0, 0}, 1);
        EXPECT_EQ(scene->bubblesMade, 1);
        EXPECT_EQ(scene->bubbleContents.size(), 3u);
        ASSERT_NE(d->getBubble(), nullptr);
        EXPECT_EQ(d->getBubble()->getPosition(), engine::Vec2(360, 700));
        std::string h = how;
        if (h == "close twice") {
            d->close();
            d->close();
        } else if (h == "back key") {
            key(engine::KeyCode::BACK);
            d->close();
        } else if (h == "scene exits") {
            // The application ends with the dialog open: the scene leaves the stage with it.
            root->onExit();
            root->onEnter();
            d->close();
        } else {
            // Where the application may be killed: the board takes the bubble at once, and only once.
            GameDialog::handOverWaitingBubbles();
            EXPECT_EQ(scene->bubblesLocated, 1);
            EXPECT_EQ(d->getBubble(), nullptr);
            GameDialog::handOverWaitingBubbles();
            EXPECT_EQ(scene->bubblesLocated, 1);
            // Back in the game, a later item goes into a bubble of its own, which goes at the close.
            d->grantItem({8, 0, 2, 0, 0}, 1);
            EXPECT_EQ(scene->bubblesMade, 2);
            EXPECT_EQ(scene->bubbleContents.size(), 4u);
            d->close();
            run(0.3f);
            EXPECT_EQ(scene->bubblesLocated, 2);
            continue;
        }
        run(0.3f);
        EXPECT_EQ(scene->bubblesLocated, 1);
    }
}

TEST_F(GameDialogTest, ShortDiamondsOpenTheShopAndChargeNothing) {
    MergeGameData& data = *MergeGameData::getInstance();
    data.setGameDiamondCount(5);
    TestDialog* d = open();
    EXPECT_FALSE(d->payDiamonds(6));
    EXPECT_EQ(data.diamondCount, 5);
    EXPECT_EQ(scene->shopTabs, std::vector<int>{4});
    EXPECT_EQ(scene->shopSwitches, std::vector<bool>{true});
    EXPECT_TRUE(d->payDiamonds(5));
    EXPECT_EQ(data.diamondCount, 0);
}

TEST_F(GameDialogTest, AVideoThatIsNotReadyShowsTheNoticeAndAsksForNothing) {
    std::vector<int> asked;
    bool ready = false;
    GameDialog::rewardVideos = {[&] { return ready; }, [&](int code) { asked.push_back(code); }};
    TestDialog* d = open();
    engine::Node* notice = d->node("label_ads");
    EXPECT_EQ(notice->getOpacity(), 0);
    EXPECT_FALSE(d->requestVideo(3));
    run(0.5f);
    EXPECT_GT(notice->getOpacity(), 200);
    run(0.9f);
    EXPECT_EQ(notice->getOpacity(), 0);
    ready = true;
    EXPECT_TRUE(d->requestVideo(3));
    EXPECT_EQ(asked, std::vector<int>{3});
    GameDialog::rewardVideos = {};
}

TEST_F(GameDialogTest, TextsAndFontsFollowTheLanguage) {
    TestDialog* d = open();
    auto* title = dynamic_cast<engine::ui::Text*>(d->node("title"));
    EXPECT_EQ(title->getString(), "Tasks");
    EXPECT_EQ(title->getFontName(), FONT_LATIN);
    pro::Localization::getInstance()->changeLanguage(pro::Language::GERMAN);
    EXPECT_EQ(title->getFontName(), FONT_LATIN);
    EXPECT_EQ(title->getString(), "Aufgaben");
    pro::Localization::getInstance()->changeLanguage(pro::Language::JAPANESE);
    EXPECT_EQ(title->getFontName(), FONT_CJK);
    EXPECT_EQ(title->getString(), "\u30bf\u30b9\u30af");
    auto* adsText = dynamic_cast<engine::ui::Text*>(d->node("label_ads/label_ad"));
    EXPECT_EQ(adsText->getString(), pro::Localization::getInstance()->getString("AdsIsNotReady"));
    EXPECT_FALSE(adsText->getString().empty());
}

TEST_F(GameDialogTest, PicturesKeepTheirRoomAndTextsKeepToTheirArea) {
    TestDialog* d = open();
    engine::Node* picture = d->node("picture");
    const engine::Size room = GameDialog::roomOf(picture);
    ASSERT_GT(room.width, 0);
    // A wide frame, then a square one: each as large as the layout's room allows, the room never shrinking
    // to the picture shown before.
    for (const char* frame : {"merge/images/ui/UI_btn_green.png", "merge/images/ui/UI_icon_gold.png"}) {
        SCOPED_TRACE(frame);
        d->fitPicture(picture, frame);
        const engine::Size shown = GameDialog::roomOf(picture);
        EXPECT_LE(shown.width, room.width + 0.01f);
        EXPECT_LE(shown.height, room.height + 0.01f);
        EXPECT_NEAR(std::max(shown.width / room.width, shown.height / room.height), 1, 0.01f);
    }
    // A text with an area shrinks to it in any language; one without keeps its size.
    auto* boxed = dynamic_cast<engine::ui::Text*>(d->node("boxed"));
    boxed->setString("Gegenstände verbinden, bis alle Felder voll sind");
    pro::Localization::getInstance()->changeLanguage(pro::Language::GERMAN);
    EXPECT_EQ(boxed->getVirtualRenderer()->getOverflow(), engine::Label::Overflow::SHRINK);
    auto* title = dynamic_cast<engine::ui::Text*>(d->node("title"));
    EXPECT_EQ(title->getVirtualRenderer()->getOverflow(), engine::Label::Overflow::NONE);
}

}  // namespace
