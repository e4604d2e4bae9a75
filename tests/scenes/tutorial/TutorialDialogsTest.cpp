// The tutorial's cards, speech boxes and opening story on the bare scene of the bar tests, with the game's
// own English texts: which cards let touches through, that Back closes none of them, that a line slides in
// from its edge and leaves on one tap however fast it is tapped, the size of long lines, the speakers'
// names, and the story's taps, skip and Back key.

#include "Static/Spine.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/BarsTest.h"
#include "scenes/tutorial/HelpDialog.h"
#include "scenes/tutorial/MergeStoryLayer.h"
#include "scenes/tutorial/SpeechBox.h"

namespace {

using namespace bars_test;

// Shared ground for the card, speech box and story tests. card() and line() build a popup, hook an
// optional recorder onto its close and hand it to the scene; the test then drives time with
// frame() and run(), taps nodes, and reads the result from the popup's own node tree.
// HelpDialog::_instance is static, so a card left registered would leak from one test into the
// next, and TearDown checks for that.
class TutorialDialogsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        static const pro::Language codes[] = {pro::Language::ENGLISH};
        static const char* const files[] = {"merge/texts/en.xml"};
        // One language and one file, matching the count of 1. The real English file is loaded, so
        // the expected strings below have to change when its texts change.
        pro::Localization::getInstance()->init(1, codes, files, std::make_unique<pro::XmlLocalFileLoader>(), "");
        for (const char* sheet : {"merge/images/atlas.plist", "merge/images/effect.plist"}) {
            auto* cache = engine::SpriteFrameCache::getInstance();
            // The frame cache is a singleton that outlives a test, so later tests find the sheets
            // already loaded.
            if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
        }
        // Only the starting step of the game data. The step whose card is shown is passed to
        // card() separately.
        MergeGameData::getInstance()->tutorialStep = TUTORIAL_HELP_MERGE;
    }
    void TearDown() override {
        BarsTest::TearDown();
        // Checked after the base teardown, so it judges the state the next test would inherit.
        EXPECT_EQ(HelpDialog::_instance, nullptr);
    }
    /// A card of a step, queued on the scene as the dispatcher does; null when the step has none.
    HelpDialog* card(TutorialStep step, std::vector<int>* reasons = nullptr) {
        // A refused step returns before anything reaches the scene, and _instance is not cleared
        // here.
        HelpDialog* c = HelpDialog::create();
        if (!c->initWithDialog(scene.get(), step)) return nullptr;
        // Hooked on before the card is shown, so no close can be missed. The vector is held by
        // pointer and must outlive the card.
        if (reasons) c->closeHandlers.push_back([reasons](int reason) { reasons->push_back(reason); });
        scene->showDialog(c, false);
        // One frame brings the queued card on screen before the caller looks at it.
        frame();
        return c;
    }
    // Works for either side's box. Unlike card() it runs no frame, so the caller can look at the
    // box at the very start of its slide.
    template <class Box>
    Box* line(int speaker, const char* key, std::vector<int>* reasons = nullptr) {
        Box* box = Box::create();
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(box->initWithAnimal(speaker, key));
        if (reasons) box->closeHandlers.push_back([reasons](int reason) { reasons->push_back(reason); });
        scene->showDialog(box, false);
        return box;
    }
    static std::string textOf(engine::Node* root, const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(engine::LayoutLoader::findNode(root, path));
        return t ? t->getString() : "<none>";
    }
};

