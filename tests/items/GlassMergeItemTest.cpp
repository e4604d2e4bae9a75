// The glass: what it holds, its offer with the time left, the item taken out in its place, the end of its
// two minutes (held while a video plays), and a saved board that doesn't bring it back.

#include <array>

#include "items/GlassMergeItem.h"
#include "items/HouseMergeItem.h"
#include "items/ItemUI.h"
#include "items/ItemsTestSupport.h"

using namespace items_test;

namespace {

// Flattens a kind into an array that gtest can compare and print whole, so a mismatch shows all
// five values, extra and time included.
std::array<int32_t, 5> fields(const MergeKind& k) { return {k.type, k.index, k.level, k.extra, k.time}; }

constexpr MergeKind GLASS{ITEM_GLASS, 0, 0, 0, 0};
constexpr MergeKind KEY5{ITEM_UNLOCK, 4, 5, 0, 0};

/// The recording scene with the glass's offer: it keeps the accept step and answers with its dialog.
class GlassScene : public RecordingScene {
public:
    ItemDialogLink* showExtraOfferDlg(GlassMergeItem*, const std::function<void()>& onAccept) override {
        // The accept step is only stored, never run here, so a test can close the dialog first and
        // accept afterwards, or not accept at all.
        ++offers;
        accept = onAccept;
        return &dialog;
    }
    int offers = 0;
    std::function<void()> accept;
};

class GlassMergeItemTest : public ItemTest {
protected:
    void SetUp() override {
        // The base step has to come first: it supplies both the scene and the gameScene that is
        // swapped out below.
        ItemTest::SetUp();
        gameScene->removeFromParent();
        gameScene = new GlassScene();
        gameScene->autorelease();
        scene->addChild(gameScene.get());
    }
    // The downcast holds because SetUp puts a GlassScene into gameScene before each test body
    // runs.
    GlassScene* glassScene() const { return static_cast<GlassScene*>(gameScene.get()); }

