/*
 * Fills three castle popups from the balance tables: the houses that merge into a castle, the
 * comparison of two star steps, and the completion reward. The first two only show data. The third
 * also pays: its button runs claim, which reads the castle's step again, sends gold, diamonds and
 * energy flying from their icons, and closes. While it is open, its update counts time and
 * restarts particle effects in turn.
 */
#include "dialogs/castles/CastleMilestoneDialogs.h"

#include "data/MergeGameData.h"
#include "engine/layout/Timeline.h"
#include "engine/scene/effects/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "items/BalanceTables.h"
#include "items/CastleMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

std::string numbered(const char* name, int n) { return name + pro::Util::getString(n); }

}  // namespace

// ---- Unlock: three houses make the castle ----

void CastleUnlockDialog::initWithDialog(int animal, MergeGameSceneBase* scene) {
    build(scene, "merge/scene/CleanAlarmDlg.csb");
    animal_ = animal;
    // Zero or less means no house levels are known for this animal, and the layout's own pictures
    // and titles stay.
    const int top = houseMaxLevelOf(animal);
    if (top > 0) {
        for (int i = 1; i <= 3; ++i)
            fitPicture(node(("houses/" + pro::Util::getString(i)).c_str()),
                       getItemUISpriteFrameName({ITEM_HOUSE, animal, top - 1, 0, 0}));
        fitPicture(node("node/2"), getItemUISpriteFrameName({ITEM_HOUSE, animal, top, 0, 0}));
        // Both table indexes start at 0 while animals and levels start at 1: animal 2 with top
        // level 5 reads [1][4].
        const char* name = gHouseItemNames[animal - 1][top - 1];
        text("title").setKey(name);
        text("title2").setKey(name);
    }
    applyTexts();
}

// ---- Star-up: before and after ----

void CastleStarUpDialog::initWithDialog(CastleMergeItem* castle, MergeGameSceneBase* scene) {
    build(scene, "merge/scene/StarUpDlg.csb");
    text("title").setKey("Star up");
    text("continue").setKey("Click to continue");
    // Closes at once, without a sound or a bounce; the opener's handler pays the bonus.
    if (auto* button = node<engine::ui::Widget>("btn_click")) {
        button->setTouchEnabled(true);
        button->addClickEventListener([this](engine::ui::Widget* pressed) {
            // Together with disabling the button this makes a quick second tap harmless, so the
            // close runs once.
            if (isClosing()) return;
            pressed->setEnabled(false);
            close();
        });
    }
    const CastleParam* param = castle ? castle->getCastleParam() : nullptr;
    if (param) {
        const int stars = castle->getStar(nullptr);
        // The left panel is the step before, the right one the step reached. With 3 stars they are
        // steps[2] and steps[3]; with 0 stars both are steps[0], which avoids index -1.
        const CastleStepParam* panels[2] = {&param->steps[stars > 0 ? stars - 1 : 0], &param->steps[stars]};
        for (int p = 0; p < 2; ++p) {
            engine::Node* panel = node(pro::Util::getString(p + 1).c_str());
            if (!panel) continue;
            const CastleStepParam& step = *panels[p];
            fitPicture(nodeIn(panel, "target"), getItemUISpriteFrameName(castle->kind));
            // For 3 stars the left panel lights 2 and the right 3. For 0 stars the left value is
            // -1, which lights none.
            const int shown = p == 0 ? stars - 1 : stars;
            for (int j = 0; j < CastleMergeItem::MAX_STARS; ++j) {
                if (engine::Node* star = nodeIn(panel, numbered("star", j + 1).c_str())) star->setVisible(j < shown);
            }
            fitPicture(nodeIn(nodeIn(panel, "res3"), "img"),
                       getItemAtlasUISpriteFrameName({ITEM_TREE, castle->kind.index, step.itemLevel, 0, 0}));
            // The order must match the nodes res1, res2 and res3, whose labels are filled by
            // position.
            const int counts[3] = {step.gold, step.diamonds, step.itemCount};
            for (int r = 0; r < 3; ++r)
                textIn(nodeIn(panel, numbered("res", r + 1).c_str()), "lbl_cnt").setNumber(counts[r]);
            textIn(panel, "lbl_percent").setString(pro::Util::formatText("+%d%%", step.magicPercent));
        }
    }
    applyTexts();
}

