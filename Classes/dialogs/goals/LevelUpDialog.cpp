/*
 * Shows the crown level just reached with its bonuses, and pays them when the player taps.
 * initWithDialog reads the level from MergeGameData, has levelUpBonuses turn it into a short list,
 * and picks the panel laid out for that many entries. collect later walks the same stored list, so
 * what is paid is what was shown.
 */
#include "dialogs/goals/LevelUpDialog.h"

#include "data/MergeGameData.h"
#include "engine/action/Actions.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

// Level 1 gives 10 gold and 5 diamonds, level 3 gives 15 gold, 5 diamonds and 5 energy, and level
// 22 gives an empty list because its row is all zeros. A level below 1 or past the table's end is
// empty too.
std::vector<LevelUpBonus> levelUpBonuses(int level) {
    std::vector<LevelUpBonus> out;
    if (level < 1 || level > static_cast<int>(gExpLevelUpBonus.size())) return out;
    const auto& row = gExpLevelUpBonus[level - 1];
    // The order must match the columns of gExpLevelUpBonus, since both are read with the same
    // index.
    constexpr MergeBonusType types[] = {BONUS_GOLD, BONUS_DIAMOND, BONUS_ENERGY};
    for (size_t i = 0; i < row.size(); ++i)
        if (row[i] > 0) out.push_back({types[i], row[i]});
    return out;
}

bool LevelUpDialog::initWithDialog(MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/LevelUpDlg.csb", {.openSound = false, .playTimeline = true})) return false;
    if (engine::Node* hint = node("lbl_click")) {
        hint->setVisible(false);
        // The hint stays hidden for 0.75 seconds; the button itself does not wait for it.
        hint->runAction(
            engine::Sequence::create({engine::DelayTime::create(CLICK_HINT_DELAY), engine::Show::create()}));
    }
    engine::Node* body = node("body");
    // The rays behind the medal turn for as long as the dialog shows; a turn of one ray's step looks the same.
    if (engine::Node* rays = engine::LayoutLoader::findNode(body, "glow"))
        rays->runAction(engine::RepeatForever::create(engine::RotateBy::create(RAYS_STEP_SECONDS, RAYS_STEP_DEGREES)));
    const int level = MergeGameData::getInstance()->crownLevel;
    textIn(body, "lbl_count").setNumber(level);
    bonuses_ = levelUpBonuses(level);

    // Indexed by the number of bonuses, 0 to 3. A fourth bonus type would need a fifth panel here,
    // or the lookup below would run past the array.
    engine::Node* panels[] = {nodeIn(body, "target"), nodeIn(body, "rewards_1"), nodeIn(body, "rewards_2"),
                              nodeIn(body, "rewards_3")};
    for (engine::Node* p : panels)
        if (p) p->setVisible(false);
    panel_ = panels[bonuses_.size()];
    if (panel_) panel_->setVisible(true);
    // Slots are numbered from 1 in the chosen panel, so level 1 fills "reward1" with gold and
    // "reward2" with diamonds in "rewards_2".
    for (size_t i = 0; i < bonuses_.size(); ++i) {
        std::string n = pro::Util::getString(static_cast<int>(i) + 1);
        setPicture(nodeIn(panel_, ("reward" + n).c_str()), getBonusSpriteFrameNames(bonuses_[i].type));
        textIn(panel_, ("lbl_cnt" + n).c_str()).setNumber(bonuses_[i].amount);
    }
    text("body/lbl_title").setKey("Level up");
    text("body/lbl_content").setKey("Reward:");
    text("lbl_click").setKey("Click to continue");
    // Acts at once, without the bounce, and only once: the button goes off and the dialog closes.
    onPress(
        "btn_click", [this] { collect(); }, false);
    applyTexts();
    return true;
}

// Switches the button off first so that a second tap cannot pay again. Each bonus flies from its
// own picture, whose position is read while the panel still stands, and closing comes last.
void LevelUpDialog::collect() {
    if (auto* button = dynamic_cast<engine::ui::Widget*>(node("btn_click"))) button->setEnabled(false);
    if (scene_) {
        for (size_t i = 0; i < bonuses_.size(); ++i) {
            engine::Node* from = nodeIn(panel_, ("reward" + pro::Util::getString(static_cast<int>(i) + 1)).c_str());
            scene_->addBonusWithEffect(bonuses_[i].type, bonuses_[i].amount, pro::Util::getWorldPosition(from), true);
        }
    }
    close();
}
