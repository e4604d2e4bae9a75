// Building a board from its layout and saved state, and the item factory: the one place items are made.

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeGameState.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "items/BigMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/ItemFactory.h"
#include "items/ItemNames.h"
#include "pro/Grey.h"
#include "pro/Util.h"

namespace {

constexpr const char* PLATE_FRAME = "merge/images/bg/{}-{}.png";
constexpr const char* CLOUD_FRAME = "merge/images/atlas/Cloud_{}.png";
constexpr const char* HIGHLIGHT_FRAME = "merge/images/atlas/merge_bg.png";
constexpr const char* MOVE_FRAME = "merge/images/atlas/Move_bg.png";
constexpr const char* CAGE_MARK_LAYOUT = "merge/additive/location_mark.csb";

/// The background colour reaches this far beyond the board on each side, so a zoomed-out view never
/// shows its edge.
constexpr float BACKGROUND_MARGIN_X = 720;
constexpr float BACKGROUND_MARGIN_Y = 1280;
// Plates draw at this base plus twice their row: row 0 at -500, row 10 at -480. Each row therefore
// covers the one before it, and the hidden highlights at 1000 lie above the plates.
constexpr int PLATE_Z_BASE = -500;
constexpr int HIGHLIGHT_Z = 1000;
constexpr float CLOUD_SCALE = 1.04f;
/// Clouds of the magic islands are thinner: the player sees what is on offer.
constexpr uint8_t MAGIC_ISLAND_CLOUD_OPACITY = 175;
constexpr int FIRST_MAGIC_ISLAND = 90;
constexpr int MARKER_Z = -1;

engine::Sprite* frameSprite(const std::string& name) { return engine::Sprite::createWithSpriteFrameName(name); }

}  // namespace

// ---- The item factory ----

MergeItem* MergeBoardBase::spawnNewItem(const MergeKind& kind) {
    // Kinds come from saves as well as from play, so one that can't exist ends here as null.
    // Callers must check for it, as addNewItem and createItems do.
    if (!isKnownKind(kind)) {
        engine::log("no item can be {} {} {}; dropped", kind.type, kind.index, kind.level);
        return nullptr;
    }
    MergeItem* item = createItemOfClass(itemClassOf(kind));
    if (!item) return nullptr;
    item->initWithKind(kind, this);
    return item;
}

MergeItem* MergeBoardBase::addNewItem(int row, int col, const MergeKind& kind) {
    MergeItem* item = spawnNewItem(kind);
    if (!item || !itemLayer) return nullptr;
    item->setScale(nodeScale.x, nodeScale.y);
    itemLayer->addChild(item);
    locateItem(item, {row, col});
    return item;
}

// Writes the place into the item and the item into the grid, but does not clear a cell the item
// held before; whoever moves an item must do that. Outside the board the item still gets its row,
// column and position, just no grid entry.
void MergeBoardBase::locateItem(MergeItem* item, const pro::IntVec2& pos) {
    if (!item) return;
    item->row = pos.x;
    item->col = pos.y;
    if (isInside(pos)) itemGrid[pos.x][pos.y] = item;
    engine::Vec2 at = getCellPos(pos);
    // A castle master is drawn midway between its own cell and the one two rows on: a master in
    // row 3 sits halfway between the centres of rows 3 and 5. Its row and col stay those of its
    // own cell.
    if (isCastle(item->kind) && !isCastleSlave(item->kind)) at = (at + getCellPos(pos.x + 2, pos.y)) * 0.5f;
    item->setPosition(at);
    item->setLocalZOrder(getItemZorder(pos.x, getCell(pos), item));
}

// ---- The steps of initWithInfo ----

