#pragma once
// What the animal dialogs' tests share: a main island board with animals on it, a game scene that shows the
// dialogs it is handed and writes down the tutorial arrows and the rewards, and the dialogs' nodes by path.

#include <vector>

#include "data/MergeGameData.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "items/ItemsTestSupport.h"
#include "pro/Popup.h"

namespace animal_dialogs_test {

using namespace items_test;

/// The recording scene, which also shows the dialogs it is given (at once, above everything) and writes
/// down where the tutorial arrow was pointed.
class DialogScene : public RecordingScene {
public:
    std::vector<engine::Ref<pro::Popup>> shown;
    std::vector<engine::Vec2> arrows;

    void showDialog(pro::Popup* popup, bool) override {
        shown.emplace_back(popup);
        popup->show(this, Z_DIALOG);
    }
    void showTutorialArrow(const engine::Vec2& at, pro::Direction, float) override { arrows.push_back(at); }
};

class AnimalDialogsTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        gameScene->removeFromParent();
        auto* made = new DialogScene();
        made->autorelease();
        dialogScene = made;
        gameScene = made;
        scene->addChild(made);
        data = MergeGameData::getInstance();
        data->tutorialStep = TUTORIAL_ENDED;
    }
    void TearDown() override {
        dialogScene = nullptr;
        ItemTest::TearDown();
    }

    /// A board whose first cells hold these animals, hungry for a while.
    MergeBoard1* boardWith(const std::vector<int>& animals) {
        Layout layout(8, 8);
        int col = 0;
        for (int index : animals)
            layout.item(2, col++, {ITEM_ANIMAL, index, 0, 0, 0});
        MergeBoard1* board = board1(layout);
        // Hungry: their last meal was long ago (a layout keeps no times).
        for (int c = 0; c < col; ++c)
            board->getItem(2, c)->kind.time = 30;
        return board;
    }
    /// A node of a dialog's layout by path ("a/b": b below a).
    static engine::Node* at(engine::Node* root, const char* path) {
        engine::Node* n = engine::LayoutLoader::findNode(root, path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }
    static std::string textAt(engine::Node* root, const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(at(root, path));
        return t ? t->getString() : "";
    }
    static bool shows(engine::Node* root, const char* path) {
        engine::Node* n = at(root, path);
        return n && pro::Util::getWorldVisible(n);
    }
    /// Whether a sprite shows that frame.
    static bool showsFrame(engine::Node* sprite, const std::string& frame) {
        auto* s = dynamic_cast<engine::Sprite*>(sprite);
        return s && s->getSpriteFrame() &&
               s->getSpriteFrame() == engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
    void pressBack() { director->getEventDispatcher()->dispatchKey(engine::KeyCode::BACK, false); }

    engine::Ref<DialogScene> dialogScene;
    MergeGameData* data = nullptr;
};

}  // namespace animal_dialogs_test