// Each card is shown, checked, offered the Back key and closed before the next one, since
// _instance holds a single card.
TEST_F(TutorialDialogsTest, CardsShowAtOnceAndOnlyTheReadingCardsStopTouches) {
    struct Case {
        TutorialStep step;
        bool passThrough;
        const char* text;
        std::string expected;
    } cases[] = {
        {TUTORIAL_HELP_MERGE, true, "line1", "An alpaca needs help. Let's open the cage!"},
        {TUTORIAL_HELP_ADVENTURE, false, "body/btn/label", "Continue"},
        {TUTORIAL_HELP_CAGE, true, "label2", "to open the cage"},
        {TUTORIAL_HELP_CLEAN, false, "body/label1", "Clear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        HelpDialog* shown = card(c.step);
        ASSERT_NE(shown, nullptr);
        // The card is still read after it has left the scene, so this reference has to keep it
        // alive.
        engine::Ref<HelpDialog> keep(shown);
        EXPECT_EQ(HelpDialog::_instance, shown);
        // No dim layer, no show animation.
        EXPECT_TRUE(!shown->maskLayer || !shown->maskLayer->isVisible());
        EXPECT_FLOAT_EQ(shown->getScale(), 1);
        EXPECT_EQ(shown->getOpacity(), 255);
        EXPECT_EQ(shown->passThroughEnabled, c.passThrough);
        EXPECT_EQ(textOf(shown->getRoot(), c.text), c.expected);
        // Back closes no card.
        key(engine::KeyCode::BACK);
        // Half a second, so that a close begun by Back on a later frame would also be noticed.
        run(0.5f);
        EXPECT_FALSE(shown->isClosing());
        shown->close();
        // A single frame is enough only because cards leave without an animation.
        frame();
        EXPECT_EQ(HelpDialog::_instance, nullptr);
        EXPECT_EQ(shown->getParent(), nullptr) << "a card vanishes at once";
    }
    // Steps without a card build none.
    for (TutorialStep none : {TUTORIAL_STORY, TUTORIAL_THANKS, TUTORIAL_OVER}) {
        HelpDialog* c = HelpDialog::create();
        EXPECT_FALSE(c->initWithDialog(scene.get(), none));
        // This card is never shown or closed, so the pointer is cleared by hand for the check in
        // TearDown.
        HelpDialog::_instance = nullptr;
    }
}

// Two taps come with no frame between them and a third half a second later, when the card is gone.
// The held reference keeps the button valid for that last tap. A second close would add a second
// entry to the list.
TEST_F(TutorialDialogsTest, ContinueClosesTheCardOnceHoweverFastItIsTapped) {
    std::vector<int> reasons;
    HelpDialog* shown = card(TUTORIAL_HELP_ADVENTURE, &reasons);
    engine::Ref<HelpDialog> keep(shown);
    engine::Node* button = engine::LayoutLoader::findNode(shown->getRoot(), "body/btn");
    tapNode(button);
    tapNode(button);
    run(0.5f);
    tapNode(button);
    run(0.5f);
    EXPECT_EQ(reasons, std::vector<int>{pro::POPUP_CLOSE_NORMAL});
    EXPECT_EQ(HelpDialog::_instance, nullptr);
}

TEST_F(TutorialDialogsTest, ALineSlidesInFromItsEdgeAndGoesOnOneTap) {
    struct Case {
        bool left;
        int speaker;
        const char* name;
    } cases[] = {{false, 1, "Alpaca"}, {true, SPEAKER_WITCH, "Witch"}, {false, 11, "Unicorn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> reasons;
        // The two boxes are different classes, so one branch is cast to their base to give the
        // conditional a common type.
        SpeechBox* box = c.left
                             ? static_cast<SpeechBox*>(line<DialogLeftDialog>(c.speaker, "Don't be so rude!", &reasons))
                             : line<DialogRightDialog>(c.speaker, "Don't be so rude!", &reasons);
        engine::Ref<SpeechBox> keep(box);
        // Popups rest centred on the screen.
        const float rest = director->getVisibleSize().width / 2;
        frame();
        // It starts a screen's width off its own edge and comes to rest where every popup rests.
        EXPECT_EQ(box->getPositionX() < rest, c.left);
        // A lower bound rather than an exact start, because one frame has already run and the
        // slide may have moved the box.
        EXPECT_GT(std::abs(box->getPositionX() - rest), 600);
        // The slide has to be over within this time, as the next check wants the exact resting
        // place.
        run(0.3f);
        EXPECT_FLOAT_EQ(box->getPositionX(), rest);
        EXPECT_EQ(textOf(box->getRoot(), "name"), c.name);
        EXPECT_EQ(textOf(box->getRoot(), "saying"), "Don't be so rude!");
        auto* head = dynamic_cast<engine::Sprite*>(engine::LayoutLoader::findNode(box->getRoot(), "img_animal"));
        ASSERT_NE(head, nullptr);
        // Compares pointers: the head must use the very frame the cache holds under the speaker's
        // name.
        EXPECT_EQ(head->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                              getAnimalHeadSpriteFrameName(c.speaker)));
        // Back doesn't take it away; a tap does, once.
        key(engine::KeyCode::BACK);
        run(0.3f);
        EXPECT_FALSE(box->isClosing());
        engine::Node* area = engine::LayoutLoader::findNode(box->getRoot(), "btn_click");
        tapNode(area);
        tapNode(area);
        run(0.3f);
        // Both taps fell within one frame, yet the close is reported once.
        EXPECT_EQ(reasons, std::vector<int>{pro::POPUP_CLOSE_NORMAL});
        EXPECT_EQ(box->getParent(), nullptr);
    }
}

// The font is chosen while the box is built, so these boxes are never shown. The first text has 17
// bytes and the second 93, so the limit must lie above 17 and no higher than 93 for both cases to
// hold.
TEST_F(TutorialDialogsTest, LongLinesAreSetSmaller) {
    struct Case {
        const char* key;
        float size;
    } cases[] = {
        {"Don't be so rude!", SpeechBox::SHORT_LINE_FONT},
        // Counted in the language shown: this key's English text is 93 bytes long.
        {"Keep playing,you will save new animals,unlock new lands,find new item.Start your adventure!",
         SpeechBox::LONG_LINE_FONT},
    };
    for (const Case& c : cases) {
        DialogRightDialog* box = DialogRightDialog::create();
        ASSERT_TRUE(box->initWithAnimal(1, c.key));
        auto* saying = dynamic_cast<engine::ui::Text*>(engine::LayoutLoader::findNode(box->getRoot(), "saying"));
        ASSERT_NE(saying, nullptr);
        // Guards the table itself: a changed translation that crosses the limit fails here and not
        // just at the font size.
        EXPECT_EQ(saying->getString().size() >= SpeechBox::LONG_LINE_BYTES, c.size == SpeechBox::LONG_LINE_FONT);
        EXPECT_FLOAT_EQ(saying->getFontSize(), c.size) << c.key;
    }
}

// Walks the whole node tree, so a button added at any depth is covered without being listed here.
// The lambda is a std::function captured by reference because it calls itself.
TEST_F(TutorialDialogsTest, EveryButtonIsAThumbWideAndOnScreen) {
    std::function<void(engine::Node*, const std::string&)> check = [&](engine::Node* node, const std::string& where) {
        if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
            engine::Size s = pro::Util::getRealWorldSize(button);
            engine::Vec2 at = pro::Util::getWorldPosition(button);
            engine::Size win = director->getWinSize();
            // The shorter side decides: a button of 200 by 50 fails. World size is used, so
            // scaling by parent nodes counts.
            EXPECT_GE(std::min(s.width, s.height), 64) << where << "/" << node->getName();
            EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= win.width && at.y <= win.height) << where;
        }
        for (engine::Node* child : node->getChildren())
            check(child, where);
    };
    for (TutorialStep step : {TUTORIAL_HELP_ADVENTURE, TUTORIAL_HELP_CLEAN}) {
        HelpDialog* shown = card(step);
        check(shown, "card " + std::to_string(step));
        shown->close();
        // Lets the closed card leave before the next one is queued.
        frame();
    }
    SkipDialog* skip = SkipDialog::create();
    ASSERT_TRUE(skip->initWithDialog(scene.get(), TUTORIAL_HELP_MERGE));
    skip->show(root, 100);
    run(0.3f);
    check(skip, "skip");
    skip->close();
    MergeStoryLayer* story = MergeStoryLayer::create();
    root->addChild(story);
    frame();
    check(story, "story");
    story->removeFromParent();
    // These frames also give the skip dialog, closed above, time to leave before the teardown.
    run(0.3f);
}