engine::LayerColor* MergeBoardBase::initFrame(int number, const MergeBoardInfo& info, MergeGameSceneBase* owner,
                                              engine::Color4B background, bool loadSaved) {
    // A fresh content node: whatever an earlier init left goes.
    if (contentNode) contentNode->removeFromParent();
    contentNode = nullptr;
    ScrollZoomLayer::init();
    // The view is the whole screen, in the board's own units: on a screen of another shape the scene's fit
    // has scaled the board along one axis, and a view of the design size would centre and clamp off the
    // middle (a drag then runs into the edge scroll and drops cells away).
    if (getScaleX() > 0 && getScaleY() > 0) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        // Dividing undoes the board's scale: at a scale of 0.5, a window 1000 wide is a view of
        // 2000 board units.
        setContentSize({win.width / getScaleX(), win.height / getScaleY()});
    }
    gameNumber = number;
    // Clamped because these counts bound the loops over cellGrid and itemGrid below. A layout that
    // asks for more loses the surplus rows or columns, and a negative count gives an empty board.
    rows = std::clamp(info.rows, 0, MERGE_MAX_ROWS);
    cols = std::clamp(info.cols, 0, MERGE_MAX_COLS);
    scene = owner;
    cellSize = gMergeDefCellSize;
    nodeScale = {cellSize.width / ITEM_DESIGN_CELL_SIZE.width, cellSize.height / ITEM_DESIGN_CELL_SIZE.height};
    const engine::Rect& m = gMergeBoardMargin;
    boardSize = {m.size.width + cellSize.width * static_cast<float>(cols), boardHeightOf(rows, cellSize)};
    setSizeAndScaleRange(boardSize, BOARD_MIN_SCALE, BOARD_MAX_SCALE);

    auto* colour = engine::LayerColor::create(background, boardSize.width + 2 * BACKGROUND_MARGIN_X,
                                              boardSize.height + 2 * BACKGROUND_MARGIN_Y);
    colour->setPosition(-BACKGROUND_MARGIN_X, -BACKGROUND_MARGIN_Y);
    addMyChild(colour, BOARD_Z_BACKGROUND);

    state->board = this;
    state->initWithInfo(number, info);
    bool loaded = loadSaved && state->load();
    if (!loaded) {
        // Without a loaded save, state->position is a board point to look at, not a place for the
        // content node. focus() turns it into a view, and the resulting node position is stored
        // back because createLayersAndCells hands state->position to moveTo().
        focus(state->position);
        state->position = contentNode->getPosition();
    }
    return colour;
}

void MergeBoardBase::finishInit() {
    built = true;
    saveState(false);
    lastViewPos = contentNode->getPosition();
    lastViewScale = contentNode->getScale();
}

// Needs initFrame first, for the content node, the size and the state. It must come before
// addBackground, createItems, createClouds and createMarkers, which all add to the layers made
// here.
void MergeBoardBase::createLayersAndCells() {
    setCurrentScale(state->scale);
    moveTo(state->position, false);

    // The order of this list is the drawing order: mapLayer gets BOARD_Z_MAP and dandelionLayer,
    // the seventh, BOARD_Z_MAP + 6. The entries are addresses of the members, so the loop fills
    // the members themselves.
    engine::Node** layers[] = {&mapLayer,    &lowEffectLayer, &itemLayer,     &markLayer,
                               &itemUILayer, &movingLayer,    &dandelionLayer};
    int z = BOARD_Z_MAP;
    for (engine::Node** layer : layers) {
        *layer = engine::Node::create();
        addMyChild(*layer, z++);
    }

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The grid owns its cells through plain pointers, so a cell left by an earlier build
            // is freed before it is replaced; on a first build the entry must be null.
            delete cellGrid[r][c];
            cellGrid[r][c] = new MergeCell(r, c, this, state->getCellInfo(r, c));
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            drawCell(cellGrid[r][c]);
    }
}

void MergeBoardBase::addBackground(engine::Node* picture) {
    if (!picture) return;
    picture->setScale(nodeScale.x, nodeScale.y);
    // Centred on the board, then shifted by a quarter of a cell's height: 20 units for cells 80
    // high.
    picture->setPosition(boardSize.width / 2, boardSize.height / 2 - cellSize.height / 4);
    mapLayer->addChild(picture, 0);
}

