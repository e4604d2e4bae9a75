#pragma once
// What both resource producers share (mode 1: ResourceMergeItem; the dragon event: ResourceMergeItem2). A
// producer works through a fixed chain of steps: each is bought through an offer, runs a countdown, then
// waits with a result tip until a tap collects it and throws the step's items around the producer. After
// the last step the producer goes and its final items take its cell.
//
// kind.extra: steps collected (0 .. n - 1; the current step is step extra); kind.time: 0 idle, 1..T
// running, above T ready (T the current step's time). The producer neither merges nor moves. A kind
// outside its tables (no step to run) stands still: a tap does nothing and it never counts.
//
// The two differ only through the hooks: their tables (getStepParam, getStepCount), their offer panel,
// what a start costs, the result tip's icon, how a collected line's kinds are chosen and what a
// collection reports.

#include "engine/core/Object.h"
#include "items/WorkMergeItem.h"
#include "pro/List.h"

struct ResourceStepParam;
class ItemResultTipUI;
class ItemStepBarUI;
class WandEffect;

class ProducerMergeItem : public WorkMergeItem {
public:
    /// 0 idle, 1 running, 2 ready.
    enum State : int { STATE_IDLE = 0, STATE_RUNNING = 1, STATE_READY = 2 };
    /// The mode-1 tutorial step that guides the player through the first producer step, and the next one.
    static constexpr int TUTORIAL_STEP_PRODUCER = 15;
    static constexpr int TUTORIAL_STEP_AFTER_PRODUCER = 16;
    /// How far above the producer the tutorial arrow points while its offer is open (board units).
    static constexpr float TUTORIAL_ARROW_RISE = 90;

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool onUpdate(float dt) override;
    void onStartLife() override;

    /// The number of steps in the producer's chain (n); 0 when its kind has no row.
    virtual int getStepCount() const = 0;
    /// The current step's record; null when extra lies outside the chain.
    virtual const ResourceStepParam* getStepParam() const = 0;
    int getState() const;
    bool isCollectingNow() const { return isWorkingNow(); }
    int32_t getRemainTime() const { return getWorkRemainTime(); }
    int32_t getWorkTime() const override;

    /// Collects the ready step: its items fly out (the producer goes after its final step). Nothing unless
    /// a result waits.
    void emitResultItems();
    void showResultTip();
    /// The step bar shows when asked and a step has been collected.
    void showStepBarUI(bool show);

    ItemStepBarUI* getStepBar() const { return stepBar.get(); }

    engine::WeakRef<ItemStepBarUI> stepBar;  // on the board's panel layer; closed with the producer
    WandEffect* wandEffect = nullptr;        // a child at z-order 1
    ItemResultTipUI* resultTip = nullptr;    // a child at z-order 2

protected:
    // ---- Hooks of the two producers ----

    /// The kind of one result line before counting: the mode-1 producer fills in animal indexes (randomAnimal
    /// is drawn once per collection, 0 .. topUnlockedAnimal - 1).
    virtual MergeKind resolveResultKind(const MergeKind& line, int randomAnimal) const = 0;
    /// The kind the result tip shows for the step's first line.
    virtual MergeKind resultTipKind(const MergeKind& firstLine) const = 0;
    /// The collection's side effects after the save and the experience (the tutorial).
    virtual void onCollected(bool finalStep) = 0;
    /// Whether the mode-1 tutorial guides this producer (tutorial arrow at step 15).
    virtual bool followsTutorial() const { return false; }

    /// The start of a step that has been paid for: its sound, and its energy taken.
    void spendStepEnergy(int cost);
    /// The tutorial guides this producer now.
    bool tutorialGuidesNow() const;

    // WorkMergeItem
    bool showsCountdown() const override;
    void onCountdownShown() override;
    void onWorkFinished(ItemCollectingUI::FinishReason reason) override;
    void onWorkStopped() override;
    void onOfferClosed(ItemUI::CloseReason reason) override;

private:
    void endWandEffect();
    /// Builds the collected step's kinds in random order (see emitResultItems).
    void drawResultKinds(const ResourceStepParam& step, pro::List<MergeKind>& out) const;
};
