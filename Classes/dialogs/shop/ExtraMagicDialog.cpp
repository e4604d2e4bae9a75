#include "dialogs/shop/ExtraMagicDialog.h"

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "pro/Util.h"

ExtraMagicDialog* ExtraMagicDialog::create() { return createDialog<ExtraMagicDialog>(_instance); }

ExtraMagicDialog::~ExtraMagicDialog() { forgetInstance(_instance); }

bool ExtraMagicDialog::initWithDialog(MergeGameSceneBase* scene, bool showToast) {
    if (!build(scene, "merge/scene/ExtramagicWandDlg.csb")) return false;
    text("title").setKey("Extra magic wand");
    text("title2").setKey("Extra magic wand");
    text("label").setKey("Need more magic?");
    text("lbl_cn").setKey("Get an extra magic wand for 15 minutes");
    text("lbl_content1").setKey("+1 Magic wand");
    text("btn_claim/lbl_claim").setKey("Claim");
    text("btn_diamond/lbl_cn_0_0").setNumber(PRICE);
    text("not_enough/label").setKey("Magic wand is not enough!");
    onPress("btn_diamond", [this] { buyWithDiamonds(); });
    // The video is asked for before the bounce: with none ready the button only shows the notice.
    auto* claim = node<engine::ui::Widget>("btn_claim");
    onPress(
        claim, [this, claim] { claimVideo(claim); }, false);
    if (showToast) onShownCallback = [this] { showNotEnough(); };
    VellBridge::setRewardVideoListener(RewardVideoDialog::ExtraWand, this, [this](int) { getExtraMagic(); });
    applyTexts();
    return true;
}

void ExtraMagicDialog::buyWithDiamonds() {
    // Short of diamonds, payDiamonds opens the shop on its Diamond tab; the offer closes either way.
    if (!granted_ && payDiamonds(PRICE)) {
        granted_ = true;
        MergeGameData::getInstance()->addTemporalWand();
    }
    close();
}

void ExtraMagicDialog::claimVideo(engine::ui::Widget* button) {
    if (!GameDialog::rewardVideos.isReady || !GameDialog::rewardVideos.isReady()) {
        requestVideo(REWARD_VIDEO_EXTRA_WAND);  // the not-ready notice
        return;
    }
    pro::Util::doButtonClick(button, [this] { requestVideo(REWARD_VIDEO_EXTRA_WAND); });
}

void ExtraMagicDialog::getExtraMagic() {
    // A second report of the same video, or one after a purchase, grants nothing more.
    if (granted_) return;
    granted_ = true;
    MergeGameData::getInstance()->addTemporalWand();
    close();
}
