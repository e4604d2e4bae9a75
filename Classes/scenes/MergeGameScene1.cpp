/*
 * Builds the main island's screen and answers the requests, from the island or its own bars, to
 * show a dialog or a toast. The constructor goes from game data to the board, then to the bars and
 * toasts, then to the curtain and popup layer, because later steps use what earlier ones stored in
 * the members. A dialog method creates its dialog, initialises it, attaches close handlers and
 * hands it over for showing last; when creation fails it usually just returns. Refreshing fans out
 * from here to the bars, which share the gameData singleton and the scene pointer they were given.
 */
#include "scenes/MergeGameScene1.h"

#include "board/MergeBoard1.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "dialogs/ExitDialogs.h"
#include "dialogs/GameDialog.h"
#include "dialogs/SettingDialogs.h"
#include "dialogs/TaskDialogs.h"
#include "dialogs/animals/AnimalUnlockDialogs.h"
#include "dialogs/animals/FeedingDialog.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/CastleUpgradeDialog.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/castles/ZonesPortalDialog.h"
#include "dialogs/daily/LotteryDialog.h"
#include "dialogs/daily/SignInDialog.h"
#include "dialogs/goals/DailyAchieveDialog.h"
#include "dialogs/goals/LevelUpDialog.h"
#include "dialogs/goals/RewardDialog.h"
#include "dialogs/offers/ExtraRewardsDialog.h"
#include "dialogs/offers/HalloweenDialog.h"
#include "dialogs/shop/ArchiveDialog.h"
#include "dialogs/shop/ExtraMagicDialog.h"
#include "dialogs/shop/ShopDialog.h"
#include "engine/input/Event.h"
#include "engine/text/Label.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/CastleMergeItem.h"
#include "pro/Localization.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

using namespace engine;

namespace {

/// Fills a toast's label with a text in the current language's font.
void setLabel(Node* toast, const char* name, const std::string& text) {
    // A null toast, or one without a text child of this name, is passed over, so callers need not
    // check their toast pointers first.
    auto* label = toast ? toast->getChildByName<ui::Text>(name) : nullptr;
    if (!label) return;
    label->setFontName(currentLabelFont());
    // A label with an area keeps to it in every language.
    engine::Label* renderer = label->getVirtualRenderer();
    // A width of 0 means the label has no fixed area, and its overflow mode then stays as it was.
    if (renderer && renderer->getDimensions().width > 0) renderer->setOverflow(engine::Label::Overflow::SHRINK);
    label->setString(text);
}

std::string text(const char* key) { return pro::Localization::getInstance()->getString(key); }

}  // namespace

MergeGameScene1::MergeGameScene1() {
    setName("MergeGameScene1");
    gameData = MergeGameData::getInstance();
    loadSheets();
    placeBoard(board, MAP_FILE, 1);
    TaskManager::getInstance()->checkError();
    createEffectLayers();
    createChilds();
    createCurtainAndPopupLayer();
    // The flights get the address of the top bar's core, so this follows createChilds, which
    // initialises that bar. The bar is a member, so the address holds until the scene's
    // destruction.
    initRewardFly(&topBar.core(), RewardFly::Mode::MAIN_ISLAND);
    // The first language setup takes the same path as a later change of language, so it needs the
    // bottom bar in place.
    onLanguageChanged();
    scheduleUpdate();
    refresh();
    showTutorial();
    // The flag goes up when the scene is entered, not while it is being built. The callback
    // captures nothing and so does not depend on this scene.
    setOnEnterCallback([] { g_EnterBaseScene = true; });
}

// rewardFly is inherited and therefore outlives this class's own members: the bars are destroyed
// right after this body, before the base class is. Settling any later would reach bars that no
// longer exist.
MergeGameScene1::~MergeGameScene1() {
    // Rewards still flying are credited while the bars they fly to are still there.
    rewardFly.settle();
}

// Each entry names a node of the layout, optionally the screen edges it keeps to, and the function
// that receives it. Bars are initialised with their node and this scene; toasts are only stored in
// their member pointers.
void MergeGameScene1::createChilds() {
    takeChildren(LAYOUT, {
                             {"TopBar", pro::VERTICAL_TOP, pro::HORIZONTAL_NONE,
                              [this](Node* node) { topBar.initWithScene(node, this); }},
                             {"LeftBar", pro::VERTICAL_NONE, pro::HORIZONTAL_LEFT,
                              [this](Node* node) { taskBar.initWithScene(node, this); }},
                             {"RightBar", pro::VERTICAL_NONE, pro::HORIZONTAL_RIGHT,
                              [this](Node* node) { settingBar.initWithScene(node, this); }},
                             {"BottomBar", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_NONE,
                              [this](Node* node) { bottomBar.initWithScene(node, this); }},
                             {.name = "item_hint", .use = toastSlot(itemHint)},
                             {.name = "not_enough_magic", .use = toastSlot(notEnoughMagic)},
                             {.name = "unlocks_at", .use = toastSlot(unlocksAt)},
                             {.name = "no_animal", .use = toastSlot(noAnimal)},
                             {"btn_skip", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_RIGHT,
                              [this](Node* node) {
                                  btnSkip = node;
                                  node->setVisible(false);
                                  // A node that is no widget is still kept and hidden, but gets no
                                  // click handler.
                                  if (auto* skip = dynamic_cast<ui::Widget*>(node))
                                      skip->addClickEventListener([this](ui::Widget*) { onTutorialSkipPressed(); });
                              }},
                         });
    installProgressHandlers([this] { refreshBottomBar(); });
}

