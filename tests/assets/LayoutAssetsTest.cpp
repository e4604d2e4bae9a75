// The built layouts and particle files of the board's items, panels and effects: each loads without
// trouble, has the nodes the game takes from it (of the kind it takes them as) and the animations it
// plays; loops end as they begin; a few of them look right on screen (with HOOFHAVEN_SHOTS=DIR saved as
// DIR/board-layouts.png to look at).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* SHEETS[] = {"merge/images/atlas.plist", "merge/images/atlas_ui.plist", "merge/images/ui.plist",
                                  "merge/images/bg.plist", "merge/images/effect.plist"};

using Names = std::vector<std::string>;

struct LayoutCase {
    std::string file;
    std::string taken;  // the child the game detaches and runs the timeline on; empty: the root
    Names nodes;        // found below it as the game searches
    Names loops;        // animations played in a loop
    Names once;         // animations played once
    enum { NAMED, WHOLE_LOOP, WHOLE_ONCE } timeline = NAMED;
};

const Names ITEM_LOOPS = {"normal"}, ITEM_ONCE = {"spawn"};

std::vector<LayoutCase> cases() {
    std::vector<LayoutCase> out;
    for (int i = 1; i <= 11; ++i)
        out.push_back({"merge/items/castle" + std::to_string(i) + ".csb",
                       "",
                       {"stars", "stars/star1", "stars/star2", "stars/star3", "particle1", "particle2"},
                       ITEM_LOOPS,
                       ITEM_ONCE});
    for (int i = 1; i <= 5; ++i)
        out.push_back({"merge/items/magicball" + std::to_string(i) + ".csb", "", {}, ITEM_LOOPS, ITEM_ONCE});
    Names panel = {"time", "btn", "btn/label"}, steps = {"bar", "gap", "btn", "btn/label"};
    std::vector<LayoutCase> named = {
        {"merge/items/glass.csb", "", {"bottom", "top"}, ITEM_LOOPS, ITEM_ONCE},
        {"merge/items/cage.csb", "", {}, ITEM_LOOPS, {"spawn", "open"}},
        {"merge/items/cage1.csb", "", {}, ITEM_LOOPS, {"spawn", "open"}},
        {"merge/items/bubble.csb", "", {"box", "1", "2", "3", "4"}, ITEM_LOOPS, ITEM_ONCE},
        {"merge/items/witch_ui.csb", "", {"frame", "bar", "level", "progress", "tip", "tip/label"}},
        {"merge/items/dandelion.csb", ""},
        {"merge/items/dandelion2.csb", ""},
        {"merge/additive/item_step_bar.csb", "", {"bar", "gap"}},
        {"merge/additive/item_status_tip.csb", "btn", {"icon", "clock"}, {"hint"}},
        {"merge/additive/item_result_tip.csb", "btn", {"icon"}, {"hint"}},
        {"merge/additive/item_collecting.csb",
         "",
         {"time", "btn_diam", "btn_diam/icon", "btn_diam/label", "btn_diam/free", "btn_dlg", "btn_ad"}},
        {"merge/additive/resource_collect.csb", "box", steps},
        {"merge/additive/resource_collect_time.csb", "box", {"bar", "gap", "btn", "btn/label", "time"}},
        {"merge/additive/house_build.csb", "box", panel},
        {"merge/additive/tree_remove.csb", "box", {"time", "btn", "btn/label", "btn/count"}},
        {"merge/additive/tree_collect_time.csb", "box", {"bar", "gap", "time", "btn", "btn/label"}},
        {"merge/additive/dragon_collect_time.csb", "box", {"time"}},
        {"merge/additive/location_mark.csb", "", {"icon"}},
        {"merge/additive/location_mark2.csb", "", {"icon", "arrow", "btn"}, {"prompt"}},
        {"merge/effects/arrow.csb", "", {}, {}, {}, LayoutCase::WHOLE_LOOP},
        {"merge/effects/castle_prompt.csb", "", {}, {}, {}, LayoutCase::WHOLE_LOOP},
        {"merge/effects/newGenerate1.csb", "", {}, {}, {}, LayoutCase::WHOLE_ONCE},
        {"merge/effects/lotteryitem.csb", "", {}, {}, {}, LayoutCase::WHOLE_ONCE},
        {"merge/effects/unlockanimal.csb", "", {}, {}, {}, LayoutCase::WHOLE_ONCE},
        {"merge/effects/sprinkle.csb", "", {}, {}, {}, LayoutCase::WHOLE_ONCE},
        {"merge/effects/ZonesPortal.csb", ""},
        {"merge/effects/updateResource.csb", "", {}, {"loop"}, {"start"}},
    };
    out.insert(out.end(), named.begin(), named.end());
    return out;
}

