/*
 * Offers a glass's content either for diamonds or for a rewarded video, depending on the price
 * extraOfferPrice gives. buy pays and takes the content at once; watch stores the accept function,
 * and complete runs it when the video's result arrives. The glass drives the dialog from outside
 * through setTime and notifyUIClose, and is held by a weak reference that is emptied as the offer
 * closes.
 */
#include "dialogs/offers/ExtraOfferDialog.h"

#include <algorithm>
#include <utility>

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "data/TaskManager.h"
#include "items/GlassMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Util.h"
#include "scenes/MergeGameSceneBase.h"

namespace {

/// The side of the held item's picture, inside its slot.
constexpr float ICON_BOX = 156;
// The levels at the two ends of the price tables; each table needs one entry for every level from
// the first to the last.
constexpr int FIRST_PRICED_LEVEL = 5;
constexpr int LAST_PRICED_LEVEL = 7;
/// Diamonds by level 5, 6 and 7: a house, then a key to a cage (worth more, it frees an animal).
constexpr int HOUSE_PRICES[] = {50, 125, 300};
constexpr int KEY_PRICES[] = {100, 250, 625};

}  // namespace

// The level is clamped to 5..7 and then shifted to an index: a house of level 6 costs 125, a key
// of level 9 counts as 7 and costs 625, and a house of level 2 costs 50.
int extraOfferPrice(const MergeKind& content) {
    const int* prices = content.type == ITEM_HOUSE ? HOUSE_PRICES : content.type == ITEM_UNLOCK ? KEY_PRICES : nullptr;
    if (!prices) return 0;
    return prices[std::clamp(content.level, FIRST_PRICED_LEVEL, LAST_PRICED_LEVEL) - FIRST_PRICED_LEVEL];
}

ExtraOfferDialog* ExtraOfferDialog::create() { return createDialog<ExtraOfferDialog>(_instance); }

ExtraOfferDialog* ExtraOfferDialog::open(GlassMergeItem* glass, MergeGameSceneBase* scene,
                                         const std::function<void()>& accept) {
    return scene ? scene->openDialog<ExtraOfferDialog>(true, glass, scene, accept) : nullptr;
}

ExtraOfferDialog::~ExtraOfferDialog() { forgetInstance(_instance); }

// Settles the price first, since it decides which of the two buttons shows and gets a handler. The
// handlers copy accept, because the reference passed in need not outlive this call. Without a
// glass the content is an empty kind.
bool ExtraOfferDialog::initWithDialog(GlassMergeItem* glass, MergeGameSceneBase* scene,
                                      const std::function<void()>& accept) {
    stored_ = nullptr;
    glass_ = glass;
    const MergeKind content = glass ? glass->getContentKind() : MergeKind{};
    price_ = extraOfferPrice(content);
    build(scene, "merge/scene/ExtraOfferDlg.csb");
    fitPicture(node("icon"), getItemAtlasUISpriteFrameName(content), {ICON_BOX, ICON_BOX});
    const bool forDiamonds = price_ > 0;
    node("mark")->setVisible(forDiamonds);
    node("btn_diam")->setVisible(forDiamonds);
    node("btn_ad")->setVisible(!forDiamonds);
    if (forDiamonds) {
        textIn(node("btn_diam"), "label").setNumber(price_);
        onPress(
            "btn_diam", [this, accept] { buy(accept); }, false);
    } else {
        onPress(
            "btn_ad", [this, accept] { watch(accept); }, false);
    }
    // Replaces the frame's close: only this button lets the glass go on past its time.
    onPress("btn_close", [this] {
        // Must come before close, because closing empties glass_ and the flag could then no longer
        // be reached.
        if (glass_) glass_->videoPending = false;
        close();
    });
    onCloseBeginCallback = [this] { glass_ = {}; };
    VellBridge::setRewardVideoListener(RewardVideoDialog::ExtraOffer, this, [this](int) { complete(); });
    text("title").setKey("Extra Rewards");
    text("label").setKey("Remaining Time:");
    textIn(node("btn_ad"), "label").setKey("Claim");
    applyTexts();
    return true;
}

// Negative seconds show as 0. Once set, expired_ stays set, so a later positive time does not
// revive the offer.
void ExtraOfferDialog::setTime(int seconds) {
    text("time").setString(pro::Util::getTimeString(std::max(seconds, 0), true));
    if (seconds <= 0) expired_ = true;
}

void ExtraOfferDialog::notifyUIClose() {
    glass_ = {};
    close();
}

// An expired offer or a vanished glass closes without charging. Otherwise payment comes before
// closing, so a payment that fails leaves the offer open.
void ExtraOfferDialog::buy(const std::function<void()>& accept) {
    if (expired_ || !glass_) {
        close();
        return;
    }
    if (!payDiamonds(price_)) return;  // the shop is open on its Diamond tab; the offer waits
    close();
    if (accept) accept();
}

void ExtraOfferDialog::watch(const std::function<void()>& accept) {
    // Readiness is tested before anything is stored, so without a video neither accept nor the
    // glass's pending flag changes.
    if (!GameDialog::rewardVideos.isReady || !GameDialog::rewardVideos.isReady()) {
        requestVideo(REWARD_VIDEO_EXTRA_OFFER);  // shows the not-ready notice
        return;
    }
    if (expired_ || !glass_) {
        close();
        return;
    }
    // Both are set before the video is requested, so a result that comes back at once finds accept
    // in place and the glass already waiting.
    stored_ = accept;
    glass_->videoPending = true;
    requestVideo(REWARD_VIDEO_EXTRA_OFFER);
}

// Does not ask expired_, so a video begun in time still pays after the time has run out.
void ExtraOfferDialog::complete() {
    if (isClosing()) return;  // a result after the offer went pays nothing
    TaskManager::getInstance()->onWatchAds();
    // Moved to a local first, so that accept can still run after close, whatever becomes of the
    // dialog's members.
    std::function<void()> accept = std::move(stored_);
    stored_ = nullptr;
    close();
    if (accept) accept();
}
