#pragma once
// The dragon event's scene (game mode 2): its board from "merge/map/2.txt", the three bars (top, the
// collection book at the right edge, the way home and the shop at the bottom), the merge hint toast, and
// the once-a-second tick shared with the main island (see MergeGameSceneBase). There is no task bar, no
// tutorial and no Back key here. Experience earned on this board is dragon experience.
//
// The scene never checks the event's window: once entered, it plays until the player goes home. It can
// hand items to the main island's board as one bubble in that board's state file (prepareMainGameBubble).
//
// Layout "merge/scene/GameScene2.csb": "TopBar", "RightBar", "BottomBar", the toasts "item_hint" and
// "not_enough_magic" (nothing shows the latter here).

#include <vector>

#include "scenes/BottomBar2.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/RightBar2.h"
#include "scenes/TopBar2.h"

class MergeBoard2;
class MergeGameStateBase;

class MergeGameScene2 : public MergeGameSceneBase {
public:
    static constexpr const char* LAYOUT = "merge/scene/GameScene2.csb";
    static constexpr const char* MAP_FILE = "merge/map/2.txt";
    /// The screen point (design units) whose place on the main island's saved view a gift lands near.
    static constexpr engine::Vec2 MAIN_BUBBLE_POSITION{360, 640};

    /// A new engine scene holding a new dragon event board; null when it can't be made.
    static engine::Scene* createScene() { return createSceneOf<MergeGameScene2>(); }

    MergeGameScene2();
    ~MergeGameScene2() override;

    void onEnterTransitionDidFinish() override;

    // The scene interface, as the dragon event answers it.
    MergeBoardBase* getBoard() override;
    void onLanguageChanged() override;
    engine::Vec2 getPowerPlusPosition() override;
    engine::Vec2 getShopPosition() override;
    void showMagicIslandDlg(int region) override;
    void showItemHintDlg(const MergeKind& kind) override;
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) override;
    void showAnimalFeedDlg(int) override {}
    void showAnimalUnlockDlg(int) override {}
    void showAnimalCompletedDlg(int animal) override;
    void showCastleUnlockDlg(int) override {}
    void showCastleUpgradeDlg(CastleMergeItem*) override {}
    void showCastleStarUpDlg(CastleMergeItem*, const std::function<void(int)>&) override {}
    void showCastleCompletedDlg(CastleMergeItem* castle) override;
    void showExtraWandDlg(bool) override {}
    void showNewTaskDlg(int, const std::function<void(int)>&) override {}
    void showTutorial() override;
    void showNewRegionDialogs(int, bool, int, bool, int) override {}
    void refreshSelf() override;
    void showDragonGiftDlg() override;
    void showArchiveDlg(int tab) override;

    /// The main island's animal gift has no place on this board: nothing to refresh.
    void refreshAnimalGift() {}
    /// Goes home to the main island behind the curtain.
    void gotoMainGame();
    /// Hands count copies of kind to the main island's board as one bubble, saved in its state file before
    /// this returns, where giftSpot puts it for the view the player left there (a fresh board from the
    /// layout when none is saved). Neither the main island's scene nor its board is built: none of its
    /// sounds, dialogs or time away is touched. False when the file could not be written (count below 1
    /// stores nothing and succeeds).
    bool prepareMainGameBubble(const MergeKind& kind, int count) override;
    /// Where a gift lands on a saved board: seen from viewPoint (board-node units: the point a board on this
    /// screen shows at MAIN_BUBBLE_POSITION), above the open cell, among those nearest the middle of the saved
    /// view, that keeps farthest from the bubbles already there (the board's own spread, BubbleFlight.h), so
    /// gifts land on land out of the clouds and apart. Board coordinates; the middle of the view without
    /// any open cell.
    static engine::Vec2 giftSpot(const MergeGameStateBase& state, engine::Vec2 viewPoint);

    MergeBoard2* getBoard2() const { return board; }
    TopBar2& getTopBar() { return topBar; }
    RightBar2& getRightBar() { return rightBar; }
    BottomBar2& getBottomBar() { return bottomBar; }
    engine::Node* getItemHint() const { return itemHint; }
    engine::Vec2 getMainGamePosition() const { return bottomBar.getMainGamePosition(); }

protected:
    /// The Back key does nothing on the dragon event's board.
    void onKeyReleased(engine::KeyCode, engine::Event*) override {}
    void updatePowerBonus(int seconds) override { topBar.updatePowerBonus(seconds); }
    engine::Node* getPowerCountdown() override { return topBar.getPowerCountdown(); }
    void refreshTopBar() override { topBar.refresh(); }
    void refreshTickBars() override;

private:
    void createChilds();

    MergeBoard2* board = nullptr;
    TopBar2 topBar;
    RightBar2 rightBar;
    BottomBar2 bottomBar;
    engine::Node* itemHint = nullptr;
    engine::Node* notEnoughMagic = nullptr;
    /// The kinds of the bubble being handed to the main island.
    std::vector<MergeKind> mainGameKinds;
};
