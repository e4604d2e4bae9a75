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

    static constexpr engine::Color4B BACKGROUND{0, 24, 36, 255};
    /// The location mark stands while the current region is below this.
    static constexpr int LAST_MARKED_REGION = 8;

    // ---- Regions and the location mark (BoardRegions.cpp) ----

    /// Uncovers region number; with moveOn the location mark moves on to the region after it.
    void unlockRegion(int number, bool moveOn) override;
    void unlockNextRegion() override;
    /// Puts the mark on a region's centre (off the board when it has no cells) with the picture of the
    /// fountain of that level, live at once when that fountain has been found.
    void moveLocationMark(int number);
    /// Lights the mark: its arrow, its prompt and its button. Nothing without a mark, when it is lit, or
    /// when it stands off the board past the last region.
    void activateLocationMark();
    /// Puts the mark's light out: no arrow, no prompt, its button disabled.
    void dimLocationMark();
    void onFountainActivated(int level) override;

    engine::Node* locationMark = nullptr;  // not owned: a node of the mark layer
    /// The mark stands on a region that has cells (not off the board after the last one).
    bool locationMarkOnBoard = false;

protected:
    void createBoard();
    /// The mark over the next region, while regions are left to open.
    void createLocationMark();
};
