// Regions opening: clouds fading, items waking (or staying grey on inactive cells), the state recording
// it and saving, the magic islands out of turn, the witch's flights with the scene told of each region,
// and the dragon board's location mark.

#include <fstream>
#include <iterator>

#include "board/RegionTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "items/BigMergeItem.h"
#include "items/ItemNames.h"
#include "pro/Grey.h"
#include "pro/SoundManager.h"

using namespace region_test;

namespace {

/// An item that counts the lives it starts.
class LifeCounter : public MergeItem {
public:
    static LifeCounter* put(MergeBoardBase* board, int row, int col) {
        auto* item = new LifeCounter();
        item->init();
        item->autorelease();
        item->initWithKind(GOLD1, board);
        item->setScale(board->nodeScale.x, board->nodeScale.y);
        board->itemLayer->addChild(item);
        board->locateItem(item, {row, col});
        pro::setBlackwhite(item, true);
        return item;
    }
    void onStartLife() override { ++starts; }
    int starts = 0;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int childrenNamed(engine::Node* layer, const std::string& name) {
    int n = 0;
    for (engine::Node* child : layer->getChildren())
        n += child->getName() == name ? 1 : 0;
    return n;
}

int particlesOn(engine::Node* layer) {
    int n = 0;
    for (engine::Node* child : layer->getChildren())
        n += dynamic_cast<engine::ParticleSystem*>(child) ? 1 : 0;
    return n;
}

using RegionUnlockTest = RegionTest;

TEST_F(RegionUnlockTest, OpeningARegionClearsItsCloudsWakesItsItemsAndSaves) {
    Layout layout = threeRegions();
    layout.cell(6, 0, cellValue(2, false)).item(4, 0, GOLD1);
    MergeBoard1* board = island(layout);
    LifeCounter* awake = LifeCounter::put(board, 4, 2);
    LifeCounter* asleep = LifeCounter::put(board, 6, 0);
    ASSERT_TRUE(board->getCell(4, 0)->locked);
    EXPECT_TRUE(board->getItem(4, 0)->image->isGrey());
    EXPECT_EQ(board->getItem(4, 0)->getLocalZOrder(), 8 - 10);
    ASSERT_NE(board->getCell(5, 1)->findNode(CELL_NODE_MARK), nullptr);
    int clouds = childrenNamed(board->itemLayer, CELL_NODE_CLOUD);
    engine::Vec2 witchAt = board->witch->getPosition();

    board->unlockRegion(2, false);

    for (int r = 4; r < 8; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_FALSE(board->getCell(r, c)->locked);
            EXPECT_EQ(board->getCell(r, c)->findNode(CELL_NODE_CLOUD), nullptr);
        }
    }
    EXPECT_EQ(board->getCell(5, 1)->findNode(CELL_NODE_MARK), nullptr);
    EXPECT_TRUE(board->getCell(8, 0)->locked);  // region 3 stays under its clouds
    // Woken: in colour, above the plates again, alive. On the inactive cell: still grey and asleep.
    EXPECT_FALSE(board->getItem(4, 0)->image->isGrey());
    EXPECT_EQ(board->getItem(4, 0)->getLocalZOrder(), 8);
    EXPECT_EQ(awake->starts, 1);
    EXPECT_FALSE(awake->image->isGrey());
    EXPECT_EQ(asleep->starts, 0);
    EXPECT_TRUE(asleep->image->isGrey());
    EXPECT_EQ(asleep->getLocalZOrder(), 12);
    // The state records it, and the file says so.
    EXPECT_EQ(board->getState()->region, 2);
    EXPECT_EQ(board->getState()->unlockedRegions.count, 2);
    EXPECT_EQ(board->getState()->unlockedRegions[1], 2);
    MergeGameState1 saved;
    saved.gameNumber = 1;
    ASSERT_TRUE(saved.load());
    EXPECT_EQ(saved.region, 2);
    EXPECT_TRUE(saved.isRegionUnlocked(2));
    // Without moving on the witch stays; the burst goes by itself.
    EXPECT_EQ(board->witch->getPosition(), witchAt);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(particlesOn(board->mapLayer), 1);

    play(0.4f);  // the clouds have faded out
    EXPECT_EQ(childrenNamed(board->itemLayer, CELL_NODE_CLOUD), clouds - 12);
    play(1.8f);
    EXPECT_EQ(particlesOn(board->mapLayer), 0);

