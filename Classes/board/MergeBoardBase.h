#pragma once
// The board of one game mode: a scrolling, zooming layer over a staggered grid of diamond cells (at most
// 80 rows by 40 columns) with at most one item on each. It owns its cells, its layers (and through them
// the items), the floating bubbles and dandelions, the open item panel, a busy counter that blocks touches
// while item animations run, and its mode's board state. It is the only maker of items (spawnNewItem) and
// answers every question about its grid through the searches below.
//
// Grid positions are pro::IntVec2 {x = row, y = column}. Row 0 is the top row; rows go down the screen by
// half a cell height, columns right by a cell width, odd rows are shifted right by half a cell. Points are
// in board units (the layers' shared space, origin bottom left of the content) unless said otherwise.
//
// The code is split by concern: MergeBoardBase.cpp (frame and geometry), BoardConstruction.cpp (building,
// the item factory), BoardSearch.cpp (grid searches), BoardUpdate.cpp (per-frame step, catch-up, saving,
// effects, panels), BoardTouch.cpp (touches; their state in BoardDrag.h), BoardPicking.cpp (what lies under a
// finger), BoardMerge.cpp (the merge, its rule in MergeRules.h), BoardMove.cpp (pushing items aside, castles,
// layer changes), BubbleFlight.cpp (where bubbles float to), BoardGuidance.h (what the tutorial lets a touch
// pick, the hints' arrows) and BoardRegions.cpp (regions opening, the witch's flights, the dragon board's
// location mark; the witch herself in Witch.h).

#include <functional>
#include <memory>
#include <vector>

#include "board/BoardDrag.h"
#include "board/BoardGuidance.h"
#include "data/MergeBoardInfo.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "pro/IntVec2.h"
#include "pro/List.h"
#include "pro/ScrollZoomLayer.h"

namespace engine {
class EventMouse;
struct Touch;
}  // namespace engine
class AnimalMergeItem;
class BubbleMergeItem;
class CastleMergeItem;
class Dandelion;
class GlassMergeItem;
class ItemUI;
class MergeCell;
class MergeComponent;
class MergeGameSceneBase;
class MergeGameStateBase;
class MergeItem;

/// Board units of one cell; every picture on a board was drawn for a cell of 200 x 121 and is scaled to it.
inline constexpr engine::Size gMergeDefCellSize{130.0f, 78.65f};
/// Origin: offset of the grid from the board's left and top edges (2 cells, 2 cell heights); size: what the
/// board has beyond the cells (4 cells, 5 cell heights).
inline const engine::Rect gMergeBoardMargin{2 * gMergeDefCellSize.width, 2 * gMergeDefCellSize.height,
                                            4 * gMergeDefCellSize.width, 5 * gMergeDefCellSize.height};
/// The size pictures were drawn for.
inline constexpr engine::Size ITEM_DESIGN_CELL_SIZE{200.0f, 121.0f};

/// z-orders of the layers in the content node.
enum BoardLayerZ : int {
    BOARD_Z_BACKGROUND = 0,
    BOARD_Z_MAP = 1,
    BOARD_Z_LOW_EFFECT = 2,
    BOARD_Z_ITEM = 3,
    BOARD_Z_MARK = 4,
    BOARD_Z_ITEM_UI = 5,
    BOARD_Z_MOVING = 6,
    BOARD_Z_DANDELION = 7,
};

/// Pinch zoom range of every board.
inline constexpr float BOARD_MIN_SCALE = 0.85f;
inline constexpr float BOARD_MAX_SCALE = 1.25f;
/// Seconds of play between two dandelion flights, from region 4 on.
inline constexpr float DANDELION_INTERVAL = 600;
inline constexpr int DANDELION_FIRST_REGION = 4;

class MergeBoardBase : public ScrollZoomLayer {
public:
    /// A test on a cell (null outside the grid: refuse it) and a test on a cell and its item (null on an
    /// empty cell).
    using CellTest = std::function<bool(MergeCell*)>;
    using CellItemTest = std::function<bool(MergeCell*, MergeItem*)>;