/// The kind the game takes a node as, by its name; true when the node is of it.
bool ofTheKindTaken(const std::string& path, Node* node) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name == "bar") return dynamic_cast<ui::LoadingBar*>(node);
    if (name.starts_with("btn")) return dynamic_cast<ui::Button*>(node);
    for (const char* text : {"time", "label", "level", "progress", "free", "count"})
        if (name == text) return dynamic_cast<ui::Text*>(node);
    for (const char* sprite : {"icon", "gap", "clock", "star1", "star2", "star3", "1", "2", "3", "4", "bottom", "top"})
        if (name == sprite) return dynamic_cast<Sprite*>(node);
    return true;
}

struct Pose {
    float x, y, sx, sy, rotation;
    int opacity;
    bool visible;
};

void poses(Node* node, std::vector<Pose>& out) {
    out.push_back({node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY(),
                   node->getRotation(), node->getOpacity(), node->isVisible()});
    for (Node* child : node->getChildren())
        poses(child, out);
}

std::vector<Pose> poseAt(Timeline* timeline, Node* node, int frame) {
    timeline->gotoFrameAndPause(frame);
    std::vector<Pose> out;
    poses(node, out);
    return out;
}

/// A looped range shows the same at its last frame as at its first, so nothing jumps as it comes round.
void expectSeamless(Timeline* timeline, Node* node, int start, int end, const std::string& what) {
    std::vector<Pose> a = poseAt(timeline, node, start), b = poseAt(timeline, node, end);
    ASSERT_EQ(a.size(), b.size());
    auto unseen = [](const Pose& p) { return !p.visible || p.opacity == 0 || p.sx == 0 || p.sy == 0; };
    for (size_t i = 0; i < a.size(); ++i) {
        if (unseen(a[i]) || unseen(b[i])) continue;  // what comes from or goes to nothing may start again
        SCOPED_TRACE(what + ", node " + std::to_string(i));
        EXPECT_NEAR(a[i].x, b[i].x, 0.5f);
        EXPECT_NEAR(a[i].y, b[i].y, 0.5f);
        EXPECT_NEAR(a[i].sx, b[i].sx, 0.01f);
        EXPECT_NEAR(a[i].sy, b[i].sy, 0.01f);
        EXPECT_NEAR(std::remainder(a[i].rotation - b[i].rotation, 360.f), 0, 1.f);
        EXPECT_NEAR(a[i].opacity, b[i].opacity, 3);
        EXPECT_EQ(a[i].visible, b[i].visible);
    }
}

class LayoutAssetsTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        for (const char* sheet : SHEETS)
            ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
        scene = Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        LayoutLoader::purgeCache();
        ScreenTest::TearDown();
    }
    Scene* scene = nullptr;
};

TEST_F(LayoutAssetsTest, EveryLayoutHasWhatTheGameTakesAndPlays) {
    for (const LayoutCase& c : cases()) {
        SCOPED_TRACE(c.file);
        std::vector<std::string> trouble;
        setFailureHandler([&](const std::string& what) { trouble.push_back(what); });
        Node* root = LayoutLoader::createNode(c.file);
        Timeline* timeline = LayoutLoader::createTimeline(c.file);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(timeline, nullptr);
        scene->addChild(root);
        Node* taken = root;
        if (!c.taken.empty()) {
            taken = LayoutLoader::findNode(root, c.taken);
            ASSERT_NE(taken, nullptr) << c.taken;
        }
        for (const std::string& name : c.nodes) {
            Node* node = LayoutLoader::findNode(taken, name);
            EXPECT_NE(node, nullptr) << name;
            if (node) {
                EXPECT_TRUE(ofTheKindTaken(name, node)) << name << " is not of the kind the game takes";
            }
        }
        taken->runAction(timeline);
        for (const std::string& name : c.loops) {
            ASSERT_TRUE(timeline->isAnimationInfoExists(name)) << name;
            AnimationInfo a = timeline->getAnimationInfo(name);
            EXPECT_LT(a.startIndex, a.endIndex) << name;
            expectSeamless(timeline, taken, a.startIndex, a.endIndex, name);
        }
        for (const std::string& name : c.once) {
            ASSERT_TRUE(timeline->isAnimationInfoExists(name)) << name;
            AnimationInfo a = timeline->getAnimationInfo(name);
            EXPECT_LT(a.startIndex, a.endIndex) << name;
        }
        if (c.timeline == LayoutCase::WHOLE_LOOP) expectSeamless(timeline, taken, 0, timeline->getDuration(), "loop");
        if (c.timeline != LayoutCase::NAMED) {
            // Played from frame 0 to its end; a one-shot effect is taken away at its last frame.
            bool ended = false;
            timeline->setLastFrameCallFunc([&] { ended = true; });
            timeline->gotoFrameAndPlay(0, c.timeline == LayoutCase::WHOLE_LOOP);
            for (int f = 0; f <= timeline->getDuration() + 1; ++f)
                frame();
            EXPECT_TRUE(ended);
        } else {
            for (const std::string& name : c.once)
                timeline->play(name, false);
            frame();
        }
        root->removeFromParent();
        setFailureHandler([](const std::string& what) { ADD_FAILURE() << what; });
        for (const std::string& what : trouble)
            ADD_FAILURE() << what;
    }
}

