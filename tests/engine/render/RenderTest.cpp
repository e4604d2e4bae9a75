// Blend functions, shader programs by name with their uniforms, and drawing into a texture, judged by
// their pixels.

#include <gtest/gtest.h>

#include <array>

#include "Screen.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

class RenderTest : public testing_support::ScreenTest {
protected:
    /// A 100 x 100 square of one colour centred at (x, y).
    Sprite* square(Node* parent, float x, float y, Color3B colour) {
        Sprite* s = Sprite::createWithTexture(director->getTextureCache()->white());
        s->setScale(50);
        s->setPosition(x, y);
        s->setColor(colour);
        parent->addChild(s);
        return s;
    }
};

TEST_F(RenderTest, BlendFunctionsMixWithWhatIsBelow) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({100, 0, 0, 255}, 720, 1280));
    square(scene, 100, 100, {0, 100, 0})->setBlendFunc(BlendFunc::ADDITIVE);
    square(scene, 300, 100, {0, 100, 0});  // the usual: covers
    Sprite* half = square(scene, 500, 100, {0, 200, 0});
    half->setOpacity(128);
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(100, 100), IsRgb(100, 100, 0));
    EXPECT_THAT(pixelAt(300, 100), IsRgb(0, 100, 0));
    EXPECT_THAT(pixelAt(500, 100), IsRgb(50, 100, 0));
}

TEST_F(RenderTest, AProgramFoundByNameDrawsWithEachNodesOwnUniforms) {
    Program* tint = Program::create(Program::defaultVertexSource(),
                                    "precision mediump float;\n"
                                    "uniform vec4 u_tint;\n"
                                    "void main() { gl_FragColor = u_tint; }\n");
    ASSERT_NE(tint, nullptr);
    ProgramCache::getInstance()->add("tint", tint);
    Scene* scene = Scene::create();
    const std::array<glm::vec4, 2> tints{glm::vec4(0, 0, 1, 1), glm::vec4(1, 1, 0, 1)};
    for (size_t i = 0; i < tints.size(); ++i) {
        Program* own = ProgramCache::getInstance()->get("tint")->clone();
        own->setUniform("u_tint", tints[i]);
        square(scene, 100 + 200 * i, 100, {255, 255, 255})->setProgram(own);
    }
    director->runWithScene(scene);
    frame();
    EXPECT_THAT(pixelAt(100, 100), IsRgb(0, 0, 255));
    EXPECT_THAT(pixelAt(300, 100), IsRgb(255, 255, 0));
}

TEST_F(RenderTest, ARenderTextureKeepsWhatWasDrawnIntoIt) {
    director->runWithScene(Scene::create());
    frame();  // the renderer exists from the first frame
    RenderTexture* target = RenderTexture::create(100, 100);
    ASSERT_NE(target, nullptr);
    Node* world = Node::create();
    world->addChild(LayerColor::create({0, 0, 255, 255}, 50, 100));
    ASSERT_TRUE(target->beginWithClear({1, 0, 0, 1}));
    target->render(world);
    target->end();
    std::array<uint8_t, 4> left{}, right{};
    ASSERT_TRUE(target->readPixels(20, 50, 1, 1, left.data()));
    ASSERT_TRUE(target->readPixels(80, 50, 1, 1, right.data()));
    EXPECT_EQ(left, (std::array<uint8_t, 4>{0, 0, 255, 255}));
    EXPECT_EQ(right, (std::array<uint8_t, 4>{255, 0, 0, 255}));
}

}  // namespace
