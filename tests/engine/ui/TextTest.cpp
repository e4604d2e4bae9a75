// Text widgets take the size of their text, or lay it out in their text area.

#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

class TextTest : public testing_support::UiTest {};

TEST_F(TextTest, SizeFollowsTheTextOrTheTextArea) {
    Text* t = Text::create("Hello world, this wraps", "", 30);
    scene->addChild(t);
    Size line = t->getContentSize();
    EXPECT_GT(line.width, 200);
    EXPECT_EQ(t->getDescription(), "Hello world, this wraps");

    t->setTextAreaSize({200, 0});  // a width: the lines wrap, the height is the text's
    EXPECT_FLOAT_EQ(t->getContentSize().width, 200);
    EXPECT_EQ(t->getVirtualRenderer()->getStringNumLines(), 2);
    EXPECT_NEAR(t->getContentSize().height, 2 * line.height, 1);
    EXPECT_EQ(t->getAutoRenderSize(), line);

    t->setContentSize({300, 100});  // a fixed area
    t->setString("Short");
    EXPECT_EQ(t->getContentSize(), Size(300, 100));

    t->ignoreContentAdaptWithSize(true);
    EXPECT_LT(t->getContentSize().width, 200);
    EXPECT_NEAR(t->getContentSize().height, line.height, 0.5);
}

}  // namespace
