#pragma once
// The main island's top bar: the crown level with its experience bar, the energy, the gold and the
// diamonds, and the shop buttons (see TopBarCore for what both modes' bars share).
//
// Hidden while the tutorial runs. The shop buttons appear from crown level 4, and so does the hint that the
// shop's free energy waits. Every change of experience or a currency posts a cloud snapshot; a crown
// level-up redraws the bars and queues the level-up dialog, whose closing at level 9 shows the zones
// portal. Held by value in its scene and built from the scene layout's node "TopBar". Engine thread only.

#include "board/ZonesPortal.h"
#include "scenes/TopBarCore.h"

class TopBar : public TopBarCore {
public:
    /// From this crown level on the shop buttons and the free-energy hint show.
    static constexpr int SHOP_LEVEL = 4;
    /// Reaching this crown level opens the way to the dragon event's zones portal.
    static constexpr int ZONES_PORTAL_LEVEL = ZonesPortal::OPEN_LEVEL;

    /// Finds the nodes under root, fills them, wires the buttons, installs the change callbacks and
    /// refreshes. Call once, after root has been moved onto the scene.
    bool initWithScene(engine::Node* root, MergeGameSceneBase* scene);
    /// Hidden during the tutorial; otherwise shown, with the shop buttons and the free-energy hint by level.
    void refresh();

    const TopBarCore& core() const { return *this; }

    /// Crown level and experience bar percent (of the current level's step).
    static int crownLevelOf(const MergeGameData& data);
    static float crownPercentOf(const MergeGameData& data);
    /// "experience/step" of the current level.
    static std::string crownProgressOf(const MergeGameData& data);

private:
    void onLevelUp();

    MergeGameSceneBase* scene_ = nullptr;
};
