// The panels and tips over real items on a board: each stands above its item, centred on it, and on
// screen. With HOOFHAVEN_SHOTS=DIR the test saves the board with every panel as DIR/item-panels.png.

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/platform/Platform.h"
#include "items/BalanceTables.h"
#include "items/ItemsTestSupport.h"
#include "items/panels/DragonCollectingUI.h"
#include "items/panels/ItemCollectingUI.h"
#include "items/panels/ItemResultTipUI.h"
#include "items/panels/ItemStatusTipUI.h"
#include "items/panels/ItemStepBarUI.h"
#include "items/panels/ResourceCollectUI.h"
#include "items/panels/WandEffect.h"

using namespace items_test;

namespace {

/// The world box of everything visible with a size below node.
engine::Rect visibleBox(engine::Node* node) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    std::function<void(engine::Node*)> visit = [&](engine::Node* n) {
        if (!n->isVisible()) return;
        engine::Size s = n->getContentSize();
        if (s.width > 0 && s.height > 0 && n->getOpacity() > 0) {
            for (engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(s.width, s.height)}) {
                engine::Vec2 w = n->convertToWorldSpace(corner);
                x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), x1 = std::max(x1, w.x), y1 = std::max(y1, w.y);
            }
        }
        for (engine::Node* child : n->getChildren())
            visit(child);
    };
    visit(node);
    return {x0, y0, x1 - x0, y1 - y0};
}

class StepOffer : public ResourceOfferUI {
public:
    bool initStep(const ResourceStepParam& step, int count, int done) { return initWithStep(step, count, done, {}); }
};

class PanelShotsTest : public ItemTest {};

TEST_F(PanelShotsTest, PanelsStandAboveTheirItems) {
    MergeBoard1* board = board1(Layout(12, 7));
    frame();
    engine::Size win = director->getWinSize();
    pro::IntVec2 mid = board->getSelectedRoughPosition({win.width / 2, win.height / 2});
    struct Placed {
        const char* what;
        MergeItem* item;
        engine::Node* panel;
        bool tip;  // a child of its item (the tips); the rest stand on the panel layer
    };
    std::vector<Placed> placed;
    auto item = [&](int dr, int dc, MergeKind kind) { return board->addNewItem(mid.x + dr, mid.y + dc, kind); };

    // A producer counting down, with its sparkle.
    MergeItem* producer = item(-2, -1, {ITEM_RESOURCE, 1, 1, 0, 0});
    ItemCollectingUI* countdown = ItemCollectingUI::create();
    countdown->initWithItem(producer);
    board->addItemUI(producer, countdown, false);
    countdown->setTime(95);
    WandEffect* wand = WandEffect::create();
    producer->addChild(wand, 1);
    wand->start();
    placed.push_back({"countdown", producer, countdown, false});

    // An offer over a producer with its steps.
    MergeItem* offered = item(-2, 1, {ITEM_RESOURCE, 2, 2, 1, 0});
    ResourceStepParam step = gResourceParams[1].steps[1];
    step.time = 600;
    auto* offer = ItemUI::createPanel<StepOffer>();
    offer->initStep(step, 3, 1);
    board->addItemUI(offered, offer, false);
    placed.push_back({"offer", offered, offer, false});

    // A ready result and a waiting animal's clock.
    MergeItem* ready = item(2, -1, {ITEM_HOUSE, 1, 3, 0, 0});
    ItemResultTipUI* tip = ItemResultTipUI::create();
    tip->setIcon({ITEM_HOUSE, 1, 1, 0, 0});
    ready->addChild(tip, 2);
    placed.push_back({"result tip", ready, tip, true});
    MergeItem* waiting = item(2, 1, {ITEM_TREE, 1, 5, 1, 0});
    ItemStatusTipUI* status = ItemStatusTipUI::create();
    status->showWaiting();
    waiting->addChild(status, 2);
    placed.push_back({"status tip", waiting, status, true});

    // A gift countdown and a producer's step bar.
    MergeItem* gift = item(6, -1, {ITEM_GOLD, 0, 5, 0, 0});
    DragonCollectingUI* giftTime = DragonCollectingUI::create();
    giftTime->initWithItem(gift);
    giftTime->setTime(700);
    board->addItemUI(gift, giftTime, false);
    placed.push_back({"gift countdown", gift, giftTime, false});
    MergeItem* stepped = item(6, 1, {ITEM_RESOURCE, 1, 3, 1, 0});
    ItemStepBarUI* bar = ItemStepBarUI::create();
    bar->initWithStepCount(4);
    bar->setStep(1);
    board->addItemUI(stepped, bar, false);

    play(1);
    const float cell = board->cellSize.width * board->getViewScale();
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.what);
        engine::Rect box = visibleBox(p.panel);
        engine::Vec2 at = pro::Util::getWorldPosition(p.item);
        EXPECT_GT(box.origin.y, at.y) << "the panel starts above the item's centre";
        EXPECT_NEAR(box.origin.x + box.size.width / 2, at.x, cell * 0.6f) << "centred on the item";
        EXPECT_TRUE(box.origin.x >= 0 && box.origin.y >= 0 && box.origin.x + box.size.width <= win.width &&
                    box.origin.y + box.size.height <= win.height)
            << "on screen";
    }
    if (const char* shots = std::getenv("HOOFHAVEN_SHOTS"))
        engine::Platform::saveScreenshot(std::string(shots) + "/item-panels.png");
}

}  // namespace