void MergeBoardBase::drawCell(MergeCell* cell) {
    if (!cell || !cell->valid) return;
    engine::Vec2 p = getCellPos(cell->row, cell->col);
    // Both numbers in the file name count from 1, and the second alternates by row: cellTag 0 in
    // row 3 gives "merge/images/bg/1-2.png".
    if (engine::Sprite* plate = frameSprite(fmt::format(PLATE_FRAME, cell->cellTag + 1, cell->row % 2 + 1))) {
        plate->setName(CELL_NODE_PLATE);
        plate->setPosition(p);
        plate->setScale(nodeScale.x, nodeScale.y);
        mapLayer->addChild(plate, 2 * cell->row + PLATE_Z_BASE);
        cell->addNode(plate);
        if (!cell->active) pro::setBlackwhite(plate, true);
    }
    if (engine::Sprite* highlight = frameSprite(HIGHLIGHT_FRAME)) {
        highlight->setName(CELL_NODE_HIGHLIGHT);
        highlight->setPosition(p);
        highlight->setScale(nodeScale.x, nodeScale.y);
        highlight->setVisible(false);
        mapLayer->addChild(highlight, HIGHLIGHT_Z);
        cell->addNode(highlight);
    }
}

// Fills the grid from the saved state. Castle slaves in the save are skipped, since each master
// makes its own again; with withCastles false, masters are skipped too. It must run before
// createClouds and startItems, which read itemGrid.
void MergeBoardBase::createItems(bool withCastles) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            MergeCell* cell = cellGrid[r][c];
            if (!cell->valid) continue;
            MergeKind kind = state->getItemInfo(r, c).toKind();
            if (kind.type == ITEM_NONE || kind.type == ITEM_GLASS) continue;  // a glass offer does not outlive a game
            if (isCastle(kind) && (!withCastles || isCastleSlave(kind))) continue;
            if (itemGrid[r][c]) {
                // A castle's cell that the file also gives to another item: the castle keeps it.
                engine::log("board: the item at {} {} lies under a castle; dropped", r, c);
                continue;
            }
            MergeItem* item = addNewItem(r, c, kind);
            if (!item) continue;
            if (auto* master = dynamic_cast<BigMergeItem*>(item)) {
                // A master counts as its own master. This is set before the z-order is asked for
                // again, as addNewItem worked out the first one without it.
                master->setMaster(master);
                master->setLocalZOrder(getItemZorder(r, cell, master));  // a master draws above its row
                pro::List<pro::IntVec2> slaves;
                if (getBigSlavePositions({r, c}, slaves)) {
                    for (int l = 0; l < slaves.count; ++l) {
                        MergeKind part = kind;
                        // The extra field tells the slaves apart: the first gets
                        // CASTLE_SLAVE_EXTRA, the second CASTLE_SLAVE_EXTRA + 1. Their time is
                        // zeroed, so only the master carries the saved one.
                        part.extra = CASTLE_SLAVE_EXTRA + l;
                        part.time = 0;
                        if (auto* slave = dynamic_cast<BigMergeItem*>(addNewItem(slaves[l], part)))
                            slave->setMaster(master);
                    }
                }
            }
            // The same test decides in startItems who is started, so an item greyed here also
            // stays idle there.
            if (!cell->isLiving()) pro::setBlackwhite(item, true);
        }
    }
}

