#pragma once
// What the bar and dialog tests share: the sandbox of the data tests, the game's texts in English, the
// interface sheets, and a bare scene with a fake game scene that records what is asked of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Sandbox.h"
#include "Screen.h"
#include "app/AppTables.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "dialogs/GameDialog.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Font.h"
#include "pro/Localization.h"
#include "pro/Popup.h"
#include "pro/ScaledLayer.h"
#include "scenes/MergeGameScene2.h"
#include "scenes/MergeGameSceneBase.h"

namespace bars_test {

constexpr float FRAME = 1.f / 60;
constexpr int64_t NOON = testing_support::SATURDAY_NOON;

/// A game scene that records the calls of the bars and dialogs, built on a scene that answers the rest.
template <class Scene>
class Recording : public Scene {
public:
    struct Bonus {
        MergeBonusType type;
        int amount;
        engine::Vec2 from;
    };
    engine::Node* node = nullptr;
    pro::PopupFrame frame;
    TaskBar* taskBar = nullptr;
    std::vector<int> shopTabs;
    std::vector<bool> shopSwitches;
    std::vector<Bonus> bonuses;
    std::vector<int> newTaskSlots;
    std::vector<std::function<void(int)>> levelUps;
    std::vector<MergeTask> found;
    int bottomRefreshes = 0, zoneTutorials = 0, dragonGifts = 0;
    // The bubble: the board makes it, fills it and takes it over.
    int bubblesMade = 0, bubblesLocated = 0;
    std::vector<MergeKind> bubbleContents;
    // Gifts sent to the main island's board, and whether its saved board takes them.
    std::vector<std::pair<MergeKind, int>> mainIslandGifts;
    bool mainIslandStores = true;

    Recording() { MergeGameSceneBase::_instance = this; }
    ~Recording() override {
        if (MergeGameSceneBase::_instance == this) MergeGameSceneBase::_instance = nullptr;
    }

    void showDialog(pro::Popup* popup, bool now) override {
        if (now)
            popup->show(node, 100);
        else
            frame.registerPopupToShow(popup, -1);
    }
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) override {
        shopTabs.push_back(tab);
        shopSwitches.push_back(switchTab);
    }
    void showNewTaskDlg(int slot, const std::function<void(int)>&) override { newTaskSlots.push_back(slot); }
    void addExperienceWithEffect(const engine::Vec2& from, int n, bool) override {
        bonuses.push_back({BONUS_EXP, n, from});
    }
    void addGoldWithEffect(const engine::Vec2& from, int n, bool) override { bonuses.push_back({BONUS_GOLD, n, from}); }
    void addDiamondWithEffect(const engine::Vec2& from, int n, bool) override {
        bonuses.push_back({BONUS_DIAMOND, n, from});
    }
    void addEnergyWithEffect(const engine::Vec2& from, int n, bool) override {
        bonuses.push_back({BONUS_ENERGY, n, from});
    }
    void addBonusWithEffect(MergeBonusType type, int n, const engine::Vec2& from, bool) override {
        bonuses.push_back({type, n, from});
    }
    void addCollectEffect(const std::string&, int, const engine::Vec2&, const engine::Vec2&,
                          const std::function<void()>&, bool) override {}
    void addEffect(engine::Node*, bool) override {}
    void showTutorialArrow(const engine::Vec2&, pro::Direction, float) override {}
    void hideTutorialArrow() override {}

    pro::PopupFrame* getPopupFrame() override { return &frame; }
    TaskBar* getTaskBar() override { return taskBar; }
    void showLevelUpDlg(const std::function<void(int)>& onClose) override { levelUps.push_back(onClose); }
    void showDragonGiftDlg() override { ++dragonGifts; }
    bool prepareMainGameBubble(const MergeKind& kind, int count) override {
        mainIslandGifts.push_back({kind, count});
        return mainIslandStores;
    }
    void refreshBottomBar() override { ++bottomRefreshes; }
    void showTutorial_Zone() override { ++zoneTutorials; }
    void findTask(const MergeTask& task) override { found.push_back(task); }
    engine::Node* prepareNewBubble() override {
        ++bubblesMade;
        return engine::Node::create();
    }
    void addBubbleContent(engine::Node*, const MergeKind& kind, int count) override {
        for (int i = 0; i < count; ++i)
            bubbleContents.push_back(kind);
    }
    void addAndLocateBubble(engine::Node* bubble) override {
        ++bubblesLocated;
        if (bubble->getParent()) bubble->removeFromParent();
        node->addChild(bubble);
    }
};

/// The recording scene of the main island's bars and the dialogs both boards share.
class FakeScene : public Recording<testing_support::IdleScene> {};
/// The dragon event's own scene (its board, bars and layout), recording alike: for the bars and dialogs
/// that only it opens.
class FakeScene2 : public Recording<MergeGameScene2> {};

class BarsTest : public testing_support::ScreenTest, protected testing_support::Sandbox {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        enterSandbox("bars", 5);
        pro::ScaledLayer::resetValues();
        loadStrings();
        loadFrames();
        engine::LayoutLoader::purgeCache();

        root = engine::Scene::create();
        director->runWithScene(root);
        scene = std::make_unique<FakeScene>();
        scene->node = root;
        scene->frame.popupParent = root;
        frame(0);
    }
    void TearDown() override {
        // The scene graph goes first (dialogs still open hand their bubbles over), then the fake scenes.
        ScreenTest::TearDown();
        scene2.reset();
        scene.reset();
        pro::Localization::destroyInstance();
        leaveSandbox();
    }

    /// A player past the tutorial.
    MergeGameData& player() { return playerPastTutorial(); }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += FRAME)
            director->tick(FRAME);
    }
    void key(engine::KeyCode code) { director->getEventDispatcher()->dispatchKey(code, false); }
    /// A plain square under a frame name the sheets don't have.
    static void standIn(const std::string& name) {
        auto* cache = engine::SpriteFrameCache::getInstance();
        if (name.empty() || cache->getSpriteFrameByName(name)) return;
        cache->addSpriteFrame(engine::SpriteFrame::create(engine::Texture2D::createEmpty(8, 8), {0, 0, 8, 8}), name);
    }

    /// The dragon event's recording scene, made on first use; the current scene from then on.
    FakeScene2* dragonScene() {
        if (!scene2) {
            scene2 = std::make_unique<FakeScene2>();
            scene2->node = root;
            scene2->frame.popupParent = root;
        }
        return scene2.get();
    }

    engine::Scene* root = nullptr;
    std::unique_ptr<FakeScene> scene;
    std::unique_ptr<FakeScene2> scene2;

private:
    void loadStrings();
    void loadFrames();
};

inline void BarsTest::loadStrings() {
    // The game's own texts in its seven languages, English first, with the label fonts of the build.
    pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                           std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
    engine::Font::setFallbacks({FONT_LATIN, FONT_CJK});
}

inline void BarsTest::loadFrames() {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"merge/images/ui.plist", "merge/images/atlas_ui.plist"})
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

}  // namespace bars_test
