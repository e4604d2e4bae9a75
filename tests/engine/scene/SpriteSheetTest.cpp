// Sheet indexes with several pages, trimmed frames and anchors, read and drawn.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing::HasSubstr;
using testing_support::IsRgb;

namespace {

/// An uncompressed 32-bit picture of one colour, rows from the top.
void writeTga(const std::filesystem::path& path, int w, int h, Color4B c) {
    // Binary mode writes each byte as given. A text stream on some platforms would add a byte
    // before every 0x0A and shift all that follows.
    std::ofstream out(path, std::ios::binary);
    // Width and height are split low byte first, so a width of 64 is stored as 64, 0. Each side
    // has two bytes, which hold at most 65535.
    const unsigned char header[18] = {0,
                                      0,
                                      2,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      0,
                                      static_cast<unsigned char>(w),
                                      static_cast<unsigned char>(w >> 8),
                                      static_cast<unsigned char>(h),
                                      static_cast<unsigned char>(h >> 8),
                                      32,
                                      0x28};
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    for (int i = 0; i < w * h; ++i) {
        // Channels go out blue first: red {255, 0, 0, 255} is written as 0, 0, 255, 255. The casts
        // change only the type of the bytes, not their bits.
        const char bgra[4] = {static_cast<char>(c.b), static_cast<char>(c.g), static_cast<char>(c.r),
                              static_cast<char>(c.a)};
        out.write(bgra, 4);
    }
}

// Each test gets its own empty frame cache and a directory for the pictures and indexes it writes,
// so no test reads frames or files left by another.
class SpriteSheetTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("hoofhaven-sheets-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        // The cache is a singleton and outlives a test. A frame left under the same name could
        // answer a lookup that the test's own sheet should answer.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    // Undoes SetUp in reverse: the base fixture, set up first, goes last.
    void TearDown() override {
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        std::filesystem::remove_all(dir);
        ScreenTest::TearDown();
    }
    std::filesystem::path dir;
};

// Loads one index with two pages of different scale, checks the numbers each frame reports, then
// draws the anchored frame to see that its anchor moves the picture.
TEST_F(SpriteSheetTest, FramesComeFromTheirPagesWithSizeOffsetAndAnchor) {
    // The pages differ in width, 64 against 32, so a frame's texture width tells which page it
    // came from.
    writeTga(dir / "sheet.tga", 64, 32, {255, 0, 0, 255});
    writeTga(dir / "sheet-1.tga", 32, 32, {0, 0, 255, 255});
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the cache opens it. Of its four frames, the last asks for page 5 of a
    // sheet with two.
    std::ofstream(dir / "sheet.plist") << R"({
        "pages": [{"texture": "sheet.tga", "scale": 1, "size": [64, 32]},
                  {"texture": "sheet-1.tga", "scale": 2, "size": [32, 32]}],
        "frames": {
            "merge/images/atlas/house.png": {"page": 0, "rect": [4, 4, 40, 20], "size": [40, 20], "offset": [0, 0],
                                             "anchor": [0.5, 0.25]},
            "merge/images/atlas_ui/house.png": {"page": 0, "rect": [4, 4, 40, 20], "size": [40, 20],
                                                "anchor": [0.5, 0.25]},
            "merge/images/ui/panel.png": {"page": 1, "rect": [0, 0, 16, 16], "size": [20, 12], "offset": [1, -1]},
            "merge/images/ui/lost.png": {"page": 5, "rect": [0, 0, 1, 1]}
        }
    })";
    std::vector<std::string> trouble;
    setFailureHandler([&](const std::string& what) { trouble.push_back(what); });
    auto* cache = SpriteFrameCache::getInstance();
    // One bad frame doesn't sink the sheet: loading still succeeds, and the frame is reported
    // once, by name.
    ASSERT_TRUE(cache->addSpriteFramesWithFile((dir / "sheet.plist").string()));
    ASSERT_EQ(trouble.size(), 1u);
    EXPECT_THAT(trouble[0], HasSubstr("lost.png"));

    SpriteFrame* house = cache->getSpriteFrameByName("merge/images/atlas/house.png");
    SpriteFrame* panel = cache->getSpriteFrameByName("merge/images/ui/panel.png");
    ASSERT_TRUE(house && panel);
    EXPECT_EQ(house->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(panel->getTexture()->getPixelsWide(), 32);
    // The rect is in page pixels: 16 x 16 at scale 2 makes 8 x 8 units.
    EXPECT_EQ(panel->getTrimmedSize(), Size(8, 8));  // two pixels a unit on that page
    // The size entry is in units already, so it isn't divided by the page's scale.
    EXPECT_EQ(panel->getOriginalSize(), Size(20, 12));
    EXPECT_FALSE(panel->hasAnchor());
    // Two names with the same page and rect share one texture.
    EXPECT_EQ(cache->getSpriteFrameByName("merge/images/atlas_ui/house.png")->getTexture(), house->getTexture());

    // The anchored picture stands with its origin on the position: a quarter of it below, the rest above.
    Sprite* sprite = Sprite::createWithSpriteFrame(house);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.25f));
    Sprite* plain = Sprite::createWithSpriteFrame(panel);
    // A frame without an anchor of its own leaves the sprite centred.
    EXPECT_EQ(plain->getAnchorPoint(), Vec2(0.5f, 0.5f));
    Scene* scene = Scene::create();
    // The 40 x 20 picture now covers y 635 to 655. The probes at 652 and 637 fall inside it, those
    // at 630 and 658 outside. A centred picture would cover 630 to 650 and miss 652.
    sprite->setPosition(360, 640);
    scene->addChild(sprite);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(360, 652), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(360, 637), IsRgb(255, 0, 0));
    EXPECT_THAT(pixelAt(360, 630), IsRgb(0, 0, 0));
    EXPECT_THAT(pixelAt(360, 658), IsRgb(0, 0, 0));
    // The handler holds a reference to the local list, so it is taken off before the list goes
    // away.
    setFailureHandler(nullptr);
}

