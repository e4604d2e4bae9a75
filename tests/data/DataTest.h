/*
 * Lets the data tests drive board-dependent code without a real board or scene. A test fills a
 * sparse map of cells, and code that reaches the board through the scene's getBoard() gets answers
 * read from that map. Both searches share one filter and hand out pointers to cells disguised as
 * MergeItem pointers, which only this board's own getItemInfo can turn back. The scene's effects
 * are empty, so whatever they would set off doesn't happen. The fixture wraps each test in a
 * sandbox and drops the scene pointer before leaving it.
 */
#pragma once
// What the data tests share: the sandbox of every data test, and a fake scene with a fake board of items
// the test places.

#include <map>
#include <utility>
#include <vector>

#include "Sandbox.h"
#include "board/MergeBoardBase.h"

namespace data_test {

using testing_support::DAY;
using testing_support::SATURDAY_NOON;

/// A board of items the test places; every cell is valid, unlocked and active unless told otherwise.
class FakeBoard : public MergeBoardBase {
public:
    // The two flags act separately: a cell that isn't unlocked is left out of both searches, while
    // an inactive one is left out only of the active search.
    struct Cell {
        MergeKind kind;
        bool active = true;
        bool unlocked = true;
        int castleScore = 0;
    };

    int rows = 10, cols = 8;
    // Ordered by row, then column, so searches visit cells in that order. Map entries keep their
    // address when others are added, which the disguised item pointers depend on.
    std::map<std::pair<int, int>, Cell> cells;
    engine::Vec2 view{0, 0};
    float zoom = 1;
    std::vector<std::pair<engine::Vec2, pro::List<MergeKind>>> bubbles;
    bool hasWitch = false;
    int witchLevel = 0, witchLife = 0;

    // Creates the cell with its defaults if it is missing, so even a read through here makes the
    // position visible to searches.
    Cell& at(int r, int c) { return cells[{r, c}]; }
    void put(int r, int c, MergeKind kind) { at(r, c).kind = kind; }

    void initWithInfo(int, const MergeBoardInfo&, MergeGameSceneBase*) override {}
    int getType() const override { return 0; }
    // Columns step right by 100 and rows step down by 50: row 2, column 3 lies at (300, -100).
    engine::Vec2 getCellPos(const pro::IntVec2& p) override { return {100.0f * p.y, -50.0f * p.x}; }
    int getUnlockedCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cellsOut,
                                 pro::List<MergeItem*>* items) override {
        return search(test, cellsOut, items, false);
    }
    int getActiveCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cellsOut,
                               pro::List<MergeItem*>* items) override {
        return search(test, cellsOut, items, true);
    }
    // The count check comes first because operator[] would insert a missing cell, and later
    // searches would then count it.
    bool getCellActive(int r, int c) override { return cells.count({r, c}) ? cells[{r, c}].active : true; }
    MergeItemInfo getItemInfo(int r, int c) override {
        return cells.count({r, c}) ? MergeItemInfo(cells[{r, c}].kind) : MergeItemInfo();
    }
    // Valid only for pointers that came out of this board's search; a real MergeItem would be read
    // as a Cell.
    MergeItemInfo getItemInfo(const MergeItem* item) override {
        return MergeItemInfo(reinterpret_cast<const Cell*>(item)->kind);
    }
    engine::Vec2 getViewPosition() const override { return view; }
    float getViewScale() const override { return zoom; }
    void forEachBubble(const std::function<void(engine::Vec2, const pro::List<MergeKind>&)>& fn) override {
        for (auto& [at, contents] : bubbles)
            fn(at, contents);
    }
    int getCastleScore(int r, int c) override { return cells.count({r, c}) ? cells[{r, c}].castleScore : 0; }
    bool getWitch(int& level, int& life) override {
        level = witchLevel;
        life = witchLife;
        return hasWitch;
    }

private:
    int search(const CellItemTest& test, pro::List<MergeCell*>* cellsOut, pro::List<MergeItem*>* items,
               bool activeOnly) {
        int n = 0;
        for (auto& [pos, cell] : cells) {
            if (!cell.unlocked || (activeOnly && !cell.active)) continue;
            // A kind of type 0 is an empty cell and goes to the test as a null item.
            auto* item = cell.kind.type ? reinterpret_cast<MergeItem*>(&cell) : nullptr;
            if (!test(nullptr, item)) continue;
            // There are no MergeCell objects here, so a null stands in for each match and the list
            // still grows by one per match.
            if (cellsOut) cellsOut->add(nullptr);
            if (items) items->add(item);
            ++n;
        }
        return n;
    }
};

/// A scene that only has a board, and shows no effects.
class FakeScene : public testing_support::IdleScene {
public:
    FakeBoard board;
    MergeBoardBase* getBoard() override { return &board; }
    void showDialog(pro::Popup*, bool) override {}
    void addExperienceWithEffect(const engine::Vec2&, int, bool) override {}
    void addGoldWithEffect(const engine::Vec2&, int, bool) override {}
    void addDiamondWithEffect(const engine::Vec2&, int, bool) override {}
    void addEnergyWithEffect(const engine::Vec2&, int, bool) override {}
    void addBonusWithEffect(MergeBonusType, int, const engine::Vec2&, bool) override {}
    void addCollectEffect(const std::string&, int, const engine::Vec2&, const engine::Vec2&,
                          const std::function<void()>&, bool) override {}
    void addEffect(engine::Node*, bool) override {}
    void showTutorialArrow(const engine::Vec2&, pro::Direction, float) override {}
    void hideTutorialArrow() override {}
};

/// Every test gets an empty writable directory and store, UTC, a clock at SATURDAY_NOON and no singletons.
class DataTest : public ::testing::Test, protected testing_support::Sandbox {
protected:
    void SetUp() override { enterSandbox("data", 77); }
    void TearDown() override {
        MergeGameSceneBase::_instance = nullptr;
        leaveSandbox();
    }
};

}  // namespace data_test
