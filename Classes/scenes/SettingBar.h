#pragma once
// The main island's right-hand column: the settings button, the wand counter with its plus button, the
// daily sign-in, the lottery and the way into the dragon event with the countdown of its open window.
//
// Nodes under the bar's root: "btn_setting"; "btn_magic" with "btn_add" and "text" ("count/owned");
// "btn_signin" and "btn_luckdraw", each with its hint "img_tip"; "btn_draon" with "panel"/"lbl_time".
//
// The whole column hides while the tutorial runs. The wand and lottery buttons work from crown level 4; the
// plus shows while another wand can be had. The sign-in goes for good after the last of its days.
//
// The dragon event exists from crown level 9. It runs in cycles from dragonActivityStartTime: the first
// half of each cycle is the open window. The first refresh inside a new window moves the start on to that
// window's local midnight and wipes the previous event's progress and board; a closed half changes nothing.
//
// Held by value in its scene and built from the scene layout's node "RightBar". Its one change callback
// (the wands) leaves with every game-data callback when the scene changes, or with the bar. Engine thread only.

#include <cstdint>

#include "engine/core/Types.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine
class MergeGameData;
class MergeGameSceneBase;

/// When the dragon event is open, and what a refresh does about it; times in seconds.
struct DragonWindow {
    /// The event's start time to keep (changed when a new window has begun).
    int64_t start = 0;
    /// The progress of the previous event is to be wiped (a new event starts at `start`).
    bool reset = false;
    /// The window is open; seconds left in it.
    bool open = false;
    int secondsLeft = 0;
};

class SettingBar {
public:
    /// The event's cycle and, at its beginning, the open window.
    static constexpr int64_t DRAGON_CYCLE = 518400;
    static constexpr int64_t DRAGON_OPEN = 259200;
    /// The dragon event exists from this crown level on.
    static constexpr int DRAGON_LEVEL = 9;
    /// The wand and the lottery buttons work from this crown level on.
    static constexpr int WAND_LEVEL = 4;
    /// Wands owned once the extra one is held: no more can be had.
    static constexpr int WANDS_FULL = 3;
    /// Sign-in rewards there are; after the last the button goes.
    static constexpr int SIGN_IN_DAYS = 15;
    /// The click sound of the dragon button.
    static constexpr int SOUND_DRAGON = 0;

    SettingBar() = default;
    SettingBar(const SettingBar&) = delete;
    SettingBar& operator=(const SettingBar&) = delete;
    /// Drops its wand callback when that is still its own.
    ~SettingBar();

    /// Finds the nodes, wires the buttons, installs the wand callback and refreshes. Call once.
    bool initWithScene(engine::Node* root, MergeGameSceneBase* scene);
    /// Visibility, enabled states, hints and the dragon event.
    void refresh();
    /// The dragon-event rule (from refresh).
    void refreshDragonTime();
    /// Where flying wands land: the wand counter.
    engine::Vec2 getWandPosition() const;

    /// The rule itself: the stored start (0: no event yet) against now, local midnights as the machine has them.
    static DragonWindow dragonWindow(int64_t start, int64_t now);

    engine::Node* getRoot() const { return root_; }

private:
    void showWands();

    MergeGameSceneBase* scene_ = nullptr;
    MergeGameData* data_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Node* magic_ = nullptr;
    engine::Node* magicAdd_ = nullptr;
    engine::ui::Text* magicLabel_ = nullptr;
    engine::Node* signIn_ = nullptr;
    engine::Node* signInTip_ = nullptr;
    engine::Node* lottery_ = nullptr;
    engine::Node* lotteryTip_ = nullptr;
    engine::Node* dragon_ = nullptr;
    engine::ui::Text* dragonTime_ = nullptr;
    bool installed_ = false;
};
