#pragma once
// What the castle, magic-island and portal dialog tests share: the bars' fixture with the game's own texts
// and the board sheet, a scene that also hands out a board that records the regions it uncovers and counts
// the trips to the dragon zone, castles made off any board, and showing and reading a dialog.

#include <memory>
#include <string>
#include <vector>

#include "app/AppTables.h"
#include "board/MergeBoardBase.h"
#include "dialogs/GameDialog.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"
#include "items/CastleMergeItem.h"
#include "scenes/BarsTest.h"

namespace castles_test {

using namespace bars_test;

/// A board that only writes down which regions it was asked to uncover.
class RecordingBoard : public MergeBoardBase {
public:
    void initWithInfo(int, const MergeBoardInfo&, MergeGameSceneBase*) override {}
    int getType() const override { return 0; }
    void unlockRegion(int region, bool moveOn) override {
        unlocked.push_back(region);
        (void)moveOn;
    }
    std::vector<int> unlocked;
};

class CastlesScene : public FakeScene {
public:
    MergeBoardBase* getBoard() override { return board; }
    void gotoBoard2() override { ++trips; }
    MergeBoardBase* board = nullptr;
    int trips = 0;
};

/// The game's own texts (English first) and the board and effect sheets, beside the interface sheets the
/// bars' fixture loads.
inline void loadTextsAndSheets() {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : {"merge/images/atlas.plist", "merge/images/effect.plist"})
        if (!cache->isSpriteFramesWithFileLoaded(sheet)) cache->addSpriteFramesWithFile(sheet);
}

/// Puts the castles' scene, with a recording board, in place of the bars' fake scene.
inline CastlesScene* installScene(engine::Scene* root, std::unique_ptr<FakeScene>& scene,
                                  engine::Ref<RecordingBoard>& board) {
    auto fresh = std::make_unique<CastlesScene>();
    fresh->node = root;
    fresh->frame.popupParent = root;
    board = engine::makeAutoreleased<RecordingBoard>();
    fresh->board = board.get();
    CastlesScene* made = fresh.get();
    scene = std::move(fresh);
    return made;
}

/// A castle of an animal index off any board: active (or not), with its score and cycle seconds; kept
/// alive in `made`.
inline CastleMergeItem* makeCastle(std::vector<engine::Ref<CastleMergeItem>>& made, int index, int score, int seconds,
                                   bool active = true) {
    engine::Ref<CastleMergeItem> c(CastleMergeItem::create());
    c->initWithKind({ITEM_HOUSE, index, houseMaxLevelOf(index), active ? 1 : 0, seconds}, nullptr);
    c->setScore(score);
    made.push_back(c);
    return c.get();
}

class CastleDialogsTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        loadTextsAndSheets();
        castles = installScene(root, scene, board);
        data = &player();
        data->tutorialStep = TUTORIAL_ENDED;
    }
    void TearDown() override {
        made.clear();
        board = nullptr;
        BarsTest::TearDown();
        kept.clear();
    }

    CastleMergeItem* castle(int index, int score, int seconds, bool active = true) {
        return makeCastle(made, index, score, seconds, active);
    }
    /// Shows a dialog and keeps it, so that it can still be asked after it has closed.
    template <class D>
    D* show(D* dialog) {
        kept.emplace_back(dialog);
        dialog->show(root, 100);
        run(0.3f);
        return dialog;
    }
    static std::string textOf(const GameDialog* dialog, const char* path) {
        auto* t = dynamic_cast<engine::ui::Text*>(engine::LayoutLoader::findNode(dialog->getRoot(), path));
        return t ? t->getString() : "<none>";
    }
    engine::Node* nodeOf(const GameDialog* dialog, const char* path) {
        engine::Node* n = engine::LayoutLoader::findNode(dialog->getRoot(), path);
        EXPECT_NE(n, nullptr) << path;
        return n;
    }

    MergeGameData* data = nullptr;
    CastlesScene* castles = nullptr;
    engine::Ref<RecordingBoard> board;
    std::vector<engine::Ref<CastleMergeItem>> made;
    std::vector<engine::Ref<GameDialog>> kept;
};

}  // namespace castles_test
