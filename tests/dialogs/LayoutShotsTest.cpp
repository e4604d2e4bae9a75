// The bars and the task dialogs on every screen the dialogs are looked at (LayoutShots.h): every button a
// thumb can hit and inside the screen.

#include <optional>

#include "dialogs/LayoutShots.h"
#include "dialogs/TaskDialogs.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "pro/Util.h"
#include "scenes/BarsTest.h"
#include "scenes/TaskBar.h"
#include "scenes/TopBar.h"

namespace {

using namespace bars_test;
using namespace layout_shots;

TEST_F(LayoutShotsTest, EveryScreenShape) {
    MergeGameData& data = player();
    data.tutorialStep = TUTORIAL_ENDED;
    data.crownLevel = 12;
    data.setGameGoldCount(12840);
    data.setGameDiamondCount(365);
    TaskManager* tasks = TaskManager::getInstance();
    // The first task shows the alpaca, a picture taller than its slots, from the items' sheet.
    auto* cache = engine::SpriteFrameCache::getInstance();
    if (!cache->isSpriteFramesWithFileLoaded("merge/images/atlas.plist"))
        cache->addSpriteFramesWithFile("merge/images/atlas.plist");
    tasks->tasks[0] = MergeTask(TASK_FEED_ANIMALS, {ITEM_ANIMAL, 1, 0, 0, 0}, 3);
    tasks->tasks[1] = MergeTask(TASK_MERGE_FIVE, {}, 3);
    tasks->tasks[2] = MergeTask(TASK_DEFEAT_WITCH, {}, 1);
    tasks->tasks[0].progress = 2;
    // The bars live until the next screen replaces them, so that the screen saved is the one checked.
    std::optional<TopBar> topBar;
    std::optional<TaskBar> taskBar;
    forEveryScreen({"bars", "TaskDlg", "TaskCompletedDlg", "NewTaskAlarmDlg"}, [&](const Screen& screen) {
        root->removeAllChildren();
        root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
        engine::Node* top = engine::LayoutLoader::createNode("merge/scene/TopBar.csb");
        engine::Node* left = engine::LayoutLoader::createNode("merge/scene/LeftBar.csb");
        pro::ScaledLayer::addChildLayout(root, top, pro::SCALE_MODE_FIT, {0, 1160}, pro::VERTICAL_TOP,
                                         pro::HORIZONTAL_LEFT, 10);
        pro::ScaledLayer::addChildLayout(root, left, pro::SCALE_MODE_FIT, {0, 620}, pro::VERTICAL_TOP,
                                         pro::HORIZONTAL_LEFT, 10);
        topBar.reset();
        topBar.emplace().initWithScene(top, scene.get());
        topBar->updatePowerBonus(95);
        topBar->getPowerCountdown()->setVisible(true);
        taskBar.reset();
        taskBar.emplace().initWithScene(left, scene.get());
        GameDialog* dialog = nullptr;
        if (screen.name == "TaskDlg") {
            auto* d = TaskDialog::create();
            d->initWithDialog(scene.get());
            dialog = d;
        } else if (screen.name == "TaskCompletedDlg") {
            auto* d = TaskCompletedDialog::create();
            d->initWithDialog(scene.get(), 0);
            dialog = d;
        } else if (screen.name == "NewTaskAlarmDlg") {
            auto* d = NewTaskAlarmDialog::create();
            d->initWithDialog(scene.get(), 1);
            dialog = d;
        }
        if (dialog) dialog->show(root, 100);
        for (int i = 0; i < 60; ++i)
            frame();
        expectButtonsFit(root, screen.what);
    });
    root->removeAllChildren();
    frame();
}

}  // namespace
