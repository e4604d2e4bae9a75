#pragma once
// The main island's board (game mode 1): water under the island, castles over four cells, cage marks on
// the clouded regions, the animal slots, and the wands given back to the player after loading.

#include "board/MergeBoardBase.h"
#include "data/DailyAchievementManager.h"
#include "data/ItemLevelLimits.h"
#include "data/MergeTask.h"

class MergeGameState1;
class Witch;
class ZonesPortal;

class MergeBoard1 : public MergeBoardBase {
public:
    MergeBoard1();
    ~MergeBoard1() override;

    // ---- Task focus and item hooks (BoardFocus.cpp) ----

    /// The view slides in 0.5 s to a random item on an uncovered cell that serves the task; nothing when
    /// none does.
    void findTask(const MergeTask& task);
    void findTask(TASK_ID id);
    /// As the task the achievement stands for; the energy and shop achievements point the scene's arrow
    /// at their button instead.
    void findTask(DailyAchievementId id);
    /// The freed animal becomes the current one, the keys meant for it leave the board, and an open
    /// magic-prop task is replaced.
    void onAnimalUnlocked(AnimalMergeItem* animal) override;
    /// onAnimalUnlocked for the animal item that stands on the board.
    void freeAnimal(MergeItem* animal);
    /// The 11 entries of animals, null where an index has no animal.
    void getActiveAnimals(AnimalMergeItem** out) const;
    void getActiveAnimals(MergeItem** out) const;
    /// The animal of the trees from boxes: a weighted pick among the freed animals, the current one most.
    int getTreeAnimalForBox() const override;
    /// The animal of the houses from boxes: the lowest freed animal whose castle lacks its third star.
    int getHouseAnimalForBox() const override;
    /// The former rule for house boxes, kept for comparison: the top animal, or the one below while its
    /// producers are undiscovered.
    int getHouseAnimalForBox1() const;
    /// A glass that goes while it is dragged leaves nothing of the drag behind.
    void notifyGlassDestroy(GlassMergeItem* glass) override;
    /// Points for 2 s at the busy producer or house that finishes first, and slides the view to it.
    void onNoExtraWand() override;

    // ---- Tutorial guidance (BoardTutorial.cpp) ----

    /// The hand, arrow and allowed items of the current tutorial step.
    void processTutorial() override;
    /// The hand sliding from one cell to another and back, for ever; with designate the item at from is
    /// the only one that may be picked. The items equal to it in region 1 are allowed.
    void showTutorialHand(const pro::IntVec2& from, const pro::IntVec2& to, bool designate);
    /// The tutorial arrow over the item at pos, which is allowed (with its equals in region 1, but for a
    /// producer).
    void showTutorialArrow(const pro::IntVec2& pos);
    /// The tutorial arrow at a board point.
    void showTutorialArrow(const engine::Vec2& point) override;
    void hideTutorialArrow() override;
    engine::Node* getTutorialArrow() override { return tutorialArrow.get(); }
    /// Hides hand and arrow and drops the designation and the allowed positions.
    void clearTutorial() override;
    /// Hides hand and arrow only: what may be touched stays.
    void clearTutorial1();
    /// A separate arrow over the item at pos that removes itself after seconds.
    void showArrow(const pro::IntVec2& pos, float seconds);

    engine::WeakRef<engine::Sprite> tutorialHand;
    engine::WeakRef<engine::Node> tutorialArrow;

    void initWithInfo(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene) override;
    int getType() const override { return 0; }
    int getCastleScore(int row, int col) override;
    /// Records a castle's star count; the house boxes give fewer houses of a starred castle's animal.
    void notifyCastleStar(int index, int stars) override;
    /// A completed castle: recorded, its activation magic paid, a task to build it replaced.
    void onCastleActivated(CastleMergeItem* castle) override;

    MergeGameState1* getState1() const;  // NOLINT(bugprone-virtual-near-miss): getState, typed

    // Dandelions and the zones portal (Dandelion.cpp, ZonesPortal.cpp).

    /// Four dandelions from left of the board, between 0.1 and 0.4 screen heights above the screen's centre;
    /// in about half of the flights the last one carries the extra rewards.
    void emitDandelions() override;
    /// The dandelion goes; a level-1 tree of getTreeAnimalForBox flies from it to a free cell near the point
    /// a third of the screen below it, or, with none free, a bubble holding the tree flies above that point.
    void processDandelion(Dandelion* dandelion) override;
    /// Shows the portal, centres the view on it at once and points the tutorial's arrow at it.
    void showTutorial_Zone();
    void showZonesPortal(bool visible);
    /// Gives back the wands that no running job holds: producers collecting, houses building and trees
    /// being removed on living cells each hold one.
    void fixWandCount();

    // ---- Regions and the witch (BoardRegions.cpp) ----

    /// Uncovers region number; with moveOn the witch flies on to the region after it. A magic island
    /// (90 and above) is only added to the unlocked list; the current region stays.
    void unlockRegion(int number, bool moveOn) override;
    void unlockNextRegion() override;
    /// Flies the witch to a region's centre in 1 s (off the board's right edge when it has no cells);
    /// she lands a level higher, and the scene hears of the region she left behind.
    void moveWitch(int number);
    /// The witch stands on the board (not still off its left edge, nor gone off its right).
    bool hasWitch() override;
    bool getWitch(int& level, int& life) override;
    engine::Vec2 getWitchPosition() override;
    void hitWitch(int damage) override;
    void appendFreeComponents(pro::List<MergeComponent*>& out) override;
    /// A hit left the witch no life: the region she guards is won, once, until she lands again.
    void noteWitchDefeat();
    /// Opens the region the witch's defeat won, when it is still closed; true when it opened it.
    bool openDefeatedRegion();

    /// Background colour of the main island's sea.
    static constexpr engine::Color4B BACKGROUND{29, 136, 204, 255};
    /// Side of one water tile in board units.
    static constexpr float WATER_TILE = 720;

    Witch* witch = nullptr;              // not owned: a node of the mark layer
    ZonesPortal* zonesPortal = nullptr;  // not owned: a node of the map layer
    /// The animal item of each index on the board, at [index - 1]; null where none stands.
    MergeItem* animals[ANIMAL_COUNT] = {};
    int castleStarState[ANIMAL_COUNT] = {};
    /// The feeding score of each index's castle, as loaded; handed to the castles as they are built.
    int castleScores[ANIMAL_COUNT] = {};
    int houseBoxWeights[ANIMAL_COUNT] = {};
    /// 100 for the current animal, 25 for every other animal on the board, 0 for the rest.
    int animalWeights[ANIMAL_COUNT] = {};

protected:
    void createBoard();
    void addWater();
    void createZonesPortal();
    /// The witch from the state, on the mark layer.
    void createWitch();
    /// A defeat that a game ended before the witch had landed is finished now.
    void resumeWitchDefeat();
    void onWitchArrived(int region);
};
