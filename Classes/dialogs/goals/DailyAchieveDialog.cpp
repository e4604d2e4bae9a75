/*
 * Fills a layout with the day's achievements, activity pots and weekly chests, and turns taps on
 * them into claims. initWithDialog wires the buttons, registers a callback on MergeGameData, sorts
 * the rows and lets refresh set pots and chests from the stored flags. A claimed achievement sends
 * its points off as flying icons; when they land, pointsArrive adds them to the day's and the
 * week's counts and runs refresh on a dialog that is still open. The claim methods test the stored
 * state again and record the claim before they pay. Layout nodes are named from "1", while indexes
 * run from 0.
 */
#include "dialogs/goals/DailyAchieveDialog.h"

#include "board/MergeBoard1.h"
#include "data/MergeGameData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Localization.h"
#include "pro/Util.h"
#include "scenes/BottomBar.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The chest buttons of the weekly line follow its three captions.
constexpr int FIRST_CHEST_BUTTON = WEEKLY_ACTIVITY_REWARDS + 1;

// Gives the layout name of a numbered node, or a plain amount as text.
std::string numbered(int n) { return pro::Util::getString(n); }

/// Greys a node with everything on it (the picture a button carries included).
void setGreyTree(engine::Node* node, bool grey) {
    // A missing node ends the walk quietly, so callers pass lookup results on without a test of
    // their own.
    if (!node) return;
    node->setGrey(grey);
    for (engine::Node* child : node->getChildren())
        setGreyTree(child, grey);
}

// Sets the three states of a button together. A node that is no Widget still gets its grey and
// visibility; only the enabled state is left out.
void setButton(engine::Node* node, bool grey, bool enabled, bool shown) {
    if (!node) return;
    setGreyTree(node, grey);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setEnabled(enabled);
    node->setVisible(shown);
}

// Dereferences the singleton without a test, so the game data must exist while the dialog is in
// use; dropCallback is the one place that allows for its absence.
MergeGameData& data() { return *MergeGameData::getInstance(); }

DailyAchievementManager& achievements() { return *DailyAchievementManager::getInstance(); }

}  // namespace

// Finds the first step that lies above old and not above now. With a step at 20, a rise from 15 to
// 20 opens that pot, while 20 to 25 does not open it again. A rise across two steps returns the
// lower index, and a fall or an unchanged count returns -1.
int potReachedBy(int old, int now) {
    for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i)
        if (old < gDailyActivitySteps[i] && now >= gDailyActivitySteps[i]) return i;
    return -1;
}

// Covers a dialog destroyed without closing or leaving the scene first; after either of those the
// call finds listening_ false and does nothing.
DailyAchieveDialog::~DailyAchieveDialog() { dropCallback(); }

