// How the free player touches the game: a node on screen, the item on a cell (found where its picture is
// what a finger would pick), a drag from cell to cell, the button of an item's panel.

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "board/MergeComponent.h"
#include "engine/scene/Director.h"
#include "items/CastleMergeItem.h"
#include "items/ItemUI.h"
#include "items/MergeItem.h"
#include "scenarios/ScreenTouch.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenarios/autoplay/FreePlayerSight.h"
#include "tools/play/Driver.h"

namespace autoplay {

namespace {

/// Where a touch on an item is looked for: up to this many steps of this size above its cell's centre.
constexpr int PICK_RISES = 12;
constexpr float PICK_STEP = 12;
/// The farthest a drag goes in one slide when its ends don't fit on one screen (board units).
constexpr float DRAG_STEP = 420;
/// The bars' depth along the edges of the screen, where a touch would reach a bar rather than the board.
constexpr float SIDE_BARS = 145, BOTTOM_BAR = 165, TOP_BAR = 125;

using scenario::worldBox;

}  // namespace

bool FreePlayer::tapNode(engine::Node* node) {
    engine::Rect box = worldBox(node);
    return send(fmt::format("touch {:.0f} {:.0f}", box.midX(), box.midY()));
}

bool FreePlayer::tapPath(const std::string& path) {
    std::string why;
    engine::Node* node = driver_.findTarget(play::Driver::pathNames(path), &why);
    if (!node) return false;
    tapNode(node);
    return true;
}

void FreePlayer::note(int row, int col) {
    MergeItem* item = runningBoard() ? runningBoard()->getItem(row, col) : nullptr;
    note_ = item ? fmt::format("  # {} {} {} {} {}", item->kind.type, item->kind.index, item->kind.level,
                               item->kind.extra, item->kind.time)
                 : "";
}

bool FreePlayer::pointOn(int row, int col, engine::Vec2* at) {
    MergeBoardBase* b = runningBoard();
    MergeItem* item = b ? b->getItem(row, col) : nullptr;
    if (!item) return false;
    auto same = [](MergeComponent* picked, MergeItem* target) {
        auto* a = dynamic_cast<CastleMergeItem*>(picked);
        auto* t = dynamic_cast<CastleMergeItem*>(target);
        if (a && t) return a->getMaster() == t->getMaster();
        return picked == target;
    };
    // Pictures stand up from their cells and overlap those behind them: look up from the cell's centre for
    // a point where the item itself is what a touch would pick.
    const engine::Vec2 base = b->getCellWorldPos(row, col);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (int rise = 0; rise <= PICK_RISES; ++rise) {
        const float dy = PICK_STEP * static_cast<float>(rise);
        for (float dx : {0.f, -PICK_STEP, PICK_STEP, -2 * PICK_STEP, 2 * PICK_STEP}) {
            engine::Touch touch;
            touch.location = touch.previous = touch.start = base + engine::Vec2(dx, dy);
            touch.viewHeight = win.height;
            // Clear of the bars along the edges of the screen.
            if (touch.location.x < SIDE_BARS || touch.location.x > win.width - SIDE_BARS ||
                touch.location.y < BOTTOM_BAR || touch.location.y > win.height - TOP_BAR)
                continue;
            if (same(b->getSelectedItem(&touch, false, true), item)) {
                *at = touch.location;
                return true;
            }
        }
    }
    return false;
}

void FreePlayer::bringIntoView(engine::Vec2 boardPoint) {
    // As the play tool's cell commands do: the view moves there as a player's pan would.
    if (MergeBoardBase* b = runningBoard()) b->focus(boardPoint);
    wait(SETTLE);
}

bool FreePlayer::tapCell(int row, int col) {
    MergeBoardBase* b = runningBoard();
    if (!b) return false;
    note(row, col);
    bringIntoView(b->getCellPos(row, col));
    engine::Vec2 at;
    if (!pointOn(row, col, &at)) {
        history_.push_back(
            fmt::format("{:.0f}s {}: nothing to touch at {} {}{}", driver_.gameSeconds(), moveName_, row, col, note_));
        return false;
    }
    bool ok = send(fmt::format("touch {:.0f} {:.0f}", at.x, at.y));
    settle();
    return ok;
}

bool FreePlayer::drag(int fromRow, int fromCol, int toRow, int toCol) {
    MergeBoardBase* b = runningBoard();
    if (!b) return false;
    // Both cells on screen, as the play tool's drag has them.
    bringIntoView((b->getCellPos(fromRow, fromCol) + b->getCellPos(toRow, toCol)) * 0.5f);
    engine::Vec2 from, to = b->getCellWorldPos(toRow, toCol);
    bool reach = pointOn(fromRow, fromCol, &from) && (!b->getItem(toRow, toCol) || pointOn(toRow, toCol, &to));
    if (!reach) {
        // Too far apart for one screen: a step of the way, onto the free cell nearest the target that lies
        // near enough to be seen with the item.
        const engine::Vec2 start = b->getCellPos(fromRow, fromCol), goal = b->getCellPos(toRow, toCol);
        float best = glm::distance(start, goal);
        int stepRow = -1, stepCol = -1;
        for (int r = 0; r < b->rows; ++r) {
            for (int c = 0; c < b->cols; ++c) {
                MergeCell* cell = b->getCell(r, c);
                if (!cell || !cell->isLiving() || b->getItem(r, c)) continue;
                const engine::Vec2 p = b->getCellPos(r, c);
                if (glm::distance(p, start) > DRAG_STEP || glm::distance(p, goal) >= best) continue;
                best = glm::distance(p, goal);
                stepRow = r, stepCol = c;
            }
        }
        if (stepRow < 0) return false;
        bringIntoView((start + b->getCellPos(stepRow, stepCol)) * 0.5f);
        if (!pointOn(fromRow, fromCol, &from)) return false;
        toRow = stepRow, toCol = stepCol;
        to = b->getCellWorldPos(toRow, toCol);
    }
    note(fromRow, fromCol);
    const std::string line = fmt::format("{:.0f}s L{} {}: drag {} {} -> {} {}{}", driver_.gameSeconds(), level(),
                                         moveName_, fromRow, fromCol, toRow, toCol, note_);
    // The finger goes down, slides over and lifts: one input.
    bool ok = send(fmt::format("touch down {:.0f} {:.0f}", from.x, from.y));
    ok = ok && send(fmt::format("touch move {:.0f} {:.0f}", to.x, to.y));
    ok = ok && send("touch up");
    inputs_ -= 2;
    history_.resize(history_.size() >= 3 ? history_.size() - 3 : 0);
    history_.push_back(line);
    note_.clear();
    settle();
    return ok;
}

void FreePlayer::pressPanelButton(int row, int col) {
    tapCell(row, col);
    wait(0.3f);
    if (MergeBoardBase* b = runningBoard(); b && b->currentItemUI.get()) {
        if (engine::Node* button = findButton(b->currentItemUI.get(), "btn")) tapNode(button);
    }
    wait(0.3f);
}

}  // namespace autoplay
