#pragma once
// The dragon event's top bar: the dragon level with its experience bar, the energy, the gold and the
// diamonds (see TopBarCore for what both modes' bars share).
//
// Unlike the main island's bar it is never hidden by the tutorial, opens the shop at any level, never shows
// the free-energy hint and posts no cloud snapshots. Its crown button and each dragon level-up queue the
// dragon gifts. Held by value in the dragon event's scene, built from its layout's node "TopBar".

#include "scenes/TopBarCore.h"

class MergeGameScene2;

class TopBar2 : public TopBarCore {
public:
    bool initWithScene(engine::Node* root, MergeGameScene2* scene);
    /// Hides the energy hint and shows the three shop buttons.
    void refresh();

    const TopBarCore& core() const { return *this; }

    static int dragonLevelOf(const MergeGameData& data);
    /// Of the current dragon level's step; full from the last level on.
    static float dragonPercentOf(const MergeGameData& data);
    /// "experience/step" of the current dragon level; empty at the top one.
    static std::string dragonProgressOf(const MergeGameData& data);

private:
    MergeGameScene2* scene_ = nullptr;
};
