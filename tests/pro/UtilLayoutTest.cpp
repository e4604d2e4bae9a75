// Layout files loaded through the library, with their timelines started as asked.

#include <gtest/gtest.h>

#include "engine/layout/LayoutFiles.h"
#include "engine/scene/Scene.h"
#include "pro/Util.h"

namespace {

// Writes this small layout to a file, loads it through pro::Util and checks which part of its
// timeline runs. The star goes from 0 to 300 in frames 0 to 30 and back by frame 60, so its
// position tells which frame is showing. The loader hands the node and timeline to a callback,
// where the test adds the node to the running scene so that ticks reach it.
constexpr const char* LAYOUT = R"(
    Node root {
        Sprite star { position: 0 0 }
    }
    timeline {
        animation move: 0 30
        animation back: 30 60
        track star { position { 0: 0 0; 30: 300 0; 60: 0 0 } }
    }
)";

class UtilLayoutTest : public testing_support::LayoutTest {};

TEST_F(UtilLayoutTest, LoadsAndPlaysWhatItIsAsked) {
    std::string file = write("anim.csb", LAYOUT);
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    engine::Timeline* seen = nullptr;
    engine::Node* root = pro::Util::loadCsb(file.c_str(), "back", false, [&](engine::Node* node, engine::Timeline* t) {
        scene->addChild(node);
        seen = t;
    });
    ASSERT_NE(root, nullptr);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->getStartFrame(), 30);
    // 0.25 s is 15 frames at 60 a second, so the timeline stands at frame 45 and the star at 150.
    director->tick(0.25f);  // it runs on the node: half way back
    EXPECT_NEAR(root->getChildByName("star")->getPositionX(), 150, 1);
    // 30 frames at 60 a second last 0.5 s; at double speed, 0.25 s.
    EXPECT_FLOAT_EQ(pro::Util::getAnimLength(seen, "move"), 0.5f);
    seen->setTimeSpeed(2);
    EXPECT_FLOAT_EQ(pro::Util::getAnimLength(seen, "move"), 0.25f);
    EXPECT_FLOAT_EQ(pro::Util::getAnimLength(nullptr, "move"), 0);

    int built = 0;
    EXPECT_NE(pro::Util::loadCsb(file.c_str(), [&](engine::Node*) { ++built; }), nullptr);
    EXPECT_EQ(built, 1);

    // No animation named: the whole timeline. An unknown one: the same, loudly.
    auto& trouble = expectTrouble();
    engine::Timeline* whole = nullptr;
    pro::Util::loadCsb(file.c_str(), nullptr, true, [&](engine::Node*, engine::Timeline* t) { whole = t; });
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getStartFrame(), 0);
    EXPECT_EQ(whole->getEndFrame(), 60);
    EXPECT_TRUE(trouble.empty());
    // The reports add up from here: one for this unknown name, one for asking its length, which is
    // 0, and one for the missing file, which gives null.
    pro::Util::loadCsb(file.c_str(), "jump", true, [&](engine::Node*, engine::Timeline* t) { whole = t; });
    EXPECT_EQ(whole->getEndFrame(), 60);
    EXPECT_EQ(pro::Util::getAnimLength(whole, "jump"), 0);
    EXPECT_EQ(trouble.size(), 2u);
    EXPECT_EQ(pro::Util::loadCsb("missing.csb"), nullptr);
    EXPECT_EQ(trouble.size(), 3u);
}

}  // namespace