TEST_F(LayoutAssetsTest, StartStatesTheGameReliesOn) {
    // A thrown magic ball is stopped at frame 0: it must still show the ball there.
    for (int level = 1; level <= 5; ++level) {
        std::string file = "merge/items/magicball" + std::to_string(level) + ".csb";
        Node* root = LayoutLoader::createNode(file);
        Timeline* timeline = LayoutLoader::createTimeline(file);
        ASSERT_TRUE(root && timeline) << file;
        root->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        Node* ball = LayoutLoader::findNode(root, "ball");
        ASSERT_NE(ball, nullptr) << file;
        EXPECT_FLOAT_EQ(ball->getScale(), 1) << file;
        EXPECT_EQ(ball->getOpacity(), 255) << file;
        EXPECT_TRUE(ball->isVisible()) << file;
    }
    // The dragon board's location mark starts unlit; the board lights it.
    Node* mark = LayoutLoader::createNode("merge/additive/location_mark2.csb");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(LayoutLoader::findNode(mark, "arrow")->isVisible());
    EXPECT_FALSE(dynamic_cast<ui::Button*>(LayoutLoader::findNode(mark, "btn"))->isEnabled());
    // A castle's stars are moved to the castle's own place: their node stands at the castle's origin.
    for (int i = 1; i <= 11; ++i) {
        Node* castle = LayoutLoader::createNode("merge/items/castle" + std::to_string(i) + ".csb");
        ASSERT_NE(castle, nullptr);
        Node* stars = LayoutLoader::findNode(castle, "stars");
        ASSERT_NE(stars, nullptr);
        EXPECT_EQ(stars->getPosition(), Vec2(0, 0)) << i;
    }
}

TEST_F(LayoutAssetsTest, EveryParticleFileLoadsAndFitsWhereItIsShown) {
    struct ParticleCase {
        std::string name;
        float within;  // seconds the game gives it before taking it away; 0: it stays
    };
    const std::vector<ParticleCase> files = {
        {"region_unlock", 2},  {"lotteryselected", 0},  {"halostar1", 0},
        {"halostar", 0},       {"twinkle", 0},          {"motes", 0},
        {"seeds", 0},          {"portal_swirl", 0},     {"merge_burst", 44 / 60.f},
        {"hearts", 96 / 60.f}, {"confetti", 96 / 60.f}, {"dust", 36 / 60.f},
    };
    for (const ParticleCase& c : files) {
        std::string file = "merge/effects/particles/" + c.name + ".plist";
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_NE(system->getTexture(), nullptr) << file;
        if (c.within > 0) {
            // A burst is over before the node that shows it goes: no particle is cut off in flight.
            EXPECT_GT(system->getDuration(), 0) << file;
            EXPECT_LE(system->getDuration() + system->getLife() + system->getLifeVar(), c.within + 0.01f) << file;
        }
    }
}

TEST_F(LayoutAssetsTest, ACastleACageTheCountdownAndTheArrowOnTheBoard) {
    scene->addChild(LayerColor::create(Color4B(29, 136, 204, 255)));
    auto place = [&](const std::string& file, Vec2 at, float scale) {
        Node* node = LayoutLoader::createNode(file);
        Timeline* timeline = LayoutLoader::createTimeline(file);
        node->setPosition(at);
        node->setScale(scale);
        scene->addChild(node);
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
        return node;
    };
    const float board = 0.65f;  // pictures are drawn for a cell of 200 x 121
    place("merge/items/castle3.csb", {200, 820}, board);
    place("merge/items/cage.csb", {540, 820}, board);
    place("merge/additive/item_collecting.csb", {200, 360}, board);
    place("merge/additive/resource_collect_time.csb", {520, 360}, board);
    Node* arrow = place("merge/effects/arrow.csb", {360, 1100}, 0.67f);
    frame();
    if (const char* shots = std::getenv("HOOFHAVEN_SHOTS"))
        Platform::saveScreenshot(std::string(shots) + "/board-layouts.png");
    auto isBackground = [&](float x, float y) { return pixelAt(x, y) == Color4B(29, 136, 204, 255); };
    EXPECT_FALSE(isBackground(200, 900)) << "the castle";
    EXPECT_FALSE(isBackground(540, 820 + 0.65f * 58)) << "the cage's lock";
    EXPECT_FALSE(isBackground(200, 487)) << "the countdown's time";
    EXPECT_FALSE(isBackground(520, 505)) << "the offer";
    // The arrow points at its place from above, its tip a little over it.
    Color4B tip = pixelAt(360, 1100 + 0.67f * 140);  // inside its head, just above the tip
    EXPECT_GT(tip.r, 200);
    EXPECT_LT(tip.b, 120);
    EXPECT_TRUE(isBackground(360, 1100 - 20));
    (void)arrow;
}

}  // namespace