    MergeBoardBase();
    ~MergeBoardBase() override;

    // ---- Board interface ----

    /// Builds the board from its layout and saved state; called once by the scene after the layer's init.
    virtual void initWithInfo(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene) = 0;
    /// 0 for the main island's board, 1 for the dragon event's.
    virtual int getType() const = 0;
    /// Makes an item, scales it, adds it to the item layer and places it on the cell; its life is not
    /// started (the caller does that). Null when the kind can't stand on a board.
    virtual MergeItem* addNewItem(const pro::IntVec2& pos, const MergeKind& kind) {
        return addNewItem(pos.x, pos.y, kind);
    }
    virtual MergeItem* addNewItem(int row, int col, const MergeKind& kind);
    /// Centre of a cell. No range check: outside the grid the formula goes on.
    virtual engine::Vec2 getCellPos(int row, int col);
    /// The centre of a cell on a board of that height built from cells of that size, in board coordinates.
    static engine::Vec2 cellPosOn(int row, int col, const engine::Size& cell, float boardHeight);
    /// The height of a board of that many rows.
    static float boardHeightOf(int rows, const engine::Size& cell = gMergeDefCellSize);
    virtual engine::Vec2 getCellPos(const pro::IntVec2& pos) { return getCellPos(pos.x, pos.y); }
    /// Centre of a cell in world space.
    virtual engine::Vec2 getCellWorldPos(int row, int col);
    virtual engine::Vec2 getCellWorldPos(const pro::IntVec2& pos) { return getCellWorldPos(pos.x, pos.y); }
    virtual MergeGameStateBase* getState() { return state.get(); }
    /// Writes the board state file (the state pulls the view, items, cells and bubbles first). The flag
    /// changes nothing.
    virtual void saveState(bool now);
    /// Saves now and never again, and takes no more play: the board's scene is leaving, and its file
    /// belongs to whatever comes next (a new event may remove it before this board is gone). A touch under
    /// way is cancelled, the open panel closes, and later touches do nothing.
    void closeState();
    /// Uncovers a region; moveOn sends the witch or the location mark on to the region after it.
    virtual void unlockRegion(int, bool) {}
    virtual void unlockNextRegion() {}
    /// The sprinkle effect on a cell.
    virtual void addEmitEffect(const pro::IntVec2& pos);
    /// A node at the board's picture scale on the moving layer (items' flights and bursts).
    virtual void addEffect(engine::Node* node);
    virtual void addEffect(engine::Node* node, int z);
    /// A new, empty bubble on the moving layer and in the bubble list; the caller fills, places and
    /// locates it. Null when it can't be made.
    virtual BubbleMergeItem* addNewBubble();
    /// Sends a bubble on the moving layer over duration seconds (0 or less: at once) to target when that
    /// lies over the island, else half a cell above the cell around target that keeps it farthest from the
    /// other bubbles (BubbleFlight.cpp). With no cell around it stays where it is.
    virtual void locateBubble(BubbleMergeItem* bubble, const engine::Vec2& target, float duration);
    /// Whether the island (not the sea) is drawn at a board point: a cell plate, the map picture, the portal.
    bool isOverMap(const engine::Vec2& p);
    /// A bubble at the board's scale, added nowhere and not listed (a dialog fills and shows it).
    virtual BubbleMergeItem* prepareNewBubble();
    /// Adopts a prepared bubble onto the board: it keeps its place on screen, joins the moving layer and the
    /// bubble list (saved with the board from then on), then floats in 0.3 s to the centre of the view. A
    /// bubble already listed is left as it is.
    virtual void addAndLocateBubble(BubbleMergeItem* bubble);
    /// A flight of dandelions from the left edge (the main island's board only).
    virtual void emitDandelions() {}
    /// A tapped dandelion turns into a sapling under it, or a bubble holding one (the main island's board).
    virtual void processDandelion(Dandelion*) {}
    /// The tutorial's arrow at a board point.
    virtual void showTutorialArrow(const engine::Vec2& point) { (void)point; }
    /// The grid position under a board point, by arithmetic only; no bounds check.
    virtual pro::IntVec2 getSelectedRoughPositionLocal(const engine::Vec2& p);
    virtual void processTutorial() {}
    /// The tutorial's arrow, once the guidance has made one; null before, and on a board without guidance.
    virtual engine::Node* getTutorialArrow() { return nullptr; }
    virtual void hideTutorialArrow() {}
    virtual void notifyGlassDestroy(GlassMergeItem*) {}
    virtual void notifyCastleStar(int, int) {}
    /// An animal was freed from its cage (it stands on the cage's cell, its life started); null when it
    /// could not be made.
    virtual void onAnimalUnlocked(AnimalMergeItem*) {}
    /// A castle was completed by a merge (the main island records it).
    virtual void onCastleActivated(CastleMergeItem*) {}
    /// A fountain of that level was built or started its life built (the dragon event's regions listen).
    virtual void onFountainActivated(int) {}
    virtual void onNoExtraWand() {}
    /// The animal index of the trees and of the houses that a treasure box releases; the main island's
    /// board weighs the animals it works on.
    virtual int getTreeAnimalForBox() const { return 1; }
    virtual int getHouseAnimalForBox() const { return 1; }

