#include "board/Dandelion.h"

#include "board/MergeBoardBase.h"
#include "engine/action/Actions.h"
#include "pro/Util.h"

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

void Dandelion::destroy() {
    engine::Ref<Dandelion> self(this);
    if (board) board->notifyDandelionDestroy(this);
    removeFromParent();
}

void Dandelion::startMoving() {
    float distance = (board ? board->boardSize.width : 0) + 500;
    runAction(engine::MoveBy::create(distance / DRIFT_SPEED, {distance, 0}));
}
