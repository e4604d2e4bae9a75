#pragma once
// The three milestones of a castle (the top house of an animal, over four cells):
// - CastleUnlockDialog, for a castle still under its spell: three houses one level below it make it;
// - CastleStarUpDialog, a star gained: what a cycle pays and the bonus, before and after; its opener's
//   close handler pays the star-up bonus, however the dialog closes;
// - CastleCompletedDialog, a castle just built by a merge: its reward, paid by the one tap on "btn_click"
//   (the Back key closes it without paying), with sparks that take turns once a second.
//
// Layouts: "merge/scene/CleanAlarmDlg.csb" ("title", "title2", "1".."3", "node"/"2", "btn_close"),
// "merge/scene/StarUpDlg.csb" ("title", "continue", "btn_click"; panels "1" and "2" each with "target",
// "star1".."star3", "res1".."res3" ("img", "lbl_cnt") and "lbl_percent"), "merge/scene/CastleCompletedDlg.csb"
// ("p2".."p4", "body" with "lbl_title", "lbl_content", "target" and "rewards_3" ("reward1".."reward3",
// "lbl_cnt1".."lbl_cnt3"), "lbl_click", "btn_click").

#include "dialogs/GameDialog.h"
#include "engine/core/Object.h"

class CastleMergeItem;

class CastleUnlockDialog : public GameDialog {
public:
    static CastleUnlockDialog* create() { return createDialog<CastleUnlockDialog>(); }
    /// For an animal index 1..11; another index shows the layout's own pictures and no name.
    virtual void initWithDialog(int animal, MergeGameSceneBase* scene);

private:
    int animal_ = 0;
};

class CastleStarUpDialog : public GameDialog {
public:
    static CastleStarUpDialog* create() { return createDialog<CastleStarUpDialog>(); }
    virtual void initWithDialog(CastleMergeItem* castle, MergeGameSceneBase* scene);
};

class CastleCompletedDialog : public GameDialog {
public:
    /// The sparks "p2", "p3", "p4" restart in turn, one a second, resting two seconds in every five.
    static constexpr float SPARK_PERIOD = 1.0f;
    static constexpr int SPARK_CYCLE = 5;

    static CastleCompletedDialog* create() { return createDialog<CastleCompletedDialog>(); }
    virtual void initWithDialog(MergeGameSceneBase* scene, CastleMergeItem* castle);
    void update(float dt) override;

    /// Which spark restarts at tick n: 0 for "p2", 1 for "p3", 2 for "p4", -1 for none.
    static int sparkAt(int tick) { return tick % SPARK_CYCLE < 3 ? tick % SPARK_CYCLE : -1; }

private:
    void claim();

    engine::WeakRef<CastleMergeItem> castle_;
    int animal_ = 0;
    float seconds_ = 0;
    int ticks_ = 0;
    engine::Node* sparks_[3] = {};
};