    // ---- What the board state and the task generator ask (virtual so their tests can stand in) ----

    // Each (cell, item) pair of the valid, unlocked cells (for the second: the living ones), row by row,
    // goes to the test; accepted cells and items (null on an empty cell) are appended to the lists that
    // are given. Both return the number accepted.
    virtual int getUnlockedCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                         pro::List<MergeItem*>* items);
    virtual int getActiveCellsAndItems(const CellItemTest& test, pro::List<MergeCell*>* cells,
                                       pro::List<MergeItem*>* items);
    /// The cell's active flag; false outside the grid.
    virtual bool getCellActive(int row, int col);
    /// The record of the item on a cell; empty outside the grid or on an empty cell.
    virtual MergeItemInfo getItemInfo(int row, int col);
    /// The record of an item of this board (all five fields of its kind).
    virtual MergeItemInfo getItemInfo(const MergeItem* item);
    /// Position (the scroll offset) and scale (the zoom) of the content node.
    virtual engine::Vec2 getViewPosition() const;
    virtual float getViewScale() const;
    /// Calls fn with the position and contents of every floating bubble, in list order.
    virtual void forEachBubble(const std::function<void(engine::Vec2, const pro::List<MergeKind>&)>& fn);
    /// The score of the castle covering a cell; 0 when none does.
    virtual int getCastleScore(int row, int col);
    /// The witch's level and life; false on a board without a witch.
    virtual bool getWitch(int&, int&) { return false; }
    /// A witch guards the next region, for magic balls to be thrown at; false on a board without one.
    virtual bool hasWitch() { return false; }
    /// Where the witch stands, in board units.
    virtual engine::Vec2 getWitchPosition() { return {0, 0}; }
    /// A magic ball reached the witch with that damage.
    virtual void hitWitch(int) {}
    /// Drops the tutorial's guidance at once (the tutorial was skipped).
    virtual void clearTutorial() {}

    // ---- Grid searches (BoardSearch.cpp) ----

    bool isInside(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }
    bool isInside(const pro::IntVec2& p) const { return isInside(p.x, p.y); }
    /// The cell at a position; null outside the grid.
    MergeCell* getCell(int row, int col) const { return isInside(row, col) ? cellGrid[row][col] : nullptr; }
    MergeCell* getCell(const pro::IntVec2& p) const { return getCell(p.x, p.y); }
    /// The item at a position; null outside the grid or on an empty cell.
    MergeItem* getItem(int row, int col) const { return isInside(row, col) ? itemGrid[row][col] : nullptr; }
    MergeItem* getItem(const pro::IntVec2& p) const { return getItem(p.x, p.y); }
    /// Accepts exactly the living cells without an item.
    static bool isEmptyCell(MergeCell* cell);

    /// The neighbour position in a direction (1, 2, 4 or 8) into out when given; true when it is inside
    /// the grid; false without writing for any other direction.
    bool getNeighborPos(const pro::IntVec2& pos, pro::Direction4 dir, pro::IntVec2* out) const;
    MergeCell* getNeighborCell(const pro::IntVec2& pos, pro::Direction4 dir) const;
    MergeCell* getNeighborCell(const MergeCell* cell, pro::Direction4 dir) const;
    /// For directions 1, 2, 4, 8: a neighbour not yet in out goes with its item to the test, and is
    /// appended when accepted. The neighbour need not be valid.
    void getNeighborCells(const MergeCell* cell, const CellItemTest& test, pro::List<MergeCell*>& out);
    void getNeighborCells(const pro::List<MergeCell*>& cells, const CellItemTest& test, pro::List<MergeCell*>& out);
    /// For directions 1, 2, 4, 8 from the item's cell: a valid neighbour's item not yet in out goes to the
    /// test with its cell, and is appended when accepted.
    void getNeighborItems(const MergeItem* item, const CellItemTest& test, pro::List<MergeItem*>& out);
    void getNeighborItems(const pro::List<MergeItem*>& items, const CellItemTest& test, pro::List<MergeItem*>& out);
    /// Every cell row by row, invalid ones included; with unique a cell already in out is skipped.
    /// Returns the number appended.
    int getCells(const CellTest& test, pro::List<MergeCell*>& out, bool unique);
    /// True once n empty cells are counted (n of 1 or less: one).
    bool hasEmptySpace(int n);
    /// Ring search outward from (row, col): the cells of equal index distance, ring by ring, accepted by
    /// the test (which also sees null for positions off the grid). Stops after a group of four once out
    /// holds maxCount cells, counting what it held before. With includeSelf the cell itself comes first.
    void getNearCells(int row, int col, int maxCount, const CellTest& test, pro::List<MergeCell*>& out,
                      bool includeSelf);
    /// getNearCells with isEmptyCell.
    void getEmptyCells(int row, int col, int n, pro::List<MergeCell*>& out, bool includeSelf);
    /// The empty cell nearest to (row, col) by distance between centres; null when none is near.
    MergeCell* getNearestEmptyCell(int row, int col, bool includeSelf);
    /// The empty cell nearest to the cells nearby that hold that kind, or else to (row, col); null when none.
    MergeCell* getNearestEmptyCell(int row, int col, const MergeKind& kind, bool includeSelf);
    /// Appends the three other cells of a castle whose master stands at master; stops at the first one
    /// outside the grid and returns false (the ones before it stay appended).
    bool getBigSlavePositions(const pro::IntVec2& master, pro::List<pro::IntVec2>& out) const;
    /// The cell's record; a default record (not valid, active) outside the grid.
    MergeCellInfo getCellInfo(int row, int col) const;

    // ---- Construction (BoardConstruction.cpp) ----

    /// A new item of that kind, not yet on the board; null for a kind that can't stand on a board.
    MergeItem* spawnNewItem(const MergeKind& kind);
    /// Puts an item on a grid position: its row and column, the item grid (inside the grid only; its former
    /// cell is left to the caller), its position (a castle between its master and bottom cells) and z-order.
    void locateItem(MergeItem* item, const pro::IntVec2& pos);
    /// z-order of an item in the item layer: 2 x row, +2 for a castle master, -10 on a clouded cell.
    int getItemZorder(int row, const MergeCell* cell, const MergeItem* item) const;
    int getItemZorder(int row, int col) const;
    /// Sum of the directions whose neighbour is missing or invalid; 0 for a missing or invalid cell.
    int getCellBorder(const MergeCell* cell) const;

    // ---- Update, catch-up, saving, panels (BoardUpdate.cpp) ----

    /// The per-frame step: item timers, a save when anything changed or the view moved, dandelions.
    void update(float dt) override;
    /// Step 1 of the per-frame step alone: every item on a living cell advances; true when any changed.
    bool updateItems(float dt);
    /// Catch-up after the background: dandelions drift as far as they would have, then one frame of dt.
    void refresh(float dt);
    /// Wheel zoom: 5 % a step, within 0.75..1.2 before the layer's own range.
    void onMouseScroll(engine::EventMouse* event);
    /// The merge effect at a board point, with its sound.
    void addMergeEffect(const engine::Vec2& p);
    /// Puts a panel over an item (its position, z-order, the board's scale) on the panel layer; with
    /// makeCurrent the next touch closes it. The panel goes when the item goes.
    void addItemUI(MergeItem* item, ItemUI* ui, bool makeCurrent);
    /// Closes the current panel (reason: the board) and forgets it.
    void closeCurrentItemUI();
    /// Forgets the current panel when it is ui.
    void notifyCurrentItemUIClose(ItemUI* ui);
    void notifyBubbleDestroy(BubbleMergeItem* bubble);
    void notifyDandelionDestroy(Dandelion* dandelion);
    /// Raises busyCount until the returned hold is let go (reset, or destroyed with the action or callback
    /// that kept it), so an animation whose node goes away half way can't leave the board busy for good.
    std::shared_ptr<void> holdBusy();

    void onEnterTransitionDidFinish() override;
    void onExit() override;

    // ---- Touches (BoardTouch.cpp) and picking (BoardPicking.cpp) ----

    /// One finger picks, drags and drops; a touch on nothing, or two fingers, pan and zoom. Ignored while
    /// busyCount is above 0. onTouchesCancelled also aborts the touch in progress from inside the board.
    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    void onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) override;
    /// The component under a touch: with withFreeComponents the floating ones first (dandelions, bubbles,
    /// then what appendFreeComponents adds), then the grid items from the front row back; excludeDragged
    /// skips the dragged item and castle. Null when nothing is hit.
    MergeComponent* getSelectedItem(const engine::Touch* touch, bool excludeDragged, bool withFreeComponents);
    /// The valid cell whose plate is drawn under the touch (locked and inactive ones too), or null.
    MergeCell* getSelectedCell(const engine::Touch* touch);
    /// Appends the four grid positions that can be under the touch, front row first.
    void getSelectedPositions(const engine::Touch* touch, pro::List<pro::IntVec2>& out);
    /// getSelectedItem with its cell, or else the cell under the touch with its item; either out may be null.
    void getSelectedItemAndCell(const engine::Touch* touch, MergeComponent** outComponent, MergeCell** outCell,
                                bool excludeDragged, bool withFreeComponents);
    /// getSelectedRoughPositionLocal for a world point.
    pro::IntVec2 getSelectedRoughPosition(const engine::Vec2& worldPoint);
    /// The tutorial runs: only the allowed items may be touched, and the view stays put.
    bool isTutorialRunning() const;
    /// Components beyond the grid that a touch can pick after the dandelions and bubbles (the main
    /// island's witch and zones portal), in the order they are asked.
    virtual void appendFreeComponents(pro::List<MergeComponent*>&) {}

    // ---- The merge (BoardMerge.cpp) ----

    /// Recomputes mergeCandidates for draggedItem over hoveredItem: count 0 unless 3 or more.
    void getCandidateItems();
    /// Shows the candidate group: cell highlights, and the others sway toward the target.
    void startCandidateAnims();
    /// Undoes startCandidateAnims.
    void clearCandidateAnims();
    /// Merges the candidates into hoveredItem: the gather, then 0.18 s later the new items. False, and
    /// nothing done, without a target or 3 candidates still on the board.
    bool mergeItems();
    /// A new castle level flies to the castle master of its kind and completes or feeds it; without one
    /// it goes.
    void flyToCastle(MergeItem* item);

    // ---- Moving between cells and layers (BoardMove.cpp) ----

    /// Moves an item of this board onto the moving layer (drawn above the grid), keeping its actions.
    void makeAsEffect(MergeItem* item);
    /// Moves an item of this board back onto the item layer, keeping its actions.
    void makeAsItem(MergeItem* item);
    /// Puts the item on the nearest empty living cell around pos and slides it there in 0.2 s. With no
    /// such cell the item stays where it stood before (its own cell, when that is free).
    void shiftItem(const pro::IntVec2& pos, MergeItem* item);
    /// Can the castle of master stand with its master cell at pos (its own cells may be reused)?
    bool canResideBigItem(MergeItem* master, const pro::IntVec2& pos);
    /// Moves the castle whose master stands at from to the block at to, pushing aside what stood there.
    /// False, and nothing moved, when a pushed item would find no free cell.
    bool moveBigItem(const pro::IntVec2& from, const pro::IntVec2& to);

    // ---- Data ----

    MergeGameSceneBase* scene = nullptr;  // not owned
    engine::Vec2 nodeScale{gMergeDefCellSize.width / ITEM_DESIGN_CELL_SIZE.width,
                           gMergeDefCellSize.height / ITEM_DESIGN_CELL_SIZE.height};
    engine::Size cellSize = gMergeDefCellSize;
    int gameNumber = 0;
    int rows = 0;
    int cols = 0;
    /// Owned cells; inside rows x cols after loading every entry holds one, valid or not.
    MergeCell* cellGrid[MERGE_MAX_ROWS][MERGE_MAX_COLS] = {};
    /// The item on each cell (the item layer owns it); each of a castle's three other cells holds its own
    /// slave item.
    MergeItem* itemGrid[MERGE_MAX_ROWS][MERGE_MAX_COLS] = {};
    pro::List<BubbleMergeItem*> bubbleList;
    pro::List<Dandelion*> dandelionList;
    /// The panel the next touch closes.
    engine::WeakRef<ItemUI> currentItemUI;
    /// Item animations running; touches are ignored while it is above 0.
    int busyCount = 0;

    // The layers, children of the content node (BoardLayerZ).
    engine::Node* mapLayer = nullptr;
    engine::Node* lowEffectLayer = nullptr;
    engine::Node* itemLayer = nullptr;
    engine::Node* markLayer = nullptr;
    engine::Node* itemUILayer = nullptr;
    engine::Node* movingLayer = nullptr;
    engine::Node* dandelionLayer = nullptr;
    engine::Size boardSize;

    /// The board's state, created by the concrete board's constructor.
    std::unique_ptr<MergeGameStateBase> state;

    /// What the touch in progress picked and drags, its drop markers and the merge group under it.
    BoardDrag drag;
    /// What the tutorial lets a touch pick.
    BoardGuidance guidance;

    /// Content position and scale when the view was last saved.
    engine::Vec2 lastViewPos{0, 0};
    float lastViewScale = 1;
    /// Seconds since the last dandelion flight.
    float dandelionTimer = 0;
    /// Seconds the items were caught up by when the board was built (never negative).
    float catchUpSeconds = 0;

