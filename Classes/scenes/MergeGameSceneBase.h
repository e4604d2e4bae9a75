#pragma once
// The game scene as everything below it sees it, and what both game scenes share.
//
// The interface: the one set of operations through which boards, items, bars, dialogs and the task
// generator act on the game that runs now. The main island's scene answers all of them; the dragon
// event's board answers those that make sense there and does nothing for the rest.
//
// The frame both modes are built on: the current-scene pointer, the layers (effects 99 and 103, immediate
// dialogs 100, tutorial arrow 101, popup queue 102, curtain 10000), the catch-up after the background, the
// once-a-second tick (shop countdowns, energy regeneration, daily reload, bars), the fly effects, toasts,
// the tutorial arrow, the entry into the stage and the change to another scene behind the curtain.
//
// Positions are world positions unless said otherwise. Engine thread only.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/scene/Scene.h"
#include "pro/IntVec2.h"
#include "pro/Localization.h"
#include "pro/Popup.h"
#include "pro/ScaledLayer.h"
#include "scenes/LoadingScreen.h"
#include "scenes/RewardFly.h"

namespace engine {
class Node;
}  // namespace engine
class MergeBoardBase;
class MergeGameData;
class TaskBar;
class TopBarCore;
struct MergeTask;
class CastleMergeItem;
class GlassMergeItem;
class ItemCollectingUI;
class ItemDialogLink;
class TreeCollectUI;
/// Shop tabs (0 building, 1 food, 2 energy, 3 gold, 4 diamond, 5 chosen by the shop), defined by the shop.
enum SHOP_BUTTON_ITEM : int;

/// Set once the main island's scene has entered the stage (cleared by signing out): only then does the
/// application pass background and foreground on to the current game scene.
inline bool g_EnterBaseScene = false;

/// Energy regeneration: one point per full period while below the cap; regeneration never passes the cap.
inline constexpr int POWER_REGEN_SECONDS = 120;
inline constexpr int POWER_REGEN_CAP = 80;

/// The result of one regeneration step; countdown is the seconds shown until the next point, -1 for none.
struct PowerRegen {
    int power = 0;
    int64_t lastTime = 0;
    int countdown = -1;
};
/// Credits every whole period since lastTime (0: the clock is stopped, nothing happens). The clock stops
/// (lastTime 0) when the cap is reached; otherwise it moves to the start of the period in progress. A
/// clock set back gives a countdown above a period until it catches up.
PowerRegen regeneratePower(int power, int64_t lastTime, int64_t now);

class MergeGameSceneBase : public pro::ScaledLayer, public pro::ILocalized, public pro::PopupFrame {
public:
    /// The game scene that runs now, or null.
    inline static MergeGameSceneBase* _instance = nullptr;

    // The stack of a game scene, bottom to top.
    static constexpr int Z_BOARD = 0;
    static constexpr int Z_BARS = 1;
    static constexpr int Z_EFFECT = 99;
    static constexpr int Z_DIALOG = 100;
    static constexpr int Z_TUTORIAL_ARROW = 101;
    static constexpr int Z_POPUP = 102;
    static constexpr int Z_TOP_EFFECT = 103;
    static constexpr int Z_STORY = 104;
    static constexpr int Z_TOUCH_TRAIL = 9999;
    static constexpr int Z_CURTAIN = LoadingScreen::GAME_SCENE_Z;

    /// A toast stays this long at full opacity, then fades out over TOAST_FADE (seconds).
    static constexpr float TOAST_DELAY = 1.5f;
    static constexpr float TOAST_FADE = 0.5f;
    static constexpr const char* ARROW_LAYOUT = "merge/effects/arrow.csb";
    static constexpr float ARROW_SCALE = 0.67f;

    /// Becomes the current scene at once, so that whatever the derived constructor starts reaches it.
    MergeGameSceneBase();
    /// Stops being the current scene when it still is; drops the change handlers it installed.
    ~MergeGameSceneBase() override;

    // ---- The scene interface ----

