#include "scenes/TopBar.h"

#include <algorithm>

#include "data/MergeGameData.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

int TopBar::crownLevelOf(const MergeGameData& data) { return data.crownLevel; }

namespace {

int crownStepOf(const MergeGameData& data) {
    return gExpLevelSteps[std::clamp(data.crownLevel - 1, 0, static_cast<int>(gExpLevelSteps.size()) - 1)];
}

}  // namespace

float TopBar::crownPercentOf(const MergeGameData& data) {
    return static_cast<float>(data.expCount) / static_cast<float>(crownStepOf(data)) * 100.f;
}

std::string TopBar::crownProgressOf(const MergeGameData& data) {
    return pro::Util::formatText("%d/%d", data.expCount, crownStepOf(data));
}

bool TopBar::initWithScene(engine::Node* root, MergeGameSceneBase* scene) {
    scene_ = scene;
    init(root, scene,
         {.level = crownLevelOf, .percent = crownPercentOf, .progress = crownProgressOf, .postSnapshots = true},
         [this] { onLevelUp(); });
    refresh();
    return true;
}

void TopBar::refresh() {
    MergeGameData* data = getData();
    engine::Node* root = getRoot();
    if (!data || !root) return;
    if (data->tutorialStep <= TUTORIAL_LAST_STEP) {
        root->setVisible(false);
        return;
    }
    root->setVisible(true);
    setPowerHintVisible(false);
    if (data->crownLevel < SHOP_LEVEL) return;  // below it the buttons stay as the layout has them
    setShopButtonsVisible(true);
    // The free energy waits once its time has passed (0: never taken); at the very second it doesn't yet.
    if (data->lastShopEnergyFreeTime < engine::now()) setPowerHintVisible(true);
}

void TopBar::onLevelUp() {
    if (!scene_) return;
    scene_->refreshBottomBar();
    refresh();
    std::function<void(int)> onClose;
    if (getData()->crownLevel == ZONES_PORTAL_LEVEL) {
        MergeGameSceneBase* scene = scene_;
        onClose = [scene](int) {
            // The dialog may close after its scene has gone (a scene change with the queue still full).
            if (MergeGameSceneBase::_instance == scene) scene->showTutorial_Zone();
        };
    }
    scene_->showLevelUpDlg(onClose);
}
