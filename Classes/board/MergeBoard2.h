#pragma once
// The dragon event's board (game mode 2): a night background with two star fields, no castles, no water,
// and one location mark while regions are left to open.

#include "board/MergeBoardBase.h"

class MergeGameState2;

class MergeBoard2 : public MergeBoardBase {
public:
    MergeBoard2();
    ~MergeBoard2() override;

    void initWithInfo(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene) override;
    int getType() const override { return 1; }
    /// As on the main island: a glass that goes while dragged ends the drag; the first busy producer or
    /// house is pointed at.
    void notifyGlassDestroy(GlassMergeItem* glass) override;
    void onNoExtraWand() override;
    /// A separate arrow over the item at pos that removes itself after seconds.
    void showArrow(const pro::IntVec2& pos, float seconds);

    MergeGameState2* getState2() const;  // NOLINT(bugprone-virtual-near-miss): getState, typed

    static constexpr engine::Color4B BACKGROUND{0, 24, 36, 255};
    /// The location mark stands while the current region is below this.
    static constexpr int LAST_MARKED_REGION = 8;

    engine::Node* locationMark = nullptr;  // not owned: a node of the mark layer

protected:
    void createBoard();
};
