#pragma once
// The popup of a working castle whose cycle is still running: its stars and the way to the next one, what
// a cycle pays at its star count and the bonus percent of that count, and the countdown to the next
// payout with a diamond button that finishes the cycle now (one diamond for each started minute).
//
// Layout "merge/scene/CastleUpgrade.csb": "title", "title2", "btn_close", "lbl_percent", "star1".."star3"
// (each over its empty star), "slider", "lbl_progress", "img_source", "target", "res1".."res3" (each
// "img", "lbl_cnt"), "text1", "text2", "timer_bg" ("lbl_time"), "btn_diam" ("label").

#include "dialogs/GameDialog.h"
#include "engine/core/Object.h"

namespace engine {
class ProgressTimer;
namespace ui {
class Text;
}
}  // namespace engine
class CastleMergeItem;
struct CastleParam;

/// The diamonds that finish a cycle with that many seconds left: one for each started minute.
constexpr int castleFinishPrice(int remaining) { return remaining > 0 ? (remaining + 59) / 60 : 0; }

/// The fill of star k (0..2) of a castle with `stars` full stars and `points` toward the next, in percent.
float castleStarPercent(const CastleParam& param, int stars, int points, int k);
/// The slider's percent toward the next star (full with three stars) and its text "points/needed".
int castleProgressPercent(const CastleParam& param, int stars, int points);
std::string castleProgressText(const CastleParam& param, int stars, int points);

class CastleUpgradeDialog : public GameDialog {
public:
    static CastleUpgradeDialog* create() { return createDialog<CastleUpgradeDialog>(); }
    virtual void initWithDialog(CastleMergeItem* castle, MergeGameSceneBase* scene);
    /// The countdown and the price follow the castle's cycle.
    void update(float dt) override;

    /// Seconds left of the cycle as of the last update.
    int getRemaining() const { return remaining_; }
    engine::ProgressTimer* getStarFill(int k) const { return stars_[k]; }

private:
    void finishNow();

    engine::WeakRef<CastleMergeItem> castle_;
    int remaining_ = 0;
    engine::ProgressTimer* stars_[3] = {};
    // The two texts every frame writes.
    engine::ui::Text* timeLabel_ = nullptr;
    engine::ui::Text* priceLabel_ = nullptr;
};
