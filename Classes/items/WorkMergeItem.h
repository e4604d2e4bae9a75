#pragma once
// The offer-then-countdown flow that producers, houses, fountains and dead trees share. An idle item's tap
// opens an offer panel; its button pays (energy, a wand, or nothing) and starts the work; the work runs a
// countdown panel fed by the whole-second timer, and ends once, by time, video, diamonds or a free finish,
// or is stopped from the finish-or-stop dialog. A wand taken for the work is given back exactly once.
//
// The work's progress lives in kind.time: 0 idle, 1 at the start plus one per second run; the remaining
// seconds are T - time + 1 for a work of T seconds. So a saved board resumes the countdown where it stood
// and a catch-up update moves it by the whole time away.
//
// A family derives from it and fills the hooks: getWorkTime and, when its work is told apart by more than
// time, isWorkingNow; createOffer; payForWork (with the helpers below); onWorkFinished and onWorkStopped;
// and calls resumeWork from its onStartLife and updateWork from its onUpdate.

#include <functional>

#include "engine/core/Object.h"
#include "items/MergeItem.h"
#include "items/panels/ItemCollectingUI.h"

class ItemUI;

class WorkMergeItem : public MergeItem {
public:
    /// Shop tab of the energy offers.
    static constexpr int SHOP_TAB_ENERGY = 2;

    /// Seconds the current work runs (T); 0 when the item has none.
    virtual int32_t getWorkTime() const = 0;
    /// The work runs: 0 < time <= T.
    virtual bool isWorkingNow() const;
    /// The running work holds one of the player's wands (the board recounts them after loading).
    bool holdsWandNow() const { return holdsWand() && isWorkingNow(); }
    /// Seconds left of running work: T - time + 1.
    int32_t getWorkRemainTime() const { return getWorkTime() - kind.time + 1; }

    /// Opens the offer as the board's current panel (its next touch elsewhere closes it).
    void openOffer();
    /// The offer's button: pays, closes the offer, starts the work, saves.
    void acceptOffer();
    /// Shows the countdown panel (creating it on first use, over the item) for the running work.
    void showCollectingUI();

    void onStartMoving() override;
    void onEndMoving() override;

    ItemCollectingUI* getCollectingUI() const { return collectingUI_.get(); }
    ItemUI* getOfferUI() const { return offerUI_.get(); }

protected:
    // ---- Hooks ----

    /// The offer panel; its button must call accept. Null when the item has nothing to offer.
    virtual ItemUI* createOffer(const std::function<void()>& accept) = 0;
    /// The offer closed (reason from its close listener); the board is told of its current panel already.
    virtual void onOfferClosed(ItemUI::CloseReason) {}
    /// The house closes its offer before it pays; the others keep it open while the player lacks something.
    virtual bool closesOfferFirst() const { return false; }
    /// Pays for the work; false (after showing why) leaves the item idle. A family that takes a wand does
    /// so here through takeWand and answers true from holdsWand while the work runs.
    virtual bool payForWork() = 0;
    virtual bool holdsWand() const { return false; }
    /// After the work started (time 1, countdown shown), before the save.
    virtual void onWorkStarted() {}
    /// Whether the countdown panel shows for this work (producers hide short steps); it counts regardless.
    virtual bool showsCountdown() const { return true; }
    /// The countdown was shown (producers show their sparkle here).
    virtual void onCountdownShown() {}
    /// Once per work, after the panel is hidden and the wand given back; the family marks its work done.
    virtual void onWorkFinished(ItemCollectingUI::FinishReason) = 0;
    /// Once per work, after the panel is hidden, time set to 0 and the wand given back.
    virtual void onWorkStopped() {}
    /// Whether a start posts the cloud snapshot (the main island's items do).
    virtual bool postsSnapshot() const { return true; }

    // ---- For the family ----

    /// Start of life of running work: the countdown again, at the time left. Nothing when idle or done.
    void resumeWork();
    /// The whole-second timer for running work, fed into the countdown; true when kind.time moved. Without
    /// a panel (none could be made) the work finishes when its time is up.
    bool updateWork(float dt);
    /// Enough energy for cost; otherwise the shop opens on its energy tab (and first the play tutorial,
    /// once, when offerPlayTutorial) and the answer is false. Takes nothing.
    bool checkEnergy(int cost, bool offerPlayTutorial);
    /// Takes a wand for the work and reports it; false, with the extra-wand dialog, when none is free.
    bool takeWand();
    /// The board saves; with postsSnapshot, the cloud snapshot goes too.
    void saveBoard();
    /// Ends the work as if its countdown reached 0 (a family's own early finish).
    void finishWork(ItemCollectingUI::FinishReason reason);
    void stopWork();

private:
    void onOfferClose(ItemUI* offer, ItemUI::CloseReason reason);

    engine::WeakRef<ItemCollectingUI> collectingUI_;
    engine::WeakRef<ItemUI> offerUI_;
    /// The running work has a finish or a stop to come; both act only while it is set.
    bool armed_ = false;
    /// The wand of the running work is still out.
    bool wandOut_ = false;
};
