// Blend functions, shader programs by name with their uniforms, drawing into a texture, and batches
// that gather draws of one kind across others, judged by their pixels and draw calls; the first frame, which
// also gets the driver ready, shows what later ones do.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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

TEST_F(RenderTest, ADrawJoinsAnEarlierBatchOfItsKindOnlyWhereNothingSinceCoversIt) {
    Image pixels;
    pixels.width = pixels.height = 2;
    pixels.pixels.assign(16, 255);
    pixels.premultiplied = true;
    Ref<Texture2D> other(Texture2D::create(pixels));  // kept across the frames of every case
    ASSERT_NE(other, nullptr);
    // Squares in drawing order, 100 units wide at x and y 100: white texture (w), the other texture (o),
    // white and additive (a), or white with the blend for colours that aren't premultiplied (n). Where
    // two overlap, the later one must show (or, for additive light, add to what is below).
    struct Square {
        char kind;
        float x;
        Color3B colour;
    };
    struct Case {
        const char* what;
        std::vector<Square> squares;
        int drawCalls;
        std::vector<std::pair<float, Color3B>> shows;
    };
    const Color3B red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
    const std::vector<Case> cases = {
        {"apart: the third joins the first",
         {{'w', 100, red}, {'o', 300, green}, {'w', 500, blue}},
         2,
         {{100, red}, {300, green}, {500, blue}}},
        {"over the other: it stays after it",
         {{'w', 100, red}, {'o', 300, green}, {'w', 330, blue}},
         3,
         {{100, red}, {260, green}, {340, blue}}},
        {"the other over the first: the third still joins",
         {{'w', 100, red}, {'o', 130, green}, {'w', 500, blue}},
         2,
         {{60, red}, {140, green}, {500, blue}}},
        {"another blend between: the same",
         {{'w', 100, red}, {'n', 300, green}, {'w', 500, blue}},
         2,
         {{100, red}, {300, green}, {500, blue}}},
        {"additive light between: one batch",
         {{'w', 100, red}, {'a', 300, green}, {'w', 500, blue}, {'a', 530, red}},
         1,
         {{100, red}, {300, green}, {460, blue}, {510, {255, 0, 255}}, {560, red}}},
        {"a batch is only joined past batches that don't cover the draw",
         {{'w', 100, red}, {'o', 300, green}, {'n', 500, blue}, {'w', 520, red}, {'o', 100, blue}},
         4,
         {{80, blue}, {300, green}, {560, red}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene* scene = Scene::create();
        for (const Square& q : c.squares) {
            Sprite* s = square(scene, q.x, 100, q.colour);
            if (q.kind == 'o') s->setTexture(other.get());
            if (q.kind == 'a') s->setBlendFunc(BlendFunc::ADDITIVE);
            if (q.kind == 'n') s->setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
        }
        director->runWithScene(scene);
        frame();
        EXPECT_EQ(director->getRenderer()->lastFrameDrawCalls(), c.drawCalls);
        for (const auto& [x, colour] : c.shows)
            EXPECT_THAT(pixelAt(x, 100), IsRgb(colour.r, colour.g, colour.b)) << "at " << x;
    }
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

TEST_F(RenderTest, TheFirstFrameShowsWhatTheNextShows) {
    // The renderer's first frame also gets the driver ready for each program and kind of texture, unseen.
    auto texture = [](int w, int h, bool mipmaps) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
        for (size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = i % 4 == 3 ? 255 : static_cast<uint8_t>(i * 37);
        return Ref<Texture2D>(Texture2D::createFromPixels(w, h, rgba.data(), mipmaps));
    };
    const Ref<Texture2D> textures[] = {texture(4, 4, true), texture(4, 4, false), texture(3, 5, false)};
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({40, 60, 80, 255}, 720, 1280));
    for (int i = 0; i < 3; ++i) {
        Sprite* s = square(scene, 100 + 200 * i, 200, {255, 255, 255});
        s->setTexture(textures[i].get());
        square(scene, 100 + 200 * i, 500, {200, 100, 50})->setGrey(true);
        square(scene, 150 + 200 * i, 550, {0, 90, 0})->setBlendFunc(BlendFunc::ADDITIVE);
        square(scene, 100 + 200 * i, 800, {50, 100, 200})->setOpacity(100);
    }
    director->runWithScene(scene);
    std::vector<Color4B> first, next;
    for (std::vector<Color4B>* seen : {&first, &next}) {
        frame(0);
        for (int y = 1; y < 1280; y += 8)
            for (int x = 1; x < 720; x += 8)
                seen->push_back(pixelAt(static_cast<float>(x), static_cast<float>(y)));
    }
    EXPECT_EQ(first, next);
}

}  // namespace
