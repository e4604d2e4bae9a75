// The board's play commands: `tap-cell R C` and `drag R1 C1 R2 C2`, on cell centres, with the cells
// brought into view first, as a player would scroll to them.

#include <ostream>
#include <string>
#include <vector>

#include "Driver.h"
#include "board/MergeBoardBase.h"
#include "items/MergeItem.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int DRAG_STEPS = 24;       // a drag goes in this many moves, a frame apart
constexpr float SETTLE_TIME = 0.1f;  // frames after the view moves, before the touch

bool readInt(const std::string& word, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(word, &used);
        return used == word.size();
    } catch (...) {
        return false;
    }
}

/// The running board and the grid positions of the arguments; no board, and why not, when they don't fit.
struct Target {
    MergeBoardBase* board = nullptr;
    std::vector<pro::IntVec2> cells;
    std::string why;
};

Target parse(const std::vector<std::string>& args, size_t count) {
    if (args.size() != count) return {nullptr, {}, "wants " + std::to_string(count) + " numbers"};
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    MergeBoardBase* board = scene ? scene->getBoard() : nullptr;
    if (!board) return {nullptr, {}, "no board on screen"};
    Target target{board, {}, {}};
    for (size_t i = 0; i < count; i += 2) {
        pro::IntVec2 p;
        if (!readInt(args[i], p.x) || !readInt(args[i + 1], p.y))
            return {nullptr, {}, "not a cell: " + args[i] + " " + args[i + 1]};
        if (!board->isInside(p)) return {nullptr, {}, "cell " + args[i] + " " + args[i + 1] + " is off the board"};
        target.cells.push_back(p);
    }
    return target;
}

std::string tapCell(play::Driver& driver, const std::vector<std::string>& args, std::ostream&) {
    auto [board, cells, why] = parse(args, 2);
    if (!board) return why;
    board->focus(board->getCellPos(cells[0]));
    driver.frames(SETTLE_TIME);
    driver.touchAt(board->getCellWorldPos(cells[0]));
    driver.frames(SETTLE_TIME);
    return {};
}

std::string drag(play::Driver& driver, const std::vector<std::string>& args, std::ostream& out) {
    auto [board, cells, why] = parse(args, 4);
    if (!board) return why;
    // Not a failure (a player may try to drag a cage), but a script should hear why nothing moved.
    if (MergeItem* item = board->getItem(cells[0]); item && !item->isMovable())
        out << "drag: the item at " << args[0] << " " << args[1] << " does not move\n";
    // The view centres between the two cells, so that both are on screen when they are near each other.
    board->focus((board->getCellPos(cells[0]) + board->getCellPos(cells[1])) * 0.5f);
    driver.frames(SETTLE_TIME);
    engine::Vec2 from = board->getCellWorldPos(cells[0]), to = board->getCellWorldPos(cells[1]);
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= DRAG_STEPS; ++i)
        points.push_back(from + (to - from) * (static_cast<float>(i) / DRAG_STEPS));
    driver.dragAlong(points);
    driver.frames(SETTLE_TIME);
    return {};
}

[[maybe_unused]] const bool registered = [] {
    play::Driver::addCommand("tap-cell", tapCell);
    play::Driver::addCommand("drag", drag);
    return true;
}();

}  // namespace
