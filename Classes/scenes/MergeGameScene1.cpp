#include "scenes/MergeGameScene1.h"

#include <new>
#include <vector>

#include "board/MergeBoard1.h"
#include "data/MergeBoardInfo.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "dialogs/ExitDialogs.h"
#include "dialogs/GameDialog.h"
#include "dialogs/SettingDialogs.h"
#include "dialogs/TaskDialogs.h"
#include "dialogs/castles/CastleMilestoneDialogs.h"
#include "dialogs/castles/CastleUpgradeDialog.h"
#include "dialogs/castles/MagicIslandDialog.h"
#include "dialogs/castles/ZonesPortalDialog.h"
#include "engine/input/Event.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "items/CastleMergeItem.h"
#include "pro/Localization.h"
#include "pro/Math.h"
#include "pro/Util.h"
#include "scenes/MergeGameScene2.h"

using namespace engine;

namespace {

/// Fills a toast's label with a text in the current language's font.
void setLabel(Node* toast, const char* name, const std::string& text) {
    auto* label = toast ? toast->getChildByName<ui::Text>(name) : nullptr;
    if (!label) return;
    label->setFontName(currentLabelFont());
    label->setString(text);
}

std::string text(const char* key) { return pro::Localization::getInstance()->getString(key); }

// Conversations: lines in speech boxes, each queued when the one before it has closed.

constexpr int WITCH = 0;
constexpr int FIRST_ANIMAL = 1;

struct Line {
    bool left;
    int speaker;
    const char* key;
};

void say(MergeGameSceneBase* scene, std::vector<Line> lines, size_t i = 0) {
    if (i >= lines.size()) return;
    const Line line = lines[i];
    auto next = [scene, lines = std::move(lines), i](int) {
        if (MergeGameSceneBase::_instance != scene) return;  // its scene has gone meanwhile
        say(scene, lines, i + 1);
    };
    if (line.left)
        scene->showDialogLeftDlg(line.speaker, line.key, next);
    else
        scene->showDialogRightDlg(line.speaker, line.key, next);
}

/// One of three lines: the first with chance 1/3, then either of the others.
const char* oneOfThree(const char* a, const char* b, const char* c) {
    if (pro::Math::random(3) == 0) return a;
    return pro::Math::random() ? b : c;
}

}  // namespace

