#pragma once
// Everything that stands on a board cell. The board makes items from a kind through its factory
// (MergeBoardBase::spawnNewItem); the item classes override the virtual operations below, whose defaults
// make a still, unmergeable picture. An item keeps its whole saved state in its kind.

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "board/MergeComponent.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeKind.h"
#include "engine/core/Object.h"
#include "pro/List.h"

namespace engine {
class Timeline;
}
class ItemUI;
class MergeBoardBase;
class MergeCell;

/// The placement templates, entry i for kind index i (0 serves the kinds without a theme): the root of
/// "merge/items/design<i>.csb", whose children, named like a picture without ".png", give that picture's
/// position and scale inside the item. Loaded once and kept.
inline constexpr int DESIGN_NODE_COUNT = 12;
extern engine::Node* gDesignNodes[DESIGN_NODE_COUNT];

class MergeItem : public MergeComponent {
public:
    /// Seconds of an emitted item's flight to its cell.
    static constexpr float EMIT_FLIGHT_TIME = 0.3f;
    /// Free cells asked for beyond the items of an emission, so the nearest can be chosen.
    static constexpr int EMIT_EXTRA_CELLS = 4;

    static MergeItem* create();
    MergeItem();
    ~MergeItem() override;

    // MergeComponent
    int getComponentType() const override { return COMPONENT_ITEM; }
    bool onClick() override { return false; }
    /// onBeforeDestroy, then the item's panels close, its grid entry is cleared if it still names it, and
    /// the node leaves its parent. The item stays alive until the call returns.
    void destroy() override;

    /// Second phase of construction; subclasses call this first. Drops any old picture and builds one.
    virtual void initWithKind(const MergeKind& kind, MergeBoardBase* board);
    virtual bool isMergable() { return false; }
    virtual bool isMovable() { return false; }
    /// Advances timers by dt seconds; true when the saved state changed.
    virtual bool onUpdate(float) { return false; }
    /// Marks the kind discovered.
    virtual void onStartLife();
    virtual void onStartMoving() {}
    virtual void onEndMoving() {}
    /// Builds or replaces the picture from the kind: a layout (".csb") with its timeline playing "spawn"
    /// then "normal", or a sprite frame placed by the design node of its name.
    virtual void updateImage();
    /// Flies new items to the free cells nearest this one (with contentKind, a glass holding it first);
    /// with replaceSelf this item's own cell comes first and the item goes. What finds no cell goes into a
    /// new bubble.
    virtual void emitNewItems(const pro::List<MergeKind>& kinds, bool replaceSelf, MergeKind* contentKind);
    /// Activates the neighbour cells of the same region that this item sealed off.
    virtual void onBeforeDestroy();

    /// Loads the placement templates once; later calls do nothing.
    static void initDesignNodes();

    /// The item's cell; null when not placed, off the grid or without a board.
    MergeCell* getCell() const;
    MergeItemInfo getInfo() const { return MergeItemInfo(kind); }
    /// Plays a named animation of the picture's timeline; without it, onEnd still runs on the next frame.
    void playAnim(const std::string& name, bool loop, const std::function<void()>& onEnd);
    float getAnimLength(const std::string& name) const;
    /// The tap bounce; nothing while any action runs on the item.
    void playClickAnim();

    /// Keeps a panel that must go when the item goes (the board calls it from addItemUI).
    void addPanel(ItemUI* panel);
    /// Closes every panel of the item that is still open (reason: the item).
    void closePanels();

    MergeKind kind;
    engine::Node* image = nullptr;  // a child; null until the first picture
    engine::Ref<engine::Timeline> timeline;
    MergeBoardBase* board = nullptr;  // not owned; the board outlives its items
    int32_t row = -1;
    int32_t col = -1;
    /// Seconds gathered by frame updates; timed items move whole seconds into kind.time.
    float elapsed = 0;

private:
    void dropImage();
    std::vector<engine::WeakRef<ItemUI>> panels_;
};

/// The component as an item of the grid; null for none and for the floating ones.
inline MergeItem* asItem(MergeComponent* c) {
    return c && c->getComponentType() == COMPONENT_ITEM ? static_cast<MergeItem*>(c) : nullptr;
}

/// A new item of class T, initialised and autoreleased; null when it can't be made. Every item class's
/// create() is this.
template <class T>
T* createMergeItem() {
    auto* item = new (std::nothrow) T();
    if (!item) return nullptr;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
