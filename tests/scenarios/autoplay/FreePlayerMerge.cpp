// How the free player merges: it finds equal items, the connected groups among them, and drags them
// together, five where it can (five give two) and else three.

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "items/MergeItem.h"
#include "scenarios/autoplay/FreePlayer.h"
#include "scenarios/autoplay/FreePlayerSight.h"

namespace autoplay {

bool FreePlayer::merge() {
    MergeBoardBase* b = runningBoard();
    if (!b) return false;
    // Equal mergeable items, by type, index and level.
    std::map<std::tuple<int, int, int>, std::vector<std::pair<int, int>>> groups;
    forEachItem([&](int r, int c, MergeItem* item) {
        if (item->isMergable() && item->isMovable() && !isCastle(item->kind))
            groups[{item->kind.type, item->kind.index, item->kind.level}].emplace_back(r, c);
    });
    auto neighbours = [&](std::pair<int, int> p) {
        std::vector<std::pair<int, int>> out;
        for (auto dir : {pro::DIRECTION4_LEFT_TOP, pro::DIRECTION4_TOP_RIGHT, pro::DIRECTION4_RIGHT_BOTTOM,
                         pro::DIRECTION4_BOTTOM_LEFT}) {
            pro::IntVec2 next;
            if (b->getNeighborPos({p.first, p.second}, dir, &next)) out.emplace_back(next.x, next.y);
        }
        return out;
    };
    for (auto& [key, cells] : groups) {
        if (cells.size() < 3) continue;
        // Connected parts of the group.
        std::map<std::pair<int, int>, int> part;
        int parts = 0;
        for (auto start : cells) {
            if (part.count(start)) continue;
            std::vector<std::pair<int, int>> todo = {start};
            part[start] = parts;
            while (!todo.empty()) {
                auto p = todo.back();
                todo.pop_back();
                for (auto n : neighbours(p)) {
                    if (!part.count(n) && std::find(cells.begin(), cells.end(), n) != cells.end()) {
                        part[n] = parts;
                        todo.push_back(n);
                    }
                }
            }
            ++parts;
        }
        std::map<int, std::vector<std::pair<int, int>>> members;
        for (auto& [p, id] : part)
            members[id].push_back(p);
        // Five give two where three give one: gather five when there are, else three.
        const size_t want = cells.size() >= 5 ? 5 : 3;
        int largest = part[cells.front()];
        for (auto& [id, list] : members) {
            if (list.size() > members[largest].size()) largest = id;
        }
        const std::vector<std::pair<int, int>>& group = members[largest];
        // Enough together: drop one on its neighbour.
        if (group.size() >= want) {
            for (auto from : group) {
                for (auto n : neighbours(from)) {
                    if (part.count(n) && part[n] == largest &&
                        !tried(fmt::format("merge {} {} {} {}", from.first, from.second, n.first, n.second)) &&
                        drag(from.first, from.second, n.first, n.second))
                        return true;
                }
            }
        }
        // One short: bring one more onto them.
        if (group.size() >= 2 && group.size() + 1 >= want) {
            for (auto other : cells) {
                if (part[other] == largest) continue;
                if (tried(fmt::format("join {} {} {} {}", other.first, other.second, group[0].first, group[0].second)))
                    continue;
                if (drag(other.first, other.second, group[0].first, group[0].second)) return true;
            }
        }
        // Else grow the largest part: one more beside it, onto a free living cell.
        for (auto anchor : group) {
            for (auto n : neighbours(anchor)) {
                MergeCell* cell = b->getCell(n.first, n.second);
                if (!cell || !cell->isLiving() || b->getItem(n.first, n.second)) continue;
                for (auto other : cells) {
                    if (part[other] == largest) continue;
                    if (tried(fmt::format("gather {} {} {} {}", other.first, other.second, n.first, n.second)))
                        continue;
                    if (drag(other.first, other.second, n.first, n.second)) return true;
                }
            }
        }
        // Five could not be gathered: three will do.
        if (want > 3 && group.size() >= 3) {
            for (auto n : neighbours(group[0])) {
                if (part.count(n) && part[n] == largest &&
                    !tried(fmt::format("three {} {} {} {}", group[0].first, group[0].second, n.first, n.second)) &&
                    drag(group[0].first, group[0].second, n.first, n.second))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace autoplay
