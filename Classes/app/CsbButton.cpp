/*
 * Builds a clickable node from a layout file in the writable directory. The layout is checked
 * first and the button made after, so a folder that can't be used costs no button. The finished
 * button has two children: an invisible widget that takes the touches and a clipping node that
 * shows the scaled, looping layout.
 */
#include "app/CsbButton.h"

#include <new>

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Zip.h"
#include "engine/ui/Widget.h"

using namespace engine;

namespace {
constexpr const char* LAYOUT_FILE = "/index.csb";
constexpr const char* ROOT_NODE = "rootNode";
}  // namespace

CsbButton* CsbButton::createWithCsb(const char* folder, Size size) {
    // Checked before the name is joined to the writable path, so a name leading outside never
    // reaches the file system.
    if (!folder || !isContainedPath(folder)) return nullptr;
    std::string path = FileUtils::getInstance()->getWritablePath() + folder + LAYOUT_FILE;
    // A folder whose download has not finished is no trouble of ours: quietly nothing.
    if (!FileUtils::isRegularFile(path)) return nullptr;
    Node* layout = LayoutLoader::createNode(path);
    if (!layout) return nullptr;
    Node* root = LayoutLoader::findNode(layout, ROOT_NODE);
    // The root must be a direct child, because its scale and position are set below relative to
    // the layout.
    if (!root || root->getParent() != layout) return nullptr;

    auto* button = new (std::nothrow) CsbButton();
    if (!button || !button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    if (Timeline* timeline = LayoutLoader::createTimeline(path)) {
        layout->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
    }

    // On a screen taller than the design the width decides, on a wider one the height.
    Director* director = Director::getInstance();
    // Example: a 1080x2400 frame and a 720x1280 design give rw 1.5 and rh 1.875, a ratio of 1.25,
    // so the width decides; content 400 wide in a size 200 wide is then scaled by 0.5. A zero
    // dimension falls back to 1 instead of dividing by zero.
    Size frame = director->getFrameSize(), design = director->getWinSize();
    float rw = design.width > 0 ? frame.width / design.width : 1,
          rh = design.height > 0 ? frame.height / design.height : 1;
    Size content = root->getContentSize();
    bool byWidth = rw > 0 && rh / rw > 1;
    float scale = byWidth ? (content.width > 0 ? size.width / content.width : 1)
                          : (content.height > 0 ? size.height / content.height : 1);
    root->setScale(scale);
    root->setPosition(Vec2(0, 0));
    layout->setName("GifNode");
    button->customText_ = LayoutLoader::getCustomProperty(root);

    // The invisible button covers the given size, and is the clip's shape too.
    ui::Widget* hit = ui::Widget::create();
    hit->setContentSize(size);
    hit->setAnchorPoint(Vec2(0, 0));
    hit->setPosition(Vec2(0, 0));
    hit->setName("Button");
    hit->setTouchEnabled(true);
    // The captured pointer is the widget's own parent.
    hit->addClickEventListener([button](ui::Widget*) { button->click(); });
    button->addChild(hit);

    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect(Vec2(0, 0), Vec2(size.width, size.height), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(shape);
    clip->setInverted(false);
    clip->setPosition(Vec2(0, 0));
    clip->addChild(layout);
    button->addChild(clip);
    return button;
}

void CsbButton::click() {
    // Calling an empty std::function would throw, hence the test.
    if (clickCallback) clickCallback(customText_);
}