// The base class's part runs first. enterStage then receives the step that only this island adds,
// the check for the Halloween offer; the dragon event's scene passes nullptr there.
void MergeGameScene1::onEnterTransitionDidFinish() {
    MergeGameSceneBase::onEnterTransitionDidFinish();
    enterStage([this] { HalloweenDialog::openIfDue(this); });
}

void MergeGameScene1::onKeyReleased(KeyCode key, Event* event) {
    // Other keys leave before the event is stopped, so they stay available to other listeners.
    if (key != KeyCode::BACK && key != KeyCode::BACKSPACE) return;
    if (event) event->stopPropagation();
    showExitDialog();
}

void MergeGameScene1::showExitDialog() {
    ExitGameDialog* dialog = ExitGameDialog::create();
    if (!dialog) return;
    dialog->initWithScene(this);
    showDialog(dialog, true);
}

// ---- The scene interface ----

MergeBoardBase* MergeGameScene1::getBoard() { return board; }

void MergeGameScene1::onLanguageChanged() { bottomBar.onLanguageChanged(); }

Vec2 MergeGameScene1::getPowerPlusPosition() { return topBar.getPowerPlusPosition(); }

Vec2 MergeGameScene1::getShopPosition() { return bottomBar.getShopPosition(); }

void MergeGameScene1::showMagicIslandDlg(int region) {
    // Only the magic islands are for sale; any other region number opens nothing.
    if (MagicIslandDialog* dialog = MagicIslandDialog::createForRegion(region, this)) showDialog(dialog, false);
}

void MergeGameScene1::showItemHintDlg(const MergeKind& kind) { showMergeHint(itemHint, kind); }

// Below SHOP_LEVEL the request is dropped without a message, whichever tab was asked for.
void MergeGameScene1::showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) {
    if (gameData->crownLevel < SHOP_LEVEL) return;
    // One shop at a time: asked again while it is open (a dialog above it short of diamonds), it turns to the tab.
    if (ShopDialog* open = ShopDialog::_instance; open && !open->isClosing()) {
        // Without switchTab an open shop stays on the tab the player is looking at. A shop already
        // closing does not count as open, and a new one is created instead.
        if (switchTab) open->changeTab(tab, true);
        return;
    }
    ShopDialog* dialog = ShopDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(tab, this);
    if (switchTab) dialog->changeTab(tab, true);
    // Asked by a dialog of the queue (a speed-up or an offer short of diamonds), it opens above that dialog.
    showAboveQueue(dialog);
}

void MergeGameScene1::showAnimalFeedDlg(int animal) {
    FeedingDialog* dialog = FeedingDialog::create();
    // A false from initWithDialog means the dialog is never shown, and control falls through to
    // the toast.
    if (dialog && dialog->initWithDialog(animal, this)) {
        showDialog(dialog, true);
        return;
    }
    // No animal on the board: there is nothing to feed yet, and the player is told how to get one.
    setLabel(noAnimal, "label", text("NoAnimalToFeed"));
    showToast(noAnimal);
}

void MergeGameScene1::showAnimalUnlockDlg(int animal) { openDialog<AnimalUnlockDialog>(false, animal, this); }

void MergeGameScene1::showAnimalCompletedDlg(int animal) {
    AnimalCompletedDialog* dialog = AnimalCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, animal);
    // However it closes, the freed animal says thanks.
    dialog->closeHandlers.push_back([this, animal](int) {
        // A dialog can close after another scene has become the current one; the conversation is
        // then left out.
        if (_instance == this) showAnimalUnlockDialogs(animal);
    });
    showDialog(dialog, false);
}

void MergeGameScene1::showCastleUnlockDlg(int animal) { openDialog<CastleUnlockDialog>(false, animal, this); }

void MergeGameScene1::showCastleUpgradeDlg(CastleMergeItem* castle) {
    openDialog<CastleUpgradeDialog>(false, castle, this);
}

void MergeGameScene1::showCastleStarUpDlg(CastleMergeItem* castle, const std::function<void(int)>& onClose) {
    CastleStarUpDialog* dialog = CastleStarUpDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(castle, this);
    // An empty std::function throws when called, so it must not get into the handler list.
    if (onClose) dialog->closeHandlers.push_back(onClose);
    showDialog(dialog, false);
}

