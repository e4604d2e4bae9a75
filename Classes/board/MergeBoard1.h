#pragma once
// The main island's board (game mode 1): water under the island, castles over four cells, cage marks on
// the clouded regions, the animal slots, and the wands given back to the player after loading.

#include "board/MergeBoardBase.h"
#include "data/ItemLevelLimits.h"

class MergeGameState1;
class Witch;
class ZonesPortal;

class MergeBoard1 : public MergeBoardBase {
public:
    MergeBoard1();
    ~MergeBoard1() override;

    void initWithInfo(int gameNumber, const MergeBoardInfo& info, MergeGameSceneBase* scene) override;
    int getType() const override { return 0; }
    int getCastleScore(int row, int col) override;
    /// Records a castle's star count; the house boxes give fewer houses of a starred castle's animal.
    void notifyCastleStar(int index, int stars) override;
    /// A completed castle: recorded, its activation magic paid, a task to build it replaced.
    void onCastleActivated(CastleMergeItem* castle) override;

    MergeGameState1* getState1() const;  // NOLINT(bugprone-virtual-near-miss): getState, typed
    /// Gives back the wands that no running job holds: producers collecting, houses building and trees
    /// being removed on living cells each hold one.
    void fixWandCount();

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
};