    /// A board with a glass holding content at (1, 1).
    GlassMergeItem* glassOn(const MergeKind& content, MergeBoard1** out = nullptr) {
        MergeBoard1* board = board1(Layout(4, 4));
        if (out) *out = board;
        // The glass goes onto the board empty and gets its content in a second step. A failed cast
        // returns null, with the board still handed out.
        auto* glass = dynamic_cast<GlassMergeItem*>(board->addNewItem(1, 1, GLASS));
        if (glass) glass->setContentKind(content);
        return glass;
    }
};

TEST_F(GlassMergeItemTest, AGlassHoldsItsItemInsideAndABigHouseSmaller) {
    struct Case {
        MergeKind content;
        float scale;
    };
    // Both houses have level 5, yet only the one of index 1 shrinks to 0.9, so the level alone
    // doesn't decide the scale.
    for (Case c : {Case{KEY5, 1}, Case{{ITEM_HOUSE, 1, 5, 0, 0}, 0.9f}, Case{{ITEM_HOUSE, 4, 5, 0, 0}, 1}}) {
        SCOPED_TRACE(c.content.index * 100 + c.content.level);
        MergeBoard1* board = nullptr;
        GlassMergeItem* glass = glassOn(c.content, &board);
        ASSERT_NE(glass, nullptr);
        ASSERT_NE(glass->content, nullptr);
        EXPECT_EQ(glass->content->getParent(), glass);
        EXPECT_EQ(fields(glass->getContentKind()), fields(c.content));
        EXPECT_FLOAT_EQ(glass->content->getScale(), c.scale);
        EXPECT_EQ(board->getItem(1, 1), glass) << "the content is not on the grid";
        EXPECT_FALSE(glass->isMergable());
        EXPECT_TRUE(glass->isMovable());
        // Each case builds its own board, so the last one leaves the scene first.
        board->removeFromParent();
    }
    // The picture's back parts stand behind the content.
    GlassMergeItem* glass = glassOn(KEY5);
    for (const char* part : {"bottom", "top"})
        EXPECT_EQ(layoutNode(glass->image, part)->getLocalZOrder(), -1) << part;
}

TEST_F(GlassMergeItemTest, TheOfferShowsTheTimeLeftAndClosesWhenTheGlassBreaks) {
    GlassMergeItem* glass = glassOn(KEY5);
    // The glass is destroyed during the test; the weak reference turns null then, where the raw
    // pointer would dangle.
    engine::WeakRef<GlassMergeItem> watch(glass);
    glass->onUpdate(100.4f);
    EXPECT_FALSE(glass->onClick());
    EXPECT_EQ(glassScene()->offers, 1);
    // 120 - 100.4 leaves 19.6 s, shown as 19. The list has one entry, so the update before the tap
    // reported no time.
    EXPECT_EQ(gameScene->dialog.times, std::vector<int>{19});
    glass->onClick();  // already open
    EXPECT_EQ(glassScene()->offers, 1);
    glass->onUpdate(10);
    EXPECT_EQ(gameScene->dialog.times.back(), 9);
    // 100.4 + 10 + 9.6 reaches the full 120 s, which closes the open dialog along with the glass.
    glass->onUpdate(9.6f);
    EXPECT_EQ(gameScene->dialog.uiClosed, 1);
    frame();
    EXPECT_EQ(watch.get(), nullptr) << "the glass and its item are gone";
}

TEST_F(GlassMergeItemTest, TakingTheItemPutsItInTheGlasssCell) {
    MergeBoard1* board = nullptr;
    GlassMergeItem* glass = glassOn(KEY5, &board);
    engine::WeakRef<GlassMergeItem> watch(glass);
    glass->onClick();
    gameScene->dialog.close();  // the dialog closes, then accepts
    EXPECT_EQ(glass->offerDialog, nullptr);
    glassScene()->accept();
    frame();
    EXPECT_EQ(watch.get(), nullptr);
    ASSERT_NE(board->getItem(1, 1), nullptr);
    EXPECT_EQ(fields(board->getItem(1, 1)->kind), fields(KEY5));
    // A count of one shows that the glass left the grid and the key was placed once.
    EXPECT_EQ(itemsOf(board).size(), 1u);
}

TEST_F(GlassMergeItemTest, APendingVideoHoldsTheGlassPastItsTime) {
    GlassMergeItem* glass = glassOn(KEY5);
    engine::WeakRef<GlassMergeItem> watch(glass);
    glass->onClick();
    glass->videoPending = true;
    // Ten seconds past the limit: 120 - 130 gives the -10 expected below.
    glass->onUpdate(130);
    EXPECT_NE(watch.get(), nullptr);
    EXPECT_EQ(gameScene->dialog.times.back(), -10);  // the dialog shows no time below 0 itself
    // The dialog's close button clears the flag; the next frame breaks the glass.
    glass->videoPending = false;
    gameScene->dialog.close();
    // A step of zero is enough, as the time has already run out and only the flag held the glass.
    glass->onUpdate(0);
    frame();
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(GlassMergeItemTest, AHouseShowsBuiltInsideAndArrivesBuilt) {
    MergeBoard1* board = nullptr;
    GlassMergeItem* glass = glassOn({ITEM_HOUSE, 1, 5, 0, 0}, &board);
    ASSERT_NE(glass, nullptr);
    glass->onClick();
    gameScene->dialog.close();
    glassScene()->accept();
    auto* house = dynamic_cast<HouseMergeItem*>(board->getItem(1, 1));
    ASSERT_NE(house, nullptr);
    // A house of level 5 placed by itself starts unbuilt, so being active here comes from the way
    // the glass hands it over.
    EXPECT_TRUE(house->isActive());
}

TEST_F(GlassMergeItemTest, AnEmissionWithAContentKindMakesAFilledGlass) {
    MergeBoard1* board = board1(Layout(4, 4).item(1, 1, GOLD1));
    MergeKind content = KEY5;
    // The list of kinds is empty, so the content pointer alone asks for the glass. It ends up in
    // the cell where the emitting gold stood.
    board->getItem(1, 1)->emitNewItems({}, true, &content);
    play(1);
    auto* glass = dynamic_cast<GlassMergeItem*>(board->getItem(1, 1));
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(fields(glass->getContentKind()), fields(KEY5));
}

TEST_F(GlassMergeItemTest, ASavedGlassIsNotRestored) {
    const Layout layout = Layout(4, 4).item(2, 2, GOLD1);
    // ASSERT_NE needs a function returning void, and on failure it leaves only this lambda, not
    // the whole test.
    save(layout, [](MergeBoard1* board) {
        auto* glass = dynamic_cast<GlassMergeItem*>(board->addNewItem(1, 1, GLASS));
        ASSERT_NE(glass, nullptr);
        glass->setContentKind(KEY5);
    });
    MergeBoard1* board = build(layout, true);
    EXPECT_EQ(board->getItem(1, 1), nullptr);
    // The gold is the control: it comes back, so the empty cell above isn't just the sign of an
    // empty board.
    EXPECT_NE(board->getItem(2, 2), nullptr);
}

}  // namespace
