#pragma once
// The game scene as everything below it sees it: the one interface through which boards, items, bars,
// dialogs and the task generator act on the game that runs now. Both game scenes implement it; the
// operations of the main island only do nothing on the dragon event's board.
//
// Positions are world positions unless said otherwise.

#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"
#include "engine/core/Types.h"
#include "pro/IntVec2.h"

namespace engine {
class Node;
}
namespace pro {
class Popup;
class PopupFrame;
}  // namespace pro
class MergeBoardBase;
class TaskBar;
struct MergeTask;
class CastleMergeItem;
/// What a reward pays out in (0 gold, 1 diamonds, 2 energy, 3 experience), defined with the item pictures.
/// Shop tabs (0 building, 1 food, 2 energy, 3 gold, 4 diamond, 5 chosen by the shop), defined by the shop.
enum SHOP_BUTTON_ITEM : int;

class MergeGameSceneBase {
public:
    /// The game scene that runs now, or null.
    inline static MergeGameSceneBase* _instance = nullptr;

    virtual ~MergeGameSceneBase() = default;

    /// The scene's board; never null once the scene is built.
    virtual MergeBoardBase* getBoard() = 0;
    virtual void onLanguageChanged() = 0;
    virtual engine::Vec2 getPowerPlusPosition() = 0;
    virtual engine::Vec2 getShopPosition() = 0;
    /// Shows a popup at once (now) or queues it after the popups before it.
    virtual void showDialog(pro::Popup* popup, bool now) = 0;
    virtual void showMagicIslandDlg(int region) = 0;
    virtual void showItemHintDlg(const MergeKind& kind) = 0;
    virtual void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) = 0;
    virtual void showAnimalFeedDlg(int animal) = 0;
    virtual void showAnimalUnlockDlg(int animal) = 0;
    virtual void showAnimalCompletedDlg(int animal) = 0;
    virtual void showCastleUnlockDlg(int animal) = 0;
    virtual void showCastleUpgradeDlg(CastleMergeItem* castle) = 0;
    /// onClose receives the popup's close reason.
    virtual void showCastleStarUpDlg(CastleMergeItem* castle, const std::function<void(int)>& onClose) = 0;
    virtual void showCastleCompletedDlg(CastleMergeItem* castle) = 0;
    virtual void showExtraWandDlg(bool showToast) = 0;
    virtual void showNewTaskDlg(int slot, const std::function<void(int)>& onClose) = 0;
    /// Icons fly from a position to the top bar; the amount is added when the last arrives.
    virtual void addExperienceWithEffect(const engine::Vec2& from, int amount, bool onTop) = 0;
    virtual void addGoldWithEffect(const engine::Vec2& from, int amount, bool onTop) = 0;
    virtual void addDiamondWithEffect(const engine::Vec2& from, int amount, bool onTop) = 0;
    virtual void addEnergyWithEffect(const engine::Vec2& from, int amount, bool onTop) = 0;
    /// One of the four above by bonus type; any other type does nothing.
    virtual void addBonusWithEffect(MergeBonusType type, int amount, const engine::Vec2& from, bool onTop) = 0;
    /// count icons of a sprite frame fly from one position to another; onArrive runs when the last lands.
    virtual void addCollectEffect(const std::string& frame, int count, const engine::Vec2& from, const engine::Vec2& to,
                                  const std::function<void()>& onArrive, bool onTop) = 0;
    /// Moves a node onto one of the scene's effect layers, keeping its world position.
    virtual void addEffect(engine::Node* node, bool onTop) = 0;
    /// Runs the tutorial for the current step; callers raise the step first.
    virtual void showTutorial() = 0;
    /// Hides the arrow after `seconds` when that is above 0.
    virtual void showTutorialArrow(const engine::Vec2& position, pro::Direction direction, float seconds) = 0;
    virtual void hideTutorialArrow() = 0;
    virtual void showTutorial_Play() = 0;
    virtual void showNewRegionDialogs(int region, bool hasCage, int cageAnimal, bool hasCastle, int castleAnimal) = 0;
    /// Redraws the scene's bars.
    virtual void refreshSelf() = 0;

    // What the bars and dialogs ask of the scene beyond the above. The dragon event's board keeps the
    // defaults where it has no such thing.

    /// The queue in which popups wait behind the open ones; null when the scene has none.
    virtual pro::PopupFrame* getPopupFrame() { return nullptr; }
    /// The main island's task bar; null on the dragon event's board.
    virtual TaskBar* getTaskBar() { return nullptr; }
    /// Queues the level-up dialog without a sound; onClose, when set, is one of its close handlers.
    virtual void showLevelUpDlg(const std::function<void(int)>& onClose) { (void)onClose; }
    /// Queues the dragon gifts without a sound (the dragon event's level-up).
    virtual void showDragonGiftDlg() {}
    virtual void refreshBottomBar() {}
    /// The board shows the zones portal, moves the camera to it and points at it.
    virtual void showTutorial_Zone() {}
    /// The board picks an item that serves the task and moves the camera to it.
    virtual void findTask(const MergeTask& task) { (void)task; }

    // The reward bubble of a dialog that grants items: a new bubble from the board, shown in the dialog
    // until the board takes it over where it stands on screen and moves it to the view's centre.

    /// A new bubble, not yet on the board; null when the board can't make one.
    virtual engine::Node* prepareNewBubble() { return nullptr; }
    /// Puts count copies of a kind into a bubble made by prepareNewBubble.
    virtual void addBubbleContent(engine::Node* bubble, const MergeKind& kind, int count) {
        (void)bubble, (void)kind, (void)count;
    }
    virtual void addAndLocateBubble(engine::Node* bubble) { (void)bubble; }
};
