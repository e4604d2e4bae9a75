#pragma once
// What the region and witch tests share: a game scene that also writes down the region stories and the
// new-task notices it is asked for, and an island of three regions stacked from top to bottom.

#include <vector>

#include "board/Witch.h"
#include "items/ItemsTestSupport.h"

namespace region_test {

using namespace items_test;

class RegionScene : public RecordingScene {
public:
    struct Story {
        int region;
        bool hasCage;
        int cage;
        bool hasCastle;
        int castle;
    };
    std::vector<Story> stories;
    std::vector<int> newTasks;

    void showNewRegionDialogs(int region, bool hasCage, int cage, bool hasCastle, int castle) override {
        stories.push_back({region, hasCage, cage, hasCastle, castle});
    }
    void showNewTaskDlg(int slot, const std::function<void(int)>&) override { newTasks.push_back(slot); }
};

/// Rows 0..3 region 1, 4..7 region 2, 8..11 region 3 (three columns each); a cage in region 2 and a
/// castle of index 1 in region 3.
inline Layout threeRegions() {
    Layout layout(12, 3);
    for (int r = 4; r < 12; ++r) {
        for (int c = 0; c < 3; ++c)
            layout.cell(r, c, cellValue(r < 8 ? 2 : 3));
    }
    layout.item(5, 1, CAGE2).item(8, 1, CASTLE1);
    return layout;
}

class RegionTest : public SceneBoardTest<RegionScene> {
protected:
    /// A board built as the scene builds it, known to the recording scene (and it to the board).
    template <class Board = MergeBoard1>
    Board* island(const Layout& layout, bool keepSave = false) {
        Board* board = build<Board>(layout, keepSave);
        board->scene = gameScene.get();
        gameScene->board = board;
        return board;
    }

    /// The witch flown in to region 2 as the tutorial brings her: level 1, full life.
    MergeBoard1* islandWithWitch(const Layout& layout) {
        MergeBoard1* board = island(layout);
        board->moveWitch(2);
        play(1.1f);
        return board;
    }

    /// Gives the witch a level with its full capacity as life.
    static void setWitch(MergeBoard1* board, int level) {
        board->witch->life = 0;
        board->witch->setLevel(level);
        board->witch->setLife(board->witch->life);
    }

    /// The opacity of a region's clouds, or -1 when its first cell has none.
    static int cloudOpacity(MergeBoardBase* board, int row, int col) {
        engine::Node* cloud = board->getCell(row, col)->findNode(CELL_NODE_CLOUD);
        return cloud ? cloud->getOpacity() : -1;
    }
};

}  // namespace region_test
