#include "scenes/MergeGameScene2.h"

#include <algorithm>
#include <utility>

#include "board/BubbleFlight.h"
#include "board/MergeBoard2.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "dialogs/animals/AnimalUnlockDialogs.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/dragon/DragonGiftDialog.h"
#include "dialogs/shop/ArchiveDialog2.h"
#include "dialogs/shop/ShopDialog2.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene1.h"

using namespace engine;

MergeGameScene2::MergeGameScene2() {
    setName("MergeGameScene2");
    gameData = MergeGameData::getInstance();
    mainGameKinds.reserve(8);
    loadSheets();
    placeBoard(board, MAP_FILE, 2);
    createEffectLayers();
    createChilds();
    createCurtainAndPopupLayer();
    initRewardFly(&topBar.core(), RewardFly::Mode::DRAGON);
    onLanguageChanged();
    scheduleUpdate();
    refresh();
    showTutorial();
}

MergeGameScene2::~MergeGameScene2() {
    // Rewards still flying are credited while the bars they fly to are still there.
    rewardFly.settle();
}

void MergeGameScene2::createChilds() {
    takeChildren(LAYOUT, {
                             {"TopBar", pro::VERTICAL_TOP, pro::HORIZONTAL_NONE,
                              [this](Node* node) { topBar.initWithScene(node, this); }},
                             {"RightBar", pro::VERTICAL_NONE, pro::HORIZONTAL_RIGHT,
                              [this](Node* node) { rightBar.initWithScene(node, this); }},
                             {"BottomBar", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_NONE,
                              [this](Node* node) { bottomBar.initWithScene(node, this); }},
                             {.name = "item_hint", .use = toastSlot(itemHint)},
                             {.name = "not_enough_magic", .use = toastSlot(notEnoughMagic)},
                         });
    installProgressHandlers([this] { bottomBar.refresh(); });
}

void MergeGameScene2::onEnterTransitionDidFinish() {
    MergeGameSceneBase::onEnterTransitionDidFinish();
    enterStage(nullptr);
}

// ---- The scene interface ----

MergeBoardBase* MergeGameScene2::getBoard() { return board; }

void MergeGameScene2::onLanguageChanged() { bottomBar.onLanguageChanged(); }

Vec2 MergeGameScene2::getPowerPlusPosition() { return topBar.getPowerPlusPosition(); }

Vec2 MergeGameScene2::getShopPosition() { return bottomBar.getShopPosition(); }

void MergeGameScene2::showMagicIslandDlg(int region) {
    // As on the main island: only the magic islands are for sale.
    if (MagicIslandDialog* dialog = MagicIslandDialog::createForRegion(region, this)) showDialog(dialog, false);
}

void MergeGameScene2::showItemHintDlg(const MergeKind& kind) { showMergeHint(itemHint, kind); }

void MergeGameScene2::showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) {
    // At any level, always at once.
    ShopDialog2* dialog = ShopDialog2::create();
    if (!dialog) return;
    dialog->initWithDialog(tab, this);
    if (switchTab) dialog->changeTab(tab, true);
    // Asked by a dialog of the queue (the gifts or a speed-up short of diamonds), it opens above that dialog,
    // where the player sees it, and that dialog waits beneath.
    if (getRegisteredPopupCount() > 0) {
        dialog->show(this, Z_POPUP);
    } else {
        showDialog(dialog, true);
    }
}

void MergeGameScene2::showAnimalCompletedDlg(int animal) {
    AnimalCompletedDialog* dialog = AnimalCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, animal);
    showDialog(dialog, false);
}

void MergeGameScene2::showCastleCompletedDlg(CastleMergeItem* castle) {
    CastleCompletedDialog* dialog = CastleCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, castle);
    showDialog(dialog, false);
}

void MergeGameScene2::showTutorial() {
    hideTutorialArrow();
    if (board) board->processTutorial();
}

void MergeGameScene2::refreshSelf() {
    bottomBar.refresh();
    topBar.refresh();
}

void MergeGameScene2::refreshTickBars() {
    rightBar.refresh();
    bottomBar.refresh();
}

void MergeGameScene2::showDragonGiftDlg() {
    DragonGiftDialog* dialog = DragonGiftDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this);
    showDialog(dialog, false);
}

void MergeGameScene2::showArchiveDlg(int) {
    ArchiveDialog2* dialog = ArchiveDialog2::create();
    if (!dialog) return;
    dialog->initWithDialog(this);
    showDialog(dialog, false);
}

// ---- Leaving, and the gifts for the main island ----

void MergeGameScene2::gotoMainGame() {
    // The main island may start a new event as it opens and wipe this board's file: this board has had its
    // last word by then.
    if (board) board->closeState();
    switchScene([] { return MergeGameScene1::createScene(); });
}

bool MergeGameScene2::prepareMainGameBubble(const MergeKind& kind, int count) {
    for (int i = 0; i < count; ++i)
        mainGameKinds.push_back(kind);
    if (mainGameKinds.empty()) return true;
    pro::List<MergeKind> contents;
    for (const MergeKind& k : mainGameKinds)
        contents.add(k);
    // One transfer carries exactly the kinds of its call.
    mainGameKinds.clear();
    MergeBoardInfo layout;
    layout.init(MergeGameScene1::MAP_FILE);
    // Both boards are fitted to the screen alike: this one says where the screen's middle falls on a view.
    const Vec2 viewPoint = board ? board->convertToNodeSpace(MAIN_BUBBLE_POSITION) : MAIN_BUBBLE_POSITION;
    MergeGameState1 mainIsland;
    mainIsland.gameNumber = 1;
    return mainIsland.addBubbleToSavedBoard(
        layout, contents, [viewPoint](const MergeGameStateBase& saved) { return giftSpot(saved, viewPoint); });
}

Vec2 MergeGameScene2::giftSpot(const MergeGameStateBase& state, Vec2 viewPoint) {
    const float scale = state.scale > 0 ? state.scale : 1;
    const Vec2 middle = (viewPoint - state.position) / scale;
    const MergeBoardInfo& layout = state.boardInfo;
    const float height = MergeBoardBase::boardHeightOf(layout.rows);
    const Vec2 lift(0, gMergeDefCellSize.height * 0.5f);
    // The open cells nearest the middle, nearest first: the board's ring of candidates, out of the clouds.
    std::vector<std::pair<float, Vec2>> open;
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.cols; ++c) {
            const MergeCellInfo cell = state.getCellInfo(r, c);
            if (!cell.valid || !state.isRegionUnlocked(cell.region)) continue;
            const Vec2 centre = MergeBoardBase::cellPosOn(r, c, gMergeDefCellSize, height);
            const Vec2 d = centre - middle;
            open.emplace_back(d.x * d.x + d.y * d.y, centre + lift);
        }
    }
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    pro::List<Vec2> spots, others;
    for (size_t i = 0; i < open.size() && i < static_cast<size_t>(BUBBLE_SPOT_CANDIDATES); ++i)
        spots.add(open[i].second);
    for (const BubbleState* bubble : state.bubbles)
        others.add({bubble->x, bubble->y});
    const int best = pickBubbleSpot(spots, others);
    return best >= 0 ? spots[best] : middle;
}
