// Labels drawn for real: glyphs where they belong, outlines, wrapping, shrinking and font fallback.

#include <gtest/gtest.h>

#include "Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"

using namespace engine;
using testing_support::IsRgb;

namespace {

constexpr const char* LATIN = "merge/fonts/Poetsen One.ttf";
constexpr const char* CJK = "merge/fonts/heiti_s_t.ttc";

// Puts each label into a running scene at the middle of a 720 x 1280 screen and judges it by the
// pixels it lights on black.
class LabelTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Set before any label is made. The tests of missing characters and missing fonts rest on
        // this list.
        Font::setFallbacks({LATIN, CJK});
        scene = Scene::create();
        director->runWithScene(scene);
    }
    Label* add(const std::string& text, const char* font, float size) {
        Label* l = Label::createWithTTF(text, font, size);
        l->setPosition(360, 640);
        scene->addChild(l);
        return l;
    }
    /// Lit pixels (any channel above 40) in a rectangle of design units, sampled every 2 units.
    int lit(float x0, float y0, float x1, float y1) {
        // The samples start one unit in, at odd coordinates when the corner is even. Counts over
        // two rectangles can be compared only if their corners agree in this way.
        int n = 0;
        for (int dy = 1; y0 + dy < y1; dy += 2)
            for (int dx = 1; x0 + dx < x1; dx += 2) {
                Color4B p = pixelAt(x0 + dx, y0 + dy);
                // The threshold passes over faint edge pixels, so a count means ink and not a
                // trace of smoothing.
                if (p.r > 40 || p.g > 40 || p.b > 40) ++n;
            }
        return n;
    }
    Scene* scene = nullptr;
};

TEST_F(LabelTest, DrawsItsGlyphsInItsColourAroundItsPosition) {
    Label* l = add("I", LATIN, 200);
    l->setTextColor({255, 0, 0, 255});
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 0, 0));  // the middle of the stem
    EXPECT_THAT(pixelAt(520, 640), IsRgb(0, 0, 0));
    EXPECT_EQ(lit(0, 0, 720, 500), 0);  // nothing far from the label
    EXPECT_GT(l->getContentSize().height, 200);
    // The colours multiply: red (255, 0, 0) times (0, 255, 255) is black, so the label vanishes
    // into the background.
    l->setColor({0, 255, 255});  // the node colour tints the text colour
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(0, 0, 0));
}

TEST_F(LabelTest, OutlineDrawsADarkerRingAroundTheGlyphs) {
    Label* l = add("I", LATIN, 200);
    l->setTextColor({255, 255, 0, 255});
    // Walks right from the middle of the stem and counts dark red. Yellow fading into black keeps
    // red and green equal, as in (128, 128, 0), so the limit on green keeps smoothed edges out of
    // the count.
    auto ringPixels = [&] {
        int ring = 0;
        for (int x = 360; x < 500; ++x) {
            Color4B p = pixelAt(x, 640);
            if (p.r > 100 && p.r < 160 && p.g < 30) ++ring;
        }
        return ring;
    };
    frame();
    // With no outline the count must be zero, which shows that the measure picks up the ring and
    // nothing of the glyph.
    EXPECT_EQ(ringPixels(), 0);
    l->enableOutline({128, 0, 0, 255}, 8);
    frame();
    EXPECT_THAT(pixelAt(360, 640), IsRgb(255, 255, 0));
    EXPECT_GE(ringPixels(), 4);  // about 8 units of ring at half a pixel per unit
}