    /// The scene's board; never null once the scene is built.
    virtual MergeBoardBase* getBoard() = 0;
    void onLanguageChanged() override = 0;
    virtual engine::Vec2 getPowerPlusPosition() = 0;
    virtual engine::Vec2 getShopPosition() = 0;
    /// Shows a popup at once above the bars (now) or queues it on the popup layer after those before it.
    virtual void showDialog(pro::Popup* popup, bool now);
    virtual void showMagicIslandDlg(int region) = 0;
    virtual void showItemHintDlg(const MergeKind& kind) = 0;
    virtual void showShopDlg(SHOP_BUTTON_ITEM tab, bool switchTab) = 0;
    virtual void showAnimalFeedDlg(int animal) = 0;
    virtual void showAnimalUnlockDlg(int animal) = 0;
    virtual void showAnimalCompletedDlg(int animal) = 0;
    virtual void showCastleUnlockDlg(int animal) = 0;
    virtual void showCastleUpgradeDlg(CastleMergeItem* castle) = 0;
    /// onClose receives the popup's close reason.
    virtual void showCastleStarUpDlg(CastleMergeItem* castle, const std::function<void(int)>& onClose) = 0;
    virtual void showCastleCompletedDlg(CastleMergeItem* castle) = 0;
    virtual void showExtraWandDlg(bool showToast) = 0;
    virtual void showNewTaskDlg(int slot, const std::function<void(int)>& onClose) = 0;
    /// Icons fly from a position to the top bar; the amount is added when the last arrives.
    virtual void addExperienceWithEffect(const engine::Vec2& from, int amount, bool onTop);
    virtual void addGoldWithEffect(const engine::Vec2& from, int amount, bool onTop);
    virtual void addDiamondWithEffect(const engine::Vec2& from, int amount, bool onTop);
    virtual void addEnergyWithEffect(const engine::Vec2& from, int amount, bool onTop);
    /// One of the four above by bonus type; any other type does nothing.
    virtual void addBonusWithEffect(MergeBonusType type, int amount, const engine::Vec2& from, bool onTop);
    /// count icons of a sprite frame fly from one position to another; onArrive runs when the last lands.
    virtual void addCollectEffect(const std::string& frame, int count, const engine::Vec2& from, const engine::Vec2& to,
                                  const std::function<void()>& onArrive, bool onTop);
    /// Moves a node onto one of the scene's effect layers, keeping its world position.
    virtual void addEffect(engine::Node* node, bool onTop);
    /// Runs the tutorial for the current step; callers raise the step first.
    virtual void showTutorial() = 0;
    /// Points the arrow at a position (rotated to point down for DIRECTION_DOWN); hides it after
    /// `seconds` when that is above 0.
    virtual void showTutorialArrow(const engine::Vec2& position, pro::Direction direction, float seconds);
    virtual void hideTutorialArrow();
    virtual void showTutorial_Play() {}
    /// Closes the open tutorial help popup, if any (the first animal's key and cage move the tutorial on).
    virtual void closeHelpDialog() {}
    virtual void showNewRegionDialogs(int region, bool hasCage, int cageAnimal, bool hasCastle, int castleAnimal) = 0;
    /// The thanks of a freed animal and of a finished castle (after their celebrations close), queued.
    virtual void showAnimalUnlockDialogs(int animal) { (void)animal; }
    virtual void showCastleUnlockDialogs(int animal) { (void)animal; }
    /// Redraws the scene's bars.
    virtual void refreshSelf() = 0;

    // What the bars and dialogs ask of the scene beyond the above. The dragon event's board keeps the
    // defaults where it has no such thing.

