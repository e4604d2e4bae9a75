#include "items/MergeItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "board/MergeBoardBase.h"
#include "board/MergeCell.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "items/BubbleMergeItem.h"
#include "items/GlassMergeItem.h"
#include "items/HouseMergeItem.h"
#include "items/ItemNames.h"
#include "items/ItemUI.h"
#include "pro/Math.h"
#include "pro/Util.h"

engine::Node* gDesignNodes[DESIGN_NODE_COUNT] = {};

namespace {

constexpr const char* NO_ANIM_CALLBACK = "noanim_callback";
constexpr float CLICK_SQUEEZE = 0.85f;
constexpr float CLICK_SQUEEZE_TIME = 0.15f;
constexpr float CLICK_RELEASE_TIME = 0.22f;
/// What an empty glass is before it is given its content.
constexpr MergeKind EMPTY_GLASS{ITEM_GLASS, 0, 0, 0, 0};

bool endsWith(const std::string& s, const char* tail) {
    std::string_view t(tail);
    return s.size() > t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

/// A house that is emitted activated: spawned plain, activated as its flight starts.
bool activatesOnArrival(const MergeKind& k) { return k.type == ITEM_HOUSE && k.extra == 1; }

/// A house that arrives built is built as its flight starts.
void activateHouse(MergeItem* item) {
    if (auto* house = dynamic_cast<HouseMergeItem*>(item)) house->activate();
}

}  // namespace

MergeItem* MergeItem::create() { return createMergeItem<MergeItem>(); }

MergeItem::MergeItem() {
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

MergeItem::~MergeItem() {
    // Panels of an item that went without destroy() leave with it, quietly.
    for (auto& weak : panels_) {
        if (ItemUI* ui = weak.get()) ui->removeFromParent();
    }
}

void MergeItem::initDesignNodes() {
    // Once, whatever it finds: a missing template is not looked for again at every picture, and the ones
    // that loaded are not loaded (and kept) a second time.
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    for (int i = 0; i < DESIGN_NODE_COUNT; ++i) {
        engine::Node* node = engine::LayoutLoader::createNode(fmt::format("merge/items/design{}.csb", i));
        if (!node) continue;
        node->retain();  // kept for the whole process
        gDesignNodes[i] = node;
    }
}

void MergeItem::initWithKind(const MergeKind& k, MergeBoardBase* owner) {
    Node::init();
    // Whatever an item shows (its picture, a castle's four cells, timers, marks, sparkles) stays within
    // two cells to each side and six rows up: off screen the board skips it whole.
    setCullBox({-260, -160, 520, 640});
    kind = k;
    board = owner;
    row = col = -1;
    elapsed = 0;
    dropImage();
    updateImage();
}

void MergeItem::dropImage() {
    if (image) image->removeFromParent();
    image = nullptr;
    timeline = nullptr;
}

void MergeItem::updateImage() {
    std::string name = getItemSpriteFrameName(kind);
    engine::Vec2 position(0, 0);
    engine::Vec2 scale(1, 1);
    if (endsWith(name, ".csb")) {
        if (!image) {
            if (engine::Node* root = engine::LayoutLoader::createNode(name)) {
                image = root;
                addChild(root, 0);
                timeline = engine::LayoutLoader::createTimeline(name);
                if (timeline) {
                    root->runAction(timeline);
                    playAnim("spawn", false, [this] { playAnim("normal", true, nullptr); });
                }
            }
        }
    } else if (!name.empty()) {
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        auto* sprite = dynamic_cast<engine::Sprite*>(image);
        if (sprite && !timeline && frame) {
            sprite->setSpriteFrame(frame);
        } else {
            // No picture yet, or a layout that this kind no longer shows.
            dropImage();
            if (engine::Sprite* created = engine::Sprite::createWithSpriteFrameName(name)) {
                image = created;
                addChild(created, 0);
            }
        }
        if (endsWith(name, ".png")) {
            initDesignNodes();
            std::string base = name.substr(name.rfind('/') + 1);
            base.resize(base.size() - 4);
            engine::Node* design =
                kind.index >= 0 && kind.index < DESIGN_NODE_COUNT ? gDesignNodes[kind.index] : nullptr;
            if (engine::Node* place = design ? design->getChildByName(base) : nullptr) {
                position = place->getPosition();
                scale = {place->getScaleX(), place->getScaleY()};
            }
        }
    }
    if (image) {
        image->setPosition(position);
        image->setScale(scale.x, scale.y);
    }
}

void MergeItem::onStartLife() { MergeGameData::getInstance()->setItemUnlockState(kind, 1); }

MergeCell* MergeItem::getCell() const {
    if (!board || row < 0 || col < 0) return nullptr;
    return board->getCell(row, col);
}

void MergeItem::playAnim(const std::string& name, bool loop, const std::function<void()>& onEnd) {
    if (timeline && timeline->isAnimationInfoExists(name)) {
        if (onEnd) timeline->setAnimationEndCallFunc(name, onEnd);
        timeline->play(name, loop);
        return;
    }
    if (onEnd) scheduleOnce([onEnd](float) { onEnd(); }, 0, NO_ANIM_CALLBACK);
}

float MergeItem::getAnimLength(const std::string& name) const { return pro::Util::getAnimLength(timeline, name); }

void MergeItem::playClickAnim() {
    if (getNumberOfRunningActions() > 0) return;
    runAction(engine::Sequence::create(
        {engine::EaseSineOut::create(engine::ScaleBy::create(CLICK_SQUEEZE_TIME, CLICK_SQUEEZE)),
         engine::EaseBounceOut::create(engine::ScaleBy::create(CLICK_RELEASE_TIME, 1 / CLICK_SQUEEZE))}));
}

// ---- Panels and going away ----

void MergeItem::addPanel(ItemUI* panel) {
    if (!panel) return;
    std::erase_if(panels_, [](const engine::WeakRef<ItemUI>& w) { return !w.get(); });
    panels_.emplace_back(panel);
}

void MergeItem::closePanels() {
    std::vector<engine::WeakRef<ItemUI>> open;
    open.swap(panels_);
    for (auto& weak : open) {
        engine::Ref<ItemUI> ui = weak.lock();
        if (ui && !ui->isClosed()) ui->close(ItemUI::CLOSE_BY_ITEM);
    }
}

void MergeItem::destroy() {
    engine::Ref<MergeItem> self(this);  // alive until this call returns, whoever held it before
    onBeforeDestroy();
    closePanels();
    if (board && board->getItem(row, col) == this) board->itemGrid[row][col] = nullptr;
    removeFromParent();
}

void MergeItem::onBeforeDestroy() {
    MergeCell* cell = getCell();
    if (!cell) return;
    pro::List<MergeCell*> sealed;
    board->getNeighborCells(
        cell,
        [cell](MergeCell* n, MergeItem*) { return n->valid && n->region == cell->region && !n->locked && !n->active; },
        sealed);
    for (MergeCell* n : sealed)
        n->activate();
}

// ---- Emission ----

void MergeItem::emitNewItems(const pro::List<MergeKind>& kinds, bool replaceSelf, MergeKind* contentKind) {
    if (!board) return;
    engine::Ref<MergeItem> self(this);  // replaceSelf takes the item off the board before the flights start
    MergeBoardBase* owner = board;

    engine::Vec2 origin;
    pro::IntVec2 search{row, col};
    if (kind.type == ITEM_BUBBLE) {
        origin = getPosition();
        search = owner->getSelectedRoughPositionLocal(origin);
    } else {
        origin = owner->getCellPos(row, col);
    }
    const int total = kinds.count + (contentKind ? 1 : 0);

    pro::List<MergeCell*> cells;
    owner->getEmptyCells(search.x, search.y, total + EMIT_EXTRA_CELLS, cells, false);
    for (MergeCell* cell : cells)
        cell->sortKey = pro::Math::squaredDistance(owner->getCellPos(cell->row, cell->col), origin);
    for (int i = 0; i < cells.count; ++i) {
        for (int j = i + 1; j < cells.count; ++j) {
            if (cells[i]->sortKey > cells[j]->sortKey) std::swap(cells[i], cells[j]);
        }
    }

    if (replaceSelf) {
        if (MergeCell* own = getCell()) {
            pro::List<MergeCell*> first;
            first.add(own);
            for (MergeCell* cell : cells)
                first.add(cell);
            cells.swap(first);
        }
        destroy();
    }

    const int n = cells.count;
    const int e = std::min(n, total);
    for (int i = 0; i < e; ++i) {
        MergeKind k = contentKind ? (i == 0 ? EMPTY_GLASS : kinds[i - 1]) : kinds[i];
        bool activated = activatesOnArrival(k);
        if (activated) k.extra = 0;
        MergeCell* cell = cells[i];
        MergeItem* item = owner->addNewItem(pro::IntVec2{cell->row, cell->col}, k);
        if (!item) continue;
        if (activated) activateHouse(item);
        if (contentKind && i == 0) setGlassContent(item, *contentKind);

        engine::Vec2 target = item->getPosition();
        item->setPosition(origin);
        // The hold lives in the landing callback: should the item go mid-flight, the board is not left busy.
        std::shared_ptr<void> busy = owner->holdBusy();
        // The landing is the item's own action, so the item is alive when it runs; it is held while its
        // life starts, which may replace it.
        auto land = [item, busy, activated]() mutable {
            engine::Ref<MergeItem> flying(item);
            busy.reset();
            MergeBoardBase* b = flying->board;
            if (b) b->addEmitEffect({flying->row, flying->col});
            flying->onStartLife();
            TaskManager::getInstance()->onCreateItem(flying->kind);
            if (!activated && isActiveHouse(flying.get())) TaskManager::getInstance()->onActivateItem(flying->kind);
        };
        item->runAction(
            engine::Sequence::create({engine::EaseInOut::create(engine::MoveTo::create(EMIT_FLIGHT_TIME, target), 1.0f),
                                      engine::CallFunc::create(std::move(land))}));
    }

    if (n < total) {
        BubbleMergeItem* bubble = owner->addNewBubble();
        if (!bubble) return;
        for (int i = std::max(e - (contentKind ? 1 : 0), 0); i < kinds.count; ++i)
            bubble->addContent(kinds[i], 1);
        bubble->setPosition(origin);
        owner->locateBubble(bubble, origin, EMIT_FLIGHT_TIME);
    }
}
