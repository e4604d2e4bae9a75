#pragma once
// What an item is called and how it looks: the display keys and picture names of every kind, built by fixed
// rules from the name tables below, and the level limits of the themed chains that the items, the board and the
// dialogs all consult.
//
// Every function here takes a kind as stored, and a stored kind may come from an old or damaged file: a type,
// index or level outside its tables gives the empty text, never a read past a table.

#include <cstdint>
#include <string>

#include "data/ItemLevelLimits.h"
#include "data/MergeKind.h"

/// The top level of a kind's merge chain: houses and unlock items by their index, producers 3, trees 6 (their
/// stages), gold and diamonds 7, energy 4, magic balls 5, boxes 4, chests 3, the dragon 5, wishes, flowers and
/// fountains 9. 0 for an unknown type, a themed type (1..7) outside index 1..11, and the types whose level means
/// nothing (animal, cage, food, bubble, wand, glass, top fountain).
int32_t itemTopLevel(int type, int index);

/// Whether a kind can stand on a board: a type 1..24, index 1..11 for the themed types 1, 2, 3, 5, 6 and 7, and a
/// level within 1..itemTopLevel for the chained types. The naming functions give empty texts for any other kind.
bool isKnownKind(const MergeKind& k);

// ---- Name tables (display keys and picture words) ----

/// The animal of each index; also the word in most picture paths.
extern const char* const gAnimalItemNames[ANIMAL_COUNT];
extern const char* const gFoodItemNames[ANIMAL_COUNT];
/// [index - 1][level - 1]; producers have levels 1..3.
extern const char* const gResourceItemNames[ANIMAL_COUNT][3];
/// [index - 1][level - 1]; names for the saplings and the ripe tree (levels 1..4).
extern const char* const gTreeItemNames[ANIMAL_COUNT][4];
/// [index - 1][level - 1]; null above the index's houseMaxLevel.
extern const char* const gHouseItemNames[ANIMAL_COUNT][12];
/// [index - 1][level - 1]; null above the index's unlockMaxLevel.
extern const char* const gUnlockItemNames[ANIMAL_COUNT][10];
/// The dragon event's chains, [level - 1].
extern const char* const gWishItemNames[9];
extern const char* const gFlowerItemNames[9];
extern const char* const gFountainItemNames[9];
extern const char* const gChestItemNames[3];
/// The words of the dialog pictures, [index - 1]: producers; trees and foods; unlock items; houses.
extern const char* const gResourceAtlasUINames[ANIMAL_COUNT];
extern const char* const gTreeAtlasUINames[ANIMAL_COUNT];
extern const char* const gUnlockAtlasUINames[ANIMAL_COUNT];
extern const char* const gHouseAtlasUINames[ANIMAL_COUNT];
/// The collection book's row titles of the house and producer chains, [index - 1] (the food rows use
/// gFoodItemNames).
extern const char* const gHouseTitles[ANIMAL_COUNT];
extern const char* const gResourceTitles[ANIMAL_COUNT];

// ---- Names and pictures of a kind ----

/// The display key of a kind (a localisation key the caller looks up): animals, producers, unlock items, houses
/// and castles, trees (levels 1..4), foods, "Diamond", "Gold", "MagicBall", and the dragon event's wishes,
/// flowers, fountains and chests. "" for every other type and for a kind outside its table.
std::string getItemName(const MergeKind& kind);

/// The picture an item shows on the board. A name ending in ".csb" is a layout with a timeline, any other a
/// sprite frame. A castle's master cell shows "merge/items/castle<index>.csb"; its other three cells show
/// nothing (""). A tree of level n shows picture n of its index's food series, the food picture 7.
std::string getItemSpriteFrameName(const MergeKind& kind);

/// The board-sheet picture for UI elements that show an item as it looks on the board (castle dialogs, the task
/// finder): always a sprite frame. A castle's master gives its house picture; "" for glass and unknown kinds.
std::string getItemUISpriteFrameName(const MergeKind& kind);

/// The dialog picture of a kind from the "merge/images/atlas_ui/" set (dialogs, bubbles, result tips, task
/// icons). "" for glass, the castle's three other cells and unknown kinds.
std::string getItemAtlasUISpriteFrameName(const MergeKind& kind);

/// The head icon of an animal index 1..11; index 0 gives the witch's head; "" for any other index.
std::string getAnimalHeadSpriteFrameName(int index);

/// The icon of a bonus; "" for a value outside 0..3.
std::string getBonusSpriteFrameNames(MergeBonusType type);
