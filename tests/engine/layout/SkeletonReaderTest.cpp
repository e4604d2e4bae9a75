// Characters in layouts: `Skeleton` nodes read "spine/<name>.json" with its atlas, start their animation
// from its first frame, and share the skeleton data between nodes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/layout/LayoutFiles.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/storage/FileUtils.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// These tests build layouts holding Skeleton nodes and check the resulting nodes, their animations
// and one drawn pixel. SetUp copies the figure's files into the spine folder of a temporary asset
// root and points FileUtils there, while the layout files themselves go to LayoutTest's separate
// folder. TearDown undoes this in reverse, with the old asset root back in place before the folder
// is deleted.
class SkeletonReaderTest : public testing_support::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        namespace fs = std::filesystem;
        // FileUtils is one shared instance, so the old root is kept to be put back for the tests
        // that follow.
        savedRoot_ = FileUtils::getInstance()->getAssetRoot();
        // The process id keeps test runs going on at the same time out of each other's folders.
        root_ = fs::temp_directory_path() / ("hoofhaven-skeleton-layouts-" + std::to_string(getpid()));
        fs::create_directories(root_ / "spine");
        fs::path fixture = fs::path(HOOFHAVEN_TEST_DATA) / "skeleton";
        for (const char* f : {"figure.json", "figure.atlas", "figure.png"})
            fs::copy_file(fixture / f, root_ / "spine" / f, fs::copy_options::overwrite_existing);
        FileUtils::getInstance()->setAssetRoot(root_.string());
    }
    void TearDown() override {
        FileUtils::getInstance()->setAssetRoot(savedRoot_);
        std::filesystem::remove_all(root_);
        LayoutTest::TearDown();
    }

private:
    std::string savedRoot_;
    std::filesystem::path root_;
};

TEST_F(SkeletonReaderTest, SkeletonsStandInLayouts) {
    // The name figure is written once bare and once in quotes, and both must lead to the same
    // data.
    Node* root = LayoutLoader::createNode(write("stage.csb", R"(
        Node stage {
            Skeleton hero { skeleton: figure; animation: raise; loop: false; position: 360 640 }
            Skeleton twin { skeleton: "figure"; animation: swing }
            Skeleton still { skeleton: figure }
        }
    )"));
    ASSERT_NE(root, nullptr);
    auto* hero = dynamic_cast<SkeletonNode*>(LayoutLoader::findNode(root, "hero"));
    auto* twin = dynamic_cast<SkeletonNode*>(LayoutLoader::findNode(root, "twin"));
    auto* still = dynamic_cast<SkeletonNode*>(LayoutLoader::findNode(root, "still"));
    ASSERT_TRUE(hero && twin && still);
    EXPECT_EQ(hero->getData(), twin->getData());
    // Posed from the first frame, before any tick.
    EXPECT_FLOAT_EQ(hero->findBone("arm")->rotation, 90);
    ASSERT_NE(hero->getCurrent(0), nullptr);
    EXPECT_FALSE(hero->getCurrent(0)->getLoop());
    ASSERT_NE(twin->getCurrent(0), nullptr);
    EXPECT_TRUE(twin->getCurrent(0)->getLoop());  // looping unless told otherwise
    // Without an animation line the skeleton is still built, but nothing plays on track 0.
    EXPECT_EQ(still->getCurrent(0), nullptr);

    Scene* scene = Scene::create();
    scene->addChild(root);
    director->runWithScene(scene);
    // A frame of zero seconds draws without moving time on, so the picture shows the starting
    // pose.
    frame(0);
    // The hero stands at 360, 640, so this point is 150 straight above its position.
    EXPECT_THAT(pixelAt(360, 790), testing_support::IsRgb(255, 0, 0));  // the raised hand
}

TEST_F(SkeletonReaderTest, TroubleIsLoudAndKeepsTheNode) {
    // The handler must be in place before the layout is built, since the trouble is reported
    // during createNode.
    auto& trouble = expectTrouble();
    Node* root = LayoutLoader::createNode(write("bad.csb", R"(
        Node stage {
            Skeleton nameless { position: 1 2 }
            Skeleton ghost { skeleton: nobody }
        }
    )"));
    ASSERT_NE(root, nullptr);
    for (const char* name : {"nameless", "ghost"}) {
        Node* n = LayoutLoader::findNode(root, name);
        ASSERT_NE(n, nullptr) << name;
        // What stands there is some other node, not an empty SkeletonNode, so code that casts the
        // result must be ready for null.
        EXPECT_EQ(dynamic_cast<SkeletonNode*>(n), nullptr) << name;
    }
    EXPECT_EQ(LayoutLoader::findNode(root, "nameless")->getPosition(), Vec2(1, 2));
    // The number of messages isn't fixed, only their order: the first concerns the first bad node,
    // the last the second.
    ASSERT_GE(trouble.size(), 2u);
    EXPECT_THAT(trouble.front(), HasSubstr("nameless"));
    EXPECT_THAT(trouble.back(), HasSubstr("nobody"));
}

}  // namespace
