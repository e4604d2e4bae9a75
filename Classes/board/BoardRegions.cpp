// How the clouded regions open: on the main island by beating the witch who guards the next one, on the
// dragon event's board by tapping the location mark once that region's fountain is found, and the magic
// islands (regions 90 and above) by paying in their dialog, out of turn. Opening a region fades its
// clouds, wakes its items and saves; the witch (or the mark) then moves on to the region after it.

#include <fmt/format.h>

#include "board/MergeBoard1.h"
#include "board/MergeBoard2.h"
#include "board/MergeCell.h"
#include "board/Witch.h"
#include "board/ZonesPortal.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/SoundEffects.h"
#include "data/TaskManager.h"
#include "engine/action/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "items/BigMergeItem.h"
#include "items/ItemNames.h"
#include "items/ItemUI.h"
#include "items/MergeItem.h"
#include "pro/Grey.h"
#include "pro/SoundManager.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// Regions from this number on are magic islands: they never become the current region.
constexpr int FIRST_MAGIC_ISLAND = 90;
constexpr const char* UNLOCK_PARTICLES = "merge/effects/particles/region_unlock.plist";
constexpr float UNLOCK_PARTICLES_SECONDS = 2;
constexpr float CLOUD_FADE_SECONDS = 0.3f;
/// The burst's scale on the main island's map layer and on the dragon board's mark layer.
constexpr float UNLOCK_BURST_SCALE1 = 0.3f;
constexpr float UNLOCK_BURST_SCALE2 = 1;

constexpr float WITCH_FLIGHT_SECONDS = 1;
constexpr int WITCH_Z = 1;
/// She first comes to region 2, with her own tune; the music waits this long.
constexpr int WITCH_FIRST_REGION = 2;
constexpr float WITCH_COME_SECONDS = 12;
/// From the third region on, the scene tells the story of each region she leaves behind.
constexpr int FIRST_STORY_REGION = 3;
/// The tutorial step at which the player throws the first ball; her landing then moves the tutorial on.
constexpr int TUTORIAL_STEP_THROW = 13;
/// A new task is handed out after a landing while at most this many are open.
constexpr int TASKS_BEFORE_NEW = 2;

constexpr const char* LOCATION_MARK2_LAYOUT = "merge/additive/location_mark2.csb";
constexpr const char* LOCATION_MARK_PROMPT = "prompt";

bool isValidCellOf(MergeCell* cell, int region) { return cell && cell->valid && cell->region == region; }

/// Takes a decoration node of that name off a cell's list; null when the cell has none.
engine::Node* takeCellNode(MergeCell* cell, const char* name) {
    for (int i = 0; i < cell->nodes.count; ++i) {
        engine::Node* node = cell->nodes[i].get();
        if (node && node->getName() == name) {
            cell->nodes.remove(i);
            return node;
        }
    }
    return nullptr;
}

/// Uncovers every valid cell of a region: first all of them lose their clouds (and cage marks), so that
/// an item waking up finds the whole region open; then their items take colour and start their lives
/// (on active cells; the others wake when their cell activates). Returns the number of cells.
int uncoverRegion(MergeBoardBase* board, int number) {
    pro::List<MergeCell*> cells;
    board->getCells([number](MergeCell* c) { return isValidCellOf(c, number); }, cells, false);
    for (MergeCell* cell : cells) {
        cell->locked = false;
        if (engine::Node* cloud = takeCellNode(cell, CELL_NODE_CLOUD)) {
            cloud->runAction(
                engine::Sequence::create({engine::FadeOut::create(CLOUD_FADE_SECONDS), engine::RemoveSelf::create()}));
        }
        if (engine::Node* mark = takeCellNode(cell, CELL_NODE_MARK)) mark->removeFromParent();
    }
    for (MergeCell* cell : cells) {
        MergeItem* item = cell->getItem();
        if (!item) continue;
        engine::Ref<MergeItem> hold(item);  // a life that starts may replace the item
        item->setLocalZOrder(board->getItemZorder(cell->row, cell, item));
        if (!cell->active) continue;
        pro::setBlackwhite(item, false);
        item->onStartLife();
    }
    return cells.count;
}

/// The burst over an opened region; it goes by itself.
void addUnlockBurst(MergeBoardBase* board, int number, engine::Node* layer, float scale) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(UNLOCK_PARTICLES);
    if (!burst || !layer) return;
    burst->setPosition(board->getState()->getRegionCenterPos(number));
    burst->setScale(scale);
    layer->addChild(burst);
    burst->runAction(
        engine::Sequence::create({engine::DelayTime::create(UNLOCK_PARTICLES_SECONDS), engine::RemoveSelf::create()}));
}

