// The offer dialogs on screens of three shapes and in three languages: every button 64 units at least and
// on screen. With HOOFHAVEN_SHOTS=DIR and HOOFHAVEN_SHOT_SIZE=WxH (one of the shapes) each screen is saved
// there as a PNG.

#include <functional>
#include <string>

#include "OffersTestSupport.h"
#include "dialogs/LayoutShots.h"
#include "engine/action/Actions.h"
#include "items/GlassMergeItem.h"
#include "items/TreeMergeItem.h"

using namespace offers_test;
using namespace layout_shots;

namespace {

class OfferShotsTest : public OfferTest {
protected:
    static void SetUpTestSuite() {
        openShotSurface();
        OfferTest::SetUpTestSuite();
    }
    static void useLanguage(pro::Language code, const char* file) {
        const pro::Language codes[] = {code};
        const char* const files[] = {file};
        pro::Localization::getInstance()->init(1, codes, files, std::make_unique<pro::XmlLocalFileLoader>(), "");
    }
};

TEST_F(OfferShotsTest, EveryShapeAndLanguage) {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    MergeBoard1* board = board1(Layout(4, 4).item(3, 3, {ITEM_TREE, 3, TREE_REGROW_LEVEL, 0, 0}));
    auto* glass = dynamic_cast<GlassMergeItem*>(board->addNewItem(0, 0, {ITEM_GLASS, 0, 0, 0, 0}));
    auto* videoGlass = dynamic_cast<GlassMergeItem*>(board->addNewItem(0, 1, {ITEM_GLASS, 0, 0, 0, 0}));
    ASSERT_TRUE(glass && videoGlass);
    glass->setContentKind({ITEM_HOUSE, 4, 6, 0, 0});
    videoGlass->setContentKind({ITEM_FOOD, 2, 1, 0, 0});
    MergeItem* house = board->addNewItem(1, 1, {ITEM_HOUSE, 4, 5, 0, 0});
    ItemCollectingUI* work = ItemCollectingUI::create();
    ASSERT_TRUE(work && work->initWithItem(house));
    TreeCollectUI* regrow = TreeCollectUI::create();
    ASSERT_TRUE(regrow && regrow->initWithItem(dynamic_cast<TreeMergeItem*>(board->getItem(3, 3))));
    engine::Ref<engine::Node> keep[] = {work, regrow};

    using Open = std::function<GameDialog*()>;
    const std::pair<const char*, Open> dialogs[] = {
        {"ExtraOfferDlg",
         [&] {
             ExtraOfferDialog* d = ExtraOfferDialog::open(glass, gameScene.get(), {});
             if (d) d->setTime(95);
             return d;
         }},
        {"ExtraOfferDlg-video", [&] { return ExtraOfferDialog::open(videoGlass, gameScene.get(), {}); }},
        {"SpeedAndFinishTimeDlg",
         [&] {
             CompleteStopDialog* d = CompleteStopDialog::open(work, gameScene.get());
             if (d) d->setTime(1234);
             return d;
         }},
        {"SpeedAndFinishTimeDlg-free",
         [&] {
             CompleteStopDialog* d = CompleteStopDialog::open(work, gameScene.get());
             if (d) d->setTime(25);
             return d;
         }},
        {"SpeedAndFinishTimeDlg1",
         [&] {
             CompleteNowDialog* d = CompleteNowDialog::open(regrow, gameScene.get());
             if (d) d->setTime(4321);
             return d;
         }},
        {"ExtraRewardsDlg", [&] { return ExtraRewardsDialog::open(gameScene.get()); }},
        {"HalloweenGift",
         [&] {
             auto* d = HalloweenDialog::create();
             if (d) {
                 d->initWithScene(gameScene.get());
                 gameScene->showDialog(d, true);
             }
             return d;
         }},
    };
    struct Language {
        const char* name;
        pro::Language code;
        const char* file;
    } languages[] = {{"en", pro::Language::ENGLISH, "merge/texts/en.xml"},
                     {"de", pro::Language::GERMAN, "merge/texts/de.xml"},
                     {"jp", pro::Language::JAPANESE, "merge/texts/jp.xml"}};
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"960x1280", 960, 1280}};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : languages) {
            useLanguage(language.code, language.file);
            for (const auto& [name, open] : dialogs) {
                std::string what = std::string("offers-") + shape.name + "-" + language.name + "-" + name;
                SCOPED_TRACE(what);
                GameDialog* dialog = open();
                ASSERT_NE(dialog, nullptr);
                play(0.5f);
                expectButtonsFit(dialog, what);
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
                dialog->close(engine::Hide::create());
                play(0.1f);
            }
        }
    }
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
