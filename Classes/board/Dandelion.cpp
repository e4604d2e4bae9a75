#include "board/Dandelion.h"

#include "board/MergeBoard1.h"
#include "board/MergeCell.h"
#include "data/SoundEffects.h"
#include "engine/action/Actions.h"
#include "items/BubbleMergeItem.h"
#include "pro/Math.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

constexpr int FLIGHT_SIZE = 4;
/// Start x of a dandelion, left of the board: -450 up to -51.
constexpr int START_X_FROM = -450;
constexpr int START_X_TO = -50;  // excluded
/// Start heights, in screen heights above the map point at the centre of the screen.
constexpr float START_HEIGHT_FROM = 0.1f;
constexpr float START_HEIGHT_TO = 0.4f;
constexpr float DESIGN_HEIGHT = 1280;
constexpr engine::Vec2 SCREEN_CENTRE{360, 640};
constexpr float DANDELION_SCALE = 0.67f;
/// A caught dandelion drops its seed a third of the screen below it.
constexpr float SEED_DROP = DESIGN_HEIGHT / 3;
/// Seconds the sapling or its bubble takes from the dandelion to its place.
constexpr float SEED_FLIGHT = 0.08f;
constexpr MergeKind SAPLING{ITEM_TREE, 0, 1, 0, 0};

}  // namespace

Dandelion* Dandelion::create() {
    auto* d = new Dandelion();
    if (!d->init()) {
        delete d;
        return nullptr;
    }
    d->autorelease();
    return d;
}

bool Dandelion::initWithBoard(MergeBoardBase* owner, DandelionType kind) {
    board = owner;
    type = kind;
    const char* file = kind == DANDELION_EXTRA_REWARD ? "merge/items/dandelion2.csb" : "merge/items/dandelion.csb";
    if (engine::Node* picture = pro::Util::loadCsb(file, "", true)) addChild(picture);
    return true;
}

bool Dandelion::onClick() {
    engine::Ref<Dandelion> self(this);
    pro::SoundManager::playEffectSound(SOUND_DANDELION);
    if (type == DANDELION_EXTRA_REWARD) {
        if (MergeGameSceneBase* scene = board ? board->scene : nullptr) scene->showExtraRewardDlg();
        destroy();
    } else if (board) {
        board->processDandelion(this);
    }
    return false;
}

void Dandelion::destroy() {
    engine::Ref<Dandelion> self(this);
    if (board) board->notifyDandelionDestroy(this);
    removeFromParent();
}

void Dandelion::startMoving() {
    float distance = (board ? board->boardSize.width : 0) + DRIFT_BEYOND;
    runAction(engine::MoveBy::create(distance / DRIFT_SPEED, {distance, 0}));
}

void Dandelion::onUpdate(float dt) {
    // A move sets the position from where it started, so it would undo a jump made beside it.
    bool drifting = getNumberOfRunningActions() > 0;
    stopMoving();
    setPositionX(getPositionX() + DRIFT_SPEED * dt);
    if (drifting) startMoving();
}

// ---- The main island's flights ----

void MergeBoard1::emitDandelions() {
    if (!mapLayer || !dandelionLayer) return;
    float base = mapLayer->convertToNodeSpace(SCREEN_CENTRE).y;
    // At most the last of a flight carries the extra rewards, in about half of the flights.
    bool gift = pro::Math::random();
    for (int k = 1; k <= FLIGHT_SIZE; ++k) {
        Dandelion* d = Dandelion::create();
        if (!d) return;
        d->initWithBoard(this, k == FLIGHT_SIZE && gift ? DANDELION_EXTRA_REWARD : DANDELION_NORMAL);
        float x = static_cast<float>(pro::Math::random(START_X_FROM, START_X_TO));
        float y = base + pro::Math::random(START_HEIGHT_FROM, START_HEIGHT_TO) * DESIGN_HEIGHT;
        d->setPosition(x, y);
        d->setScale(DANDELION_SCALE);
        d->startMoving();
        dandelionLayer->addChild(d);
        dandelionList.add(d);
    }
}

void MergeBoard1::processDandelion(Dandelion* dandelion) {
    if (!dandelion || !mapLayer || !itemLayer) return;
    engine::Ref<Dandelion> keep(dandelion);
    const engine::Vec2 from = pro::Util::getWorldPosition(dandelion);
    const pro::IntVec2 drop =
        getSelectedRoughPositionLocal(mapLayer->convertToNodeSpace(from - engine::Vec2(0, SEED_DROP)));
    MergeKind kind = SAPLING;
    kind.index = getTreeAnimalForBox();
    MergeCell* cell = getNearestEmptyCell(drop.x, drop.y, kind, true);
    pro::SoundManager::playEffectSound(SOUND_DANDELION);
    dandelion->destroy();

    if (cell) {
        const pro::IntVec2 at{cell->row, cell->col};
        if (MergeItem* item = addNewItem(at, kind)) {
            engine::Vec2 place = item->getPosition();
            item->setPosition(itemLayer->convertToNodeSpace(from));
            // Nothing picks the sapling up mid-flight; should it go meanwhile, the hold goes with its action.
            std::shared_ptr<void> busy = holdBusy();
            auto land = [item, busy]() mutable {
                engine::Ref<MergeItem> landed(item);
                busy.reset();
                if (MergeBoardBase* b = landed->board) b->addEmitEffect({landed->row, landed->col});
                landed->onStartLife();
            };
            item->runAction(engine::Sequence::create(
                {engine::MoveTo::create(SEED_FLIGHT, place), engine::CallFunc::create(std::move(land))}));
        }
    } else if (BubbleMergeItem* bubble = addNewBubble()) {
        // A full board: the sapling waits in a bubble above the cell under the drop point.
        bubble->addContent(kind, 1);
        bubble->setPosition(bubble->getParent()->convertToNodeSpace(from));
        locateBubble(bubble, getCellPos(drop), SEED_FLIGHT);
    }
    saveState(false);
}
