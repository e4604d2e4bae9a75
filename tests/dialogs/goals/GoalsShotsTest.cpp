// The goal dialogs on every screen the dialogs are looked at (LayoutShots.h): every button a thumb can hit
// and inside the screen.

#include "dialogs/LayoutShots.h"
#include "dialogs/goals/DailyAchieveDialog.h"
#include "dialogs/goals/GoalsTest.h"
#include "dialogs/goals/LevelUpDialog.h"
#include "dialogs/goals/RewardDialog.h"

namespace {

using namespace layout_shots;

// Shows each goal dialog on every test screen and checks that its buttons fit. preparePlayer()
// fills the shared player data and managers once, then the screen loop passes names to open(),
// which builds the matching dialog for showOnGround() to display. The level-up appears under two
// names, since its layout depends on the level.
class GoalsShotsTest : public LayoutShotsTest {
protected:
    void SetUp() override {
        LayoutShotsTest::SetUp();
        // This fixture doesn't derive from GoalsTest, so it makes its own scene and gives it the
        // root as node and popup parent.
        scene = std::make_unique<goals_test::GoalsScene>();
        scene->node = root;
        scene->frame.popupParent = root;
        auto* sheets = engine::SpriteFrameCache::getInstance();
        // The frame cache is shared by the whole process, so the atlas is loaded only if an
        // earlier test hasn't done it.
        if (!sheets->isSpriteFramesWithFileLoaded("merge/images/atlas.plist"))
            sheets->addSpriteFramesWithFile("merge/images/atlas.plist");
    }

    /// A player in the middle of a day and a week, with something to claim in every dialog.
    void preparePlayer() {
        MergeGameData& data = player();
        data.tutorialStep = TUTORIAL_ENDED;
        data.crownLevel = 5;
        data.setGameGoldCount(1240);
        data.setGameDiamondCount(65);
        DailyAchievementManager* daily = DailyAchievementManager::getInstance();
        daily->load();
        // Marks today as seen before the day's points are set, so that they stay as set.
        data.setDailyInformation(true);
        data.setDailyActCount(45);
        data.setActivityChecked(0, true);
        data.addWeeklyActCount(420);
        data.setWeeklyActivityChecked(0, true);
        daily->achievements[DAILY_WATCH_ADS].progress = 1;
        daily->achievements[DAILY_MAKE_ANY_MERGES].progress = 12;
        daily->achievements[DAILY_OPEN_GAME].claimed = true;
        RewardManager* goals = RewardManager::getInstance();
        goals->load();
        // Meets the first goal's opening target of 80, so its Claim shows; the next two stay part
        // way, at 12 of 20 and 9 of 15.
        goals->tasks[0].progress = 80;
        goals->tasks[1].progress = 12;
        goals->tasks[4].progress = 9;
    }

    GameDialog* open(const std::string& which) {
        MergeGameData& data = *MergeGameData::getInstance();
        if (which == "DailyDlg") {
            auto* d = DailyAchieveDialog::create();
            d->initWithDialog(scene.get());
            return d;
        }
        if (which == "RewardDlg") {
            auto* d = RewardDialog::create();
            d->initWithDialog(scene.get());
            return d;
        }
        // Written each time, because the data is shared and a level of 22 would carry over to the
        // next dialog. Level 5 fills three bonus slots; level 22 has none and shows the target
        // panel.
        data.crownLevel = which == "LevelUpDlg-22" ? 22 : 5;
        auto* d = LevelUpDialog::create();
        d->initWithDialog(scene.get());
        return d;
    }
};

TEST_F(GoalsShotsTest, EveryDialogInThreeLanguagesOnThreeShapes) {
    preparePlayer();
    forEveryScreen({"DailyDlg", "RewardDlg", "LevelUpDlg", "LevelUpDlg-22"}, [&](const Screen& screen) {
        showOnGround([&] { return open(screen.name); });
        expectButtonsFit(root, screen.what);
    });
}

}  // namespace
