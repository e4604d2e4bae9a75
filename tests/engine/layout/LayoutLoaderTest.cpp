// Layout files built into node trees: styles, imports, includes with overrides, repeats, and trouble.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/layout/LayoutFiles.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Each test writes small layout texts into the test's folder, has LayoutLoader build node trees
// from them, and checks the nodes it reaches through getChildByName and findNode. The fixture adds
// nothing of its own: LayoutTest purges the loader's cache before and after a test, so a file name
// used twice is read afresh. Trouble fails a test unless expectTrouble has been called first, so
// the tests that don't call it also check that their layouts load quietly.
class LayoutLoaderTest : public testing_support::LayoutTest {};

TEST_F(LayoutLoaderTest, StylesIncludesAndRepeatsBuildTheTree) {
    write("styles.csb", R"(
        // Shared by every dialog.
        style panel { anchor: 0.5 0.5; scale: 2; custom: "from the style" }
    )");
    // The style warm is declared in this file and used by its own root, so the including dialog
    // needs no import for it.
    write("row.csb", R"(
        style warm { color: #ff8000; opacity: 200 }
        Node row : warm {
            size: 600 100
            Sprite icon { position: 50 50 }
            Node caption { position: 300 50; custom: "plain" }
        }
    )");
    // The paths starting with "./" work because all three files are written into the same folder.
    // Values come from several layers here: panel sets scale 2, big is based on it and sets 3, and
    // a node's own lines are read on top of its style.
    std::string dialog = write("dialog.csb", R"(
        import: "./styles.csb"
        style big : panel { scale: 3 }

        Node dialog : panel {
            size: 720 1280
            LayerColor mask { color: #00000080; size: 720 1280; cascade: false }
            Node title : big {
                position: 360 1000
                custom: "a \"quoted\" text"
            }
            include "./row.csb" first_row {
                position: 60 900
                set caption { custom: "first" }
            }
            repeat 3 {
                step: 0 -120
                Node item_{i} { position: 60 700; tag: {i}; custom: "item {i}" }
            }
        }
    )");
    Node* root = LayoutLoader::createNode(dialog);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "dialog");
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The dialog sets no scale itself, so this 2 can only come from the imported panel style.
    EXPECT_EQ(root->getScale(), 2);
    EXPECT_EQ(root->getContentSize(), Size(720, 1280));
    EXPECT_EQ(LayoutLoader::getCustomProperty(root), "from the style");
    EXPECT_TRUE(root->isCascadeOpacityEnabled());

    // findNode gives a plain Node, and the cast gives null both for a missing node and for one of
    // another type, so the one assert covers both.
    auto* mask = dynamic_cast<LayerColor*>(LayoutLoader::findNode(root, "mask"));
    ASSERT_NE(mask, nullptr);
    // The last two digits of #00000080 are the alpha: 0x80 is 128 and lands in the opacity, while
    // the first six give the colour.
    EXPECT_EQ(mask->getOpacity(), 128);
    EXPECT_EQ(mask->getColor(), Color3B::BLACK);
    EXPECT_FALSE(mask->isCascadeOpacityEnabled());

    Node* title = root->getChildByName("title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getScale(), 3);  // its style overrides the style it is based on
    EXPECT_EQ(title->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(title->getPosition(), Vec2(360, 1000));
    EXPECT_EQ(LayoutLoader::getCustomProperty(title), "a \"quoted\" text");

    // The included root goes by the name given in the include line, not by "row" from its own
    // file. Position comes from the include's block, colour and opacity from the style inside
    // row.csb: #ff8000 is 255, 128, 0.
    Node* row = root->getChildByName("first_row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getPosition(), Vec2(60, 900));
    EXPECT_EQ(row->getColor(), Color3B({255, 128, 0}));
    EXPECT_EQ(row->getOpacity(), 200);
    EXPECT_NE(dynamic_cast<Sprite*>(LayoutLoader::findNode(root, "first_row/icon")), nullptr);
    // The set block reaches into the included tree by name and replaces "plain", the value row.csb
    // gives the caption.
    EXPECT_EQ(LayoutLoader::getCustomProperty(LayoutLoader::findNode(row, "caption")), "first");

    for (int i = 1; i <= 3; ++i) {
        Node* item = root->getChildByName("item_" + std::to_string(i));
        ASSERT_NE(item, nullptr) << i;
        // Counting starts at 1 and the first copy isn't shifted: the step is added i - 1 times,
        // giving y 700, 580 and 460.
        EXPECT_EQ(item->getPosition(), Vec2(60, 700 - 120 * (i - 1)));
        EXPECT_EQ(item->getTag(), i);
        EXPECT_EQ(LayoutLoader::getCustomProperty(item), "item " + std::to_string(i));
    }
    // The mask, the title, the included row and three items. The repeat and the include add no
    // wrapper node of their own.
    EXPECT_EQ(root->getChildrenCount(), 6u);

    // The file is read once; a second tree is separate from the first.
    Node* again = LayoutLoader::createNode(dialog);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getChildByName("title"), title);
    // A node that no layout gave a custom property yields an empty string and no trouble.
    EXPECT_EQ(LayoutLoader::getCustomProperty(Node::create()), "");
}

TEST_F(LayoutLoaderTest, NodesAreFoundByNameAsTheGameSearches) {
    // Three nodes share the name x at different depths, and their tags tell which one a search
    // returned.
    std::string file = write("find.csb", R"(
        Node root {
            Node a { Node deep { Node x { tag: 1 } } }
            Node x { tag: 2 }
            Node b { Node x { tag: 3 } }
        }
    )");
    Node* root = LayoutLoader::createNode(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(LayoutLoader::findNode(root, "x")->getTag(), 2);  // a direct child before any deeper one
    EXPECT_EQ(LayoutLoader::findNode(root, "b/x")->getTag(), 3);
    // A step in a path isn't limited to direct children: x lies under deep, yet "a/x" finds it.
    EXPECT_EQ(LayoutLoader::findNode(root, "a/x")->getTag(), 1);
    // The node the search starts from can match as well.
    EXPECT_EQ(LayoutLoader::findNode(root, "root"), root);
    // A name that isn't there gives null quietly; trouble would fail this test, as no handler
    // collects it.
    EXPECT_EQ(LayoutLoader::findNode(root, "b/nothing"), nullptr);
}

TEST_F(LayoutLoaderTest, TroubleIsLoudByNameAndHarmless) {
    struct Case {
        const char* text;  // null: the file is missing
        const char* expected;
        bool builds;  // a tree still comes out
    };
    // A row's index becomes its file name, so the order matters: the rows that mention case0.csb
    // and case11.csb must stay at positions 0 and 11. Add new rows at the end, or change those
    // names along with the positions.
    const Case cases[] = {
        {nullptr, "case0.csb is missing", false},
        {"Node root {\n  Node a {\n", "a block is not closed", false},
        {"Node root { position 1 2 }", "line 1: expected 'key: values'", false},
        {"Node root { name: \"open", "a string is not closed", false},
        {"Node a {}\nNode b {}", "one root node", false},
        {"style only { scale: 2 }", "no root node", false},
        {"Node root {}\ntimeline { track root { opacity { 0: 0 wobbly } } }", "unknown easing wobbly", false},
        {"Node root {}\ntimeline { track root { position { 0: 1 } } }", "doesn't suit", false},
        {"Node root { Gadget thing { position: 5 5 } }", "no node type Gadget", true},
        {"Node root : nothing {}", "no style nothing", true},
        {"Node root { Sprite pic { frame: \"no/such/frame.png\" } }", "no/such/frame.png", true},
        {"Node root { include \"./case11.csb\" self {} }", "includes itself", true},
        {"Node root { include \"./nowhere.csb\" x { set y { scale: 2 } } }", "nowhere.csb is missing", true},
    };
    // This refers to the fixture's own list, so clearing it in the loop empties the very list the
    // handler adds to.
    auto& trouble = expectTrouble();
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::string name = "case" + std::to_string(i) + ".csb";
        // For the missing file the bare name is passed on, and nothing is written.
        std::string path = cases[i].text ? write(name, cases[i].text) : name;
        trouble.clear();
        Node* node = LayoutLoader::createNode(path);
        EXPECT_EQ(node != nullptr, cases[i].builds) << name;
        ASSERT_FALSE(trouble.empty()) << name;
        // Only the first message is compared, so a case may report more after it.
        EXPECT_THAT(trouble[0], HasSubstr(cases[i].expected)) << name;
        if (node) {
            EXPECT_NE(LayoutLoader::findNode(node, "root"), nullptr) << name;
        } else {
            // A file that fails does so as a whole: the rows with a bad timeline have a sound root
            // node, and still neither the tree nor the timeline comes out.
            EXPECT_EQ(LayoutLoader::createTimeline(path), nullptr) << name;
        }
    }
    // An unknown type still stands in the tree with its name and properties.
    Node* tree = LayoutLoader::createNode(write("gadget.csb", "Node root { Gadget thing { position: 5 5 } }"));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(tree->getChildByName("thing"), nullptr);
    EXPECT_EQ(tree->getChildByName("thing")->getPosition(), Vec2(5, 5));
}

TEST_F(LayoutLoaderTest, RegisteredReadersBuildTheirTypesAndPlaceChildren) {
    // A container that keeps its children on an inner node, as a scroll view does.
    LayoutLoader::registerType("Framed", [](const LayoutValue& v, LoadContext& context) {
        Node* outer = Node::create();
        Node* inner = Node::create();
        inner->setName("inner");
        inner->setScale(v.number("zoom", 1));
        outer->addChild(inner);
        // The loader adds the block's children to this node instead of the returned one. Without
        // the line, child wouldn't end up below inner, which the test checks at the end.
        context.childParent = inner;
        return outer;
    });
    Node* root = LayoutLoader::createNode(write("framed.csb", R"(
        Framed box {
            zoom: 0.5
            Node child { z: 3 }
        }
    )"));
    ASSERT_NE(root, nullptr);
    Node* inner = root->getChildByName("inner");
    ASSERT_NE(inner, nullptr);
    // One half is exact in a float, so plain equality is enough.
    EXPECT_EQ(inner->getScale(), 0.5f);
    ASSERT_NE(inner->getChildByName("child"), nullptr);
    EXPECT_EQ(inner->getChildByName("child")->getLocalZOrder(), 3);
}

}  // namespace
