#pragma once
// What the board and item tests share: a real renderer, the built sheets, the sandbox of the data tests,
// and boards built from small layouts written in the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Sandbox.h"
#include "Screen.h"
#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "items/MergeItem.h"
#include "scenes/MergeGameSceneBase.h"

namespace board_test {

constexpr int64_t NOON = testing_support::SATURDAY_NOON;

/// A packed layout cell: valid, region, cloud variant, tag; inactive when asked.
constexpr int cellValue(int region, bool active = true, int cloud = 0, int tag = 0) {
    return 1 | (active ? 0 : 2) | region << 8 | cloud << 16 | tag << 24;
}
constexpr int INVALID_CELL = 0;

/// A layout as a test writes it: cells and items by position (unset cells are valid cells of region 1).
struct Layout {
    int rows = 0, cols = 0;
    std::map<std::pair<int, int>, int> cells;
    std::map<std::pair<int, int>, MergeKind> items;

    Layout(int r, int c) : rows(r), cols(c) {}
    Layout& cell(int r, int c, int value) {
        cells[{r, c}] = value;
        return *this;
    }
    Layout& item(int r, int c, MergeKind k) {
        items[{r, c}] = k;
        return *this;
    }
    MergeBoardInfo info() const {
        std::string map, layout;
        for (int r = 0; r < rows; ++r) {
            map += r ? ",[" : "[";
            layout += r ? ",[" : "[";
            for (int c = 0; c < cols; ++c) {
                auto cell = cells.find({r, c});
                auto it = items.find({r, c});
                map += (c ? "," : "") + std::to_string(cell == cells.end() ? cellValue(1) : cell->second);
                layout += (c ? "," : "") + std::to_string(it == items.end() ? 0 : packItemNumber(it->second));
            }
            map += "]";
            layout += "]";
        }
        MergeBoardInfo info;
        info.initWithText("{\"rows\":" + std::to_string(rows) + ",\"cols\":" + std::to_string(cols) + ",\"map\":[" +
                          map + "],\"layout\":[" + layout + "]}");
        return info;
    }
};

// Kinds whose pictures are plain frames of the built sheets.
constexpr MergeKind GOLD1{ITEM_GOLD, 0, 1, 0, 0};
constexpr MergeKind GOLD2{ITEM_GOLD, 0, 2, 0, 0};
constexpr MergeKind DIAMOND1{ITEM_DIAMOND, 0, 1, 0, 0};
constexpr MergeKind HOUSE1{ITEM_HOUSE, 1, 1, 0, 0};
constexpr MergeKind PRODUCER1{ITEM_RESOURCE, 1, 1, 0, 0};
constexpr MergeKind CASTLE1{ITEM_HOUSE, 1, 6, 0, 0};  // index 1's top house level
constexpr MergeKind CAGE2{ITEM_CAGE, 2, 1, 0, 0};

class BoardTest : public testing_support::ScreenTest, protected testing_support::Sandbox {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        enterSandbox("board");
        for (const char* sheet : {"merge/images/atlas.plist", "merge/images/bg.plist", "merge/images/ui.plist",
                                  "merge/images/atlas_ui.plist", "merge/images/effect.plist"}) {
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        MergeGameData::getInstance()->tutorialStep = TUTORIAL_ENDED;
        scene = engine::Scene::create();
        director->runWithScene(scene);
    }

    void TearDown() override {
        boards.clear();
        scene = nullptr;
        ScreenTest::TearDown();
        engine::LayoutLoader::purgeCache();
        leaveSandbox();
    }

    /// A board built as the scene builds it, on the running scene.
    /// keepSave false starts without a state file, as a first game does; owner is the game scene the board
    /// calls, if any.
    template <class Board = MergeBoard1>
    Board* build(const Layout& layout, bool keepSave = false, MergeGameSceneBase* owner = nullptr) {
        if (!keepSave) {
            std::filesystem::remove(MergeGameStateBase::getPath(1));
            std::filesystem::remove(MergeGameStateBase::getPath(2));
        }
        auto* board = new Board();
        board->init();
        board->autorelease();
        scene->addChild(board);
        board->initWithInfo(std::is_same_v<Board, MergeBoard2> ? 2 : 1, layout.info(), owner);
        boards.emplace_back(board);
        return board;
    }

    /// Writes a saved state for game 1 as another board would have: build, change, save, go.
    void save(const Layout& layout, const std::function<void(MergeBoard1*)>& change) {
        MergeBoard1* board = build(layout);
        change(board);
        board->saveState(false);
        board->removeFromParent();
        boards.clear();
    }

    engine::Ref<engine::Scene> scene;
    std::vector<engine::Ref<MergeBoardBase>> boards;
};

/// The items of a board in grid order, as (row, col, kind) triples.
inline std::vector<std::tuple<int, int, MergeKind>> itemsOf(MergeBoardBase* board) {
    std::vector<std::tuple<int, int, MergeKind>> out;
    for (int r = 0; r < board->rows; ++r) {
        for (int c = 0; c < board->cols; ++c) {
            if (MergeItem* item = board->getItem(r, c)) out.emplace_back(r, c, item->kind);
        }
    }
    return out;
}

}  // namespace board_test
