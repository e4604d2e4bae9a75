/*
 * Draws a producer's steps as a bar that empties as they are done. initStepBar places the
 * separators and sets the first fill; ItemStepBarUI calls it once with nothing done, and setStep
 * then changes only the fill.
 */
#include "items/panels/ItemStepBarUI.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "pro/Util.h"

namespace {
constexpr const char* STEP_BAR_LAYOUT = "merge/additive/item_step_bar.csb";

// With 4 steps and 1 done this gives 100 - 25 = 75. The count must not be 0; both callers check
// that.
float remainingPercent(int count, int done) { return 100.0f - static_cast<float>(done) * 100.0f / count; }
}  // namespace

void initStepBar(int count, int done, engine::ui::LoadingBar* bar, engine::Sprite* gap) {
    if (!bar || !gap || count < 1) return;
    if (count > 2) {
        engine::Node* parent = gap->getParent();
        const float w = bar->getContentSize().width;
        auto place = [&](engine::Sprite* separator, int j) {
            // The bar's position is taken as its middle. At x = 0, width 200, scale 1 and 4 steps,
            // the separators land at -50, 0 and 50.
            float x = (bar->getPositionX() - w / 2 + w * static_cast<float>(j + 1) / static_cast<float>(count)) *
                      bar->getScaleX();
            separator->setPosition(x, gap->getPositionY());
        };
        for (int j = 1; j <= count - 2; ++j) {
            engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(gap->getSpriteFrame());
            if (!copy || !parent) break;
            copy->setScale(gap->getScaleX(), gap->getScaleY());
            parent->addChild(copy, gap->getLocalZOrder());
            place(copy, j);
        }
        // The original sprite takes the first boundary. With one or two steps it stays where the
        // layout put it.
        place(gap, 0);
    }
    bar->setPercent(remainingPercent(count, done));
}

bool ItemStepBarUI::initWithStepCount(int n) {
    stepCount = n;
    engine::Node* root = engine::LayoutLoader::createNode(STEP_BAR_LAYOUT);
    if (!root) return false;
    addChild(root);
    bar = layoutNode<engine::ui::LoadingBar>(root, "bar");
    auto* gap = layoutNode<engine::Sprite>(root, "gap");
    initStepBar(n, 0, bar, gap);
    return bar != nullptr;
}

void ItemStepBarUI::setStep(int k) {
    if (bar && stepCount > 0) bar->setPercent(remainingPercent(stepCount, k));
}
