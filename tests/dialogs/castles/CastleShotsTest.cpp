// The castle, magic-island and portal dialogs on every screen the dialogs are looked at (LayoutShots.h):
// every button a thumb can hit and inside the screen.

#include "dialogs/LayoutShots.h"
#include "dialogs/castles/CastleDialogsFixture.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/CastleUpgradeDialog.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/castles/ZonesPortalDialog.h"

namespace {

using namespace castles_test;
using namespace layout_shots;

// Shows castle dialogs over a scene with castles and a board. The test passes names to open, which
// builds the matching dialog; SetUp prepares the player once, so all screens share that state.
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
        // One hour into the dragon event: the window is the first 259200 seconds of each
        // 518400-second cycle, so at 3600 the portal's travel button is enabled.
        data.dragonActivityStartTime = clock - 3600;
    }
    void TearDown() override {
        // The last dialog looked at goes before the castles it shows.
        root->removeAllChildren();
        frame();
        made.clear();
        board = nullptr;
        LayoutShotsTest::TearDown();
    }

    // A name without a branch of its own falls through to the portal dialog, so a new name in the
    // test's list needs a branch here too.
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
        // Region 92 is an island with 23 treasures at 688 diamonds, more than the 365 the player
        // holds; a region that is no island would give nullptr.
        if (which == "MagicIslandDlg") return MagicIslandDialog::createForRegion(92, scene.get());
        auto* d = ZonesPortalDialog::create();
        d->initWithScene(scene.get());
        return d;
    }

    CastlesScene* castles = nullptr;
    engine::Ref<RecordingBoard> board;
    // Holds references to the castles made in open, so they outlive the dialogs showing them;
    // emptied only in TearDown.
    std::vector<engine::Ref<CastleMergeItem>> made;
};

TEST_F(CastleShotsTest, EveryDialogInThreeLanguagesOnThreeShapes) {
    forEveryScreen(
        {"CastleUpgrade", "CleanAlarmDlg", "StarUpDlg", "CastleCompletedDlg", "MagicIslandDlg", "ZonesPortalDlg"},
        [&](const Screen& screen) {
            showOnGround([&] { return open(screen.name); });
            expectButtonsFit(root, screen.what);
        });
}

}  // namespace
