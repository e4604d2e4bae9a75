#pragma once
// A tree (type 6) bearing the food of its animal index: saplings (levels 1..3) merge up to the ripe tree;
// a ripe tree's tap throws 4 to 6 foods, then it regrows for its step's time; after its last harvest it
// dies; a dead tree is cleared for energy and a wand over a countdown and leaves new saplings.
//
// kind.extra: harvests taken (ripe, regrowing); on a dead tree 0 not cleared, 1 cleared. kind.time:
// seconds grown while regrowing; on a dead tree under removal, the removal seconds + 1. The removal is the
// shared offer-then-countdown work (WorkMergeItem); the regrowth has its own panel.

#include "items/WorkMergeItem.h"

struct TreeDeadParam;
class ItemResultTipUI;
class TreeCollectUI;

/// One tree index's growth: entry 0 the number of harvests; then (grow seconds, experience) for each
/// harvest step 0..4.
extern const int32_t gTreeGrowParams[11][11];  // TreeGrowParams.cpp

class TreeMergeItem : public WorkMergeItem {
public:
    static TreeMergeItem* create();

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    /// Saplings only.
    bool isMergable() override;
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override;
    void onStartLife() override;
    void onStartMoving() override;
    void onEndMoving() override;

    /// Its gTreeGrowParams row; null outside the table.
    const int32_t* getGrowParam() const;
    int getGrowStep() const { return kind.extra; }
    /// Its dead-tree record; null outside the table.
    const TreeDeadParam* getDeadParam() const;
    void emitFoods();
    void showCollectUI(bool show);
    /// The cleared tree goes; its saplings take its cell and the cells around.
    void remove(bool save);
    void onGrown();
    void showResultTip(bool ripe);
    void showRemovingUI() { showCollectingUI(); }
    /// Dead, not cleared and under removal: the removal holds a wand.
    bool isRemovingNow() const { return isWorkingNow(); }
    bool checkGrown() const;
    void forceResult() { onGrown(); }
    int32_t getRemainTime() const;

    // WorkMergeItem: the removal.
    int32_t getWorkTime() const override;
    bool isWorkingNow() const override;

    ItemResultTipUI* resultTip = nullptr;  // a child at z-order 2
    TreeCollectUI* collectUI = nullptr;

protected:
    ItemUI* createOffer(const std::function<void()>& accept) override;
    /// Energy, then a wand.
    bool payForWork() override;
    bool holdsWand() const override { return true; }
    /// Cleared: extra 1, the saplings' tip.
    void onWorkFinished(ItemCollectingUI::FinishReason reason) override;
    /// Back to the uncleared dead tree; the energy stays spent.
    void onWorkStopped() override;
};