// Order matters here: the nodes are looked up first, the row places are recorded before any row
// moves, and refresh runs last over the finished buttons.
bool DailyAchieveDialog::initWithDialog(MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/DailyDlg.csb")) return false;
    progress_ = node("progress_node");
    weekly_ = node("bottom_bar");
    scroll_ = node("scroll");
    text("title").setKey("Daily");
    text("title2").setKey("Daily");
    textIn(weekly_, "lbl_title").setKey("Weekly Activity:");
    // The frame's close button only closes: this one also brings the bottom bar's badge up to date.
    onPress("btn_close", [this] {
        if (scene_) scene_->refreshBottomBar();
        close();
    });

    // Pot i is the button named i + 1. Index 1 is the gold pot: its entry in the reward table is
    // empty, so its picture and amount come from the gold constants instead.
    for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i) {
        engine::Node* button = nodeIn(progress_, numbered(i + 1).c_str());
        if (engine::Node* prize = engine::LayoutLoader::findNode(button, "prize")) {
            setPicture(prize, i == DAILY_POT_GOLD ? getBonusSpriteFrameNames(BONUS_GOLD)
                                                  : getItemAtlasUISpriteFrameName(gDailyActivityRewards[i]));
        }
        // Shows 40 on the gold pot and clears the label on the item pots, so no placeholder text
        // from the layout stays visible.
        if (engine::LayoutLoader::findNode(button, "lbl_cnt"))
            textIn(button, "lbl_cnt").setString(i == DAILY_POT_GOLD ? numbered(DAILY_POT_GOLD_AMOUNT) : "");
        onPress(dynamic_cast<engine::ui::Widget*>(button), [this, i] { claimPot(i); });
    }
    // With three chests the captions are "1" to "3" and the buttons "4" to "6", so chest 0 pairs
    // caption "1" with button "4".
    for (int j = 0; j < WEEKLY_ACTIVITY_REWARDS; ++j) {
        engine::Node* button = nodeIn(weekly_, numbered(FIRST_CHEST_BUTTON + j).c_str());
        if (engine::Node* prize = engine::LayoutLoader::findNode(button, "prize"))
            setPicture(prize, getItemAtlasUISpriteFrameName(gWeeklyActivityRewards[j]));
        // A chest opens at once, without the click or the bounce.
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) {
            widget->setTouchEnabled(true);
            // This listener is added directly instead of through onPress, so it has to turn away
            // taps on a closing dialog itself.
            widget->addClickEventListener([this, j](engine::ui::Widget*) {
                if (!isClosing()) claimChest(j);
            });
        }
    }
    // The day's points serve directly as the bar's percentage: 45 points fill 45 percent.
    textIn(progress_, "lbl_percent").setNumber(data().dailyActCount);
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(nodeIn(progress_, "probar")))
        bar->setPercent(static_cast<float>(data().dailyActCount));
    // The dialog hears the day's points while it is open; the callback goes when it begins to close.
    engine::WeakRef<DailyAchieveDialog> self(this);
    // Holds a weak reference, since MergeGameData keeps the callback apart from the dialog's
    // lifetime; a call after the dialog is gone does nothing.
    data().dailyActCallback = [self](int old) {
        if (DailyAchieveDialog* dialog = self.get()) dialog->onDailyPoints(old);
    };
    // Marks the callback as this dialog's own, which is what allows dropCallback to clear it.
    listening_ = true;

    // The places as laid out, taken in full before the first row is moved; reading them during the
    // move would pick up rows already shifted.
    engine::Vec2 places[DAILY_ACHIEVEMENT_COUNT];
    for (int id = 0; id < DAILY_ACHIEVEMENT_COUNT; ++id) {
        engine::Node* r = row(id);
        if (!r) continue;
        places[id] = r->getPosition();
        const DailyAchievement& a = achievements().achievements[id];
        const DailyAchieveReward& reward = gDailyAchieveRewards[id];
        textIn(r, "lbl_title").setKey(gDailyAchieveNames[id]);
        textIn(r, "lbl_rate").setString(pro::Util::formatText("%d/%d", a.progress, a.target));
        textIn(r, "lbl_completed").setKey("Completed");
        // One of three states shows: 3/5 gives Find, 5/5 unclaimed gives Claim, and 5/5 claimed
        // gives the "Completed" label.
        bool reached = a.progress >= a.target;
        nodeIn(r, "lbl_completed")->setVisible(reached && a.claimed);
        engine::Node* claim = nodeIn(r, "btn_claim");
        engine::Node* find = nodeIn(r, "btn_find");
        claim->setVisible(reached && !a.claimed);
        find->setVisible(!reached);
        textIn(claim, "label").setKey("Claim");
        textIn(find, "label").setKey("Find");
        // A reward pays in one currency, and gold decides which: {9, 0, 10} shows 9 gold, {0, 27,
        // 15} shows 27 diamonds. The points are shown for both.
        bool paysGold = reward.gold > 0;
        setPicture(nodeIn(r, "img_gold"), getBonusSpriteFrameNames(paysGold ? BONUS_GOLD : BONUS_DIAMOND));
        textIn(r, "lbl_gold").setNumber(paysGold ? reward.gold : reward.diamonds);
        textIn(r, "lbl_act").setNumber(reward.points);
        // A typed copy for the two lambdas to capture by value, as the loop variable is gone by
        // the time a button is pressed.
        auto achievement = static_cast<DailyAchievementId>(id);
        onPress(dynamic_cast<engine::ui::Widget*>(claim), [this, achievement] { claimAchievement(achievement); });
        onPress(dynamic_cast<engine::ui::Widget*>(find), [this, achievement] { findAchievement(achievement); });
    }
    // The rows in the manager's order: claimable first, then those in progress, the claimed last.
    achievements().sortTasks();
    // positions[id] is the place that row id takes: if positions[3] is 0, row "4" moves to where
    // row "1" stood. A place outside the list leaves its row where it is.
    for (int id = 0; id < DAILY_ACHIEVEMENT_COUNT; ++id) {
        int place = achievements().positions[id];
        if (engine::Node* r = row(id); r && place >= 0 && place < DAILY_ACHIEVEMENT_COUNT)
            r->setPosition(places[place]);
    }

    // Stops listening as soon as closing begins, so later changes of the points no longer reach a
    // dialog on its way out.
    onCloseBeginCallback = [this] { dropCallback(); };
    refresh(true);
    applyTexts();
    return true;
}