    // A castle uncovered: its master above its row (2 x 8 + 2), its other cells at their own rows.
    board->unlockRegion(3, false);
    auto* master = dynamic_cast<BigMergeItem*>(board->getItem(8, 1));
    ASSERT_NE(master, nullptr);
    ASSERT_TRUE(master->isMaster());
    EXPECT_EQ(master->getLocalZOrder(), 18);
    EXPECT_EQ(board->getItem(9, 0)->getLocalZOrder(), 18);
    EXPECT_EQ(board->getItem(10, 1)->getLocalZOrder(), 20);

    // A restart keeps both regions open.
    boards.clear();
    board->removeFromParent();
    MergeBoard1* again = island(layout, true);
    EXPECT_FALSE(again->getCell(4, 0)->locked);
    EXPECT_FALSE(again->getCell(8, 0)->locked);
    EXPECT_EQ(again->getCell(8, 0)->findNode(CELL_NODE_CLOUD), nullptr);
}

TEST_F(RegionUnlockTest, MagicIslandsOpenOutOfTurnAndARegionWithoutCellsChangesNothing) {
    Layout layout = threeRegions();
    layout.cell(0, 0, cellValue(93)).cell(0, 1, cellValue(93));
    MergeBoard1* board = islandWithWitch(layout);
    engine::Vec2 witchAt = board->witch->getPosition();

    board->unlockRegion(93, false);
    EXPECT_FALSE(board->getCell(0, 0)->locked);
    EXPECT_EQ(board->getCell(0, 1)->findNode(CELL_NODE_CLOUD), nullptr);
    EXPECT_EQ(board->getState()->region, 1);
    EXPECT_EQ(board->getState()->unlockedRegions[board->getState()->unlockedRegions.count - 1], 93);
    EXPECT_EQ(board->busyCount, 0);
    play(1.1f);
    EXPECT_EQ(board->witch->getPosition(), witchAt);
    EXPECT_EQ(board->witch->level, 1);

    // Region 4 has no cells: nothing happens and nothing is written, even a second later.
    std::string before = readFile(board->getState()->getPath());
    clock += 10;
    board->unlockRegion(4, false);
    EXPECT_EQ(readFile(board->getState()->getPath()), before);
    EXPECT_EQ(board->getState()->unlockedRegions.count, 2);
}

TEST_F(RegionUnlockTest, TheWitchComesWithHerTuneAndMovesOnTellingTheSceneOfEachRegion) {
    // A real tune, so that its pause can be heard.
    std::string tune = (dir / "tune.wav").string();
    {
        std::vector<int16_t> samples(8000 * 20);
        std::ofstream o(tune, std::ios::binary);
        auto le32 = [&o](uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
        auto le16 = [&o](uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
        auto bytes = static_cast<uint32_t>(samples.size() * 2);
        o.write("RIFF", 4), le32(36 + bytes), o.write("WAVEfmt ", 8), le32(16), le16(1), le16(1);
        le32(8000), le32(16000), le16(2), le16(16), o.write("data", 4), le32(bytes);
        o.write(reinterpret_cast<const char*>(samples.data()), bytes);
    }
    const char* music[] = {tune.c_str(), ""};
    pro::SoundManager::init(2, music, 0, nullptr);
    pro::SoundManager::playBgMusic(0);
    int tuneId = pro::SoundManager::getCurrentMusicId();
    ASSERT_NE(tuneId, engine::AudioEngine::INVALID_AUDIO_ID);

    MergeBoard1* board = island(threeRegions());
    EXPECT_FALSE(board->hasWitch());  // still off the left edge
    EXPECT_EQ(board->witch->level, 0);

    board->moveWitch(2);
    EXPECT_FALSE(engine::AudioEngine::isPlaying(tuneId));
    EXPECT_EQ(board->busyCount, 1);
    EXPECT_EQ(board->getState1()->witchPosition, board->getState()->getRegionCenterPos(2));
    play(1.1f);
    EXPECT_EQ(board->busyCount, 0);
    EXPECT_EQ(board->witch->getPosition(), board->getState()->getRegionCenterPos(2));
    EXPECT_TRUE(board->hasWitch());
    EXPECT_EQ(board->witch->level, 1);
    EXPECT_EQ(board->witch->life, 10);
    EXPECT_TRUE(gameScene->stories.empty());  // the first landing tells nothing
    EXPECT_TRUE(gameScene->newTasks.empty());
    play(11);
    EXPECT_TRUE(engine::AudioEngine::isPlaying(tuneId));

    // Region 2 opens: she goes on to region 3 without touching the music, and the scene hears of the cage
    // that region 2 holds; with no task open a new one is handed out.
    board->unlockNextRegion();
    EXPECT_TRUE(engine::AudioEngine::isPlaying(tuneId));
    play(1.1f);
    EXPECT_EQ(board->witch->level, 2);
    ASSERT_EQ(gameScene->stories.size(), 1u);
    EXPECT_EQ(gameScene->stories[0].region, 2);
    EXPECT_TRUE(gameScene->stories[0].hasCage);
    EXPECT_EQ(gameScene->stories[0].cage, 2);
    EXPECT_FALSE(gameScene->stories[0].hasCastle);
    ASSERT_EQ(gameScene->newTasks.size(), 1u);
    EXPECT_EQ(gameScene->newTasks[0], 0);
    EXPECT_EQ(TaskManager::getInstance()->getValidTaskCount(), 1);

    // Region 3 opens and region 4 has no cells: she leaves the board to the right; three tasks are open,
    // so none is added.
    for (TASK_ID id : {TASK_MERGE_OBJECTS, TASK_ATTACK_WITCH})
        TaskManager::getInstance()->generateNewTask(MergeTask(id, {}, 5));
    board->unlockNextRegion();
    engine::Vec2 away{board->boardSize.width + 500, 640};
    EXPECT_EQ(board->getState1()->witchPosition, away);
    EXPECT_EQ(board->getState()->region, 3);
    play(1.1f);
    EXPECT_EQ(board->witch->getPosition(), away);
    EXPECT_FALSE(board->hasWitch());
    EXPECT_EQ(board->witch->level, 3);
    ASSERT_EQ(gameScene->stories.size(), 2u);
    EXPECT_EQ(gameScene->stories[1].region, 3);
    EXPECT_FALSE(gameScene->stories[1].hasCage);
    EXPECT_TRUE(gameScene->stories[1].hasCastle);
    EXPECT_EQ(gameScene->stories[1].castle, 1);
    EXPECT_EQ(gameScene->newTasks.size(), 1u);

    engine::AudioEngine::stopAll();
    pro::SoundManager::init(0, nullptr, 0, nullptr);
}

TEST_F(RegionUnlockTest, ALandingDuringTheTutorialMovesItOnInsteadOfTelling) {
    MergeBoard1* board = islandWithWitch(threeRegions());
    MergeGameData::getInstance()->tutorialStep = 13;
    board->unlockNextRegion();
    play(1.1f);
    EXPECT_EQ(MergeGameData::getInstance()->tutorialStep, 14);
    EXPECT_EQ(gameScene->tutorials, 1);
    EXPECT_TRUE(gameScene->stories.empty());
    EXPECT_TRUE(gameScene->newTasks.empty());
    EXPECT_EQ(board->witch->level, 2);
}

// ---- The dragon event's board ----

/// Six regions of two rows each.
Layout sixRegions() {
    Layout layout(12, 2);
    for (int r = 2; r < 12; ++r) {
        for (int c = 0; c < 2; ++c)
            layout.cell(r, c, cellValue(r / 2 + 1));
    }
    return layout;
}

constexpr MergeKind fountain(int level) { return {ITEM_FOUNTAIN, 0, level, 0, 0}; }

struct MarkParts {
    engine::Node* arrow;
    engine::ui::Button* button;
    engine::Sprite* icon;
};

MarkParts partsOf(MergeBoard2* board) {
    return {pro::Util::getChildByName(board->locationMark, "arrow"),
            pro::Util::getChildByName<engine::ui::Button>(board->locationMark, "btn"),
            pro::Util::getChildByName<engine::Sprite>(board->locationMark, "icon")};
}

TEST_F(RegionUnlockTest, TheDragonBoardsMarkLightsOnceItsFountainIsFound) {
    MergeGameData::getInstance()->setItemUnlockState(fountain(3), 1);  // found before region 2 opened
    MergeBoard2* board = island<MergeBoard2>(sixRegions());
    ASSERT_NE(board->locationMark, nullptr);
    MarkParts mark = partsOf(board);
    ASSERT_NE(mark.arrow, nullptr);
    ASSERT_NE(mark.button, nullptr);
    EXPECT_EQ(board->locationMark->getPosition(), board->getState()->getRegionCenterPos(2));
    ASSERT_NE(mark.icon->getSpriteFrame(), nullptr);
    EXPECT_EQ(mark.icon->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                               getItemAtlasUISpriteFrameName(fountain(2))));
    EXPECT_FALSE(mark.arrow->isVisible());
    EXPECT_FALSE(mark.button->isEnabled());

    board->onFountainActivated(3);  // another region's fountain
    EXPECT_FALSE(mark.arrow->isVisible());
    board->onFountainActivated(2);
    EXPECT_TRUE(mark.arrow->isVisible());
    EXPECT_TRUE(mark.button->isEnabled());
    board->onFountainActivated(2);  // lit once
    EXPECT_EQ(board->locationMark->getNumberOfRunningActions(), 1);

    // A tap opens region 2; the level-3 fountain is known, so the mark is live on region 3 at once.
    frame();
    tap(mark.button->convertToWorldSpace(
        {mark.button->getContentSize().width / 2, mark.button->getContentSize().height / 2}));
    EXPECT_FALSE(board->getCell(2, 0)->locked);
    EXPECT_EQ(board->getState()->region, 2);
    EXPECT_EQ(board->locationMark->getPosition(), board->getState()->getRegionCenterPos(3));
    EXPECT_TRUE(mark.arrow->isVisible());
    EXPECT_EQ(particlesOn(board->markLayer), 1);

    // Region 3 opens; region 4's fountain is not known: the mark waits on region 4, unlit.
    board->unlockNextRegion();
    EXPECT_EQ(board->locationMark->getPosition(), board->getState()->getRegionCenterPos(4));
    EXPECT_FALSE(mark.arrow->isVisible());
    EXPECT_FALSE(mark.button->isEnabled());
    board->onFountainActivated(5);
    EXPECT_FALSE(mark.arrow->isVisible());
    board->onFountainActivated(4);
    EXPECT_TRUE(mark.arrow->isVisible());

    // The last regions: after region 6 the mark has nowhere to stand and goes off the board. There it stays
    // dark, even with the next level's fountain found: there is no region 7 to open.
    MergeGameData::getInstance()->setItemUnlockState(fountain(7), 1);
    board->unlockRegion(4, true);
    board->unlockRegion(5, true);
    board->onFountainActivated(6);  // lit as it moves on
    board->unlockRegion(6, true);
    EXPECT_EQ(board->locationMark->getPosition(), engine::Vec2(board->boardSize.width + 720, 1280));
    EXPECT_FALSE(mark.arrow->isVisible());
    EXPECT_FALSE(mark.button->isEnabled());
    board->onFountainActivated(7);
    EXPECT_FALSE(mark.arrow->isVisible());
    EXPECT_FALSE(mark.button->isEnabled());
    EXPECT_EQ(board->getState()->region, 6);
}

TEST_F(RegionUnlockTest, TheFountainsOfARegionJustOpenedDontLightTheMarkOfTheNext) {
    Layout layout = sixRegions();
    layout.item(2, 0, fountain(2));  // built (level 2 builds at once), under region 2's cloud
    MergeBoard2* board = island<MergeBoard2>(layout);
    ASSERT_EQ(MergeGameData::getInstance()->getItemUnlockState(fountain(3)), 0);
    MarkParts mark = partsOf(board);
    ASSERT_NE(mark.button, nullptr);
    board->onFountainActivated(2);
    ASSERT_TRUE(mark.button->isEnabled());
    frame();
    tap(mark.button->convertToWorldSpace(
        {mark.button->getContentSize().width / 2, mark.button->getContentSize().height / 2}));
    ASSERT_EQ(board->getState()->region, 2);
    // The level-2 fountain woke with its region, but the mark now asks for level 3, which nobody has found.
    EXPECT_EQ(board->locationMark->getPosition(), board->getState()->getRegionCenterPos(3));
    EXPECT_FALSE(mark.arrow->isVisible());
    EXPECT_FALSE(mark.button->isEnabled());
}

TEST_F(RegionUnlockTest, TheDragonBoardHasNoMarkOnceEightRegionsAreOpen) {
    MergeBoard2* board = island<MergeBoard2>(sixRegions());
    board->getState()->region = 8;
    board->saveState(false);
    boards.clear();
    board->removeFromParent();
    MergeBoard2* again = island<MergeBoard2>(sixRegions(), true);
    EXPECT_EQ(again->locationMark, nullptr);
    again->activateLocationMark();  // nothing to light
    again->onFountainActivated(9);
}

}  // namespace
