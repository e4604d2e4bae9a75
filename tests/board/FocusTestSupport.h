#pragma once
// What the focus and tutorial tests share: a main island board of plain items placed by hand, known to a
// game scene that writes down the arrows, task dialogs and tutorial runs the board asks for.

#include <vector>

#include "board/TouchTestSupport.h"
#include "items/ItemsTestSupport.h"

namespace board_test {

/// The recording scene, with the board's calls of the scene that the guidance makes.
class GuidedScene : public items_test::RecordingScene {
public:
    struct Arrow {
        engine::Vec2 at;
        pro::Direction direction;
        float seconds;
    };
    std::vector<Arrow> arrows;
    std::vector<int> newTaskSlots;
    /// Runs the board's guidance again, as the tutorial dispatcher does.
    bool dispatch = false;

    engine::Vec2 getPowerPlusPosition() override { return {300, 1200}; }
    engine::Vec2 getShopPosition() override { return {650, 1200}; }
    void showTutorialArrow(const engine::Vec2& at, pro::Direction direction, float seconds) override {
        arrows.push_back({at, direction, seconds});
    }
    void showNewTaskDlg(int slot, const std::function<void(int)>&) override { newTaskSlots.push_back(slot); }
    void showTutorial() override {
        ++tutorials;
        if (dispatch && board) board->processTutorial();
    }
};

class GuidedBoardTest : public TouchBoardTest {
protected:
    void SetUp() override {
        TouchBoardTest::SetUp();
        gameScene = new GuidedScene();
        gameScene->autorelease();
        scene->addChild(gameScene.get());
    }
    void TearDown() override {
        TouchBoardTest::TearDown();
        if (gameScene) gameScene->removeFromParent();
        gameScene = nullptr;
    }

    /// A main island board known to the scene.
    template <class Board = MergeBoard1>
    Board* island(const Layout& layout) {
        Board* board = build<Board>(layout);
        board->scene = gameScene.get();
        gameScene->board = board;
        return board;
    }

    /// Frames until an animated move of the view has run out.
    void settleView(MergeBoardBase* board) {
        for (int i = 0; i < 120 && board->isMoving(); ++i)
            frame(1.0f / 60);
    }

    /// The cell whose centre is nearest to the middle of the view, once the view has stopped.
    pro::IntVec2 centredCell(MergeBoardBase* board) {
        settleView(board);
        engine::Size size = board->getContentSize();
        engine::Vec2 middle =
            board->mapLayer->convertToNodeSpace(board->convertToWorldSpace({size.width / 2, size.height / 2}));
        pro::IntVec2 best{-1, -1};
        float bestDistance = 0;
        for (int r = 0; r < board->rows; ++r) {
            for (int c = 0; c < board->cols; ++c) {
                engine::Vec2 d = board->getCellPos(r, c) - middle;
                float distance = d.x * d.x + d.y * d.y;
                if (best.x < 0 || distance < bestDistance) {
                    best = {r, c};
                    bestDistance = distance;
                }
            }
        }
        return best;
    }

    engine::Ref<GuidedScene> gameScene;
};

}  // namespace board_test