    /// The queue in which popups wait behind the open ones.
    virtual pro::PopupFrame* getPopupFrame() { return this; }
    /// The main island's task bar; null on the dragon event's board.
    virtual TaskBar* getTaskBar() { return nullptr; }
    /// Queues the level-up dialog without a sound; onClose, when set, is one of its close handlers.
    virtual void showLevelUpDlg(const std::function<void(int)>& onClose) { (void)onClose; }
    /// Queues the dragon gifts without a sound (the dragon event's level-up).
    virtual void showDragonGiftDlg() {}
    /// Hands count copies of a kind to the main island's board as one bubble, stored in its saved board
    /// before this returns; false when it could not be stored. Only the dragon event sends anything.
    virtual bool prepareMainGameBubble(const MergeKind& kind, int count) {
        (void)kind;
        (void)count;
        return false;
    }
    virtual void refreshBottomBar() {}
    /// The dialogs the side and bottom bars open: settings, daily sign-in (queued), the lottery (at once),
    /// the daily achievements and the reward goals (queued), and the collection book on a tab (queued;
    /// closing it refreshes the bottom bar).
    virtual void showSettingDlg() {}
    virtual void showSignInDlg() {}
    virtual void showLotteryDlg() {}
    virtual void showDailyAchieveDlg() {}
    virtual void showRewardDlg() {}
    virtual void showArchiveDlg(int tab) { (void)tab; }
    /// Leaves for the dragon event's board.
    virtual void gotoBoard2() {}
    /// The board shows the zones portal, moves the camera to it and points at it.
    virtual void showTutorial_Zone() {}
    /// The zones portal's travel dialog, shown at once.
    virtual void showZonesPortalDlg() {}
    /// The toast that says at which level the zones portal opens.
    virtual void showUnlocksAt() {}
    /// The extra rewards a special dandelion brings, queued.
    virtual void showExtraRewardDlg() {}
    /// A line of the story in a speech box sliding in from the left or the right edge, queued; onClose,
    /// when set, hears the box close. Speaker 0 is the witch, 1..11 the animals.
    virtual void showDialogLeftDlg(int speaker, const char* key, const std::function<void(int)>& onClose) {
        (void)speaker;
        (void)key;
        (void)onClose;
    }
    virtual void showDialogRightDlg(int speaker, const char* key, const std::function<void(int)>& onClose) {
        (void)speaker;
        (void)key;
        (void)onClose;
    }
    /// The board picks an item that serves the task and moves the camera to it.
    virtual void findTask(const MergeTask& task) { (void)task; }
    /// Where a collected food and a picked-up wand fly (world positions); the shop button until the scene
    /// shows those counters itself.
    virtual engine::Vec2 getFoodPosition() { return getShopPosition(); }
    virtual engine::Vec2 getWandPosition() { return getShopPosition(); }
    // The offer and speed-up dialogs of the items' panels, the same on both boards.

    /// The finish-or-stop dialog of a running countdown, queued; null when none opens.
    virtual ItemDialogLink* showCompleteStopDlg(ItemCollectingUI* panel);
    /// The finish-now dialog of a tree's regrowth, queued; null when none opens.
    virtual ItemDialogLink* showCompleteNowDlg(TreeCollectUI* panel);
    /// The offer of a glass's content, shown at once; onAccept runs when the player takes it. Null when none
    /// opens.
    virtual ItemDialogLink* showExtraOfferDlg(GlassMergeItem* glass, const std::function<void()>& onAccept);

    // The reward bubble of a dialog that grants items: a new bubble from the board, shown in the dialog
    // until the board takes it over where it stands on screen and moves it to the view's centre.

    /// A new bubble, not yet on the board; null when the board can't make one.
    virtual engine::Node* prepareNewBubble();
    /// Puts count copies of a kind into a bubble made by prepareNewBubble.
    virtual void addBubbleContent(engine::Node* bubble, const MergeKind& kind, int count);
    virtual void addAndLocateBubble(engine::Node* bubble);

    // ---- The background catch-up ----

    /// Remembers when the application went away; the earliest moment counts until it is caught up.
    void onEnterBackground();
    /// Catches up when this scene is the one on stage; otherwise the absence waits for the next catch-up.
    void onEnterForeground();
    /// The board catches up by the time away (when one is pending), one tick runs with it, the bars redraw.
    void refresh();
    /// The moment the application went to the background and nobody has caught up since; 0 for none.
    static int64_t getBackgroundTime();
    static void setBackgroundTime(int64_t time);

    // ---- The once-a-second tick ----

    /// Every frame: the temporary wand's expiry; once a second has gathered (the rest is dropped), the shop
    /// countdowns, energy regeneration, the daily reload on a new local day, then the bars.
    void update(float dt) override;
    /// Leaving the stage ends the keys' listener.
    void onExit() override;
    /// The shop dialog shows the seconds left of its free box and of its free energy through these.
    std::function<void(int)> boxCountdownHook;
    std::function<void(int)> energyCountdownHook;

    engine::Node* getEffectLayer() const { return effectLayer; }
    engine::Node* getTopEffectLayer() const { return topEffectLayer; }
    engine::Node* getPopupLayer() const { return popupLayer; }
    engine::Node* getTutorialArrow() const { return tutorialArrow.get(); }
    LoadingScreen& getCurtain() { return curtain; }
    RewardFly& getRewardFly() { return rewardFly; }

protected:
    // The pieces the concrete scenes build themselves from.

