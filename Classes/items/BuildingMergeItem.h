#pragma once
// What houses (mode 1) and fountains (the dragon event) share. A building of a level with a build time
// stands grey with a mark until it is built: a tap offers to build it, building runs a countdown, and only
// a built building merges. kind.time: 0 unbuilt, 1..T building, above T built; T = 0 is built from the
// start. Buildings move in every state; the countdown hides during a drag.
//
// The two differ through the hooks: the build-time table, the offer panel, the payment, and what a
// finished building reports.

#include "items/WorkMergeItem.h"

namespace engine {
class Sprite;
}

class BuildingMergeItem : public WorkMergeItem {
public:
    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMergable() override { return isActive(); }
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override;
    void onStartLife() override;

    /// Built: T = 0 or time > T.
    bool isActive() const;
    bool isBuildingNow() const { return isWorkingNow(); }
    int32_t getRemainTime() const { return getWorkRemainTime(); }
    /// T, from the family's table.
    virtual int32_t getBuildTime() const = 0;
    int32_t getWorkTime() const override { return getBuildTime(); }

    /// Built at once, without reports: time past T, in colour, no mark.
    virtual void activate();
    /// In colour without the mark (true) or grey with it (false); the state is not changed.
    void setActive(bool active);
    /// The mark of an unfinished building, made on first use.
    void showBuildMark(bool show);

    engine::Sprite* buildMark = nullptr;  // a child of the picture at z-order 1

protected:
    /// The tap on a built building (the item hint, where the family shows one).
    virtual void onBuiltClick() = 0;
    /// The family's report of a finished building (after it is in colour).
    virtual void onBuilt() = 0;

    // WorkMergeItem
    bool closesOfferFirst() const override { return true; }
    void onWorkFinished(ItemCollectingUI::FinishReason reason) override;
    /// Saves: the wand is back, and a restart must not find the building still under way.
    void onWorkStopped() override;
};
