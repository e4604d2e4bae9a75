/*
 * Builds the portal, answers taps on it and holds the board methods that place, show and point at
 * it. createZonesPortal() must run first, because the other two do nothing until the board has its
 * portal.
 */
#include "board/ZonesPortal.h"

#include "board/MergeBoard1.h"
#include "data/MergeGameData.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

ZonesPortal* ZonesPortal::create() {
    auto* portal = new ZonesPortal();
    if (!portal->init()) {
        delete portal;
        return nullptr;
    }
    portal->autorelease();
    return portal;
}

bool ZonesPortal::initWithBoard(MergeBoard1* owner) {
    board = owner;
    if (engine::Node* picture = pro::Util::loadCsb(LAYOUT, "", true)) addChild(picture);
    return true;
}

bool ZonesPortal::onClick() {
    MergeGameSceneBase* scene = board ? board->scene : nullptr;
    if (!scene) return false;
    // Level 9 already opens the dialog; level 8 still gets the notice.
    if (MergeGameData::getInstance()->crownLevel >= OPEN_LEVEL) {
        scene->showZonesPortalDlg();
    } else {
        scene->showUnlocksAt();
    }
    return false;
}

// ---- The main island's portal ----

void MergeBoard1::createZonesPortal() {
    ZonesPortal* portal = ZonesPortal::create();
    // Without a map layer the new portal is simply let go: create() has autoreleased it.
    if (!portal || !mapLayer) return;
    portal->initWithBoard(this);
    portal->setPosition(getCellPos(ZonesPortal::ROW, ZonesPortal::COL) - engine::Vec2(0, cellSize.height / 4));
    portal->setScale(nodeScale.x, nodeScale.y);
    mapLayer->addChild(portal, ZonesPortal::Z);
    // Kept only once the portal is on the map, so a set pointer means a placed portal.
    zonesPortal = portal;
}

void MergeBoard1::showTutorial_Zone() {
    if (!zonesPortal) return;
    zonesPortal->setVisible(true);
    engine::Vec2 at = zonesPortal->getPosition();
    focus(at);
    // The arrow aims a third of a cell above the portal's position.
    showTutorialArrow(at + engine::Vec2(0, cellSize.height / 3));
}

void MergeBoard1::showZonesPortal(bool visible) {
    if (zonesPortal) zonesPortal->setVisible(visible);
}
