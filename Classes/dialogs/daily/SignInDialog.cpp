/*
 * Builds the sign-in calendar from the stored count of claimed days and the shared reward table,
 * then pays the row that is pressed. Initialisation fills each row with its pictures and captions,
 * marks the claimed ones and remembers at most one row in claimable_, which also decides where the
 * list is scrolled. Every row's button leads to claim, which accepts that row only and clears
 * claimable_ before paying anything.
 */
#include "dialogs/daily/SignInDialog.h"

#include <cmath>
#include <string>

#include "data/MergeGameData.h"
#include "dialogs/daily/DailyRewards.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The square a reward's picture fits in on its row (design units).
constexpr float REWARD_BOX = 70;

constexpr const char* ROW_TODAY = "merge/images/ui/SignIn_row_today.png";
constexpr const char* PAGE_TODAY = "merge/images/ui/SignIn_day_today.png";

// Row nodes are named from 1 while the code counts from 0, so row 0 is the node "1".
std::string rowName(int row) { return pro::Util::getString(row + 1); }

}  // namespace

bool SignInDialog::initWithDialog(MergeGameSceneBase* scene) {
    if (!build(scene, "merge/scene/SignInDlg.csb")) return false;
    text("title").setKey("Sign");
    scroll_ = node<engine::ui::ScrollView>("scroll");
    MergeGameData* data = MergeGameData::getInstance();
    // The count of claimed days is also the index of the next one: with 3 signed in, rows 0 to 2
    // show as completed and row 3 may be offered. Once the count reaches SIGN_IN_DAYS no row
    // matches and claimable_ stays -1.
    int signedIn = data->signInDays;
    bool signable = data->isSignableNow();
    float claimY = 0;
    for (int row = 0; row < SIGN_IN_DAYS; ++row) {
        engine::Node* line = scroll_ ? nodeIn(scroll_, rowName(row).c_str()) : nullptr;
        if (!line) continue;
        textIn(line, "lbl_day").setFormat("DayNum", row + 1);
        textIn(line, "lbl0").setKey("Completed");
        nodeIn(line, "lbl0")->setVisible(row < signedIn);
        for (int k = 0; k < SIGN_IN_REWARDS; ++k) {
            std::string suffix = pro::Util::getString(k + 1);
            const RewardEntry& reward = gSignInRewards[row][k];
            bool shown = rewardPayment(reward) != RewardPayment::NOTHING;
            // A day's list ends at its first empty entry.
            for (int j = 0; j < k; ++j)
                shown = shown && rewardPayment(gSignInRewards[row][j]) != RewardPayment::NOTHING;
            engine::Node* icon = nodeIn(line, ("img" + suffix).c_str());
            engine::Node* count = nodeIn(line, ("num" + suffix).c_str());
            if (icon) icon->setVisible(shown);
            if (count) count->setVisible(shown);
            if (!shown) continue;
            showRewardPicture(icon, reward, REWARD_BOX);
            textIn(line, ("num" + suffix).c_str()).setString(rewardCaption(reward));
        }
        auto* button = dynamic_cast<engine::ui::Widget*>(nodeIn(line, "btn"));
        if (!button) continue;
        textIn(button, "label").setKey("Claim");
        bool offered = row == signedIn && signable;
        button->setVisible(offered);
        if (offered) {
            claimable_ = row;
            claimY = line->getPositionY();
            // Today's row stands out in gold.
            setPicture(nodeIn(line, "back"), ROW_TODAY);
            setPicture(nodeIn(line, "page"), PAGE_TODAY);
        }
        // Hidden buttons are connected too; claim checks the row against claimable_.
        onPress(button, [this, row] { claim(row); });
    }
    // Bring the claimable day into view, CLAIM_ROW_LIFT above the list's lower edge; where the list can't
    // scroll that far, it stays where it is.
    if (scroll_ && claimable_ >= 0) {
        // d is how far the content must sit below its origin to put the row at the wanted height,
        // and e is how far it sits there now. With the content at -600 and the row at 300, d is
        // 220 and the content moves to -220, leaving the row 80 above the edge. A row at 700 gives
        // 620, more than 600, so the content stays at -600.
        float d = claimY - CLAIM_ROW_LIFT;
        float e = std::abs(scroll_->getInnerContainerPosition().y);
        scroll_->setInnerContainerPosition({0, d > e || d < 0 ? -e : -d});
    }
    applyTexts();
    return true;
}

void SignInDialog::claim(int row) {
    engine::Node* line = scroll_ ? scroll_->getInnerContainer()->getChildByName(rowName(row)) : nullptr;
    if (!line || row != claimable_) return;
    // One claim a day, however fast the button is tapped.
    claimable_ = -1;
    nodeIn(line, "btn")->setVisible(false);
    MergeGameData::getInstance()->onSignIn();
    nodeIn(line, "lbl0")->setVisible(true);
    for (int k = 0; k < SIGN_IN_REWARDS; ++k) {
        const RewardEntry& reward = gSignInRewards[row][k];
        RewardPayment payment = rewardPayment(reward);
        // Stops where the pictures stop, so an entry behind an empty one is neither shown nor
        // paid.
        if (payment == RewardPayment::NOTHING) break;
        engine::Node* icon = nodeIn(line, ("img" + pro::Util::getString(k + 1)).c_str());
        // Without a picture the reward's flight starts from the zero point, and the reward is
        // still paid.
        engine::Vec2 from = icon ? pro::Util::getWorldPosition(icon) : engine::Vec2{};
        if (payment == RewardPayment::GOLD && scene_)
            scene_->addGoldWithEffect(from, reward.count, true);
        else if (payment == RewardPayment::DIAMONDS && scene_)
            scene_->addDiamondWithEffect(from, reward.count, true);
        else if (payment == RewardPayment::ITEM)
            grantItem(reward.kind, 1);
    }
}
