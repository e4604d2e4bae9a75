// The bars' and task dialogs' layouts on screens of three shapes: every button a thumb can hit (64 units
// at least) and inside the screen. With HOOFHAVEN_SHOTS=DIR and HOOFHAVEN_SHOT_SIZE=WxH (one of the three) the
// test program draws on a surface of that shape and saves each screen there as a PNG.

#include <cstdio>
#include <cstdlib>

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
    const char* shots = std::getenv("HOOFHAVEN_SHOTS");
    MergeGameData& data = player();
    data.tutorialStep = TUTORIAL_ENDED;
    data.crownLevel = 12;
    data.setGameGoldCount(12840);
    data.setGameDiamondCount(365);
    TaskManager* tasks = TaskManager::getInstance();
    tasks->tasks[0] = MergeTask(TASK_MERGE_OBJECTS, {}, 20);
    tasks->tasks[1] = MergeTask(TASK_MERGE_FIVE, {}, 3);
    tasks->tasks[2] = MergeTask(TASK_DEFEAT_WITCH, {}, 1);
    tasks->tasks[0].progress = 7;
    struct Shape {
        const char* name;
        int width, height;
    } shapes[] = {{"720x1280", 720, 1280}, {"1080x2400", 1080, 2400}, {"1536x2048", 1536, 2048}};
    for (const Shape& shape : shapes) {
        bool drawn = shots && shotSize() && std::string(shotSize()) == shape.name;
        if (shotSize() && !drawn) continue;
        // The surface is half the screen's pixels; the shape is what counts.
        director->setFrameSize({shape.width / 2.f, shape.height / 2.f});
        pro::ScaledLayer::resetValues();
        for (const char* which : {"bars", "TaskDlg", "TaskCompletedDlg", "NewTaskAlarmDlg"}) {
            std::string what = std::string(shape.name) + "-" + which;
            SCOPED_TRACE(what);
            root->removeAllChildren();
            root->addChild(engine::LayerColor::create({90, 170, 90, 255}));
            engine::Node* top = engine::LayoutLoader::createNode("merge/scene/TopBar.csb");
            engine::Node* left = engine::LayoutLoader::createNode("merge/scene/LeftBar.csb");
            pro::ScaledLayer::addChildLayout(root, top, pro::SCALE_MODE_FIT, {0, 1160}, pro::VERTICAL_TOP,
                                             pro::HORIZONTAL_LEFT, 10);
            pro::ScaledLayer::addChildLayout(root, left, pro::SCALE_MODE_FIT, {0, 620}, pro::VERTICAL_TOP,
                                             pro::HORIZONTAL_LEFT, 10);
            TopBar topBar;
            topBar.initWithScene(top, scene.get());
            topBar.updatePowerBonus(95);
            topBar.getPowerCountdown()->setVisible(true);
            TaskBar taskBar;
            taskBar.initWithScene(left, scene.get());
            GameDialog* dialog = nullptr;
            std::string w = which;
            if (w == "TaskDlg") {
                auto* d = TaskDialog::create();
                d->initWithDialog(scene.get());
                dialog = d;
            } else if (w == "TaskCompletedDlg") {
                auto* d = TaskCompletedDialog::create();
                d->initWithDialog(scene.get(), 0);
                dialog = d;
            } else if (w == "NewTaskAlarmDlg") {
                auto* d = NewTaskAlarmDialog::create();
                d->initWithDialog(scene.get(), 1);
                dialog = d;
            }
            if (dialog) dialog->show(root, 100);
            for (int i = 0; i < 60; ++i)
                frame();
            expectButtonsFit(root, what);
            if (drawn) engine::Platform::saveScreenshot(std::string(shots) + "/" + what + ".png");
            root->removeAllChildren();
            frame();
        }
    }
    director->setFrameSize({360, 640});
    pro::ScaledLayer::resetValues();
}

}  // namespace