TEST_F(SpriteSheetTest, ATallPageIsPutTogetherFromItsStripsOfRows) {
    // A 32 x 64 page in two strips, red above blue; one frame reaches across the seam.
    writeTga(dir / "tall.rows0.tga", 32, 32, {255, 0, 0, 255});
    writeTga(dir / "tall.rows32.tga", 32, 32, {0, 0, 255, 255});
    writeTga(dir / "narrow.rows32.tga", 16, 32, {0, 0, 255, 255});
    // Writes an index whose page is always tall.tga and lets the caller choose the second strip.
    // No tall.tga is ever written, so the picture can come only from the strips.
    auto sheet = [&](const char* name, const char* second) {
        std::ofstream(dir / name) << R"({"pages": [{"texture": "tall.tga", "scale": 1, "size": [32, 64], "strips": )"
                                  << R"(["tall.rows0.tga", ")" << second << R"("]}], "frames": {)"
                                  << R"("merge/images/ui/seam.png": {"page": 0, "rect": [0, 16, 32, 32]}}})";
        return (dir / name).string();
    };
    auto* cache = SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet("tall.plist", "tall.rows32.tga")));
    SpriteFrame* seam = cache->getSpriteFrameByName("merge/images/ui/seam.png");
    ASSERT_TRUE(seam);
    // Two strips of 32 rows make one texture 64 high.
    EXPECT_EQ(seam->getTexture()->getPixelsHigh(), 64);
    Scene* scene = Scene::create();
    Sprite* sprite = Sprite::createWithSpriteFrame(seam);
    // The frame takes rows 16 to 48 and stands at y 624 to 656, which puts the seam between the
    // strips exactly at 640.
    sprite->setPosition(360, 640);
    scene->addChild(sprite);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(360, 648), IsRgb(255, 0, 0));  // the frame's top half, from the first strip
    EXPECT_THAT(pixelAt(360, 632), IsRgb(0, 0, 255));  // its bottom half, from the second

    // A strip that isn't as wide as its page is refused, loudly, and so is the sheet.
    Director::getInstance()->getTextureCache()->removeAllTextures();
    std::vector<std::string> trouble;
    setFailureHandler([&](const std::string& what) { trouble.push_back(what); });
    // Both indexes call their page tall.tga, hence the emptied texture cache: this load has to
    // build the page from its own strips, and the second is 16 wide where the page is 32.
    EXPECT_FALSE(cache->addSpriteFramesWithFile(sheet("narrow.plist", "narrow.rows32.tga")));
    setFailureHandler(nullptr);
    // Several reports are allowed here, but the first must name the strip at fault.
    ASSERT_FALSE(trouble.empty());
    EXPECT_THAT(trouble[0], HasSubstr("narrow.rows32.tga"));
}

}  // namespace