protected:
    // The construction steps both boards share (BoardConstruction.cpp).

    /// Steps 1 to 8 of initWithInfo up to the board content: the layer, sizes, background colour, the
    /// state from the layout and the saved file (loadSaved false: the layout start only).
    engine::LayerColor* initFrame(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene,
                                  engine::Color4B background, bool loadSaved);
    /// The end of initWithInfo: the first save and the view it saved.
    void finishInit();
    /// The view, the seven layers, then a cell for every grid position, each valid one drawn.
    void createLayersAndCells();
    /// The background picture on the map layer.
    void addBackground(engine::Node* picture);
    /// The plate and hidden highlight of a valid cell.
    void drawCell(MergeCell* cell);
    /// Items from the state, row by row; castles with their three other cells when withCastles, else
    /// skipped. Impossible kinds are dropped; items on dead cells are grey.
    void createItems(bool withCastles);
    /// Clouds over every valid locked cell, bottom row first; cage marks when withCageMarks.
    void createClouds(bool withCageMarks);
    /// Life and one catch-up update for every item on a living cell, for the time since the last save.
    void startItems();
    /// Bubbles of the saved state.
    void createBubbles();
    /// The drop markers.
    void createMarkers();
    /// Saves once more when the board was built; the boards call it first in their destructors.
    void finalSave();

    bool built = false;
    bool stateClosed = false;

private:
    std::vector<engine::Ref<MergeItem>> updating_;  // scratch of the per-frame step, kept to spare allocations
};
