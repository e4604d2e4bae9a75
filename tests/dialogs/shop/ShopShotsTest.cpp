// The shop, the wand offer and the collection book on screens of three shapes and in three languages:
// every button a thumb can hit and on screen (inside a scrolled page: those the page shows). With
// HOOFHAVEN_SHOTS=DIR and HOOFHAVEN_SHOT_SIZE=WxH each screen is saved there as a PNG.

#include "dialogs/LayoutShots.h"
#include "dialogs/shop/ArchiveDialog.h"
#include "dialogs/shop/ExtraMagicDialog.h"
#include "dialogs/shop/ShopDialog.h"
#include "dialogs/shop/ShopDialogsTest.h"
#include "engine/ui/ScrollView.h"

namespace {

using layout_shots::shotSize;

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
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    data->onUnlockAnimal(2);
    data->setItemUnlockState({ITEM_UNLOCK, 1, 1, 0, 0}, UNLOCK_NEW);
    data->setItemUnlockState({ITEM_TREE, 1, 2, 0, 0}, UNLOCK_SEEN);
    data->setLastShopEnergyFreeTime(bars_test::NOON + 3725);
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"1280x720", 1280, 720}};
    struct Language {
        const char* name;
        pro::Language code;
    } languages[] = {{"en", pro::Language::ENGLISH}, {"de", pro::Language::GERMAN}, {"jp", pro::Language::JAPANESE}};
    const char* screens[] = {"Shop0", "Shop1", "Shop2", "Shop3", "Shop4", "Wand", "Archive0", "Archive1", "Archive3"};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : languages) {
            useLanguage(language.code);
            for (std::string which : screens) {
                std::string what = std::string(shape.name) + "-" + language.name + "-" + which;
                SCOPED_TRACE(what);
                root->removeAllChildren();
                root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
                GameDialog* dialog = nullptr;
                if (which.rfind("Shop", 0) == 0) {
                    auto* d = ShopDialog::create();
                    d->initWithDialog(static_cast<SHOP_BUTTON_ITEM>(which[4] - '0'), scene.get());
                    dialog = d;
                } else if (which == "Wand") {
                    auto* d = ExtraMagicDialog::create();
                    d->initWithDialog(scene.get(), false);
                    dialog = d;
                } else {
                    auto* d = ArchiveDialog::create();
                    d->initWithDialog(static_cast<ARCHIVE_BUTTON_ITEM>(which[7] - '0'), scene.get());
                    dialog = d;
                }
                dialog->show(root, 100);
                for (int i = 0; i < 30; ++i)
                    frame();
                expectFit(root, what);
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
                scene->boxCountdownHook = nullptr;
                scene->energyCountdownHook = nullptr;
                root->removeAllChildren();
                frame();
            }
        }
    }
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
