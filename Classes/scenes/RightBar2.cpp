/*
 * Connects the archive button to the scene's archive dialog and sets its badge from the game data;
 * refresh() does nothing until initWithScene() has found the button.
 */
#include "scenes/RightBar2.h"

#include "data/MergeGameData.h"
#include "engine/scene/Node.h"
#include "scenes/BarButtons.h"
#include "scenes/MergeGameScene2.h"

bool RightBar2::initWithScene(engine::Node* root, MergeGameScene2* scene) {
    scene_ = scene;
    data_ = MergeGameData::getInstance();
    archive_ = bar::find(root, "btn_archive");
    bar::onPress(
        archive_,
        [this] {
            if (scene_) scene_->showArchiveDlg(0);
        },
        true);
    refresh();
    return true;
}

void RightBar2::refresh() {
    if (!archive_ || !data_) return;
    bar::setShown(bar::find(archive_, "img_tip"), data_->hasNewlyUnlockItems2());
}
