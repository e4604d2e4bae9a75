#pragma once
// What the dandelion and portal tests share: the item fixture with a scene that also counts the dialogs
// dandelions and the portal open, boards that know that scene, and the picture of a floater to touch.

#include "engine/layout/LayoutLoader.h"
#include "items/ItemsTestSupport.h"

namespace floaters_test {

using namespace items_test;

class FloaterScene : public RecordingScene {
public:
    void showExtraRewardDlg() override { ++extraRewards; }
    void showUnlocksAt() override { ++unlockHints; }
    void showZonesPortalDlg() override { ++portalDialogs; }
    int extraRewards = 0, unlockHints = 0, portalDialogs = 0;
};

class FloaterTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        gameScene->removeFromParent();
        gameScene = nullptr;
        auto* made = new FloaterScene();
        made->autorelease();
        floaterScene = made;
        gameScene = made;
        scene->addChild(made);
    }
    void TearDown() override {
        floaterScene = nullptr;
        ItemTest::TearDown();
    }

    /// A main island board whose scene is the recording one.
    template <class Board = MergeBoard1>
    Board* island(const Layout& layout) {
        Board* board = build<Board>(layout);
        board->scene = floaterScene;
        gameScene->board = board;
        frame();  // drawn once, so pixels can be hit
        return board;
    }

    /// The node of a floater's picture that a finger aims at.
    static engine::Node* picture(engine::Node* floater, const char* name) {
        engine::Node* found = engine::LayoutLoader::findNode(floater, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    FloaterScene* floaterScene = nullptr;
};

}  // namespace floaters_test