// ---- Completed: the celebration and its reward ----

void CastleCompletedDialog::initWithDialog(MergeGameSceneBase* scene, CastleMergeItem* castle) {
    build(scene, "merge/scene/CastleCompletedDlg.csb", {.playTimeline = true});
    if (timeline_) timeline_->gotoFrameAndPlay(0, true);
    castle_ = castle;
    // Kept beside the castle so that claim can still look up a step by animal if the castle is
    // gone by then.
    animal_ = castle ? castle->kind.index : 0;
    // The layout names these nodes p2 to p4, so index 0 holds p2.
    for (int i = 0; i < 3; ++i)
        sparks_[i] = node(numbered("p", i + 2).c_str());
    engine::Node* body = node("body");
    textIn(body, "lbl_title").setKey("Completed!");
    textIn(body, "lbl_content").setKey("Reward:");
    text("lbl_click").setKey("Click to continue");
    engine::Node* rewards = nodeIn(body, "rewards_3");
    if (const CastleStepParam* step = castle ? castle->getCastleStepParam() : nullptr) {
        fitPicture(nodeIn(body, "target"), getItemUISpriteFrameName(castle->kind));
        const int amounts[3] = {step->starUpGold, step->starUpDiamond, step->starUpEnergy};
        for (int i = 0; i < 3; ++i)
            textIn(rewards, numbered("lbl_cnt", i + 1).c_str()).setNumber(amounts[i]);
    }
    // Acts at once and once: the button goes off and the dialog closes with the first tap.
    onPress(
        "btn_click", [this] { claim(); }, false);
    seconds_ = 0;
    ticks_ = 0;
    scheduleUpdate();
    applyTexts();
    MergeGameData::getInstance()->setMakeBuilding(0);
}

void CastleCompletedDialog::claim() {
    // Switched off before anything is paid, so that further taps can't pay again during the close.
    if (auto* button = node<engine::ui::Widget>("btn_click")) button->setEnabled(false);
    CastleMergeItem* castle = castle_.get();
    // The castle's step as it is now.
    const CastleStepParam* step = castle ? castle->getCastleStepParam() : getCastleStepParam(animal_, 0);
    engine::Node* rewards = node("body/rewards_3");
    // Without a step, a scene or the rewards node nothing is paid, but the dialog still closes.
    if (step && scene_ && rewards) {
        // Gives the world position where an effect starts: the numbered reward icon, or the whole
        // rewards node when that icon is absent.
        auto from = [rewards](int i) {
            engine::Node* icon = rewards->getChildByName(numbered("reward", i));
            return pro::Util::getWorldPosition(icon ? icon : rewards);
        };
        scene_->addGoldWithEffect(from(1), step->starUpGold, true);
        scene_->addDiamondWithEffect(from(2), step->starUpDiamond, true);
        scene_->addEnergyWithEffect(from(3), step->starUpEnergy, true);
    }
    close();
}

void CastleCompletedDialog::update(float dt) {
    GameDialog::update(dt);
    seconds_ += dt;
    if (seconds_ < SPARK_PERIOD) return;
    // Starts again from zero, so at most one tick is counted per frame, however long the frame
    // was.
    seconds_ = 0;
    // Ticks count from 1, as the increment comes first. A negative answer means that this tick has
    // no burst.
    const int spark = sparkAt(++ticks_);
    if (spark < 0) return;
    // Restarts the effect from its beginning; a node that is missing or is no particle system is
    // skipped.
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(sparks_[spark])) particles->resetSystem();
}
