#pragma once
// A castle: the top of a theme's house chain, over four cells (BigMergeItem). Locked (grey) until houses of
// the level below are merged into it; then it eats built houses of its theme for score, up to three
// stars, and produces gold, diamonds and trees every cycle. Every operation answers for the master,
// whichever of the four cells was asked; the three slave items have no picture.
//
// kind on the master: extra 0 locked, 1 or more active; time the seconds of the running cycle.

#include "engine/core/Object.h"
#include "items/BigMergeItem.h"

namespace engine {
class ProgressTimer;
}
struct CastleParam;
struct CastleStepParam;
class ItemResultTipUI;

class CastleMergeItem : public BigMergeItem {
public:
    static constexpr int MAX_STARS = 3;

    static CastleMergeItem* create();

    bool onClick() override;
    void initWithKind(const MergeKind& kind, MergeBoardBase* board) override;
    bool isMergable() override { return false; }
    bool isMovable() override { return true; }
    bool onUpdate(float dt) override;
    void onStartLife() override;
    void onStartMoving() override;
    void onEndMoving() override;

    /// gCastleParams[index - 1]; null outside the table.
    const CastleParam* getCastleParam() const;
    /// The step of the current star count.
    const CastleStepParam* getCastleStepParam() const;
    /// Stars 0..3; on the master, rest (when given) receives the score beyond the last star reached.
    int getStar(int* rest) const;
    bool isActive() const;
    int getScore() const;
    void setScore(int score);

    /// A built house of that level was fed to the castle: score 3^(level - 1), a star-up when one is reached.
    void onEat(int level);
    /// The star-up's gold, diamonds and energy (the star-up dialog's close).
    void applyStarUpBonus();
    /// The cycle finishes now (the upgrade dialog).
    void forceResult();
    /// The prompt shown while a house the castle can eat is held.
    void showEatingState(bool show);
    void setActive(bool active);
    void refreshStars();
    void showResultTip(bool show);
    /// The cycle's gold, diamonds and trees.
    void emitResultItems();

    int32_t score = 0;
    ItemResultTipUI* resultTip = nullptr;  // a child at z-order 2
    engine::Node* eatingPrompt = nullptr;  // a child at z-order 1
    engine::Node* starsNode = nullptr;     // on the board's panel layer; null on a slave
    engine::ProgressTimer* starTimers[MAX_STARS] = {};

private:
    /// The master castle: the item itself before the board wires it; null for a slave not wired yet.
    CastleMergeItem* masterCastle();
    const CastleMergeItem* masterCastle() const;

    /// Whether the stars showed when the drag began: 0 nothing remembered, 1 hidden, 2 shown.
    int starsBeforeDrag_ = 0;
};

// What the board does with a big item that may be a castle; for any other big item they do nothing.
/// The item is an active castle.
bool isActiveCastle(BigMergeItem* item);
/// Feeds the castle a built house of that level.
void feedCastle(BigMergeItem* item, int level);
/// Shows or hides the castle's prompt for a house it can eat.
void showCastleEating(BigMergeItem* item, bool show);
