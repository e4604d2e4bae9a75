// The shop, the wand offer and the collection book on every screen the dialogs are looked at
// (LayoutShots.h): every button a thumb can hit and on screen (inside a scrolled page: those the page shows).

#include "dialogs/LayoutShots.h"
#include "dialogs/shop/ArchiveDialog.h"
#include "dialogs/shop/ExtraMagicDialog.h"
#include "dialogs/shop/ShopDialog.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace layout_shots;

class ShopShotsTest : public shop_test::ShopFixture<layout_shots::LayoutShotsTest> {
protected:
    /// The buttons of a dialog; in a scrolled page only the rows it shows.
    void expectFit(engine::Node* node, const std::string& where) {
        if (!node->isVisible()) return;
        if (auto* page = dynamic_cast<engine::ui::ScrollView*>(node)) {
            engine::Rect view = page->getBoundingBox();
            view.origin = page->getParent()->convertToWorldSpace(view.origin);
            for (engine::Node* row : page->getInnerContainer()->getChildren()) {
                engine::Vec2 at = pro::Util::getWorldPosition(row);
                if (view.containsPoint(at)) expectButtonsFit(row, where);
            }
            return;
        }
        if (dynamic_cast<engine::ui::Button*>(node)) {
            expectButtonsFit(node, where);
            return;
        }
        for (engine::Node* child : node->getChildren())
            expectFit(child, where);
    }
};

TEST_F(ShopShotsTest, EveryScreenShapeAndLanguage) {
    data->onUnlockAnimal(2);
    data->setItemUnlockState({ITEM_UNLOCK, 1, 1, 0, 0}, UNLOCK_NEW);
    data->setItemUnlockState({ITEM_TREE, 1, 2, 0, 0}, UNLOCK_SEEN);
    data->setLastShopEnergyFreeTime(bars_test::NOON + 3725);
    forEveryScreen({"Shop0", "Shop1", "Shop2", "Shop3", "Shop4", "Shop4-short", "Wand", "Wand-short", "Archive0",
                    "Archive1", "Archive3"},
                   [&](const Screen& screen) {
                       // The shop's countdowns go with it.
                       scene->boxCountdownHook = nullptr;
                       scene->energyCountdownHook = nullptr;
                       const std::string& which = screen.name;
                       showOnGround([&]() -> GameDialog* {
                           if (which.starts_with("Shop")) {
                               auto* d = ShopDialog::create();
                               d->initWithDialog(static_cast<SHOP_BUTTON_ITEM>(which[4] - '0'), scene.get());
                               // Sent here by a price the player can't pay: the notice over the page.
                               if (which.ends_with("-short")) d->changeTab(SHOP_BUTTON_DIAMOND, true);
                               return d;
                           }
                           if (which.starts_with("Wand")) {
                               auto* d = ExtraMagicDialog::create();
                               d->initWithDialog(scene.get(), which == "Wand-short");
                               return d;
                           }
                           auto* d = ArchiveDialog::create();
                           d->initWithDialog(static_cast<ARCHIVE_BUTTON_ITEM>(which[7] - '0'), scene.get());
                           return d;
                       });
                       expectFit(root, screen.what);
                   });
    scene->boxCountdownHook = nullptr;
    scene->energyCountdownHook = nullptr;
    root->removeAllChildren();
    frame();
}

}  // namespace
