#pragma once
// What the item tests share: the board fixture with a game scene that records what items ask of it
// (dialogs, shop tabs, fly effects), a dialog stand-in for the countdown panels, and frame stepping.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardTestSupport.h"
#include "items/panels/ItemDialogLink.h"
#include "pro/Localization.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace items_test {

using namespace board_test;

/// A finish-or-stop or finish-now dialog: records the times it is told and can close itself.
class FakeDialog : public ItemDialogLink {
public:
    void setTime(int seconds) override { times.push_back(seconds); }
    void notifyUIClose() override { ++uiClosed; }
    void setLinkCloseCallback(std::function<void()> fn) override { onClose = std::move(fn); }
    void close() {
        if (auto fn = std::move(onClose)) fn();
    }

    std::vector<int> times;
    int uiClosed = 0;
    std::function<void()> onClose;
};

/// The game scene as the items see it: it answers everything and writes down what it was asked.
class RecordingScene : public MergeGameSceneBase {
public:
    MergeBoardBase* board = nullptr;
    std::vector<int> shopTabs;
    std::vector<MergeKind> hints;
    int extraWandDialogs = 0;
    int playTutorials = 0;
    int tutorials = 0;
    int arrowHides = 0;
    int helpCloses = 0;
    /// The animal index of every feeding, unlock and freed-animal dialog asked for.
    std::vector<int> feedDialogs, unlockDialogs, completedDialogs;
    std::vector<int> newTaskDialogs;
    int gold = 0, diamonds = 0, energy = 0, experience = 0;
    FakeDialog dialog;
    int completeStopDialogs = 0;
    std::vector<int> castleUnlocks;
    int castleUpgrades = 0, castlesCompleted = 0;
    /// The close handlers of the star-up dialogs asked for, in order.
    std::vector<std::function<void(int)>> starUps;
    engine::Vec2 foodPosition{600, 1200};
    engine::Vec2 wandPosition{100, 1200};

    MergeBoardBase* getBoard() override { return board; }
    void onLanguageChanged() override {}
    engine::Vec2 getPowerPlusPosition() override { return {}; }
    engine::Vec2 getShopPosition() override { return {}; }
    void showDialog(pro::Popup*, bool) override {}
    void showMagicIslandDlg(int) override {}
    void showItemHintDlg(const MergeKind& kind) override { hints.push_back(kind); }
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool) override { shopTabs.push_back(static_cast<int>(tab)); }
    void showAnimalFeedDlg(int animal) override { feedDialogs.push_back(animal); }
    void showAnimalUnlockDlg(int animal) override { unlockDialogs.push_back(animal); }
    void showAnimalCompletedDlg(int animal) override { completedDialogs.push_back(animal); }
    void showCastleUnlockDlg(int animal) override { castleUnlocks.push_back(animal); }
    void showCastleUpgradeDlg(CastleMergeItem*) override { ++castleUpgrades; }
    void showCastleStarUpDlg(CastleMergeItem*, const std::function<void(int)>& onClose) override {
        starUps.push_back(onClose);
    }
    void showCastleCompletedDlg(CastleMergeItem*) override { ++castlesCompleted; }
    void showExtraWandDlg(bool) override { ++extraWandDialogs; }
    void showNewTaskDlg(int slot, const std::function<void(int)>&) override { newTaskDialogs.push_back(slot); }
    void addExperienceWithEffect(const engine::Vec2&, int amount, bool) override { experience += amount; }
    void addGoldWithEffect(const engine::Vec2&, int amount, bool) override { gold += amount; }
    void addDiamondWithEffect(const engine::Vec2&, int amount, bool) override { diamonds += amount; }
    void addEnergyWithEffect(const engine::Vec2&, int amount, bool) override { energy += amount; }
    /// Keeps the node's world position on the scene itself.
    void addEffect(engine::Node* node, bool) override {
        engine::Vec2 world = pro::Util::getWorldPosition(node);
        engine::Ref<engine::Node> keep(node);
        node->removeFromParent();
        node->setPosition(pro::Util::getLocalPosition(this, world));
        addChild(node, Z_EFFECT);
    }
    void showTutorial() override { ++tutorials; }
    void showTutorial_Play() override { ++playTutorials; }
    void hideTutorialArrow() override { ++arrowHides; }
    void closeHelpDialog() override { ++helpCloses; }
    void showNewRegionDialogs(int, bool, int, bool, int) override {}
    void refreshSelf() override {}
    engine::Vec2 getFoodPosition() override { return foodPosition; }
    engine::Vec2 getWandPosition() override { return wandPosition; }
    ItemDialogLink* showCompleteStopDlg(ItemCollectingUI*) override {
        ++completeStopDialogs;
        return &dialog;
    }
};

/// The board fixture with a game scene of the test's own kind on the running scene, in English.
template <class GameScene>
class SceneBoardTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        static const pro::Language english[] = {pro::Language::ENGLISH};
        static const char* const files[] = {"merge/texts/en.xml"};
        pro::Localization::getInstance()->init(1, english, files, std::make_unique<pro::XmlLocalFileLoader>(), "");
        gameScene = new GameScene();
        gameScene->autorelease();
        scene->addChild(gameScene.get());
    }
    void TearDown() override {
        if (gameScene) gameScene->removeFromParent();
        gameScene = nullptr;
        BoardTest::TearDown();
        pro::Localization::destroyInstance();
    }

    /// Seconds of frames, so actions, landings, skeletons and their callbacks run.
    void play(float seconds) {
        for (long i = std::lround(seconds * 60); i > 0; --i)
            frame();
    }

    engine::Ref<GameScene> gameScene;
};

class ItemTest : public SceneBoardTest<RecordingScene> {
protected:
    /// A main island board of that layout, known to the recording scene.
    MergeBoard1* board1(const Layout& layout) {
        MergeBoard1* board = build(layout, false, gameScene);
        gameScene->board = board;
        return board;
    }
    /// The board goes as a game that ends does, and comes back from its save `seconds` later.
    MergeBoard1* restart(MergeBoardBase* board, const Layout& layout, int seconds) {
        board->saveState(false);  // as the board's end does; the node itself may linger until the frame ends
        board->removeFromParent();
        boards.clear();
        clock += seconds;
        MergeBoard1* again = build(layout, true);
        gameScene->board = again;
        return again;
    }
};

}  // namespace items_test
