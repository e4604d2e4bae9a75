#pragma once
// What the board and item tests share: a real renderer, the built sheets, a writable directory and data
// singletons of their own, a clock they move by hand, boards built from small layouts written in the
// test, and stand-ins for the layouts of items and effects that are drawn elsewhere.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "Screen.h"
#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "items/MergeItem.h"
#include "scenes/MergeGameSceneBase.h"

namespace board_test {

constexpr int64_t NOON = 1709985600;  // 2024-03-09 12:00:00 UTC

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

class BoardTest : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        dir = std::filesystem::temp_directory_path() / ("hoofhaven-board-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data");
        engine::FileUtils::getInstance()->setWritablePath((dir / "data").string());
        realAssets = engine::FileUtils::getInstance()->getAssetRoot();
        overlayAssets();
        // Assets still being drawn elsewhere may be missing; once they are built, their absence is loud again.
        std::vector<std::string> pending;
        for (const char* name : {"merge/map/map2.webp", "merge/effects/particles/halostar1.plist",
                                 "merge/effects/particles/halostar.plist"}) {
            if (!std::filesystem::exists(std::filesystem::path(realAssets) / name)) pending.emplace_back(name);
        }
        engine::setFailureHandler([pending](const std::string& what) {
            for (const std::string& name : pending) {
                if (what.find(name) != std::string::npos) return;
            }
            ADD_FAILURE() << what;
        });
        setenv("TZ", "UTC", 1);
        tzset();
        clock = NOON;
        engine::setClock([this] { return clock; });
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
        delete TaskManager::_instance;
        delete RewardManager::_instance;
        delete DailyAchievementManager::_instance;
        delete MergeGameData::_instance;
        delete GameData::_instance;
        engine::KeyValueStore::destroyInstance();
        engine::LayoutLoader::purgeCache();
        engine::FileUtils::getInstance()->setAssetRoot(realAssets);
        engine::setClock(nullptr);
        unsetenv("TZ");
        tzset();
        std::filesystem::remove_all(dir);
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

    std::filesystem::path dir;
    std::string realAssets;
    int64_t clock = 0;
    engine::Ref<engine::Scene> scene;
    std::vector<engine::Ref<MergeBoardBase>> boards;

private:
    /// The built assets, with stand-ins for the layouts that are not drawn yet: an asset root of links into
    /// the real one, where the folders that need a stand-in are real folders of links.
    void overlayAssets() {
        namespace fs = std::filesystem;
        const fs::path real(realAssets), root = dir / "assets";
        const std::map<std::string, std::string> standIns = {
            {"merge/items/castle1.csb", "Node castle { Sprite body { frame: \"merge/images/atlas/Gold_7.png\" } }"},
            {"merge/items/cage.csb", "Node cage { Sprite body { frame: \"merge/images/atlas/Sealcage.png\" } }"},
            {"merge/items/bubble.csb", "Node bubble { Sprite body { frame: \"merge/images/atlas/Treasure_1.png\" } }"},
            {"merge/additive/location_mark.csb",
             "Node mark { Sprite icon { frame: \"merge/images/atlas/Gold_1.png\" } }"},
            {"merge/items/dandelion.csb",
             "Node dandelion { Sprite body { frame: \"merge/images/atlas/Gold_1.png\" } }"},
            {"merge/effects/sprinkle.csb", "Node sprinkle { }\ntimeline { animation play: 0 10 }"},
            {"merge/effects/newGenerate1.csb", "Node burst { }\ntimeline { animation play: 0 10 }"},
        };
        fs::create_directories(root);
        auto linkAll = [&](const fs::path& from, const fs::path& to) {
            for (const auto& entry : fs::directory_iterator(from)) {
                fs::path target = to / entry.path().filename();
                if (!fs::exists(fs::symlink_status(target))) fs::create_directory_symlink(entry.path(), target);
            }
        };
        linkAll(real, root);
        for (const auto& [name, text] : standIns) {
            fs::path rel = fs::path(name).parent_path(), at = root;
            for (const auto& part : rel) {
                at /= part;
                if (fs::is_symlink(at)) {
                    fs::path source = fs::read_symlink(at);
                    fs::remove(at);
                    fs::create_directories(at);
                    linkAll(source, at);
                } else if (!fs::exists(at)) {
                    fs::create_directories(at);
                }
            }
            fs::path file = root / name;
            if (fs::exists(file)) continue;  // the real layout has come
            FILE* f = std::fopen(file.c_str(), "w");
            std::fputs(text.c_str(), f);
            std::fclose(f);
        }
        engine::FileUtils::getInstance()->setAssetRoot(root.string());
        engine::LayoutLoader::purgeCache();
    }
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
