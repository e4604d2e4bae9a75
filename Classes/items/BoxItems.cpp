// The items that hold other items: treasure boxes, chests and bubbles.

#include <algorithm>
#include <new>

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/input/Event.h"
#include "engine/scene/Sprite.h"
#include "items/BalanceTables.h"
#include "items/BoxMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/ChestMergeItem.h"
#include "items/ItemNames.h"
#include "items/ItemUI.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"

namespace {

/// A box never releases a kind without its animal: an index outside 1..11 (no animal freed yet) is 1.
int animalOrFirst(int index) { return isAnimalIndex(index) ? index : 1; }

/// Inserts value at position at (0..count), shifting the later entries back.
void insertAt(pro::List<MergeKind>& list, int at, const MergeKind& value) {
    // The value goes in last and is swapped forward until it reaches its place: x inserted at 3
    // into a, b, c, d gives a, b, c, x, d.
    list.add(value);
    for (int i = list.count - 1; i > at; --i)
        std::swap(list[i], list[i - 1]);
}

/// The bubble shows its first four kinds.
constexpr int BUBBLE_ICONS = 4;
constexpr const char* BUBBLE_BOX = "box";

}  // namespace

// ---- Boxes ----

void drawBoxKinds(const BoxParam& row, int treeAnimal, int houseAnimal, pro::List<MergeKind>& out) {
    // The row's arrays hold ten entries, so n is clamped before it bounds a pick; an empty row
    // releases nothing.
    const int n = std::clamp(row.n, 0, 10);
    if (n == 0) return;
    // The upper bound is exclusive, hence the + 1: a row of 2 to 4 draws 2, 3 or 4 times.
    const int count = pro::Math::random(row.minCount, row.maxCount + 1);
    // Rolled once per box, not per draw: a row with four or more entries allows 1 to 3 trees.
    int treeQuota = pro::Math::random(1, std::min(n, 4));
    for (int i = 0; i < count; ++i) {
        int pick = pro::Math::random(n, row.weight, 0);
        // A pick outside the row falls back to its first entry, so kinds is never read out of
        // range.
        if (pick < 0 || pick >= n) pick = 0;
        MergeKind k = row.kinds[pick];
        if (k.type == ITEM_HOUSE) {
            k.index = animalOrFirst(houseAnimal);
        } else if (k.type == ITEM_TREE) {
            // The draw is still used up: 5 draws with 3 trees among them and a quota of 2 release
            // 4 items.
            if (treeQuota == 0) continue;  // the box gives one item less
            --treeQuota;
            k.index = animalOrFirst(treeAnimal);
        }
        out.add(k);
    }
}

BoxMergeItem* BoxMergeItem::create() { return createMergeItem<BoxMergeItem>(); }

void BoxMergeItem::getSpawnKinds(pro::List<MergeKind>& out) {
    const BoxParam* row = getBoxParam(kind.level);
    if (!row) return;
    // Without a board, trees and houses both take animal 1.
    drawBoxKinds(*row, board ? board->getTreeAnimalForBox() : 1, board ? board->getHouseAnimalForBox() : 1, out);
}

bool BoxMergeItem::onClick() {
    // Holds a reference for the whole call, so the box's members stay valid even if emitting its
    // contents releases it.
    engine::Ref<BoxMergeItem> self(this);
    pro::SoundManager::playEffectSound(SOUND_OPEN_BOX);
    TaskManager::getInstance()->onOpenBox(kind.level);
    pro::List<MergeKind> kinds;
    getSpawnKinds(kinds);
    // A local that outlives the emit call, which gets its address only for a level-3 box and null
    // for the other levels.
    MergeKind glass = GLASS_BOX_CONTENT;
    emitNewItems(kinds, true, kind.level == GLASS_BOX_LEVEL ? &glass : nullptr);
    return true;
}

// ---- Chests ----

ChestMergeItem* ChestMergeItem::create() { return createMergeItem<ChestMergeItem>(); }