Scene* MergeGameScene1::createScene() {
    auto* layer = new (std::nothrow) MergeGameScene1();
    if (!layer) return nullptr;
    layer->autorelease();
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

MergeGameScene1::MergeGameScene1() {
    setName("MergeGameScene1");
    gameData = MergeGameData::getInstance();
    loadSheets();
    createBoard();
    TaskManager::getInstance()->checkError();
    createEffectLayers();
    createChilds();
    createCurtainAndPopupLayer();
    initRewardFly(&topBar.core(), RewardFly::Mode::MAIN_ISLAND);
    onLanguageChanged();
    scheduleUpdate();
    refresh();
    showTutorial();
    setOnEnterCallback([] { g_EnterBaseScene = true; });
}

MergeGameScene1::~MergeGameScene1() {
    // Rewards still flying are credited while the bars they fly to are still there.
    rewardFly.settle();
}

void MergeGameScene1::createBoard() {
    auto* made = new (std::nothrow) MergeBoard1();
    if (!made) return;
    made->init();
    made->autorelease();
    // The board reaches the scene while it builds itself, so the scene knows it first.
    board = made;
    board->setName("board");
    addChild(board, Z_BOARD);
    adjustNodeScale(board, pro::SCALE_MODE_FIT);
    MergeBoardInfo info;
    info.init(MAP_FILE);
    board->initWithInfo(1, info, this);
}

void MergeGameScene1::createChilds() {
    Ref<Node> layout(pro::Util::loadCsb(LAYOUT));
    if (!layout) return;
    if (Node* node = takeChild(layout, "TopBar", pro::VERTICAL_TOP, pro::HORIZONTAL_NONE, Z_BARS))
        topBar.initWithScene(node, this);
    if (Node* node = takeChild(layout, "LeftBar", pro::VERTICAL_NONE, pro::HORIZONTAL_LEFT, Z_BARS))
        taskBar.initWithScene(node, this);
    if (Node* node = takeChild(layout, "RightBar", pro::VERTICAL_NONE, pro::HORIZONTAL_RIGHT, Z_BARS))
        settingBar.initWithScene(node, this);
    if (Node* node = takeChild(layout, "BottomBar", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_NONE, Z_BARS))
        bottomBar.initWithScene(node, this);
    installProgressHandlers([this] { refreshBottomBar(); });
    itemHint = takeChild(layout, "item_hint", pro::VERTICAL_NONE, pro::HORIZONTAL_NONE, Z_BARS);
    notEnoughMagic = takeChild(layout, "not_enough_magic", pro::VERTICAL_NONE, pro::HORIZONTAL_NONE, Z_BARS);
    unlocksAt = takeChild(layout, "unlocks_at", pro::VERTICAL_NONE, pro::HORIZONTAL_NONE, Z_BARS);
    for (Node* toast : {itemHint, notEnoughMagic, unlocksAt}) {
        if (toast) toast->setVisible(false);
    }
    btnSkip = takeChild(layout, "btn_skip", pro::VERTICAL_BOTTOM, pro::HORIZONTAL_RIGHT, Z_BARS);
    if (btnSkip) btnSkip->setVisible(false);
}

void MergeGameScene1::onEnterTransitionDidFinish() {
    MergeGameSceneBase::onEnterTransitionDidFinish();
    enterStage(nullptr);
}

void MergeGameScene1::onKeyReleased(KeyCode key, Event* event) {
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

void MergeGameScene1::showShopDlg(SHOP_BUTTON_ITEM, bool) {
    if (gameData->crownLevel < SHOP_LEVEL) return;
}

void MergeGameScene1::showAnimalFeedDlg(int) {}
void MergeGameScene1::showAnimalUnlockDlg(int) {}
void MergeGameScene1::showAnimalCompletedDlg(int) {}

void MergeGameScene1::showCastleUnlockDlg(int animal) {
    CastleUnlockDialog* dialog = CastleUnlockDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(animal, this);
    showDialog(dialog, false);
}

void MergeGameScene1::showCastleUpgradeDlg(CastleMergeItem* castle) {
    CastleUpgradeDialog* dialog = CastleUpgradeDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(castle, this);
    showDialog(dialog, false);
}

void MergeGameScene1::showCastleStarUpDlg(CastleMergeItem* castle, const std::function<void(int)>& onClose) {
    CastleStarUpDialog* dialog = CastleStarUpDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(castle, this);
    if (onClose) dialog->closeHandlers.push_back(onClose);
    showDialog(dialog, false);
}

void MergeGameScene1::showCastleCompletedDlg(CastleMergeItem* castle) {
    CastleCompletedDialog* dialog = CastleCompletedDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this, castle);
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

void MergeGameScene1::showExtraWandDlg(bool) {
    if (gameData->wandNumber < WANDS_WITH_TEMPORARY) return;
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

void MergeGameScene1::showTutorial() {
    hideTutorialArrow();
    if (board) board->processTutorial();
}

void MergeGameScene1::findTask(const MergeTask& task) {
    if (board) board->findTask(task);
}

void MergeGameScene1::showNewRegionDialogs(int, bool hasCage, int cageAnimal, bool hasCastle, int) {
    const int a = cageAnimal;
    if (hasCage && a == 4) {
        say(this,
            {{true, 4, "Hey, hey! I'm here. Let me out!"},
             {false, 1, "Do you see the squirrel? There are half of the acorns in the forest storing in her hole."},
             {true, 4, "My friends, find the magic hammer and I'll be out of here."}});
    } else if (hasCage && a == 3) {
        say(this, {{false, 3, "A few more days in this cage, then I almost forget how to fly."},
                   {true, 1, "You'd better stay in the cage a little longer. The sky is mine."},
                   {false, 1, "Please find magic wings by all means, which is the key to dispel the magic."}});
    } else if (hasCage && a == 2) {
        say(this,
            {{false, 2, "H...e...l...p...m...e!"},
             {true, 1, "Stop it, my friend. We get it. You don't need to continue."},
             {false, 1, "There is a bottle of Potion.It's just what we need to release the magic cage. Find more!"}});
    } else if (hasCage) {
        const char* taunt =
            oneOfThree("Why am I always escaping?", "It's so cold now. Don't you need a rest?", "Don't be so rude!");
        const char* plea = oneOfThree("Help! The witch is coming to me. Save me out of here.",
                                      "How narrow this cage is! I can't breathe!",
                                      "If you came here a little bit later, the witch would take me away as her pet.");
        say(this, {{true, WITCH, taunt},
                   {false, a, plea},
                   {true, FIRST_ANIMAL, "Don't be scared. We've beaten the witch many times."},
                   {false, a, "How brave you guys are! I'm gonna join your team after I'm free out of here."}});
    } else if (hasCastle && pro::Math::random()) {
        say(this, {{true, WITCH, "If I didn't lose my magic wands, I would never run away."},
                   {false, FIRST_ANIMAL, "Look! There is a building spelt by magic! Keep playing to dispel it."},
                   {true, FIRST_ANIMAL,
                    "This magic building can increase the destructive force of magic balls. Keep merging!"}});
    } else if (hasCastle) {
        say(this, {{false, FIRST_ANIMAL, "Wonderful! You get one chance to win from the start!"},
                   {true, WITCH, "The road is blocked by trees and grass. Can you catch up with me?"},
                   {false, FIRST_ANIMAL, "There is a magic building hidden in the woods.Try to clean the obstacles."}});
    } else {
        say(this, {{true, WITCH, "Stop! Maybe we can be friends."},
                   {false, FIRST_ANIMAL, "Don't listen to the witch. We win victory after victory."},
                   {true, WITCH, "You can not always win. You shall be waiting for my revenge."}});
    }
}

void MergeGameScene1::showCastleUnlockDialogs(int animal) {
    const char* thanks = nullptr;
    if (pro::Math::random(5) == 0)
        thanks = "With...this villa, I...will...have a...sweeter dream.";
    else if (pro::Math::random(4) == 0)
        thanks = "What a big house. There is certainly a space for me. Count me";
    else if (pro::Math::random(3) == 0)
        thanks = "I used to sleep in a tree. Now in this palace, I feel like I'm dreaming.";
    else if (pro::Math::random())
        thanks = "The house is quite big enough to store acorns.";
    else
        thanks = "Only such a building can be worthy of me. (I deserve such a nice building)";
    say(this, {{false, animal, thanks}});
}

void MergeGameScene1::refreshSelf() {
    topBar.refresh();
    refreshTickBars();
}

void MergeGameScene1::refreshTickBars() {
    settingBar.refresh();
    bottomBar.refresh();
}

void MergeGameScene1::showSettingDlg() {
    SettingDialog* dialog = SettingDialog::create();
    if (!dialog) return;
    dialog->initWithDialog(this);
    showDialog(dialog, false);
}

void MergeGameScene1::showSignInDlg() {}
void MergeGameScene1::showLotteryDlg() {}
void MergeGameScene1::showDailyAchieveDlg() {}
void MergeGameScene1::showRewardDlg() {}
void MergeGameScene1::showArchiveDlg(int) {}

void MergeGameScene1::gotoBoard2() {
    switchScene([] { return MergeGameScene2::createScene(); });
}

void MergeGameScene1::showTutorial_Zone() {
    if (board) board->showTutorial_Zone();
}

void MergeGameScene1::showUnlocksAt() {
    setLabel(unlocksAt, "label", pro::Localization::getInstance()->format("Unlock at level", ZONES_LEVEL));
    showToast(unlocksAt);
}
