#pragma once
// The zones portal's travel popup: the dragon zone, whose "Go" works while the dragon event's window is
// open (three days of every six from its start), and a second zone still to come. Shown at once, without
// a mask or an opening sound; whether "Go" works is decided when it opens.
//
// Layout "merge/scene/ZonesPortalDlg.csb": "title", "title2", "btn_close", "1" ("btn_go" with "lbl"),
// "2" ("lbl").

#include <cstdint>

#include "dialogs/GameDialog.h"

/// The dragon event runs in cycles from its start; its window is the first half of each.
constexpr int64_t DRAGON_CYCLE_SECONDS = 518400;
constexpr int64_t DRAGON_WINDOW_SECONDS = 259200;

/// Where now lies in the event's cycle: 0 .. DRAGON_CYCLE_SECONDS - 1, also before the start.
constexpr int64_t dragonCyclePhase(int64_t now, int64_t start) {
    int64_t phase = (now - start) % DRAGON_CYCLE_SECONDS;
    return phase < 0 ? phase + DRAGON_CYCLE_SECONDS : phase;
}
constexpr bool isDragonWindowOpen(int64_t now, int64_t start) {
    return dragonCyclePhase(now, start) < DRAGON_WINDOW_SECONDS;
}

class ZonesPortalDialog : public GameDialog {
public:
    static ZonesPortalDialog* create() { return createDialog<ZonesPortalDialog>(); }
    virtual void initWithScene(MergeGameSceneBase* scene);
};
