#pragma once
// What the bar and dialog tests share: fresh data singletons and store in a directory of their own, a
// clock moved by hand, the game's texts in English, the interface sheets, and a bare scene with a fake
// game scene that records what is asked of it.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "pro/Math.h"
#include "pro/Popup.h"
#include "pro/ScaledLayer.h"
#include "scenes/MergeGameSceneBase.h"

namespace bars_test {

constexpr float FRAME = 1.f / 60;
constexpr int64_t NOON = 1709985600;  // 2024-03-09 12:00:00 UTC

/// A game scene that records the calls of the bars and dialogs.
class FakeScene : public MergeGameSceneBase {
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

    FakeScene() { _instance = this; }
    ~FakeScene() override {
        if (_instance == this) _instance = nullptr;
    }

    MergeBoardBase* getBoard() override { return nullptr; }
    void onLanguageChanged() override {}
    engine::Vec2 getPowerPlusPosition() override { return {}; }
    engine::Vec2 getShopPosition() override { return {}; }
    void showDialog(pro::Popup* popup, bool now) override {
        if (now)
            popup->show(node, 100);
        else
            frame.registerPopupToShow(popup, -1);
    }
    void showMagicIslandDlg(int) override {}
    void showItemHintDlg(const MergeKind&) override {}
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) override {
        shopTabs.push_back(tab);
        shopSwitches.push_back(switchTab);
    }
    void showAnimalFeedDlg(int) override {}
    void showAnimalUnlockDlg(int) override {}
    void showAnimalCompletedDlg(int) override {}
    void showCastleUnlockDlg(int) override {}
    void showCastleUpgradeDlg(CastleMergeItem*) override {}
    void showCastleStarUpDlg(CastleMergeItem*, const std::function<void(int)>&) override {}
    void showCastleCompletedDlg(CastleMergeItem*) override {}
    void showExtraWandDlg(bool) override {}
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
    void showTutorial() override {}
    void showTutorialArrow(const engine::Vec2&, pro::Direction, float) override {}
    void hideTutorialArrow() override {}
    void showTutorial_Play() override {}
    void showNewRegionDialogs(int, bool, int, bool, int) override {}
    void refreshSelf() override {}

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

class BarsTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        dir =
            std::filesystem::temp_directory_path() / ("hoofhaven-bars-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        if (const char* assets = std::getenv("HOOFHAVEN_ASSETS"))
            engine::FileUtils::getInstance()->setAssetRoot(assets);
        setenv("TZ", "UTC", 1);
        tzset();
        clock = NOON;
        engine::setClock([this] { return clock; });
        engine::setFixedSeed(true, 5);
        pro::Math::randomize();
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
        // The scene graph goes first (dialogs still open hand their bubbles over), then the fake scene.
        ScreenTest::TearDown();
        scene.reset();
        delete TaskManager::_instance;
        delete RewardManager::_instance;
        delete DailyAchievementManager::_instance;
        delete MergeGameData::_instance;
        pro::Localization::destroyInstance();
        engine::KeyValueStore::destroyInstance();
        engine::setClock(nullptr);
        engine::setFixedSeed(false);
        unsetenv("TZ");
        tzset();
        std::filesystem::remove_all(dir);
    }

    /// A player past the tutorial.
    MergeGameData& player() {
        auto& store = *engine::KeyValueStore::getInstance();
        store.setBoolForKey("fte", true);
        store.flush();
        return *MergeGameData::getInstance();
    }
    void run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += FRAME)
            director->tick(FRAME);
    }
    void key(engine::KeyCode code) { director->getEventDispatcher()->dispatchKey(code, false); }
    /// A tap at a world position.
    void tap(engine::Vec2 at) {
        engine::Touch t;
        t.location = t.previous = t.start = at;
        director->getEventDispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::BEGAN, {&t});
        director->getEventDispatcher()->dispatchTouches(engine::EventDispatcher::TouchPhase::ENDED, {&t});
    }
    void tapNode(const engine::Node* node);
    /// A plain square under a frame name the sheets don't have (yet).
    static void standIn(const std::string& name) {
        auto* cache = engine::SpriteFrameCache::getInstance();
        if (name.empty() || cache->getSpriteFrameByName(name)) return;
        cache->addSpriteFrame(engine::SpriteFrame::create(engine::Texture2D::createEmpty(8, 8), {0, 0, 8, 8}), name);
    }

    std::filesystem::path dir;
    int64_t clock = 0;
    engine::Scene* root = nullptr;
    std::unique_ptr<FakeScene> scene;

private:
    void loadStrings();
    void loadFrames();
};

inline void BarsTest::tapNode(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

inline void BarsTest::loadStrings() {
    // The game's own texts in its seven languages, English first, with the label fonts of the build.
    pro::Localization::getInstance()->init(LANGUAGE_COUNT, gLanguageTypes, gszLanguageFiles,
                                           std::make_unique<pro::XmlLocalFileLoader>(), "cur_lang_index");
    engine::Font::setFallbacks({FONT_LATIN, FONT_CJK});
}

inline void BarsTest::loadFrames() {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"merge/images/ui.plist", "merge/images/atlas_ui.plist"})
        if (engine::FileUtils::getInstance()->isFileExist(sheet) && !cache->isSpriteFramesWithFileLoaded(sheet))
            cache->addSpriteFramesWithFile(sheet);
}

}  // namespace bars_test