void MergeBoardBase::createClouds(bool withCageMarks) {
    for (int r = rows - 1; r >= 0; --r) {
        for (int c = 0; c < cols; ++c) {
            MergeCell* cell = cellGrid[r][c];
            if (!cell->valid || !cell->locked) continue;
            engine::Vec2 p = getCellPos(r, c);
            if (engine::Sprite* cloud = frameSprite(fmt::format(CLOUD_FRAME, cell->cloudVariant + 1))) {
                cloud->setName(CELL_NODE_CLOUD);
                cloud->setPosition(p);
                cloud->setScale(CLOUD_SCALE * nodeScale.x, CLOUD_SCALE * nodeScale.y);
                if (cell->region >= FIRST_MAGIC_ISLAND) cloud->setOpacity(MAGIC_ISLAND_CLOUD_OPACITY);
                // Clouds share itemLayer with the items, so their z-order rises by two per row as
                // the plates' does: a cloud in row 4 is at 8.
                itemLayer->addChild(cloud, 2 * r);
                cell->addNode(cloud);
            }
            MergeItem* item = itemGrid[r][c];
            // A cage hidden by a cloud is announced by a mark with its animal's head. The mark
            // goes on markLayer, which draws above itemLayer, and so shows over the cloud.
            if (!withCageMarks || !item || item->kind.type != ITEM_CAGE) continue;
            if (engine::Node* mark = pro::Util::loadCsb(CAGE_MARK_LAYOUT)) {
                if (auto* icon = dynamic_cast<engine::Sprite*>(engine::LayoutLoader::findNode(mark, "icon"))) {
                    icon->setSpriteFrame(getAnimalHeadSpriteFrameName(item->kind.index));
                }
                mark->setName(CELL_NODE_MARK);
                mark->setPosition(p);
                mark->setScale(nodeScale.x, nodeScale.y);
                markLayer->addChild(mark);
                cell->addNode(mark);
            }
        }
    }
}

void MergeBoardBase::startItems() {
    // The clock may have been set back since the save; time away is never negative.
    int64_t away = std::max<int64_t>(0, engine::now() - state->lastTime);
    catchUpSeconds = static_cast<float>(away);
    // Collected before anything starts, because onStartLife and onUpdate may change the grid. The
    // references keep each item alive, so the check below can still read one that has since left
    // the board.
    std::vector<engine::Ref<MergeItem>> items;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (itemGrid[r][c] && cellGrid[r][c]->isLiving()) items.emplace_back(itemGrid[r][c]);
        }
    }
    // Each item that was on a living cell starts once, even when an earlier one moved things about.
    for (const auto& item : items) {
        if (item->board != this || getItem(item->row, item->col) != item.get()) continue;
        item->onStartLife();
        // onStartLife may take the item off the board, so it catches up on the time away only if
        // it still has a parent.
        if (item->getParent()) item->onUpdate(catchUpSeconds);
    }
}

void MergeBoardBase::createBubbles() {
    for (BubbleState* saved : state->bubbles) {
        pro::List<MergeKind> contents;
        // Unknown kinds are dropped one by one: a bubble saved with three kinds, one of them
        // unknown, comes back with two.
        for (const MergeKind& kind : saved->contents) {
            if (isKnownKind(kind))
                contents.add(kind);
            else
                engine::log("no item can be {} {} {}; dropped from a bubble", kind.type, kind.index, kind.level);
        }
        if (contents.empty()) continue;  // a bubble of nothing would pop into nothing
        BubbleMergeItem* bubble = addNewBubble();
        if (!bubble) continue;
        bubble->setPosition(saved->x, saved->y);
        bubble->addContent(contents);
    }
}

void MergeBoardBase::createMarkers() {
    drag.validCellMarker = frameSprite(HIGHLIGHT_FRAME);
    drag.moveMarker = frameSprite(MOVE_FRAME);
    if (drag.validCellMarker) {
        drag.validCellMarker->setScale(nodeScale.x, nodeScale.y);
        drag.validCellMarker->setVisible(false);
        // lowEffectLayer lies below itemLayer, so this marker shows under the items. The move
        // marker sits on movingLayer instead, at -1, behind that layer's children at 0 and above.
        lowEffectLayer->addChild(drag.validCellMarker, MARKER_Z);
    }
    if (drag.moveMarker) {
        drag.moveMarker->setScale(nodeScale.x, nodeScale.y);
        drag.moveMarker->setVisible(false);
        movingLayer->addChild(drag.moveMarker, MARKER_Z);
    }
    // No third sprite: dropMarker is a second pointer to the move marker, so hiding or moving one
    // does the same to the other until dropMarker is pointed elsewhere.
    drag.dropMarker = drag.moveMarker;
}
