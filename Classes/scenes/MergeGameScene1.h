#pragma once
// The main island's scene: its board, the four bars (top, tasks, the right-hand column, bottom), the toasts, the
// once-a-second tick (shared with the dragon event's board, see MergeGameSceneBase) and the main island's answers to
// the scene interface. Built whole by its constructor, inside the engine scene that createScene returns; it is the
// current game scene from then on.
//
// Layout "merge/scene/GameScene.csb": "TopBar", "LeftBar", "RightBar" and "BottomBar" (the bars), the toasts
// "item_hint" ("label1", "img", "label2", "img2"), "not_enough_magic", "unlocks_at" and "no_animal" (each
// with "label"), and "btn_skip".

#include "scenes/BottomBar.h"
#include "scenes/MergeGameSceneBase.h"
#include "scenes/SettingBar.h"
#include "scenes/TaskBar.h"
#include "scenes/TopBar.h"
#include "scenes/tutorial/TutorialStep.h"

class MergeBoard1;

class MergeGameScene1 : public MergeGameSceneBase {
public:
    static constexpr const char* LAYOUT = "merge/scene/GameScene.csb";
    static constexpr const char* MAP_FILE = "merge/map/1.txt";
    /// The shop opens from this crown level on.
    static constexpr int SHOP_LEVEL = TopBar::SHOP_LEVEL;
    /// The zones portal leads somewhere from this crown level on.
    static constexpr int ZONES_LEVEL = TopBar::ZONES_PORTAL_LEVEL;
    /// Wands owned while the temporary one is held.
    static constexpr int WANDS_WITH_TEMPORARY = 3;

    /// A new engine scene holding a new main island; null when it can't be made.
    static engine::Scene* createScene() { return createSceneOf<MergeGameScene1>(); }

    MergeGameScene1();
    ~MergeGameScene1() override;

    void onEnterTransitionDidFinish() override;

    // The scene interface.
    MergeBoardBase* getBoard() override;
    void onLanguageChanged() override;
    engine::Vec2 getPowerPlusPosition() override;
    engine::Vec2 getShopPosition() override;
    void showMagicIslandDlg(int region) override;
    void showItemHintDlg(const MergeKind& kind) override;
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) override;
    void showAnimalFeedDlg(int animal) override;
    void showAnimalUnlockDlg(int animal) override;
    void showAnimalCompletedDlg(int animal) override;
    void showCastleUnlockDlg(int animal) override;
    void showCastleUpgradeDlg(CastleMergeItem* castle) override;
    void showCastleStarUpDlg(CastleMergeItem* castle, const std::function<void(int)>& onClose) override;
    void showCastleCompletedDlg(CastleMergeItem* castle) override;
    void showExtraWandDlg(bool showToast) override;
    void showNewTaskDlg(int slot, const std::function<void(int)>& onClose) override;
    void showTutorial() override;
    void findTask(const MergeTask& task) override;
    void showNewRegionDialogs(int region, bool hasCage, int cageAnimal, bool hasCastle, int castleAnimal) override;
    void refreshSelf() override;
    TaskBar* getTaskBar() override { return &taskBar; }
    void refreshBottomBar() override { bottomBar.refresh(); }
    engine::Vec2 getFoodPosition() override { return bottomBar.getFoodPosition(); }
    engine::Vec2 getWandPosition() override { return settingBar.getWandPosition(); }
    void showSettingDlg() override;
    /// The quit question, shown at once; the Back key opens it.
    void showExitDialog();
    void showSignInDlg() override;
    void showLotteryDlg() override;
    void showDailyAchieveDlg() override;
    void showRewardDlg() override;
    void showLevelUpDlg(const std::function<void(int)>& onClose) override;
    void showArchiveDlg(int tab) override;
    void showExtraRewardDlg() override;

    /// Leaves for the dragon event's board behind the curtain.
    void gotoBoard2() override;
    void showTutorial_Zone() override;
    /// The zones portal's travel dialog, at once.
    void showZonesPortalDlg() override;
    void closeHelpDialog() override;
    void showAnimalUnlockDialogs(int animal) override;
    /// The thanks for a completed castle of an animal index: one line of that animal.
    void showCastleUnlockDialogs(int animal) override;

    // The tutorial and the conversations (scenes/tutorial/).

    /// A speech box from the left or the right edge, queued; onClose receives its close reason.
    void showDialogLeftDlg(int speaker, const char* key, const std::function<void(int)>& onClose) override;
    void showDialogRightDlg(int speaker, const char* key, const std::function<void(int)>& onClose) override;
    /// The skip button's handler: the guidance goes and the whole tutorial counts as skipped.
    void onTutorialSkipPressed();
    engine::Node* getSkipButton() const { return btnSkip; }

    /// The zone-lock toast: the zones portal below its level.
    void showUnlocksAt() override;
    /// A match has no effect on the island's scene.
    void onPlayMatch() {}

    MergeBoard1* getBoard1() const { return board; }
    TopBar& getTopBar() { return topBar; }
    SettingBar& getSettingBar() { return settingBar; }
    BottomBar& getBottomBar() { return bottomBar; }
    engine::Node* getItemHint() const { return itemHint; }
    engine::Node* getWandToast() const { return notEnoughMagic; }
    engine::Node* getUnlocksAt() const { return unlocksAt; }
    /// The toast of the Feeding button while no animal is on the board.
    engine::Node* getNoAnimalToast() const { return noAnimal; }

protected:
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void updatePowerBonus(int seconds) override { topBar.updatePowerBonus(seconds); }
    engine::Node* getPowerCountdown() override { return topBar.getPowerCountdown(); }
    void refreshTopBar() override { topBar.refresh(); }
    void refreshTickBars() override;

private:
    void showHelpDialog(TutorialStep step, const std::function<void(int)>& onClose);
    void seedTutorialTask(const MergeTask& task, const std::function<void()>& then);
    void nextTutorialStep();
    void startThanksConversation();
    void onStoryEnd();
    void endTutorialAtOnce();
    void finishTutorial();
    void createChilds();

    MergeBoard1* board = nullptr;
    TopBar topBar;
    TaskBar taskBar;
    SettingBar settingBar;
    BottomBar bottomBar;
    engine::Node* itemHint = nullptr;
    engine::Node* notEnoughMagic = nullptr;
    engine::Node* unlocksAt = nullptr;
    engine::Node* noAnimal = nullptr;
    engine::Node* btnSkip = nullptr;
};