/// Writes down an opening that changed anything: the current region (ordinary regions only) and the
/// unlocked list (when cells were uncovered); then saves.
void recordUnlock(MergeBoardBase* board, int number, int cells, bool moveOn) {
    if (cells == 0 && !moveOn) return;
    MergeGameStateBase* state = board->getState();
    if (number < FIRST_MAGIC_ISLAND) state->region = number;
    if (cells > 0) state->unlockedRegions.add(number);
    board->saveState(false);
}

}  // namespace

// ---- The main island ----

void MergeBoard1::unlockRegion(int number, bool moveOn) {
    int cells = uncoverRegion(this, number);
    if (cells > 0) addUnlockBurst(this, number, mapLayer, UNLOCK_BURST_SCALE1);
    if (moveOn) moveWitch(number + 1);
    recordUnlock(this, number, cells, moveOn);
}

void MergeBoard1::unlockNextRegion() { unlockRegion(state->region + 1, true); }

void MergeBoard1::createWitch() {
    MergeGameState1* s = getState1();
    witch = Witch::create();
    if (!witch) return;
    witch->initWithBoard(this, s->witchLevel, s->witchLife);
    witch->setPosition(s->witchPosition);
    markLayer->addChild(witch, WITCH_Z);
}

void MergeBoard1::moveWitch(int number) {
    if (!witch) return;
    MergeGameState1* s = getState1();
    engine::Vec2 target = s->getRegionCenterPos(number);
    bool hasCells = target != engine::Vec2(0, 0);
    if (!hasCells) target = {boardSize.width + MergeGameState1::witchEndPos.x, MergeGameState1::witchEndPos.y};
    if (hasCells && number == WITCH_FIRST_REGION) {
        pro::SoundManager::pauseBgMusic();
        pro::SoundManager::playEffectSound(SOUND_WITCH_COME);
        runAction(engine::Sequence::create({engine::DelayTime::create(WITCH_COME_SECONDS),
                                            engine::CallFunc::create([] { pro::SoundManager::resumeBgMusic(); })}));
    }
    // The hold goes with the flight, so a board taken down half way is not left busy.
    std::shared_ptr<void> busy = holdBusy();
    witch->runAction(engine::Sequence::create(
        {engine::MoveTo::create(WITCH_FLIGHT_SECONDS, target), engine::CallFunc::create([this, number, busy]() mutable {
             busy.reset();
             onWitchArrived(number);
         })}));
    // Saved at the start: a board saved during the flight loads with her where she is going.
    s->witchPosition = target;
    saveState(false);
    MergeGameData::getInstance()->make_netdata();
}

void MergeBoard1::onWitchArrived(int region) {
    if (!witch) return;
    witch->increseLevel();
    getState1()->witchDefeat = 0;
    saveState(false);
    MergeGameData* data = MergeGameData::getInstance();
    data->make_netdata();
    if (data->tutorialStep == TUTORIAL_STEP_THROW) {
        data->tutorialStep = TUTORIAL_STEP_THROW + 1;
        if (scene) scene->showTutorial();
        return;
    }
    if (region < FIRST_STORY_REGION || !scene) return;
    int opened = region - 1;
    pro::List<MergeItem*> found;
    getUnlockedCellsAndItems(
        [opened](MergeCell* cell, MergeItem* item) {
            return item && cell->region == opened && (item->kind.type == ITEM_CAGE || isCastle(item->kind));
        },
        nullptr, &found);
    MergeItem* cage = nullptr;
    MergeItem* castle = nullptr;
    for (MergeItem* item : found) {
        if (!cage && item->kind.type == ITEM_CAGE) cage = item;
        if (!castle && isCastle(item->kind)) castle = item;
    }
    scene->showNewRegionDialogs(opened, cage != nullptr, cage ? cage->kind.index : 0, castle != nullptr,
                                castle ? castle->kind.index : 0);
    if (TaskManager::getInstance()->getValidTaskCount() <= TASKS_BEFORE_NEW) {
        int slot = TaskManager::getInstance()->generateNewTask();
        if (slot >= 0) scene->showNewTaskDlg(slot, nullptr);
    }
}

bool MergeBoard1::hasWitch() {
    if (!witch) return false;
    const engine::Vec2& p = getState1()->witchPosition;
    return p.x >= 0 && p.y >= 0 && p.x <= boardSize.width && p.y <= boardSize.height;
}

bool MergeBoard1::getWitch(int& level, int& life) {
    if (!witch) return false;
    level = witch->level;
    life = witch->life;
    return true;
}