// Adds a story to the root and counts how often it reports its end. A count rather than a flag, so
// that a second report shows up as 2.
class StoryTest : public TutorialDialogsTest {
protected:
    MergeStoryLayer* start() {
        MergeStoryLayer* story = MergeStoryLayer::create();
        // Set before the story is added, so that even an end on the first frame would be counted.
        story->endCallback = [this] { ++ends; };
        root->addChild(story, MergeGameSceneBase::Z_STORY);
        frame();
        return story;
    }
    int ends = 0;
};

// Odd steps are transitions and even steps wait for a tap: 1 runs into 2 by itself, a tap makes it
// 3, that runs into 4, and so on to 7, after which the story ends by itself.
TEST_F(StoryTest, TapsCountOnlyOnceACaptionHasAppearedAndTheEndComesAfterTheLastCloud) {
    MergeStoryLayer* story = start();
    engine::Ref<MergeStoryLayer> keep(story);
    engine::Node* hand = engine::LayoutLoader::findNode(story, "hand");
    ASSERT_NE(hand, nullptr);
    // The first picture comes in: a tap meanwhile does nothing.
    tapNode(story->getTapButton());
    EXPECT_EQ(story->getStep(), 1);
    for (int tapStep : {2, 4, 6}) {
        // Must be longer than the longest transition, or the step is still odd when it is checked.
        run(6);
        ASSERT_EQ(story->getStep(), tapStep);
        ASSERT_TRUE(story->getTapButton()->isEnabled());
        // Opacity is cast to int so that a failure prints a plain number and not a character.
        EXPECT_EQ(static_cast<int>(hand->getOpacity()), 255) << "the hand asks for the tap";
        tapNode(story->getTapButton());
        EXPECT_EQ(story->getStep(), tapStep + 1);
        EXPECT_FALSE(story->getTapButton()->isEnabled());
        // A second tap during the transition is lost, and the hand no longer asks for one.
        tapNode(story->getTapButton());
        EXPECT_EQ(story->getStep(), tapStep + 1);
        // Long enough for the hand to fade out, short enough to stay inside the transition.
        run(0.5f);
        EXPECT_EQ(story->getStep(), tapStep + 1);
        EXPECT_EQ(static_cast<int>(hand->getOpacity()), 0) << "after the tap at step " << tapStep;
    }
    EXPECT_EQ(ends, 0) << "the end waits for the cloud";
    run(6);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(story->getParent(), nullptr);
    // Playing the story to its end must not count as skipping it.
    EXPECT_FALSE(MergeGameData::getInstance()->isTutorialSkip1());
}

TEST_F(StoryTest, SkipEndsItAtOnceAndIsRemembered) {
    MergeStoryLayer* story = start();
    engine::Ref<MergeStoryLayer> keep(story);
    run(3);
    // Back does nothing while the story shows.
    key(engine::KeyCode::BACK);
    // Still attached to the root, so Back has neither ended nor removed the story.
    EXPECT_EQ(story->getParent(), root);
    auto* skip = dynamic_cast<engine::ui::Widget*>(engine::LayoutLoader::findNode(story, "btn_skip"));
    ASSERT_NE(skip, nullptr);
    tapNode(skip);
    // The second tap comes before any frame has run, and the end must still be reported once.
    tapNode(skip);
    run(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(story->getParent(), nullptr);
    EXPECT_TRUE(MergeGameData::getInstance()->isTutorialSkip1());
}

}  // namespace
