// The director: a replaced scene hears its exit and the new one its enter; pause holds the world but
// not posted work; the design size is stretched over the whole frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Screen.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

/// A scene that writes down the calls it hears.
class LoggingScene : public Scene {
public:
    LoggingScene(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    // The new scene is autoreleased, so a caller that wants to keep it has to hand it to an owner,
    // as the tests do with the director.
    static LoggingScene* create(const std::string& name, std::vector<std::string>& log) {
        auto* s = makeAutoreleased<LoggingScene>(name, log);
        s->init();
        return s;
    }
    void onEnter() override {
        // The base class does its work first in each of these overrides, so a line in the log
        // means that step has already run for the scene.
        Scene::onEnter();
        log_.push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        log_.push_back(name_ + " entered");
    }
    void onExitTransitionDidStart() override {
        Scene::onExitTransitionDidStart();
        log_.push_back(name_ + " leaving");
    }
    void onExit() override {
        Scene::onExit();
        log_.push_back(name_ + " exit");
    }

private:
    std::string name_;
    // Held by reference, so the log must outlive the scene, including the exit calls the scene
    // hears when the director is destroyed.
    std::vector<std::string>& log_;
};

class DirectorTest : public ::testing::Test {
protected:
    // The director is a single shared instance; destroying it here keeps one test's running scene
    // and paused state out of the next.
    void TearDown() override { Director::destroyInstance(); }
};

TEST_F(DirectorTest, ReplacingASceneExitsTheOldOneAndEntersTheNewAtTheNextTick) {
    std::vector<std::string> log;
    auto* director = Director::getInstance();
    director->runWithScene(LoggingScene::create("a", log));
    // With no scene running yet, the first one enters at once, without waiting for a tick.
    EXPECT_EQ(log, (std::vector<std::string>{"a enter", "a entered"}));
    WeakRef<Scene> first(director->getRunningScene());
    log.clear();
    director->replaceScene(LoggingScene::create("b", log));
    EXPECT_TRUE(log.empty()) << "the swap waits for the tick";
    director->tick(1.f / 60);
    // The old scene has left completely before the new one enters, so the two are never both
    // entered during the swap.
    EXPECT_EQ(log, (std::vector<std::string>{"a leaving", "a exit", "b enter", "b entered"}));
    EXPECT_FALSE(first) << "nothing holds the old scene";
    log.clear();
    // Destroyed here and not left to TearDown, because scene b still writes its exit to the log,
    // which is a local of this test.
    Director::destroyInstance();
    EXPECT_EQ(log, (std::vector<std::string>{"b leaving", "b exit"}));
}

TEST_F(DirectorTest, PauseHoldsTimersButPostedFunctionsRunAndEndAsksToStop) {
    auto* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int ticks = 0, posted = 0;
    // An interval of 0 makes the timer fire at every tick, so its count equals the number of ticks
    // that weren't paused.
    scene->schedule([&](float) { ++ticks; }, 0, "count");
    director->pause();
    director->getScheduler()->performFunctionInMainThread([&] { ++posted; });
    for (int i = 0; i < 10; ++i)
        director->tick(1.f / 60);
    EXPECT_EQ(ticks, 0);
    // Ten ticks pass, yet the function runs once: a posted function is used up by its first run.
    EXPECT_EQ(posted, 1);
    director->resume();
    director->tick(1.f / 60);
    // One tick after resuming gives one call; the ten ticks spent in pause are not made up for.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(director->isEnding());
    director->end();
    EXPECT_TRUE(director->isEnding());
}

class ExactFitTest : public testing_support::ScreenTest {};

TEST_F(ExactFitTest, ASquareDesignFillsATallFrameCornerToCorner) {
    // Each axis gets its own scale, 360 / 720 = 0.5 across and 640 / 720, about 0.89, upwards, so
    // the square design is stretched and not letterboxed.
    director->setDesignResolutionSize(720, 720);  // drawn on a 360 x 640 surface
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 720, 720));
    auto* corner = LayerColor::create({255, 0, 0, 255}, 360, 360);
    scene->addChild(corner);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(2, 2), IsRgb(255, 0, 0));
    // The red layer ends at 360 on both axes, so 350 and 370 test the edge from either side and
    // would show a shift or a wrong scale.
    EXPECT_THAT(pixelAt(350, 350), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(370, 370), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(717, 717), IsRgb(0, 0, 255)) << "no bars: the top corner is drawn too";
    EXPECT_FLOAT_EQ(director->getFrameScale().x, 0.5f);
    EXPECT_FLOAT_EQ(director->getFrameScale().y, 640.f / 720);
}

/// What holds textures of the GL context lets them go with the director, so that a director made later in
/// the process (the game started again) loads its sheets and glyphs anew instead of drawing with textures
/// of a context that has ended.
TEST_F(ExactFitTest, TheDirectorTakesItsSheetsAndGlyphPagesWithIt) {
    // The frame is registered under a name only this test uses, so finding it after the director
    // is gone would mean the cache had kept its contents.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(Texture2D::createEmpty(4, 4), Rect(0, 0, 4, 4)),
                                                    "old.png");
    Label* label = Label::createWithTTF("Hoofhaven", "merge/fonts/Poetsen One.ttf", 40);
    Scene* scene = Scene::create();
    scene->addChild(label);
    director->runWithScene(scene);
    frame();
    // Drawing the label must have filled at least one page, or the later check for zero pages
    // would prove nothing.
    ASSERT_GT(GlyphAtlas::getInstance()->pageCount(), 0u);
    // Copied before the director goes, since the atlas reached through getInstance afterwards
    // reports its new value.
    const uint32_t generation = GlyphAtlas::getInstance()->generation();
    Director::destroyInstance();
    EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("old.png"), nullptr);
    EXPECT_EQ(GlyphAtlas::getInstance()->pageCount(), 0u);
    // A changed generation tells whoever remembered the old number that glyph positions taken from
    // the earlier pages no longer hold.
    EXPECT_NE(GlyphAtlas::getInstance()->generation(), generation) << "labels rasterise their glyphs again";
}

}  // namespace