void ChestMergeItem::getSpawnKinds(pro::List<MergeKind>& out) {
    const ChestParam* row = getChestParam(kind.level);
    if (!row) return;
    for (int i = 0; i < std::clamp(row->n, 0, 10); ++i) {
        // Each line of the row rolls its own count, both ends included; a roll of 0 leaves that
        // kind out.
        int c = pro::Math::random(row->min[i], row->max[i] + 1);
        for (int j = 0; j < c; ++j)
            out.add(row->kinds[i]);
    }
}

bool ChestMergeItem::onClick() {
    engine::Ref<ChestMergeItem> self(this);
    pro::List<MergeKind> kinds;
    getSpawnKinds(kinds);
    emitNewItems(kinds, true, nullptr);
    pro::SoundManager::playEffectSound(SOUND_OPEN_BOX);
    return true;
}

// ---- Bubbles ----

BubbleMergeItem* BubbleMergeItem::create() { return createMergeItem<BubbleMergeItem>(); }

void BubbleMergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    // Contents and box are reset before the base call, so nothing it triggers can see those of an
    // earlier kind.
    contents_.clear();
    box = nullptr;
    MergeItem::initWithKind(k, owner);
}

void BubbleMergeItem::updateImage() {
    MergeItem::updateImage();
    // Looked up again after the base has updated the picture; with no picture box is null and
    // checkHit() refuses every touch.
    box = image ? layoutNode(image, BUBBLE_BOX) : nullptr;
    updateContents();
}

void BubbleMergeItem::addContent(const MergeKind& k, int count) {
    MergeKind added = k;
    added.time = 0;
    // The place is worked out anew for each copy: with one kind held the copy goes to place 1,
    // with three or more to place 3, pushing later kinds back.
    for (int i = 0; i < count; ++i)
        insertAt(contents_, std::min(contents_.count, BUBBLE_ICONS - 1), added);
    updateContents();
}

void BubbleMergeItem::addContent(const pro::List<MergeKind>& kinds) {
    for (MergeKind k : kinds) {
        k.time = 0;
        contents_.add(k);
    }
    updateContents();
}

void BubbleMergeItem::updateContents() {
    // Contents can be added before there is a picture; updateImage() calls this again once it has
    // run.
    if (!image) return;
    for (int i = 1; i <= BUBBLE_ICONS; ++i) {
        const std::string name = std::to_string(i);
        auto* icon = layoutNode<engine::Sprite>(image, name.c_str());
        if (!icon) continue;
        // Children are numbered from 1 but contents from 0, so icon 4 shows contents_[3] and needs
        // at least four kinds.
        const bool shown = contents_.count >= i;
        icon->setVisible(shown);
        if (!shown) continue;
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                getItemAtlasUISpriteFrameName(contents_[i - 1])))
            icon->setSpriteFrame(frame);
    }
}

bool BubbleMergeItem::checkHit(const engine::Touch& touch) {
    if (!box) return false;
    engine::Vec2 local = box->convertToNodeSpace(touch.getLocation());
    engine::Size size = box->getContentSize();
    engine::Vec2 centre(size.width / 2, size.height / 2);
    engine::Vec2 d = local - centre;
    // Squared lengths avoid a root: with a box 100 high the radius is 50, so an offset of (30, 30)
    // hits with 1800 < 2500, while (40, 30) gives exactly 2500 and misses.
    const float radius = size.height / 2;
    return d.x * d.x + d.y * d.y < radius * radius;
}

bool BubbleMergeItem::onClick() {
    pro::SoundManager::playEffectSound(SOUND_BUBBLE_CLICK);
    // Checked before anything changes, so a refused tap leaves the bubble and its contents whole.
    if (!board || !board->hasEmptySpace(contents_.count)) return false;
    engine::Ref<BubbleMergeItem> self(this);
    // destroy() below sends this notice again, so the board's handler has to accept it twice for
    // one bubble.
    board->notifyBubbleDestroy(this);
    pro::List<MergeKind> kinds = contents_;
    emitNewItems(kinds, false, nullptr);
    destroy();
    return true;
}

void BubbleMergeItem::destroy() {
    engine::Ref<BubbleMergeItem> self(this);
    if (board) board->notifyBubbleDestroy(this);
    MergeItem::destroy();
}
