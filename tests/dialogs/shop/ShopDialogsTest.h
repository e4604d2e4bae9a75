#pragma once
// What the shop family's tests share: the bars' fixture, the item pictures,
// a player past the tutorial with gold and diamonds, and rewarded videos that a test controls.

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "pro/Localization.h"
#include "scenes/BarsTest.h"

namespace shop_test {

/// Base: the bars' fixture, or one built on it (the layout shots').
template <class Base = bars_test::BarsTest>
class ShopFixture : public Base {
protected:
    using Base::root;
    using Base::run;
    using Base::scene;
    using Base::tapNode;
    void SetUp() override {
        Base::SetUp();
        auto* cache = engine::SpriteFrameCache::getInstance();
        const char* atlas = "merge/images/atlas.plist";
        if (engine::FileUtils::getInstance()->isFileExist(atlas) && !cache->isSpriteFramesWithFileLoaded(atlas))
            cache->addSpriteFramesWithFile(atlas);
        data = &this->player();
        data->tutorialStep = TUTORIAL_ENDED;
        data->crownLevel = 6;
        data->setDailyInformation(true);  // the bars have seen today: the daily counts run
        data->setGameGoldCount(5000);
        data->setGameDiamondCount(500);
        saved = GameDialog::rewardVideos;
        GameDialog::rewardVideos = {[this] { return videoReady; }, [this](int code) { videos.push_back(code); }};
    }
    void TearDown() override {
        GameDialog::rewardVideos = saved;
        Base::TearDown();
    }
    template <class D>
    D* show(D* dialog, bool now = true) {
        if (now)
            dialog->show(root, 100);
        else
            scene->showDialog(dialog, false);
        run(0.3f);
        return dialog;
    }
    /// Taps a node and lets its press bounce end.
    void press(const engine::Node* node) {
        tapNode(node);
        run(0.3f);
    }

    MergeGameData* data = nullptr;
    GameDialog::RewardVideos saved;
    bool videoReady = true;
    std::vector<int> videos;
};

using ShopDialogsTest = ShopFixture<>;

}  // namespace shop_test