engine::Vec2 MergeBoard1::getWitchPosition() { return witch ? witch->getPosition() : engine::Vec2(0, 0); }

void MergeBoard1::hitWitch(int damage) {
    if (witch) witch->onHit(damage);
}

void MergeBoard1::appendFreeComponents(pro::List<MergeComponent*>& out) {
    // After the dandelions and bubbles: the witch, then the portal.
    if (witch) out.add(witch);
    if (zonesPortal) out.add(zonesPortal);
}

void MergeBoard1::noteWitchDefeat() {
    MergeGameState1* s = getState1();
    if (s->witchDefeat == 0) s->witchDefeat = s->region + 1;
}

bool MergeBoard1::openDefeatedRegion() {
    int won = getState1()->witchDefeat;
    if (won <= 0 || state->isRegionUnlocked(won) || state->region >= won) return false;
    unlockRegion(won, true);
    return true;
}

void MergeBoard1::resumeWitchDefeat() {
    int won = getState1()->witchDefeat;
    if (!witch || won <= 0) return;
    if (openDefeatedRegion()) {
        // The game ended while her defeat played: it counts now.
        TaskManager::getInstance()->onDefeatWitch();
    } else {
        // The game ended during her flight: she is where she was going and lands.
        moveWitch(won + 1);
    }
}

// ---- The dragon event's board ----

void MergeBoard2::unlockRegion(int number, bool moveOn) {
    int cells = uncoverRegion(this, number);
    if (cells > 0) addUnlockBurst(this, number, markLayer, UNLOCK_BURST_SCALE2);
    if (moveOn) moveLocationMark(number + 1);
    recordUnlock(this, number, cells, moveOn);
}

void MergeBoard2::unlockNextRegion() { unlockRegion(state->region + 1, true); }

void MergeBoard2::createLocationMark() {
    if (state->region >= LAST_MARKED_REGION) return;
    locationMark = pro::Util::loadCsb(LOCATION_MARK2_LAYOUT);
    if (!locationMark) return;
    locationMark->setScale(nodeScale.x, nodeScale.y);
    markLayer->addChild(locationMark);
    moveLocationMark(state->region + 1);
}

void MergeBoard2::moveLocationMark(int number) {
    if (!locationMark) return;
    const MergeKind fountain{ITEM_FOUNTAIN, 0, number, 0, 0};
    if (auto* icon = layoutNode<engine::Sprite>(locationMark, "icon")) {
        std::string frame = getItemAtlasUISpriteFrameName(fountain);
        if (!frame.empty()) icon->setSpriteFrame(frame);
    }
    engine::Vec2 at = state->getRegionCenterPos(number);
    locationMarkOnBoard = at != engine::Vec2(0, 0);
    if (!locationMarkOnBoard)
        at = engine::Vec2(boardSize.width, 0) + MergeGameState2::locationMarkEndPos;  // off the board
    locationMark->setPosition(at);
    // Live exactly when it stands on a region whose fountain is known. The fountains of the region just
    // uncovered wake before the mark moves on and may have lit it again; that light was not for this region.
    if (locationMarkOnBoard && MergeGameData::getInstance()->getItemUnlockState(fountain) >= 1) {
        activateLocationMark();
    } else {
        dimLocationMark();
    }
}

void MergeBoard2::dimLocationMark() {
    if (!locationMark) return;
    locationMark->stopAllActions();
    if (engine::Node* arrow = layoutNode(locationMark, "arrow")) arrow->setVisible(false);
    if (auto* button = layoutNode<engine::ui::Button>(locationMark, "btn")) button->setEnabled(false);
}

void MergeBoard2::activateLocationMark() {
    // Past the last region there is nothing to open: a tap there would count regions that don't exist.
    if (!locationMark || !locationMarkOnBoard) return;
    engine::Node* arrow = layoutNode(locationMark, "arrow");
    auto* button = layoutNode<engine::ui::Button>(locationMark, "btn");
    if (!arrow || !button || arrow->isVisible()) return;
    arrow->setVisible(true);
    if (engine::Timeline* prompt = engine::LayoutLoader::createTimeline(LOCATION_MARK2_LAYOUT)) {
        locationMark->runAction(prompt);
        prompt->play(LOCATION_MARK_PROMPT, true);
    }
    button->setEnabled(true);
    button->addClickEventListener([this](engine::ui::Widget*) {
        dimLocationMark();
        unlockNextRegion();
    });
}

void MergeBoard2::onFountainActivated(int level) {
    if (level == state->region + 1) activateLocationMark();
}
