#pragma once
// What the two top bars share: the strip with the level and its experience bar, the energy over 80 with
// its regeneration countdown and free-energy hint, the gold and the diamonds, and three buttons that open
// the shop on the energy, gold and diamond tabs. The main island's TopBar shows the crown level, the
// dragon event's TopBar2 the dragon level; each says what its level-up does and whether a change posts a
// cloud snapshot.
//
// The core owns none of its nodes (the scene graph does) and finds them by name under the bar's root:
// "crown", "power", "gold", "diamond", each with "lbl_cnt", "btn" and "img_tip" ("crown" with "pro_bar"
// and "lbl_exp", "power" with "lbl_upgrade_time"). It installs the game data's change callbacks for the level,
// experience, energy, gold and diamonds and drops them again when it goes, unless another bar has
// installed its own since. Engine thread only.

#include <functional>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Node;
namespace ui {
class LoadingBar;
class Text;
}  // namespace ui
}  // namespace engine
class MergeGameData;
class MergeGameSceneBase;

/// A change callback installed by a bar: the data singletons hold these so that a bar can tell, when it
/// goes, whether a callback is still its own (a newer scene's bars may have replaced it meanwhile).
template <class... Args>
struct BarHandler {
    const void* owner = nullptr;
    std::function<void(Args...)> fn;
    void operator()(Args... args) const { fn(args...); }
};

/// Empties callback when it holds a BarHandler of that owner.
template <class Callback>
void dropBarHandler(Callback& callback, const void* owner) {
    if (auto* h = callback.template target<BarHandler<>>(); h && h->owner == owner) callback = nullptr;
}
template <class Callback, class Arg>
void dropBarHandlerOf(Callback& callback, const void* owner) {
    if (auto* h = callback.template target<BarHandler<Arg>>(); h && h->owner == owner) callback = nullptr;
}

/// Energy shown as "value/80"; the regeneration stops there.
constexpr int POWER_SHOWN_MAX = 80;

class TopBarCore {
public:
    /// How one game mode's bar differs from the other's.
    struct Mode {
        /// The level beside the crown, and how far the experience bar is filled (0..100).
        int (*level)(const MergeGameData&) = nullptr;
        float (*percent)(const MergeGameData&) = nullptr;
        /// The experience as written on the bar ("35/50"); empty at the top level.
        std::string (*progress)(const MergeGameData&) = nullptr;
        /// Each change of experience or a currency posts a cloud snapshot to the next engine tick.
        bool postSnapshots = false;
    };

    TopBarCore() = default;
    TopBarCore(const TopBarCore&) = delete;
    TopBarCore& operator=(const TopBarCore&) = delete;
    /// Drops the callbacks this bar installed that are still installed.
    ~TopBarCore();

    /// Finds the nodes, fills the labels, hides the three hints and the countdown, wires the shop buttons
    /// to the scene and installs the five change callbacks; onLevelUp runs after the level label is redrawn.
    /// On a screen wider than the design the three counters move to its right edge.
    void init(engine::Node* root, MergeGameSceneBase* scene, const Mode& mode, std::function<void()> onLevelUp);

    void showLevel();
    void showExperience();
    void showPower();
    void showGold();
    void showDiamond();

    /// Only shows or hides; the layout decides where things stand.
    void setShopButtonsVisible(bool visible);
    void setPowerHintVisible(bool visible);
    /// The regeneration countdown, "mm:ss" and longer.
    void updatePowerBonus(int seconds);

    // World positions: the targets of the flying rewards.
    engine::Vec2 getExpPosition() const;
    engine::Vec2 getGoldPosition() const;
    engine::Vec2 getDiamondPosition() const;
    engine::Vec2 getPowerPosition() const;
    /// The energy button beside the energy label.
    engine::Vec2 getPowerPlusPosition() const;

    engine::Node* getRoot() const { return root_; }
    MergeGameData* getData() const { return data_; }
    engine::Node* getPowerCountdown() const;

private:
    void spreadToScreen();
    void installHandlers(std::function<void()> onLevelUp);
    void dropHandlers();
    /// A change callback that redraws and, where the mode says so, posts a snapshot.
    BarHandler<> handler(void (TopBarCore::*redraw)());

    MergeGameData* data_ = nullptr;
    engine::Node* root_ = nullptr;
    Mode mode_;
    engine::ui::Text* levelLabel_ = nullptr;
    engine::ui::LoadingBar* expBar_ = nullptr;
    engine::ui::Text* expLabel_ = nullptr;
    engine::ui::Text* powerLabel_ = nullptr;
    engine::Node* powerHint_ = nullptr;
    engine::ui::Text* powerCountdown_ = nullptr;
    engine::ui::Text* goldLabel_ = nullptr;
    engine::Node* goldHint_ = nullptr;
    engine::ui::Text* diamondLabel_ = nullptr;
    engine::Node* diamondHint_ = nullptr;
    bool installed_ = false;
};

/// Posts one cloud snapshot to the next engine tick, built from the data as it is then.
void postCloudSnapshot();