// Achievement 0 is the row named "1".
engine::Node* DailyAchieveDialog::row(int id) const { return nodeIn(scroll_, numbered(id + 1).c_str()); }

engine::Node* DailyAchieveDialog::pot(int i) const { return nodeIn(progress_, numbered(i + 1).c_str()); }

// Sets a pot's button and glow, and also the separate picture that stands beside the buttons: pot
// 0 has button "1" and picture "pot1". That picture keeps showing when the button is hidden, which
// is how a taken pot stays visible as POT_UP.
void DailyAchieveDialog::setPot(int i, bool grey, bool enabled, bool shown, bool luck, const char* frame) {
    engine::Node* button = pot(i);
    setButton(button, grey, enabled, shown);
    if (button)
        if (engine::Node* glow = engine::LayoutLoader::findNode(button, "luck")) glow->setVisible(luck);
    setPicture(nodeIn(progress_, ("pot" + numbered(i + 1)).c_str()), frame);
}

// Redraws chests and pots from the stored counts and flags, and also writes: a new week clears the
// chest flags, a new day clears the pot flags and the day's points. It can be run again at any
// time while the dialog is open.
void DailyAchieveDialog::refresh(bool) {
    MergeGameData& d = data();
    const int weekly = d.getWeeklyActCount();
    textIn(weekly_, "lbl_cnt").setNumber(weekly);
    const bool newWeek = d.isNextWeek();
    for (int j = 0; j < WEEKLY_ACTIVITY_REWARDS; ++j) {
        engine::Node* caption = nodeIn(weekly_, numbered(j + 1).c_str());
        engine::Node* button = nodeIn(weekly_, numbered(FIRST_CHEST_BUTTON + j).c_str());
        // At exactly the step the chest is reached: with the first step at 200, 199 is below and
        // 200 is not.
        const bool below = weekly < gWeeklyActivitySteps[j];
        if (newWeek) {
            // In a new week a chest shows again with its flag cleared, but stays disabled in this
            // pass whatever the count; a later refresh outside this branch enables it.
            d.setWeeklyActivityChecked(j, false);
            setButton(button, below, false, true);
            setGreyTree(caption, below);
            if (caption) caption->setVisible(true);
        } else if (d.weeklyActivityChecked[j]) {
            if (button) button->setVisible(false);
            if (caption) caption->setVisible(false);
        } else {
            // Grey and enabled are opposites here, so a chest that can be tapped is the one in
            // colour.
            setButton(button, below, !below, true);
            setGreyTree(caption, below);
            if (caption) caption->setVisible(true);
        }
    }

    // The answer is kept in a local before setDailyInformation runs, so the branch below acts on
    // the state from before that call.
    const bool newDay = d.todayIsNewDay();
    d.setDailyInformation(true);
    if (newDay) {
        for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i) {
            setPot(i, true, false, true, false, POT_OFF);
            d.setActivityChecked(i, false);
        }
        d.setDailyActCount(0);
        // All pots were just set to locked, so the pass over the stored flags below is not needed.
        return;
    }
    for (int i = 0; i < DAILY_ACTIVITY_REWARDS; ++i) {
        // The claimed flag is tested before the points, so a taken pot stays hidden and lit
        // whatever the count says.
        if (d.activityChecked[i])
            setPot(i, false, false, false, true, POT_UP);
        else if (d.dailyActCount < gDailyActivitySteps[i])
            setPot(i, true, false, true, false, POT_OFF);
        else
            setPot(i, false, true, true, false, POT_OFF);
    }
}

// Receives only the former count and reads the new one from the data, so the data must be updated
// before the callback is called. It updates label and bar and unlocks the one pot potReachedBy
// names, without the full pass of refresh.
void DailyAchieveDialog::onDailyPoints(int old) {
    const int now = data().dailyActCount;
    textIn(progress_, "lbl_percent").setNumber(now);
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(nodeIn(progress_, "probar")))
        bar->setPercent(static_cast<float>(now));
    int reached = potReachedBy(old, now);
    if (reached < 0) return;
    engine::Node* button = pot(reached);
    setGreyTree(button, false);
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(button)) widget->setEnabled(true);
}

