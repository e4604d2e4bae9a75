// The castle, magic-island and portal dialogs in English, German and Japanese on a screen of the design's
// shape, a tall one and a wide one: every button a thumb can hit and inside the screen. With
// HOOFHAVEN_SHOTS=DIR and HOOFHAVEN_SHOT_SIZE=WxH (720x1280, 720x1560 or 960x1280) the test program draws
// on a surface of that shape and saves each screen there as a PNG.

#include "dialogs/LayoutShots.h"
#include "dialogs/castles/CastleDialogsFixture.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/CastleUpgradeDialog.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/castles/ZonesPortalDialog.h"

namespace {

using namespace castles_test;
using layout_shots::shotSize;

class CastleShotsTest : public layout_shots::LayoutShotsTest {
protected:
    void SetUp() override {
        LayoutShotsTest::SetUp();
        loadTextsAndSheets();
        castles = installScene(root, scene, board);
        MergeGameData& data = player();
        data.tutorialStep = TUTORIAL_ENDED;
        data.crownLevel = 12;
        data.setGameDiamondCount(365);
        data.dragonActivityStartTime = clock - 3600;
    }
    void TearDown() override {
        made.clear();
        board = nullptr;
        LayoutShotsTest::TearDown();
    }

    GameDialog* open(const std::string& which) {
        if (which == "CastleUpgrade") {
            auto* d = CastleUpgradeDialog::create();
            d->initWithDialog(makeCastle(made, 4, 700, 28800 - 5400), scene.get());
            return d;
        }
        if (which == "CleanAlarmDlg") {
            auto* d = CastleUnlockDialog::create();
            d->initWithDialog(10, scene.get());
            return d;
        }
        if (which == "StarUpDlg") {
            auto* d = CastleStarUpDialog::create();
            d->initWithDialog(makeCastle(made, 2, 150 + 300, 0), scene.get());
            return d;
        }
        if (which == "CastleCompletedDlg") {
            auto* d = CastleCompletedDialog::create();
            d->initWithDialog(scene.get(), makeCastle(made, 1, 0, 0));
            return d;
        }
        if (which == "MagicIslandDlg") return MagicIslandDialog::createForRegion(92, scene.get());
        auto* d = ZonesPortalDialog::create();
        d->initWithScene(scene.get());
        return d;
    }

    CastlesScene* castles = nullptr;
    engine::Ref<RecordingBoard> board;
    std::vector<engine::Ref<CastleMergeItem>> made;
};

TEST_F(CastleShotsTest, EveryDialogInThreeLanguagesOnThreeShapes) {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"960x1280", 960, 1280}};
    const pro::Language languages[] = {pro::Language::ENGLISH, pro::Language::GERMAN, pro::Language::JAPANESE};
    const char* codes[] = {"en", "de", "jp"};
    for (const Shape& shape : shapes) {
        const bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (int l = 0; l < 3; ++l) {
            pro::Localization::getInstance()->changeLanguage(languages[l]);
            for (const char* which : {"CastleUpgrade", "CleanAlarmDlg", "StarUpDlg", "CastleCompletedDlg",
                                      "MagicIslandDlg", "ZonesPortalDlg"}) {
                const std::string what = std::string(shape.name) + "-" + codes[l] + "-" + which;
                SCOPED_TRACE(what);
                root->removeAllChildren();
                root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
                GameDialog* dialog = open(which);
                ASSERT_NE(dialog, nullptr);
                dialog->show(root, 100);
                for (int i = 0; i < 60; ++i)
                    frame();
                expectButtonsFit(root, what);
                if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
                root->removeAllChildren();
                frame();
            }
        }
    }
    pro::Localization::getInstance()->changeLanguage(pro::Language::ENGLISH);
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
