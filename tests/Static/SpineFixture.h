#pragma once
// The test figure (tests/data/skeleton) installed as the skeleton "figure" under spine/ in an asset folder
// of its own, so that a test may take its files away. The figure stands at the middle of the screen.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Screen.h"
#include "Static/CacheManager.h"
#include "Static/Spine.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"

namespace testing_support {

class SpineTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        namespace fs = std::filesystem;
        savedRoot_ = engine::FileUtils::getInstance()->getAssetRoot();
        root_ = fs::temp_directory_path() / ("hoofhaven-spine-" + std::to_string(getpid()));
        fs::create_directories(root_ / "spine");
        fs::path fixture = fs::path(HOOFHAVEN_TEST_DATA) / "skeleton";
        for (const char* f : {"figure.json", "figure.atlas", "figure.png"})
            fs::copy_file(fixture / f, root_ / "spine" / f, fs::copy_options::overwrite_existing);
        engine::FileUtils::getInstance()->setAssetRoot(root_.string());
        pro::CacheManager::getInstance()->removeAllSkeletonData();
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }
    void TearDown() override {
        // Page textures go while the graphics context is still there.
        pro::CacheManager::getInstance()->removeAllSkeletonData();
        engine::FileUtils::getInstance()->setAssetRoot(savedRoot_);
        std::filesystem::remove_all(root_);
        ScreenTest::TearDown();
    }
    pro::Spine* figure(engine::Vec2 at = {360, 640}) {
        pro::Spine* spine = pro::Spine::create("figure");
        EXPECT_NE(spine, nullptr);
        if (!spine) return nullptr;
        spine->setPosition(at);
        scene->addChild(spine);
        return spine;
    }
    /// The full path of a file of the asset folder.
    std::string assetPath(const std::string& name) const { return (root_ / name).string(); }
    /// A 4 x 4 texture of one colour.
    static engine::Texture2D* solid(engine::Color3B c) {
        engine::Image image;
        image.width = image.height = 4;
        for (int i = 0; i < 16; ++i)
            image.pixels.insert(image.pixels.end(), {c.r, c.g, c.b, 255});
        image.premultiplied = true;
        return engine::Texture2D::create(image);
    }
    /// From now on trouble is collected here rather than failing the test.
    std::vector<std::string>& expectTrouble() {
        engine::setFailureHandler([this](const std::string& what) { trouble_.push_back(what); });
        return trouble_;
    }

    engine::Scene* scene = nullptr;

private:
    std::string savedRoot_;
    std::filesystem::path root_;
    std::vector<std::string> trouble_;
};

}  // namespace testing_support
