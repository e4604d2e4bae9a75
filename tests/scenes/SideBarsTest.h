#pragma once
// What the side and bottom bar tests share: a scene that also records the dialogs and scene changes the
// bars ask for, and a bar's layout placed on the screen.

#include <string>
#include <vector>

#include "pro/SoundManager.h"
#include "scenes/BarsTest.h"

namespace bars_test {

class RecordingScene : public FakeScene {
public:
    std::vector<std::string> calls;

    void showSettingDlg() override { calls.emplace_back("setting"); }
    void showSignInDlg() override { calls.emplace_back("signin"); }
    void showLotteryDlg() override { calls.emplace_back("lottery"); }
    void showDailyAchieveDlg() override { calls.emplace_back("daily"); }
    void showRewardDlg() override { calls.emplace_back("reward"); }
    void showArchiveDlg(int tab) override { calls.push_back("archive " + std::to_string(tab)); }
    void showExtraWandDlg(bool toast) override { calls.push_back(toast ? "wand toast" : "wand"); }
    void showAnimalFeedDlg(int animal) override { calls.push_back("feed " + std::to_string(animal)); }
    void showShopDlg(SHOP_BUTTON_ITEM tab, bool) override { calls.push_back("shop " + std::to_string(tab)); }
    void gotoBoard2() override { calls.emplace_back("board2"); }
};

class SideBarsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        // No sound tables: a button's click plays nothing (and leans on no other test's tables).
        pro::SoundManager::init(0, nullptr, 0, nullptr);
        auto recording = std::make_unique<RecordingScene>();
        recording->node = root;
        recording->frame.popupParent = root;
        recorder = recording.get();
        scene = std::move(recording);
    }
    /// A bar's layout, on the screen at the origin.
    engine::Node* place(const char* layout) {
        engine::Node* bar = engine::LayoutLoader::createNode(layout);
        root->addChild(bar);
        return bar;
    }
    static engine::Node* at(engine::Node* bar, const char* path) { return engine::LayoutLoader::findNode(bar, path); }
    /// Taps a node's centre and lets its press bounce end; returns what the scene was asked since.
    std::vector<std::string> press(engine::Node* bar, const char* path) {
        recorder->calls.clear();
        tapNode(at(bar, path));
        run(0.5f);
        return recorder->calls;
    }

    RecordingScene* recorder = nullptr;
};

}  // namespace bars_test
