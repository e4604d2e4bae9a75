#pragma once
// What the offer dialogs' tests share: a real main island board with the recording scene, which opens
// the real offer dialogs on itself; rewarded videos that are ready or not, asked for and then delivered
// through the bridge's dispatch; and the diamonds the player has.

#include <vector>

#include "app/VellBridge.h"
#include "data/MergeGameData.h"
#include "dialogs/offers/ExtraOfferDialog.h"
#include "dialogs/offers/ExtraRewardsDialog.h"
#include "dialogs/offers/HalloweenDialog.h"
#include "dialogs/offers/SpeedUpDialogs.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "items/ItemsTestSupport.h"

namespace offers_test {

using namespace items_test;

/// The recording scene that opens the offer dialogs as the main island does, all shown at once.
class OfferScene : public RecordingScene {
public:
    void showDialog(pro::Popup* popup, bool now) override {
        popup->show(this, now ? Z_DIALOG : Z_POPUP);
        dialogs.emplace_back(popup);
    }
    ItemDialogLink* showCompleteStopDlg(ItemCollectingUI* panel) override {
        return CompleteStopDialog::open(panel, this);
    }
    ItemDialogLink* showCompleteNowDlg(TreeCollectUI* panel) override { return CompleteNowDialog::open(panel, this); }
    ItemDialogLink* showExtraOfferDlg(GlassMergeItem* glass, const std::function<void()>& onAccept) override {
        return ExtraOfferDialog::open(glass, this, onAccept);
    }
    void showExtraRewardDlg() override { ExtraRewardsDialog::open(this); }

    std::vector<engine::WeakRef<pro::Popup>> dialogs;
};

class OfferTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        gameScene->removeFromParent();
        gameScene = new OfferScene();
        gameScene->autorelease();
        // Above the boards the tests build, as the game's dialogs stand above its board.
        scene->addChild(gameScene.get(), 1);
        GameDialog::rewardVideos = {.isReady = [this] { return videoReady; },
                                    .show = [this](int code) { videosAsked.push_back(code); }};
    }
    void TearDown() override {
        GameDialog::rewardVideos = {};
        ItemTest::TearDown();
    }
    OfferScene* offerScene() const { return static_cast<OfferScene*>(gameScene.get()); }

    /// The last dialog the scene showed, of that class; null when it is another or has gone.
    template <class T>
    T* lastDialog() const {
        auto& shown = offerScene()->dialogs;
        return shown.empty() ? nullptr : dynamic_cast<T*>(shown.back().get());
    }
    /// A node of a dialog's layout by path, loudly.
    static engine::Node* nodeOf(GameDialog* dialog, const char* path) {
        engine::Node* n = dialog ? engine::LayoutLoader::findNode(dialog->getRoot(), path) : nullptr;
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    static std::string textOf(GameDialog* dialog, const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(nodeOf(dialog, path));
        return t ? t->getString() : "";
    }
    /// The dialog's show animation played, so its buttons take touches.
    void settle() { play(0.5f); }
    /// The video the platform last played comes back watched, through the bridge.
    void deliverVideo() {
        ASSERT_FALSE(videosAsked.empty());
        VellBridge::dispatchRewardVideo(videosAsked.back());
    }
    static MergeGameData& data() { return *MergeGameData::getInstance(); }
    static void haveDiamonds(int n) { data().setGameDiamondCount(n); }

    bool videoReady = true;
    std::vector<int> videosAsked;
};

}  // namespace offers_test