void MergeGameScene1::showCastleCompletedDlg(CastleMergeItem* castle) {
    CastleCompletedDialog* dialog = CastleCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, castle);
    // The index is copied now, and the handler holds this number instead of the castle pointer, as
    // the item may be gone from the board by the time the dialog closes. Without a castle the
    // index is 0.
    const int animal = castle ? castle->kind.index : 0;
    dialog->closeHandlers.push_back([this, animal](int) {
        if (_instance == this) showCastleUnlockDialogs(animal);
    });
    showDialog(dialog, false);
}

void MergeGameScene1::showZonesPortalDlg() {
    ZonesPortalDialog* dialog = ZonesPortalDialog::create();
    if (!dialog) return;
    dialog->initWithScene(this);
    showDialog(dialog, true);
}

// With WANDS_WITH_TEMPORARY at 3, a player with 2 wands gets the dialog and one with 3 gets the
// toast. withNotice is only passed on to the dialog; the toast does not depend on it.
void MergeGameScene1::showExtraWandDlg(bool withNotice) {
    if (gameData->wandNumber < WANDS_WITH_TEMPORARY) {
        ExtraMagicDialog* dialog = ExtraMagicDialog::create();
        if (!dialog) return;
        dialog->initWithDialog(this, withNotice);
        // Runs as the closing begins, so the wand display is up to date before the dialog has
        // gone.
        dialog->onCloseBeginCallback = [this] { settingBar.refresh(); };
        showDialog(dialog, false);
        return;
    }
    // The temporary wand is already held: say so, and show the producer that frees a wand first.
    setLabel(notEnoughMagic, "label", text("Magic wand is not enough!"));
    showToast(notEnoughMagic);
    if (board) board->onNoExtraWand();
}

void MergeGameScene1::showNewTaskDlg(int slot, const std::function<void(int)>& onClose) {
    NewTaskAlarmDialog* dialog = NewTaskAlarmDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, slot);
    if (onClose) dialog->closeHandlers.push_back(onClose);
    showDialog(dialog, false);
}

void MergeGameScene1::findTask(const MergeTask& task) {
    if (board) board->findTask(task);
}

// Refreshes the top bar as well as the two bars of the tick. The task bar is not included, so a
// change to the tasks has to reach it another way.
void MergeGameScene1::refreshSelf() {
    topBar.refresh();
    refreshTickBars();
}

void MergeGameScene1::refreshTickBars() {
    settingBar.refresh();
    bottomBar.refresh();
}

void MergeGameScene1::showSettingDlg() { openDialog<SettingDialog>(false, this); }

void MergeGameScene1::showSignInDlg() { openDialog<SignInDialog>(false, this); }

// Passes true, as the exit and portal dialogs do, where the other openDialog calls here pass
// false.
void MergeGameScene1::showLotteryDlg() { openDialog<LotteryDialog>(true, this); }

void MergeGameScene1::showDailyAchieveDlg() { openDialog<DailyAchieveDialog>(false, this); }

void MergeGameScene1::showRewardDlg() { openDialog<RewardDialog>(false, this); }

void MergeGameScene1::showLevelUpDlg(const std::function<void(int)>& onClose) {
    LevelUpDialog* dialog = LevelUpDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this);
    // Before it is queued, so that the queue's own close handler stays in place.
    if (onClose) dialog->closeHandlers.push_back(onClose);
    getPopupFrame()->registerPopupToShow(dialog, -1);
}

void MergeGameScene1::showArchiveDlg(int tab) {
    auto* dialog = ArchiveDialog::create();
    if (!dialog) return;
    // The number is cast without a range check, so callers must pass a value of
    // ARCHIVE_BUTTON_ITEM.
    dialog->initWithDialog(static_cast<ARCHIVE_BUTTON_ITEM>(tab), this);
    dialog->closeHandlers.push_back([this](int) { bottomBar.refresh(); });
    showDialog(dialog, false);
}

void MergeGameScene1::gotoBoard2() {
    // Passes a function that makes the dragon event's scene, not a finished scene: its constructor
    // already loads sheets and places a board, and this way that work is left to switchScene.
    switchScene([] { return MergeGameScene2::createScene(); });
}

void MergeGameScene1::showTutorial_Zone() {
    if (board) board->showTutorial_Zone();
}

void MergeGameScene1::showUnlocksAt() {
    // The text is put together at each call, so it follows the current language, and the level
    // shown comes from the same constant as the portal's limit.
    setLabel(unlocksAt, "label", pro::Localization::getInstance()->format("Unlock at level", ZONES_LEVEL));
    showToast(unlocksAt);
}

void MergeGameScene1::showExtraRewardDlg() { ExtraRewardsDialog::open(this); }
