#pragma once
// The saved state of one board: its layout, the items standing on it, the regions unlocked so far, the
// view, the floating bubbles and the time of the last save; the main island adds its animal, witch and
// castle scores. It lives in "state1.json" or "state2.json" in the writable directory: one line of JSON
// that we write ourselves, replaced whole at every save.

#include <rapidjson/fwd.h>

#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeKind.h"
#include "engine/core/Types.h"
#include "pro/IntVec2.h"
#include "pro/List.h"

class MergeBoardBase;

/// A floating bubble of a saved board: its node position on the board and the kinds inside it.
struct BubbleState {
    float x = 0;
    float y = 0;
    pro::List<MergeKind> contents;  // time is 0 for every kind read from a file
};

class MergeGameStateBase {
public:
    MergeGameStateBase();
    virtual ~MergeGameStateBase();
    MergeGameStateBase(const MergeGameStateBase&) = delete;
    MergeGameStateBase& operator=(const MergeGameStateBase&) = delete;

    /// A fresh state from a layout: the layout's items, region 1 unlocked, scale 1, the view on region 1.
    /// The board must be set first.
    virtual void initWithInfo(int gameNumber, const MergeBoardInfo& info);
    virtual void initWithInfoMore(int gameNumber, const MergeBoardInfo& info) = 0;
    virtual void refreshMore() = 0;
    virtual void saveMore(std::string& json) = 0;
    virtual bool loadMore(const rapidjson::Document& doc) = 0;

    /// Pulls the current values from the board and replaces the state file. A failed write is logged and
    /// leaves the previous file; the result says whether the new file is in place.
    bool save();
    /// Where a bubble goes on a saved board, chosen from the loaded state (board coordinates).
    using BubblePlace = std::function<engine::Vec2(const MergeGameStateBase&)>;
    /// Adds a bubble holding these kinds to the saved board of this state's game number, without a board,
    /// where `place` says (without one: the centre of the current region). When no saved board can be read
    /// the bubble goes on a fresh one from the layout, as the board would start. The state must have no
    /// board. The saved time is kept, so the board still catches up its whole absence when it next loads.
    /// True once the new file is in place; false when the write failed (the file is then as it was).
    bool addBubbleToSavedBoard(const MergeBoardInfo& layout, const pro::List<MergeKind>& contents,
                               const BubblePlace& place = nullptr);
    /// Reads the state file. False, with the state left as it was, when there is no file or it can't be
    /// used: a file that doesn't parse or breaks the reader's limits is kept aside as "<name>.damaged-<time>"
    /// so the next save starts a fresh file. Impossible items are dropped and impossible counters clamped.
    bool load();
    /// Pulls the current values from the board; nothing without a board.
    void refresh();
    /// The state as the text of its file.
    std::string toJson();
    /// The path of the state file of this state's game number.
    std::string getPath() const;
    static std::string getPath(int gameNumber);

    /// Average of the centres of a region's valid cells, in board coordinates; (0, 0) for a region
    /// without cells.
    engine::Vec2 getRegionCenterPos(int region);
    /// Copies of one layout cell and one current item; row 0..79, column 0..39 (others give defaults).
    MergeCellInfo getCellInfo(int row, int col) const;
    MergeItemInfo getItemInfo(int row, int col) const;
    /// Appends (row, column) of every layout cell inside rows x cols that the filter accepts; returns how many.
    int getCellInfos(const std::function<bool(MergeCellInfo&)>& filter, pro::List<pro::IntVec2>& out);
    bool isRegionUnlocked(int region) const { return unlockedRegions.indexOf(region) >= 0; }

    MergeBoardBase* board = nullptr;  // not owned; set by the board before initWithInfo
    int32_t gameNumber = 0;
    MergeBoardInfo boardInfo;
    MergeItemInfo currentItems[MERGE_MAX_ROWS][MERGE_MAX_COLS];
    int32_t region = 0;
    pro::List<int> unlockedRegions;
    engine::Vec2 position{0, 0};
    float scale = 0;
    int64_t lastTime = 0;
    pro::List<BubbleState*> bubbles;  // owns its elements

protected:
    /// True when the members of the derived state in doc can be read; checked before anything is read.
    virtual bool checkMore(const rapidjson::Document& doc) const = 0;

private:
    bool check(const rapidjson::Document& doc) const;
    void read(const rapidjson::Document& doc);
    void clearBubbles();
};

class MergeGameState1 : public MergeGameStateBase {
public:
    /// Where the witch stands on a fresh board, and where she goes when the next region has no cells.
    static const engine::Vec2 witchStartPos;
    static const engine::Vec2 witchEndPos;

    void initWithInfoMore(int gameNumber, const MergeBoardInfo& info) override;
    void refreshMore() override;
    void saveMore(std::string& json) override;
    bool loadMore(const rapidjson::Document& doc) override;

    int32_t animal = 0;  // index 1..11 of the animal freed last; 0 for none
    int32_t witchLevel = 0;
    int32_t witchLife = -1;  // -1: a fresh witch, as on a fresh board
    engine::Vec2 witchPosition{0, 0};
    /// The region the witch's last defeat opens, until she lands on the next one; 0 for none. Kept so
    /// that a game ended in between finishes the defeat instead of losing or repeating it.
    int32_t witchDefeat = 0;
    int32_t castleScores[ANIMAL_COUNT] = {};  // entry i - 1: the castle of animal index i

protected:
    bool checkMore(const rapidjson::Document& doc) const override;
};

class MergeGameState2 : public MergeGameStateBase {
public:
    static const engine::Vec2 locationMarkEndPos;

    void initWithInfoMore(int, const MergeBoardInfo&) override {}
    void refreshMore() override {}
    void saveMore(std::string&) override {}
    bool loadMore(const rapidjson::Document&) override { return true; }

    /// Deletes the dragon event's state file, so that the next event starts on a fresh board.
    static void clearAll();

protected:
    bool checkMore(const rapidjson::Document&) const override { return true; }
};
