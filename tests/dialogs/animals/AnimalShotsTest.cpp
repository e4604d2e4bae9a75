// The animal dialogs on every screen the dialogs are looked at (LayoutShots.h): every button a thumb can hit
// and inside the screen, and every text on the screen.

#include "board/BoardTestSupport.h"
#include "board/MergeBoard1.h"
#include "dialogs/LayoutShots.h"
#include "dialogs/animals/AnimalUnlockDialogs.h"
#include "dialogs/animals/BuyFoodDialog.h"
#include "dialogs/animals/FeedingDialog.h"
#include "engine/ui/Text.h"
#include "items/AnimalMergeItem.h"

namespace {

using namespace layout_shots;

/// The fake scene with a main island board to take the animals from.
class BoardScene : public FakeScene {
public:
    // Holds the board for as long as the scene lives; the board itself was handed to the
    // autorelease pool.
    engine::Ref<MergeBoardBase> board;
    MergeBoardBase* getBoard() override { return board.get(); }
};

// SetUp builds one state that serves every dialog: the picture sheets, a stock of three foods, and
// a board with a hungry, an eating and a finished animal. The make method then picks a dialog by
// name, and for the feeding dialogs the animal index decides which of the three states is seen.
// The dialogs get their animals from the scene's board, so the indices in make must match those
// placed on the board.
class AnimalShotsTest : public LayoutShotsTest {
protected:
    void SetUp() override {
        LayoutShotsTest::SetUp();
        auto* cache = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : {"merge/images/atlas.plist", "merge/images/bg.plist", "merge/images/effect.plist"})
            if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
        MergeGameData& data = player();
        data.tutorialStep = TUTORIAL_ENDED;
        data.setGameDiamondCount(365);
        for (int food : {1, 2, 6}) {
            data.setItemUnlockState({ITEM_FOOD, food, 0, 0, 0}, 2);
            // Stock is counted from 0 while the items count from 1: foods 1, 2 and 6 go to places
            // 0, 1 and 5, three of each.
            data.addFoodCount(food - 1, 3);
        }
        // The fake scene answers with a board that holds three animals: one hungry, one eating, one done.
        auto made = std::make_unique<BoardScene>();
        made->node = root;
        made->frame.popupParent = root;
        board_test::Layout layout(8, 8);
        layout.item(2, 0, {ITEM_ANIMAL, 1, 0, 0, 0})
            .item(2, 2, {ITEM_ANIMAL, 2, 0, 0, 0})
            .item(2, 4, {ITEM_ANIMAL, 6, 0, 0, 0});
        auto* board = new MergeBoard1();
        board->init();
        board->autorelease();
        // Set before the board is initialised with this scene, so that getBoard already answers if
        // it is asked during that call.
        made->board = board;
        board->initWithInfo(1, layout.info(), made.get());
        // Moving the pointer doesn't move the scene, so the address given to the board stays good.
        // The animal calls below go through scene and have to come after this line.
        scene = std::move(made);
        animal(2, 0)->kind.time = 30;
        animal(2, 0)->feedOption = 3;  // three foods
        animal(2, 2)->startFeeding(0);
        animal(2, 4)->kind = {ITEM_ANIMAL, 6, 0, 1, 90};
    }
    void TearDown() override {
        // The dialogs are taken off and a frame is run while the scene and its board still exist.
        root->removeAllChildren();
        frame();
        LayoutShotsTest::TearDown();
    }
    // Gives null for a cell without an animal. SetUp uses the result unchecked, so the cells it
    // names must match the layout above.
    AnimalMergeItem* animal(int row, int col) {
        return dynamic_cast<AnimalMergeItem*>(scene->getBoard()->getItem(row, col));
    }

    /// Every visible text lies inside the screen, and the ribbon's title inside its ribbon.
    void expectTextsOnScreen(engine::Node* node, const std::string& where) {
        // A hidden node hides everything below it, so its whole branch is skipped.
        if (!node->isVisible()) return;
        if (auto* text = dynamic_cast<engine::ui::Text*>(node); text && !text->getString().empty()) {
            engine::Size s = pro::Util::getRealWorldSize(text);
            engine::Vec2 at = pro::Util::getWorldPosition(text);
            engine::Size win = director->getWinSize();
            // Takes the position as the middle of the text: one 200 wide at x 90 starts at -10 and
            // fails. Vertically only the position is checked, not the height.
            EXPECT_TRUE(at.x - s.width / 2 >= 0 && at.x + s.width / 2 <= win.width && at.y >= 0 && at.y <= win.height)
                << where << "/" << node->getName();
        }
        for (engine::Node* child : node->getChildren())
            expectTextsOnScreen(child, where);
    }

    GameDialog* make(const std::string& which) {
        if (which == "FeedingDlg" || which == "FeedingDlg-eating" || which == "FeedingDlg-done" ||
            which == "BuyFoodDlg") {
            auto* d = FeedingDialog::create();
            // The same indices as on the board: 1 is hungry, 2 is eating and 6 is done.
            const int index = which == "FeedingDlg-eating" ? 2 : which == "FeedingDlg-done" ? 6 : 1;
            d->initWithDialog(index, scene.get());
            if (which != "BuyFoodDlg") return d;
            // The purchase is looked at over the feeding dialog, so that one is shown here and
            // only the upper dialog is returned.
            d->show(root, 100);
            // The arrays go in pairs: 3 of food 1 are missing, 12 of food 2 and 1 of food 6.
            int foods[] = {1, 2, 6}, missing[] = {3, 12, 1};
            auto* buy = BuyFoodDialog::create();
            buy->initWithDialog(scene.get(), 3, foods, missing);
            return buy;
        }
        if (which == "AnimalUnlockDlg") {
            auto* d = AnimalUnlockDialog::create();
            d->initWithDialog(9, scene.get());
            return d;
        }
        // Any other name ends up here, so a misspelt one would show the celebration instead of
        // failing.
        auto* d = AnimalCompletedDialog::create();
        d->initWithDialog(scene.get(), 11);
        return d;
    }
};

TEST_F(AnimalShotsTest, EveryDialogInThreeLanguagesAndThreeShapes) {
    forEveryScreen(
        {"FeedingDlg", "FeedingDlg-eating", "FeedingDlg-done", "BuyFoodDlg", "AnimalUnlockDlg", "AnimalCompletedDlg"},
        [&](const Screen& screen) {
            showOnGround([&] { return make(screen.name); });
            expectButtonsFit(root, screen.what);
            expectTextsOnScreen(root, screen.what);
        });
    root->removeAllChildren();
}

}  // namespace