TEST_F(LabelTest, WrapsLongLinesWithinTheWidthInEveryScript) {
    // The Chinese text has no spaces, so its lines can break only between characters, not between
    // words.
    struct Case {
        const char* text;
        const char* font;
    } cases[] = {
        {"The quick brown fox jumps over the lazy dog and keeps running", LATIN},
        {"你好，欢迎来到我们的小岛，在这里合成物品并解救可爱的动物", CJK},
        {"こんにちは、私たちの島へようこそ。アイテムを合わせて動物を助けよう", CJK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The label of the case before would add its ink to the counts.
        scene->removeAllChildren();
        Label* l = add(c.text, c.font, 40);
        float oneLine = l->getContentSize().width;
        // A height of 0 leaves the height free, to grow with the number of lines.
        l->setDimensions(300, 0);
        EXPECT_GT(oneLine, 600);
        // Text wider than 600 can't fit on two lines of 300, so at least three are needed.
        EXPECT_GE(l->getStringNumLines(), 3);
        EXPECT_FLOAT_EQ(l->getContentSize().width, 300);
        EXPECT_NEAR(l->getContentSize().height, l->getStringNumLines() * l->getLineHeight(), 1);
        frame();
        float h = l->getContentSize().height;
        EXPECT_GT(lit(210, 640 - h / 2, 510, 640 + h / 2), 100);
        // The box covers x 210 to 510. Ten units on either side are left unchecked for glyphs that
        // reach slightly past their advance.
        EXPECT_EQ(lit(0, 0, 200, 1280) + lit(520, 0, 720, 1280), 0);  // nothing outside the width
    }
}

TEST_F(LabelTest, ShrinksTheFontUntilTheTextFitsItsBox) {
    Label* l = add("A rather long caption for a small box", LATIN, 40);
    l->setDimensions(200, 60);
    l->setOverflow(Label::Overflow::SHRINK);
    EXPECT_LT(l->getRenderedFontSize(), 40);
    EXPECT_GT(l->getRenderedFontSize(), 5);
    EXPECT_EQ(l->getContentSize(), Size(200, 60));
    // The line height includes the spacing, which the last line doesn't need, so one spacing is
    // taken off. The half unit allows for rounding.
    EXPECT_LE(l->getStringNumLines() * l->getLineHeight() - l->getLineSpacing(), 60.5);
    frame();
    // The box covers x 260 to 460 and y 610 to 670. The four strips around it, 5 units clear, must
    // be empty.
    EXPECT_EQ(lit(0, 0, 255, 1280) + lit(465, 0, 720, 1280) + lit(0, 0, 720, 605) + lit(0, 675, 720, 1280), 0);
    l->setString("Fits");
    // Shrinking starts again from the size asked for. A shorter text isn't held to the size found
    // for the long one.
    EXPECT_FLOAT_EQ(l->getRenderedFontSize(), 40);
}

TEST_F(LabelTest, RasterisesAgainOnceANewScaleHoldsStill) {
    Label* l = add("I", LATIN, 30);
    frame();
    l->setScale(5);
    // Pixels along a row through the stem that are neither background nor glyph: the blur of a
    // magnified raster.
    auto blurred = [&] {
        // Each call draws a frame of its own, so the first measures the frame in which the scale
        // is new and the second the one in which it has held still. Their order matters.
        frame();
        int n = 0;
        for (int x = 300; x < 420; x += 2)
            if (pixelAt(x, 640).r > 30 && pixelAt(x, 640).r < 225) ++n;
        return n;
    };
    int magnified = blurred();
    int rasterised = blurred();
    // The first frame must still be blurred, since it stretches the old raster five times. Sharp
    // edges come only with the next.
    EXPECT_GE(magnified, 4);
    EXPECT_LE(rasterised, 2);
}

TEST_F(LabelTest, AFullAtlasStartsAgainAndEveryLabelRasterisesAnew) {
    // Runs of distinct ideographs at 200 pixels to the em: a few dozen fill a page.
    auto ideographs = [](char32_t first, int count) {
        // Builds three-byte UTF-8, which is right for characters from U+0800 to U+FFFF: 0x4E00
        // becomes E4 B8 80.
        std::string s;
        for (char32_t c = first; c < first + static_cast<char32_t>(count); ++c) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
        return s;
    };
    Label* first = add(ideographs(0x4E00, 6), CJK, 400);
    first->setPosition(360, 1000);
    // Reads a band around the first label at y 1000. The second label stands at 300, well away
    // from it.
    auto picture = [&] {
        std::vector<uint8_t> reds;
        for (int y = 901; y < 1100; y += 4)
            for (int x = 1; x < 720; x += 4)
                reds.push_back(pixelAt(x, y).r);
        return reds;
    };
    frame();
    std::vector<uint8_t> before = picture();
    GlyphAtlas* atlas = GlyphAtlas::getInstance();
    // Kept from before the crowd, so that a change shows the atlas started again and the first
    // label's old glyph places no longer hold.
    uint32_t generation = atlas->generation();
    Label* crowd = add(ideographs(0x5000, 120), CJK, 400);  // one line, far wider than the screen
    crowd->setPosition(360, 300);
    frame();
    EXPECT_EQ(atlas->pageCount(), GlyphAtlas::MAX_PAGES);
    EXPECT_NE(atlas->generation(), generation);
    crowd->removeFromParent();
    frame();
    // Equal pictures could both be empty. This makes sure there is ink to compare.
    EXPECT_GT(lit(0, 900, 720, 1100), 200);
    EXPECT_EQ(picture(), before);  // the first label drew its own glyphs again
}

TEST_F(LabelTest, CharactersAFontLacksComeFromAFallback) {
    Label* l = add("\xE5\xB2\x9B", LATIN, 100);  // an ideograph, which the Latin font lacks
    frame();
    // An ideograph is about as wide as the font size, here 100.
    EXPECT_GT(l->getContentSize().width, 80);
    EXPECT_GT(lit(300, 580, 420, 700), 50);
}

TEST_F(LabelTest, AMissingFontFallsBackAndFailsLoudlyOnce) {
    std::vector<std::string> failures;
    setFailureHandler([&](const std::string& what) { failures.push_back(what); });
    Label* a = add("Hello", "merge/fonts/nowhere.ttf", 30);
    Label* b = add("Hello", "merge/fonts/nowhere.ttf", 30);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The label still has a real width, so its text was set in another font.
    EXPECT_GT(a->getContentSize().width, 30);
    // Two labels ask for the same missing font, but only the first request is reported.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("nowhere.ttf"), std::string::npos);
}

TEST_F(LabelTest, AlignsLinesInsideItsBox) {
    Label* l = add("Hi", LATIN, 60);
    // The box is centred on the label's position and covers x 60 to 660 and y 540 to 740. Each
    // case names the corner or middle part of it where the short text must lie.
    l->setDimensions(600, 200);
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float x0, x1, y0, y1;  // where the ink must be, in design units
    } cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 60, 160, 640, 740},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 560, 660, 540, 640},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 310, 410, 590, 690},
    };
    for (const Case& c : cases) {
        l->setAlignment(c.h, c.v);
        frame();
        int inside = lit(c.x0, c.y0, c.x1, c.y1);
        EXPECT_GT(inside, 20);
        // If the whole screen holds just the ink counted inside, nothing lies elsewhere. The
        // cases' corners are even, so both counts sample the same points.
        EXPECT_EQ(lit(0, 0, 720, 1280), inside) << static_cast<int>(c.h);
    }
}

}  // namespace
