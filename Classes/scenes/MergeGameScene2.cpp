#include "scenes/MergeGameScene2.h"

#include <new>

#include "board/MergeBoard2.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "dialogs/animals/AnimalUnlockDialogs.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/dragon/DragonGiftDialog.h"
#include "engine/scene/Scene.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene1.h"

using namespace engine;

Scene* MergeGameScene2::createScene() {
    auto* layer = new (std::nothrow) MergeGameScene2();
    if (!layer) return nullptr;
    layer->autorelease();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

MergeGameScene2::MergeGameScene2() {
    setName("MergeGameScene2");
    gameData = MergeGameData::getInstance();
    mainGameKinds.reserve(8);
    loadSheets();
    createBoard();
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

void MergeGameScene2::createBoard() {
    auto* made = new (std::nothrow) MergeBoard2();
    if (!made) return;
    made->init();
    made->autorelease();
    board = made;
    board->setName("board");
    addChild(board, Z_BOARD);
    adjustNodeScale(board, pro::SCALE_MODE_FIT);
    MergeBoardInfo info;
    info.init(MAP_FILE);
    board->initWithInfo(2, info, this);
}

void MergeGameScene2::createChilds() {
    Ref<Node> layout(pro::Util::loadCsb(LAYOUT));
    if (!layout) return;
    if (Node* node = takeChild(layout, "TopBar", pro::VERTICAL_TOP, pro::HORIZONTAL_NONE, Z_BARS))
        topBar.initWithScene(node, this);
    if (Node* node = takeChild(layout, "RightBar", pro::VERTICAL_NONE, pro::HORIZONTAL_RIGHT, Z_BARS))
        rightBar.initWithScene(node, this);
    if (Node* node = takeChild(layout, "BottomBar", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_NONE, Z_BARS))
        bottomBar.initWithScene(node, this);
    installProgressHandlers([this] { bottomBar.refresh(); });
    itemHint = takeChild(layout, "item_hint", pro::VERTICAL_NONE, pro::HORIZONTAL_NONE, Z_BARS);
    notEnoughMagic = takeChild(layout, "not_enough_magic", pro::VERTICAL_NONE, pro::HORIZONTAL_NONE, Z_BARS);
    for (Node* toast : {itemHint, notEnoughMagic}) {
        if (toast) toast->setVisible(false);
    }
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

void MergeGameScene2::showShopDlg(SHOP_BUTTON_ITEM, bool) {}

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

void MergeGameScene2::showArchiveDlg(int) {}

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
    MergeGameState1 mainIsland;
    mainIsland.gameNumber = 1;
    return mainIsland.addBubbleToSavedBoard(layout, contents);
}
