// Spine nodes on the shared skeleton cache: one read per name, nothing kept for missing files, the first
// pose at once, listeners told at the next tick, and tracks broken after their pass.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "SpineFixture.h"

using namespace engine;
using pro::CacheManager;
using pro::Spine;
using testing::HasSubstr;
using testing_support::IsRgb;

namespace {

class SpineTest : public testing_support::SpineTest {};

TEST_F(SpineTest, SpinesOfOneNameShareOneRead) {
    Spine* first = figure();
    ASSERT_NE(first, nullptr);
    // With the files gone, a second Spine can only come from the cache.
    for (const char* f : {"spine/figure.json", "spine/figure.atlas"})
        std::filesystem::remove(assetPath(f));
    Spine* second = figure({360, 240});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getSkeletonAnimation()->getData(), first->getSkeletonAnimation()->getData());
    EXPECT_EQ(second->getSkeletonAnimation()->getAtlas(), CacheManager::getAtlasFromCache("figure"));
    EXPECT_EQ(CacheManager::getInstance()->getSpineAnimationDataBy("figure"), first->getSkeletonAnimation()->getData());

    // Forgetting the name leaves the characters on stage whole.
    EXPECT_TRUE(CacheManager::removeSkeletonData("figure"));
    EXPECT_FALSE(CacheManager::removeSkeletonData("figure"));
    frame(0);
    EXPECT_THAT(pixelAt(510, 640), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(510, 240), IsRgb(255, 0, 0));
}

TEST_F(SpineTest, MissingFilesGiveNullAndKeepNothing) {
    auto& trouble = expectTrouble();
    EXPECT_EQ(Spine::create("nobody"), nullptr);
    ASSERT_FALSE(trouble.empty());
    EXPECT_THAT(trouble.back(), HasSubstr("spine/nobody.atlas"));
    EXPECT_FALSE(CacheManager::isExistSkeletonDataInCache("nobody"));

    // The atlas reads, the skeleton doesn't: the atlas is not kept either, and the next try reads both.
    std::filesystem::rename(assetPath("spine/figure.json"), assetPath("aside.json"));
    trouble.clear();
    EXPECT_EQ(Spine::create("figure"), nullptr);
    ASSERT_FALSE(trouble.empty());
    EXPECT_THAT(trouble.back(), HasSubstr("spine/figure.json"));
    EXPECT_FALSE(CacheManager::isExistSkeletonDataInCache("figure"));
    EXPECT_EQ(CacheManager::getAtlasFromCache("figure"), nullptr);
    EXPECT_EQ(CacheManager::createFromCache("figure"), nullptr);

    std::filesystem::rename(assetPath("aside.json"), assetPath("spine/figure.json"));
    EXPECT_NE(figure(), nullptr);
    EXPECT_NE(CacheManager::createFromCache("figure"), nullptr);
    // Read once: asking again for a cached name reads nothing more and gives null.
    EXPECT_EQ(CacheManager::readSkeletonDataToCache("figure", "spine/figure.json", "spine/figure.atlas", 1), nullptr);
}

TEST_F(SpineTest, SetAnimationShowsTheFirstPoseAtOnce) {
    Spine* spine = figure();
    spine->setAnimation(0, "raise", false);
    // No tick yet: the arm already stands straight up.
    EXPECT_FLOAT_EQ(spine->findBone("arm")->rotation, 90);
    Vec2 tip = spine->getSkeletonAnimation()->getBonePos("tip");
    EXPECT_NEAR(tip.x, 0, 1e-3f);
    EXPECT_NEAR(tip.y, 200, 1e-3f);
    EXPECT_EQ(spine->getSkeletonAnimation()->getBonePos("nose"), Vec2(0, 0));
}

TEST_F(SpineTest, CompletionIsToldAtTheNextTickAndMayReplaceOrRemove) {
    Spine* spine = figure();
    WeakRef<Spine> watch(spine);
    std::vector<std::string> heard;
    spine->setCompleteListener([&heard, watch](TrackEntry* e) {
        heard.push_back(e->getAnimation().name);
        Spine* s = watch.get();
        if (!s) return;
        if (e->getAnimation().name == "raise") {
            s->setAnimation(0, "blink", false);
        } else {
            s->removeFromParent();
        }
    });
    spine->setAnimation(0, "raise", false);  // half a second
    frame(0.3f);
    frame(0.3f);  // completes inside this update: nothing told yet
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(spine->getState()->getCurrent(0), nullptr);
    frame(0);
    EXPECT_EQ(heard, std::vector<std::string>{"raise"});
    ASSERT_NE(spine->getState()->getCurrent(0), nullptr);
    EXPECT_EQ(spine->getState()->getCurrent(0)->getAnimation().name, "blink");
    EXPECT_FLOAT_EQ(spine->findBone("arm")->rotation, 0);  // the blink's pose, shown at once

    frame(0.8f);  // the blink completes
    ASSERT_TRUE(watch);
    frame(0);  // ... and its listener takes the Spine away
    EXPECT_FALSE(watch);
    EXPECT_EQ(heard, (std::vector<std::string>{"raise", "blink"}));
    frame(0.5f);
}

TEST_F(SpineTest, EntryListenerRunsAfterItsSpineIsGone) {
    Spine* spine = figure();
    std::string heard;
    TrackEntry* raise = spine->setAnimation(0, "raise", false);
    spine->setTrackCompleteListener(raise, [&heard](TrackEntry* e) { heard = e->getAnimation().name; });
    spine->setTrackCompleteListener(nullptr, [](TrackEntry*) {});  // harmless
    frame(0.6f);
    WeakRef<Spine> watch(spine);
    spine->removeFromParent();
    ASSERT_FALSE(watch);
    // With the name forgotten too, only the waiting call still holds what the entry plays.
    EXPECT_TRUE(CacheManager::removeSkeletonData("figure"));
    EXPECT_EQ(heard, "");
    frame(0);
    EXPECT_EQ(heard, "raise");
}

TEST_F(SpineTest, BreakTrackEndsALoopAfterItsPass) {
    Spine* spine = figure();
    int ends = 0, completions = 0;
    spine->setAnimation(0, "swing", true);  // a second a pass
    spine->setEndListener([&](TrackEntry*) { ++ends; });
    spine->setCompleteListener([&](TrackEntry*) { ++completions; });
    spine->breakTrack(3);  // an empty track: nothing
    frame(0.25f);
    spine->breakTrack(0);
    frame(0.5f);
    EXPECT_NE(spine->getState()->getCurrent(0), nullptr);
    frame(0.5f);  // the pass ends and with it the entry
    EXPECT_EQ(spine->getState()->getCurrent(0), nullptr);
    EXPECT_EQ(ends, 0);
    frame(0);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(spine->findBone("arm")->rotation, 90);  // the last frame holds
}

}  // namespace
