/*
 * Builds tappable tips whose icon is fitted to a box, and switches the status variant between icon
 * and clock. Both variants go through initWithLayout with their own layout, which connects the
 * button, starts the looping animation and finds the icon. The status tip then looks up its clock,
 * and setIcon and showWaiting keep just one of the two visible.
 */
#include "items/panels/ItemResultTipUI.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "items/ItemNames.h"
#include "items/panels/ItemStatusTipUI.h"

namespace {
constexpr const char* RESULT_TIP_LAYOUT = "merge/additive/item_result_tip.csb";
constexpr const char* STATUS_TIP_LAYOUT = "merge/additive/item_status_tip.csb";
constexpr const char* HINT_ANIMATION = "hint";
}  // namespace

float fitIconScale(const engine::Size& picture, const engine::Size& box) {
    if (picture.width <= box.width && picture.height <= box.height) return 1;
    // Guards the divisions below: a picture of zero width that is too tall for the box would
    // otherwise divide by zero.
    if (picture.width <= 0 || picture.height <= 0) return 1;
    // The smaller ratio makes both sides fit: a 172 x 164 picture in an 86 x 82 box gets 0.5, and
    // 172 x 82 also gets 0.5 from its width.
    return std::min(box.height / picture.height, box.width / picture.width);
}

ItemResultTipUI* ItemResultTipUI::create() { return createPanel<ItemResultTipUI>(); }

bool ItemResultTipUI::init() { return initWithLayout(RESULT_TIP_LAYOUT); }

bool ItemResultTipUI::initWithLayout(const char* layout) {
    if (!ItemUI::init()) return false;
    auto* button = dynamic_cast<engine::ui::Button*>(adoptLayoutChild(layout, "btn"));
    if (!button) return false;
    button->addClickEventListener([this](engine::ui::Widget*) {
        engine::Ref<ItemResultTipUI> self(this);  // the callback may take the tip and its item away
        // A local copy keeps the function alive while it runs, even if it replaces clickCallback.
        std::function<void()> fn = self->clickCallback;
        if (fn) fn();
    });
    timeline = engine::LayoutLoader::createTimeline(layout);
    // The animation is optional: without a timeline the tip stays still, and init can still
    // succeed.
    if (timeline) {
        button->runAction(timeline.get());
        timeline->play(HINT_ANIMATION, true);
    }
    icon = layoutNode<engine::Sprite>(button, "icon");
    iconBox = ICON_BOX;
    clickCallback = nullptr;
    return icon != nullptr;
}

void ItemResultTipUI::setIcon(const MergeKind& kind) {
    if (!icon) return;
    const std::string name = getItemAtlasUISpriteFrameName(kind);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        engine::fail("no picture {} for the tip", name);
        return;
    }
    icon->setSpriteFrame(frame);
    // The scale depends on the new picture's size, so it is computed after the frame is set.
    icon->setScale(fitIconScale(icon->getContentSize(), iconBox));
}

ItemStatusTipUI* ItemStatusTipUI::create() { return createPanel<ItemStatusTipUI>(); }

bool ItemStatusTipUI::init() {
    if (!initWithLayout(STATUS_TIP_LAYOUT)) return false;
    clock = layoutNode(this, "clock");
    return clock != nullptr;
}

void ItemStatusTipUI::setIcon(const MergeKind& kind) {
    // The base sets the picture; the two lines after it also end a wait begun by showWaiting.
    ItemResultTipUI::setIcon(kind);
    if (icon) icon->setVisible(true);
    if (clock) clock->setVisible(false);
}

void ItemStatusTipUI::showWaiting() {
    if (icon) icon->setVisible(false);
    if (clock) clock->setVisible(true);
}
