// Particle systems: read from a file, emitting, dying, and where their particles live.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/effects/ParticleSystem.h"

using namespace engine;

namespace {

// Runs particle systems for a few frames and judges them by the red channel at chosen points. One
// test follows a burst from its file to its removal from the scene; the other moves a system or
// its parent after emission has stopped and looks at whether the particles stayed or came along.
class ParticleSystemTest : public testing_support::ScreenTest {
protected:
    // The limits of this check and the next leave a gap, so a half-faded particle counts as
    // neither lit nor dark.
    bool lit(float x, float y) { return pixelAt(x, y).r > 100; }
    bool dark(float x, float y) { return pixelAt(x, y).r < 8; }
};

TEST_F(ParticleSystemTest, AFileBurstAppearsDiesAndRemovesItself) {
    std::string path = (std::filesystem::path(testing::TempDir()) / "burst.plist").string();
    std::ofstream(path) << R"({
        "maxParticles": 50, "duration": 0.1, "emissionRate": 200, "life": 0.5, "lifeVar": 0.05,
        "positionType": "free", "blend": "normal", "startSize": 60, "endSize": -1,
        "startColor": [255, 255, 255, 255], "endColor": [255, 255, 255, 255],
        "gravity": {"speed": 0, "gravity": [0, 0]}, "lifetime": 3
    })";
    std::vector<std::string> failures;
    // The handler writes to a local vector, so it must be replaced before the test ends. It is
    // swapped right after loading, and from then on a reported failure fails the test again.
    setFailureHandler([&](const std::string& what) { failures.push_back(what); });
    ParticleSystem* system = ParticleSystem::create(path);
    setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
    ASSERT_NE(system, nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("lifetime"), std::string::npos);  // the typo, by name
    EXPECT_FLOAT_EQ(system->getLife(), 0.5f);                    // the rest is read

    Scene* scene = Scene::create();
    system->setPosition(360, 640);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // A weak reference doesn't keep the system alive, so it can show later that the scene held the
    // last strong one.
    WeakRef<ParticleSystem> watch(system);
    director->runWithScene(scene);
    frame();
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_TRUE(lit(360, 640));
    EXPECT_TRUE(dark(360, 800));
    // Emission lasts 0.1 s and a particle lives at most 0.55 s, so the last is gone by about 0.65
    // s; 45 frames of 1/60 s make 0.75 s.
    for (int i = 0; i < 45; ++i)
        frame();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(watch);  // removed, and nobody else held it
    EXPECT_TRUE(dark(360, 640));
    std::remove(path.c_str());
}

TEST_F(ParticleSystemTest, PositionTypeSaysWhatParticlesFollow) {
    using P = ParticleSystem::PositionType;
    struct Case {
        const char* name;
        P type;
        bool moveParent;  // else the system moves
        bool follow;
    };
    // Relative particles stay behind when the system itself moves but go along with its parent.
    // Free ones stay in both cases, and grouped ones follow the system.
    const Case cases[] = {
        {"free, system moves", P::FREE, false, false},       {"relative, system moves", P::RELATIVE, false, false},
        {"grouped, system moves", P::GROUPED, false, true},  {"free, parent moves", P::FREE, true, false},
        {"relative, parent moves", P::RELATIVE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene* scene = Scene::create();
        Node* parent = Node::create();
        ParticleSystem* system = ParticleSystem::createWithTotalParticles(10);
        system->setPositionType(c.type);
        // At 600 a second, one frame of 1/60 s is due 10 particles, the system's whole total, and
        // a life of 10 s keeps them from dying during the test.
        system->setEmissionRate(600);
        system->setLife(10);
        system->setStartSize(60);
        system->setEndColor(system->getStartColor());
        system->setPosition(200, 640);
        parent->addChild(system);
        scene->addChild(parent);
        director->runWithScene(scene);
        frame();
        // Without this, new particles would appear at the new place and light x 500 even where the
        // old ones stay behind.
        system->stopSystem();
        if (c.moveParent) {
            // Moving the parent by 300 takes the system from x 200 to 500, the same place the
            // other branch sets directly, so the same two pixels serve every case.
            parent->setPosition(300, 0);
        } else {
            system->setPosition(500, 640);
        }
        frame();
        EXPECT_EQ(lit(200, 640), !c.follow);
        EXPECT_EQ(lit(500, 640), c.follow);
    }
}

}  // namespace
