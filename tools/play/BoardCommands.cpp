// The board's play commands: `tap-cell R C` and `drag R1 C1 R2 C2`, on cell centres, with the cells
// brought into view first, as a player would scroll to them.

#include <string>
#include <vector>

#include "Driver.h"
#include "board/MergeBoardBase.h"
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

/// The running board and the grid positions of the arguments, or why not.
std::string parse(const std::vector<std::string>& args, size_t count, MergeBoardBase*& board,
                  std::vector<pro::IntVec2>& cells) {
    if (args.size() != count) return "wants " + std::to_string(count) + " numbers";
    MergeGameSceneBase* scene = MergeGameSceneBase::_instance;
    board = scene ? scene->getBoard() : nullptr;
    if (!board) return "no board on screen";
    for (size_t i = 0; i < count; i += 2) {
        pro::IntVec2 p;
        if (!readInt(args[i], p.x) || !readInt(args[i + 1], p.y)) return "not a cell: " + args[i] + " " + args[i + 1];
        if (!board->isInside(p)) return "cell " + args[i] + " " + args[i + 1] + " is off the board";
        cells.push_back(p);
    }
    return {};
}

std::string tapCell(play::Driver& driver, const std::vector<std::string>& args) {
    MergeBoardBase* board = nullptr;
    std::vector<pro::IntVec2> cells;
    if (std::string why = parse(args, 2, board, cells); !why.empty()) return why;
    board->focus(board->getCellPos(cells[0]));
    driver.frames(SETTLE_TIME);
    driver.touchAt(board->getCellWorldPos(cells[0]));
    driver.frames(SETTLE_TIME);
    return {};
}

std::string drag(play::Driver& driver, const std::vector<std::string>& args) {
    MergeBoardBase* board = nullptr;
    std::vector<pro::IntVec2> cells;
    if (std::string why = parse(args, 4, board, cells); !why.empty()) return why;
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