void DailyAchieveDialog::claimPot(int i) {
    MergeGameData& d = data();
    // Two taps in one frame both reach here: the second finds the pot taken.
    if (d.activityChecked[i] || d.dailyActCount < gDailyActivitySteps[i]) return;
    // The button is hidden and the flag stored before the payment starts, so a repeated tap fails
    // the test above.
    setPot(i, true, false, false, true, POT_UP);
    d.setActivityChecked(i, true);
    if (i == DAILY_POT_GOLD) {
        if (scene_)
            scene_->addGoldWithEffect(pro::Util::getWorldPosition(nodeIn(progress_, "probar")), DAILY_POT_GOLD_AMOUNT,
                                      true);
    } else {
        grantItem(gDailyActivityRewards[i], 1);
    }
}

// Tests flag and points again at the tap, as the listener does not carry the state the button was
// drawn with.
void DailyAchieveDialog::claimChest(int j) {
    MergeGameData& d = data();
    if (d.weeklyActivityChecked[j] || d.getWeeklyActCount() < gWeeklyActivitySteps[j]) return;
    nodeIn(weekly_, numbered(FIRST_CHEST_BUTTON + j).c_str())->setVisible(false);
    nodeIn(weekly_, numbered(j + 1).c_str())->setVisible(false);
    d.setWeeklyActivityChecked(j, true);
    grantItem(gWeeklyActivityRewards[j], 1);
}

// Marks and saves the claim before anything flies. Gold or diamonds are paid through the scene at
// once, whereas the activity points are added only by the function that pointsArrive returns.
// Claiming id 7, for example, pays 1 diamond and sends 15 points to the day's label.
void DailyAchieveDialog::claimAchievement(DailyAchievementId id) {
    DailyAchievement& a = achievements().achievements[id];
    if (!a.isClaimable()) return;
    a.claimed = true;
    achievements().save();
    engine::Node* r = row(id);
    nodeIn(r, "btn_claim")->setVisible(false);
    nodeIn(r, "lbl_completed")->setVisible(true);
    if (!scene_) return;
    const DailyAchieveReward& reward = gDailyAchieveRewards[id];
    engine::Vec2 from = pro::Util::getWorldPosition(nodeIn(r, "img_gold"));
    if (reward.gold > 0)
        scene_->addGoldWithEffect(from, reward.gold, true);
    else
        scene_->addDiamondWithEffect(from, reward.diamonds, true);
    scene_->addCollectEffect(ACTIVITY_ICON, reward.points, pro::Util::getWorldPosition(nodeIn(r, "img_act")),
                             pro::Util::getWorldPosition(nodeIn(progress_, "lbl_percent")),
                             pointsArrive(this, reward.points), true);
}

// Static, so the returned function holds no plain pointer to the dialog: it adds the points
// through the game data and touches the dialog only if the weak reference still finds it open.
std::function<void()> DailyAchieveDialog::pointsArrive(DailyAchieveDialog* dialog, int points) {
    // The points count when the last icon lands, also when the dialog has closed meanwhile.
    return [self = engine::WeakRef<DailyAchieveDialog>(dialog), points] {
        data().addDailyActCount(points);
        data().addWeeklyActCount(points);
        DailyAchieveDialog* open = self.get();
        if (open && !open->isClosing()) open->refresh(false);
    };
}

// Passes the search to the board if it is a MergeBoard1; with another board, or without a scene,
// the tap just closes the dialog.
void DailyAchieveDialog::findAchievement(DailyAchievementId id) {
    if (scene_)
        if (auto* board = dynamic_cast<MergeBoard1*>(scene_->getBoard())) board->findTask(id);
    close();
}

// May be called repeatedly: closing, onExit and the destructor all come here, and only the first
// call after registering clears the callback. It tests _instance itself, so it also works when the
// game data is already gone.
void DailyAchieveDialog::dropCallback() {
    if (listening_ && MergeGameData::_instance) MergeGameData::_instance->dailyActCallback = nullptr;
    listening_ = false;
}

// Catches a dialog taken off the scene without the usual closing.
void DailyAchieveDialog::onExit() {
    dropCallback();
    GameDialog::onExit();
}

// The chest captions join a number and a translated word, such as 200 above "Claim", so they are
// put together here again after each change of language.
void DailyAchieveDialog::onLanguageChanged() {
    GameDialog::onLanguageChanged();
    const std::string claim = pro::Localization::getInstance()->getString("Claim");
    for (int j = 0; j < WEEKLY_ACTIVITY_REWARDS; ++j) {
        if (auto* caption = dynamic_cast<engine::ui::Text*>(nodeIn(weekly_, numbered(j + 1).c_str())))
            caption->setString(pro::Util::formatText("%d\n%s", gWeeklyActivitySteps[j], claim));
    }
}