    /// A new engine scene holding a new game scene of type T; null when it can't be made.
    template <class T>
    static engine::Scene* createSceneOf() {
        auto* layer = new (std::nothrow) T();
        if (!layer) return nullptr;
        layer->autorelease();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    /// The five sprite sheets of a game scene.
    static void loadSheets();
    /// Makes the scene's board (into `board` before it builds itself, since the board reaches the scene while
    /// it builds), puts it at Z_BOARD unstretched, and builds it from a map file as game `gameNumber`.
    template <class Board>
    void placeBoard(Board*& board, const char* mapFile, int gameNumber) {
        auto* made = new (std::nothrow) Board();
        if (!made) return;
        board = made;
        buildBoard(made, mapFile, gameNumber);
    }
    /// A child of the scene's layout: taken out and kept on the scene at Z_BARS against these edges, then
    /// handed to `use` (a bar's set-up, or a toast's slot).
    struct LayoutChild {
        const char* name = nullptr;
        pro::VerticalAnchor vertical = pro::VERTICAL_NONE;
        pro::HorizontalAnchor horizontal = pro::HORIZONTAL_NONE;
        std::function<void(engine::Node*)> use;
    };
    /// Loads the scene's layout and takes its children in order; a missing one is loud and skipped.
    void takeChildren(const char* layout, std::initializer_list<LayoutChild> children);
    /// A `use` that keeps a toast in its slot, hidden until shown.
    static std::function<void(engine::Node*)> toastSlot(engine::Node*& slot);
    /// The two effect layers; call after the board, before the bars.
    void createEffectLayers();
    /// The curtain (transparent) and the popup layer, made the queue's parent. Call after the bars.
    void createCurtainAndPopupLayer();
    /// The fly effects, aimed at the top bar's counters and sized by the board.
    void initRewardFly(const TopBarCore* topBar, RewardFly::Mode mode);
    /// The game data's unlock-state handler and the two managers' progress handlers, all calling fn.
    /// They are this scene's: its destruction drops those still installed.
    void installProgressHandlers(const std::function<void()>& fn);
    /// Stops a toast's actions, shows it at full opacity, then fades it out; it stays in the tree.
    static void showToast(engine::Node* toast);
    /// "Merge [kind] to get [the next level]" on a toast with "label1", "img", "label2" and "img2".
    static void showMergeHint(engine::Node* toast, const MergeKind& kind);

    /// After the entry transition: music, the curtain opens; when open, keys reach onKeyReleased, the
    /// touch trail shows and then afterOpen runs.
    void enterStage(const std::function<void()>& afterOpen);
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event);
    /// Drops the game data's handlers, closes the curtain, then replaces the running scene by the one
    /// make builds. From the start the curtain takes every touch, so nothing more is played on this scene.
    /// beforeClose runs once the curtain is opaque, before it closes.
    void switchScene(const std::function<engine::Scene*()>& make, const std::function<void()>& beforeClose = nullptr);

    // What the tick asks of the concrete scene's bars.

    /// The top bar's regeneration countdown: its text, and the node the tick shows or hides (null: none).
    virtual void updatePowerBonus(int seconds) { (void)seconds; }
    virtual engine::Node* getPowerCountdown() { return nullptr; }
    virtual void refreshTopBar() {}
    /// The last step of a tick: the side and bottom bars.
    virtual void refreshTickBars() {}

    // The steps of a tick.

    /// A shop countdown: its hook hears the seconds left; at exactly 0 the time is cleared and the bars
    /// that show it redraw. A time already past does nothing.
    void refreshShopBuildingSilverBoxTime();
    void refreshShopEnergyFreeTime();
    /// Credits the energy regenerated since lastPowerBonusTime and shows the countdown to the next point.
    void refreshPowerBonus();

    MergeGameData* gameData = nullptr;
    float tickSeconds = 0;
    /// The local midnight of the day the daily achievements were last loaded for.
    int64_t dayStart = 0;
    engine::Node* effectLayer = nullptr;
    engine::Node* topEffectLayer = nullptr;
    engine::Node* popupLayer = nullptr;
    engine::WeakRef<engine::Node> tutorialArrow;
    LoadingScreen curtain;
    RewardFly rewardFly;

private:
    void buildBoard(MergeBoardBase* board, const char* mapFile, int gameNumber);
    /// Takes a named child out of a layout and adds it to the scene, kept in place against an edge.
    engine::Node* takeChild(engine::Node* layout, const char* name, pro::VerticalAnchor vertical,
                            pro::HorizontalAnchor horizontal, int z);
    void tickOnce();
    void tickShopCountdown(int64_t time, const std::function<void(int)>& hook, bool energy);
    void tickPower();
    void dropProgressHandlers();

    bool progressHandlers_ = false;
    engine::Ref<engine::EventListener> keyListener_;
};
