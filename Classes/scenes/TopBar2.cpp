/*
 * Supplies the shared core with the dragon level, percentage and progress text, which it calls
 * again whenever the data changes. A level-up redraws the label in the core first, then comes back
 * here to refresh the bar and queue the gifts. The crown's button queues the same gifts without
 * any level change.
 */
#include "scenes/TopBar2.h"

#include "data/MergeGameData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

int TopBar2::dragonLevelOf(const MergeGameData& data) { return data.dragonLevel; }

float TopBar2::dragonPercentOf(const MergeGameData& data) {
    int level = data.dragonLevel;
    // The top level returns before the table is read, so the index stays below MAX_DRAGON_LEVEL.
    // Level 0 reads entry 0; 35 experience of a step of 50 gives 70.
    if (level >= MAX_DRAGON_LEVEL) return 100.f;
    if (level < 0) level = 0;
    return static_cast<float>(data.dragonExpCount) * 100.f / static_cast<float>(gDragonExpLevelSteps[level]);
}

std::string TopBar2::dragonProgressOf(const MergeGameData& data) {
    int level = data.dragonLevel;
    if (level >= MAX_DRAGON_LEVEL) return {};
    if (level < 0) level = 0;
    return pro::Util::formatText("%d/%d", data.dragonExpCount, gDragonExpLevelSteps[level]);
}

bool TopBar2::initWithScene(engine::Node* root, MergeGameScene2* scene) {
    scene_ = scene;
    init(root, scene,
         {.level = dragonLevelOf, .percent = dragonPercentOf, .progress = dragonProgressOf, .postSnapshots = false},
         [this] {
             refresh();
             if (scene_) scene_->showDragonGiftDlg();
         });
    engine::Node* crown = root ? root->getChildByName("crown") : nullptr;
    if (auto* button = crown ? crown->getChildByName<engine::ui::Widget>("btn") : nullptr) {
        button->setTouchEnabled(true);
        button->addClickEventListener([this](engine::ui::Widget*) {
            if (scene_) scene_->showDragonGiftDlg();
        });
    }
    // Comes after init(), which sets the root and the hint node that refresh() works on.
    refresh();
    return true;
}

void TopBar2::refresh() {
    setPowerHintVisible(false);
    setShopButtonsVisible(true);
}
