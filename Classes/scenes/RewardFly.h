#pragma once
// The reward fly effects of a game scene: a reward (experience, gold, diamonds, energy) bursts out as a
// handful of icons where it was earned and flies along a curve to its counter on the top bar, and the
// amount is credited when the last icon lands. Both game scenes hold one and forward the scene interface's
// adders to it; they differ only in their top bar and in the experience they credit.
//
// An amount is never lost and never paid twice: one still flying when the scene ends, or when the
// application goes to the background or exits, is credited at that moment, and its icons land without
// crediting again. Engine thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/ItemLevelLimits.h"
#include "engine/core/Types.h"

namespace engine {
class Node;
}
class TopBarCore;

class RewardFly {
public:
    /// Icons per reward, whatever the amount.
    static constexpr int MAX_ICONS = 10;
    /// The board's item scale and cell height at the default cell size (board units).
    static constexpr float ITEM_SCALE = 0.65f;
    static constexpr float CELL_HEIGHT = 78.65f;
    /// Seconds: the first icon's burst and pause, and every icon's flight.
    static constexpr float BURST_TIME = 0.1f;
    static constexpr float PAUSE_TIME = 0.08f;
    static constexpr float FLIGHT_TIME = 0.5f;

    static constexpr const char* ICON_EXP = "merge/images/ui/UI_icon_exp.png";
    static constexpr const char* ICON_GOLD = "merge/images/ui/UI_icon_gold.png";
    static constexpr const char* ICON_DIAMOND = "merge/images/ui/UI_icon_Diamonds.png";
    static constexpr const char* ICON_POWER = "merge/images/ui/UI_icon_power.png";

    /// Which experience the scene's rewards raise, and whether collected gold counts for the tasks.
    enum class Mode { MAIN_ISLAND, DRAGON };

    RewardFly();
    RewardFly(const RewardFly&) = delete;
    RewardFly& operator=(const RewardFly&) = delete;
    /// Credits whatever is still flying.
    ~RewardFly();

    /// The two effect layers (the icons fly in the upper one when asked), the top bar whose counters
    /// they fly to, and the mode.
    void init(engine::Node* effectLayer, engine::Node* topEffectLayer, const TopBarCore* topBar, Mode mode);
    /// The board's item scale and cell height, which size the icons and their burst.
    void setBoardGeometry(engine::Vec2 itemScale, float cellHeight);

    // The scene interface's adders. from is a world position; amounts of 0 or less fly nothing and pay
    // nothing (the main island still reports gold to the tasks).
    void addExperience(engine::Vec2 from, int amount, bool onTop);
    void addGold(engine::Vec2 from, int amount, bool onTop);
    void addDiamond(engine::Vec2 from, int amount, bool onTop);
    void addEnergy(engine::Vec2 from, int amount, bool onTop);
    /// By bonus type (gold, diamonds, energy, experience); any other type does nothing.
    void addBonus(MergeBonusType type, int amount, engine::Vec2 from, bool onTop);

    /// count icons of a sprite frame fly from one world position to another; onArrive runs once, when the
    /// last lands (or when the scene settles first). Sound 12 plays even when count is below 1, and then
    /// nothing flies and onArrive never runs.
    void collect(const std::string& frame, int count, engine::Vec2 from, engine::Vec2 to,
                 std::function<void()> onArrive, bool onTop);
    /// Moves a node into an effect layer, keeping its world position and its running actions.
    void addEffect(engine::Node* node, bool onTop);

    /// A credit for a flight the caller runs itself (an item flying to its counter): the returned function
    /// pays it when the flight lands, settle() pays it first when the scene ends or the application leaves;
    /// either way it runs once.
    std::function<void()> hold(std::function<void()> credit);
    /// Runs every onArrive still waiting, in the order the flights started.
    void settle();
    /// settle() on every live RewardFly: the application goes to the background or exits.
    static void settleAll();
    /// Flights whose onArrive hasn't run yet.
    int pendingCount() const;

private:
    struct Pending {
        std::map<int, std::function<void()>> credits;
        int next = 0;
        /// Runs and forgets one credit; nothing when it has already run.
        void pay(int id);
    };

    engine::Node* layer(bool onTop) const;
    void credit(const char* icon, engine::Vec2 to, int amount, bool onTop, engine::Vec2 from,
                std::function<void()> pay);

    engine::Node* effectLayer_ = nullptr;
    engine::Node* topEffectLayer_ = nullptr;
    const TopBarCore* topBar_ = nullptr;
    Mode mode_ = Mode::MAIN_ISLAND;
    engine::Vec2 itemScale_{ITEM_SCALE, ITEM_SCALE};
    float cellHeight_ = CELL_HEIGHT;
    std::shared_ptr<Pending> pending_;
};
