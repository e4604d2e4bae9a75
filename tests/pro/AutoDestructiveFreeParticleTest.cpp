// A particle effect that follows its leader and goes away by itself once the leader has left.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Screen.h"
#include "engine/scene/Scene.h"
#include "pro/AutoDestructiveFreeParticle.h"

namespace {

namespace fs = std::filesystem;

class AutoDestructiveFreeParticleTest : public testing_support::ScreenTest {};

TEST_F(AutoDestructiveFreeParticleTest, FollowsItsLeaderAndLeavesAfterIt) {
    fs::path file = fs::temp_directory_path() / ("hoofhaven-trail-" + std::to_string(getpid()) + ".plist");
    std::ofstream(file) << R"({"maxParticles": 40, "emissionRate": 40, "life": 0.5, "positionType": "grouped"})";
    auto* scene = engine::Scene::create();
    director->runWithScene(scene);
    auto* holder = engine::Node::create();
    holder->setPosition(100, 0);
    scene->addChild(holder);
    auto* leader = engine::Node::create();
    leader->setPosition(50, 50);
    holder->addChild(leader);
    engine::WeakRef<pro::AutoDestructiveFreeParticle> effect =
        pro::AutoDestructiveFreeParticle::create(file.string(), leader);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->getPositionType(), engine::ParticleSystem::PositionType::FREE);
    scene->addChild(effect.get());

    for (int i = 0; i < 10; ++i)
        director->tick(1.f / 60);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(150, 50));
    leader->setPosition(200, 300);
    director->tick(1.f / 60);
    EXPECT_EQ(effect->getPosition(), engine::Vec2(300, 300));
    EXPECT_GT(effect->getParticleCount(), 0u);

    engine::Ref<engine::Node> first(leader);
    leader->removeFromParent();  // the leader leaves: no more particles, and the effect goes when they die
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(effect->getLeader(), nullptr);
    // A leader it has let go of no longer speaks for it.
    auto* next = engine::Node::create();
    scene->addChild(next);
    effect->setLeader(next);
    scene->addChild(first);
    first->removeFromParent();
    EXPECT_EQ(effect->getLeader(), next);
    for (int i = 0; i < 60 && effect && effect->getParent(); ++i)
        director->tick(1.f / 60);
    EXPECT_TRUE(!effect || !effect->getParent());
    fs::remove(file);
}

}  // namespace
