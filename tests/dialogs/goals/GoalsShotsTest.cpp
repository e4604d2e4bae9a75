// The goal dialogs in English, German and Japanese on a usual, a tall and a wide screen: every button a
// thumb can hit and inside the screen. With HOOFHAVEN_SHOTS=DIR and HOOFHAVEN_SHOT_SIZE=WxH (one of the
// three) the test program draws on a surface of that shape and saves each screen there as a PNG.

#include "app/AppTables.h"
#include "dialogs/LayoutShots.h"
#include "dialogs/goals/DailyAchieveDialog.h"
#include "dialogs/goals/GoalsTest.h"
#include "dialogs/goals/LevelUpDialog.h"
#include "dialogs/goals/RewardDialog.h"
#include "engine/text/Font.h"

namespace {

using namespace layout_shots;

class GoalsShotsTest : public LayoutShotsTest {
protected:
    void SetUp() override {
        LayoutShotsTest::SetUp();
        scene = std::make_unique<goals_test::GoalsScene>();
        scene->node = root;
        scene->frame.popupParent = root;
        pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                               std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
        engine::Font::setFallbacks({FONT_LATIN, FONT_CJK});
        auto* sheets = engine::SpriteFrameCache::getInstance();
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
        data.crownLevel = which == "LevelUpDlg-22" ? 22 : 5;
        auto* d = LevelUpDialog::create();
        d->initWithDialog(scene.get());
        return d;
    }
};

TEST_F(GoalsShotsTest, EveryDialogInThreeLanguagesOnThreeShapes) {
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    preparePlayer();
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"720x1560", 720, 1560}, {"1536x2048", 1536, 2048}};
    struct Language {
        const char* name;
        int index;
    } languages[] = {{"en", 0}, {"de", 2}, {"jp", 1}};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const Language& language : languages) {
            pro::Localization::getInstance()->changeLanguage(language.index);
            for (const char* which : {"DailyDlg", "RewardDlg", "LevelUpDlg", "LevelUpDlg-22"}) {
                std::string what = std::string(shape.name) + "-" + language.name + "-" + which;
                SCOPED_TRACE(what);
                root->removeAllChildren();
                root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
                GameDialog* dialog = open(which);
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
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
