// The name tables and the naming rules of item kinds.

#include "items/ItemNames.h"

#include <string_view>

#include <fmt/format.h>

// ---- Name tables ----

// clang-format off
// By index 1..11.
const char* const gAnimalItemNames[ANIMAL_COUNT] = {
    "Alpaca", "Sloth", "Parrot", "Squirrel", "Ostrich", "Panda", "Penguin", "Elk", "Dinosaur", "Butterfly", "Unicorn"
};
// Same order as the animals, so index - 1 picks both. getItemName turns an entry into a
// std::string without the null check of text(), so every slot must hold a string.
const char* const gFoodItemNames[ANIMAL_COUNT] = {
    "Pumpkin", "Apple", "Berry", "Acorn", "Corn", "Bamboo Shoot", "Candy", "Strawberry", "Bread", "ButterflyFood",
    "UnicornFood"
};
// By index, then level.
const char* const gResourceItemNames[ANIMAL_COUNT][3] = {
    {"Grass", "Tussock", "Flowery tussock"},  // 1
    {"Sapling", "Brown Tree", "Big Tree"},  // 2
    {"Flower", "Flowering clusters", "Queen of Flower"},  // 3
    {"Trunk", "Deadwood", "Old Tree"},  // 4
    {"Rubble", "Stone pile", "Boulder"},  // 5
    {"Green Bamboo", "Spring Bamboo", "Bamboo Forest"},  // 6
    {"Ice Lolly", "Ice Sucker", "Ice Cream"},  // 7
    {"Small Cedar", "Snowcedar", "Happy Snowcedar"},  // 8
    {"Volcanic Pool", "Extinct Volcano", "Active Volcano"},  // 9
    {"Flowers clusters", "Brilliant flowers", "Myriad flowers"},  // 10
    {"Broken pillar", "Broken gate", "Broken Garden"},  // 11
};
// Four names for each index, although a tree can have levels beyond them; getItemName has to test
// the level before it reads a row.
const char* const gTreeItemNames[ANIMAL_COUNT][4] = {
    {"Pumpkin Seed", "Pumpkin Seedling", "Pumpkin Flower", "Pumpkin Patch"},  // 1
    {"Tree buds", "Sapling", "Flower Tree", "Apple Tree"},  // 2
    {"Berry seedlings", "Berry Clusters", "Berry flowers", "Ripe Berry"},  // 3
    {"Oak Seedling", "Oak Sapling", "Oak Flower Tree", "Oak Tree"},  // 4
    {"Corn Shoot", "Corn Seedling", "Green Corn", "Corn Field"},  // 5
    {"Bamboo Shoots", "Young Bamboo", "Tender Bamboo", "Huge Bamboo"},  // 6
    {"Candy Bud", "Candy Seedling", "Candy Flowers", "Candy Tree"},  // 7
    {"Strawberry Bud", "Strawberry Clump", "Strawberry Flowers", "Strawberry Fields"},  // 8
    {"Bread Bud", "Bread Sprouts", "Mature Bread Tree", "Bread Tree"},  // 9
    {"Pudding seedling", "Pudding tree", "Three layer pudding", "Pudding forest"},  // 10
    {"Lollipop bud", "Lollipop seedling", "Lollipop tree", "Rainbow tree"},  // 11
};
// Rows are shorter than 12 where the chain is shorter, and the language fills the rest with null.
// Row 1 has six names, so its slots 6 to 11 are null and must be read through text(). The limit
// from houseMaxLevelOf must stay within 12, or a lookup would run past its row.
const char* const gHouseItemNames[ANIMAL_COUNT][12] = {
    {"Violet", "Violet Cluster", "Violet hut", "Violet House", "Violet Mansion", "Violet Villa"},  // 1
    {"Plank", "Planks", "Shack", "Cabin", "Wooden Mansion", "Log Mansion", "Log Villa"},  // 2
    {"Petal", "Bud", "Bud hut", "Bud House", "Bud Dome", "Bud Mansion", "Bud castle", "Bud Palace"},  // 3
    {"Log", "Stump", "Tree Hole", "Oak Tree Hole", "Oak House", "Oak Room", "Oak Mansion", "Oak Villa",
     "Acorn Palace"},  // 4
    {"Stone", "Rock", "Low House", "Stone House", "Stone Tower", "Square Tower", "Moon Tower",
     "Moon Mansion", "Moon Palace"},  // 5
    {"Bamboo Joint", "Bamboo Pile", "Bamboo Tent", "Bamboo House", "Bamboo Room", "Bamboo Maison",
     "Bamboo Residence", "Bamboo Pavilion", "Bamboo Villa", "Bamboo Garden"},  // 6
    {"Ice Block", "Ice Pile", "Ice House", "Senior Ice House", "Exquisite Ice House", "Little Iceberg",
     "Iceberg", "Ice Cream Castle", "Giant Ice Castle", "Ice Cream Palace"},  // 7
    {"Cedar Wood", "Sledge Foot", "Snowboarder", "Crude Sleigh", "Ordinary Sledge", "Luxury Sledge",
     "Noble Sledge", "Princess Sledge Room", "Prince's Sledge Room", "King's Sledge Room", "Sledge Castle"},  // 8
    {"Volcanic Rock", "Volcanic Stone", "Simple Cave", "Primitive Cave", "Priestess Cave", "Chief Cave",
     "Stone House", "Exquisite House", "Priest's House", "Emirates Palace", "Ancient Dragon Castle"},  // 9
    {"Bract", "Little flower", "Flower house", "Flower home", "Beautiful house", "Warm house",
     "Green house", "Garden", "Flower Pavilion", "Princess Room", "Fairy Palace", "Butterfly Palace"},  // 10
    {"Marble Blocks", "Marble pile", "Marble Holes", "Marble room", "Green Garden", "Dome Garden",
     "Fairy tower", "Double tower", "Spirit Hall", "Sky Palace", "Magic Palace", "Unicorn Palace"},  // 11
};
// Filled with null like the houses: row 1 names two levels and leaves eight slots null. The row
// width of 10 is the highest level that unlockMaxLevelOf may allow.
const char* const gUnlockItemNames[ANIMAL_COUNT][10] = {
    {"Flower Key", "Magic Key"},  // 1
    {"Common Potion", "Excellent Potion", "Refined Potion", "Magic Potion"},  // 2
    {"Juvenal Feather", "Adult Feather", "Young Wings", "Adult Wings", "Magic Wings"},  // 3
    {"Small Hammer", "Wooden Hammer", "Big Hammer", "Star Hammer", "Moon Hammer", "Magic Hammer"},  // 4
    {"Wooden Hourglass", "Ordinary Hourglass", "Silver Hourglass", "Exquisite Hourglass",
     "Crystal Hourglass", "Amethyst Hourglass", "Magic Hourglass"},  // 5
    {"Blue Gloves", "Ordinary Gloves", "Purple Gloves", "Leather Gloves", "Iron Gloves", "Glory Gloves",
     "King's Gloves", "Witch's Gloves"},  // 6
    {"Snow Fragment", "Little Snowflake", "Snowflake", "Blue Snowflake", "Polygon Snowflake",
     "Purple Snowflake", "Miracle Snowflake", "Magic Snowflake"},  // 7
    {"Little Bell", "Silver Bell", "Golden Bell", "Exquisite Bell", "Emerald Bell", "Spring Bell",
     "Snow Bell", "Crystal Bell", "Magic Bell"},  // 8
    {"Small Amber", "Yellow Amber", "Ordinary Amber", "Delicate Amber", "Amber Stone", "Amber Gem",
     "Amber Jewel", "Marine Amber", "Dragon Amber"},  // 9
    {"Wooden column", "Original Totem", "Funny Totem", "Happy Totem", "Welcome Totem", "Tease Totem",
     "Lucky Totem", "Hospitality Totem", "Party Totem", "Maya Totem"},  // 10
    {"Simple Harp", "Wooden Harp", "Bronze Harp", "Silver Harp", "Flying feather Harp", "Jewel Harp",
     "Holy Harp", "Flower Harp", "Love Harp", "Sweet Harp"},  // 11
};
// By level.
const char* const gWishItemNames[9] = {
    "Old Magic Wand", "Simple Magic Wand", "Common Magic Wand", "Engraved Magic Wang", "Exquisite Magic wand",
    "Diamond Magic Wand", "Sparkling Magic Wang", "Astral Wand", "Wish Wand"
};
// Nine entries to match the top level 9 in itemTopLevel; raising that limit without adding names
// would read past the table. The same holds for the wishes and the fountains.
const char* const gFlowerItemNames[9] = {
    "Music Notes", "Note Bud", "Note Plant", "Harp Flower", "Fancy Harp Flower", "Beautiful Harp Flower",
    "Oceanic Harp Flower", "Harp Flower Bouquet", "Plain Note"
};
const char* const gFountainItemNames[9] = {
    "Small Puddle", "Small Pool", "Round Pool", "Basic Pool", "Small Fountain", "Two - story Fountain",
    "Three - story Fountain", "Musical Fountain", "Rainbow Fountain"
};
// Three entries for the top level 3 that itemTopLevel gives a chest.
const char* const gChestItemNames[3] = {
    "Small Starry Sky Chest", "Starry Sky Chest", "Large Starry Sky Chest"
};
// Dialog picture words by index 1..11.
const char* const gResourceAtlasUINames[ANIMAL_COUNT] = {
    "Grass", "Tree", "ParrotResources", "SquirrelResources", "OstrichResources", "PandaResources", "PenguinResources",
    "ElkResources", "DinosaurResources", "ButterflyResource", "UnicornResource"
};
// Serves two types in the dialogs: a tree uses the word with its own level, a food uses the same
// word with the fixed number 7.
const char* const gTreeAtlasUINames[ANIMAL_COUNT] = {
    "Paddy", "Apple", "ParrotFood", "SquirrelFood", "OstrichFood", "PandaFood", "PenguinFood", "ElkFood",
    "DinosaurFood", "ButterflyFood", "UnicornFood"
};
const char* const gUnlockAtlasUINames[ANIMAL_COUNT] = {
    "Magickey", "ManaPotion", "ParrotUnlock", "SquirrelUnlock", "OstrichUnlock", "PandaUnlock", "PenguinUnlock",
    "ElkUnlock", "DinosaurUnlock", "ButterflyUnlock", "UnicornUnlock"
};
// The words go into the picture path letter for letter, mixed case included. Evening out
// "Pandahouse" to match "OstrichHouse" would ask for a different file name.
const char* const gHouseAtlasUINames[ANIMAL_COUNT] = {
    "Violet", "Wood", "ParrotHouse", "SquirrelHouse", "OstrichHouse", "Pandahouse", "Penguinhouse", "Elkhouse",
    "Dinosaurhouse", "ButterflyHouse", "UnicornHouse"
};
// Collection book row titles by index 1..11.
const char* const gHouseTitles[ANIMAL_COUNT] = {
    "Violet", "Wood", "Flower", "Grass11", "Stone11", "Bamboo11", "Ice", "Sled", "Volcanic Rock", "ButterflyHouse",
    "UnicornHouse"
};
// One title for each index whatever the level, unlike gResourceItemNames, which needs both.
const char* const gResourceTitles[ANIMAL_COUNT] = {
    "Grass", "Tree", "Rock", "Stump", "StoneResource", "Bamboo", "Snowdrift", "Spruce", "Volcano", "ButterflyResource",
    "UnicornResource"
};
// clang-format on

namespace {

/// Only a castle's master cell carries its picture; the three others draw nothing.
bool isSlaveCell(const MergeKind& k) { return k.extra >= CASTLE_SLAVE_EXTRA; }

/// A table entry, or "" for an empty one.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// Needs an index from 1 to 11, since 0 would read before the table. The public functions call
// isKnownKind first; for unlock items and houses that check relies on their limit functions giving
// 0 for any other index.
const char* animalName(const MergeKind& k) { return gAnimalItemNames[k.index - 1]; }

/// "merge/images/atlas/<index>/<animal><suffix>.png": the board pictures of the themed sets.
std::string themedPicture(const MergeKind& k, std::string_view suffix) {
    // The suffix follows the animal's name directly. Index 2 with "Resource_3" gives
    // "merge/images/atlas/2/SlothResource_3.png".
    return fmt::format("merge/images/atlas/{}/{}{}.png", k.index, animalName(k), suffix);
}

/// "merge/images/atlas_ui/<index>/UI_pic_<word>_<level>.png": the dialog pictures of the themed chains.
std::string themedDialogPicture(const MergeKind& k, const char* word, int level) {
    // The word stands in place of the animal's name and the level is set off by an underscore.
    // Index 2, "Tree" and level 3 give "merge/images/atlas_ui/2/UI_pic_Tree_3.png".
    return fmt::format("merge/images/atlas_ui/{}/UI_pic_{}_{}.png", k.index, word, level);
}

/// The pictures of the dragon event sit in the set numbered 12.
std::string eventPicture(const char* word, int level) {
    // No separator is added, so a word that needs an underscore brings its own: "TreasureChest_"
    // with 2 gives "TreasureChest_2.png", while "FlyingDragon" with 5 gives "FlyingDragon5.png".
    return fmt::format("merge/images/atlas/12/{}{}.png", word, level);
}
std::string eventDialogPicture(const char* word, int level) {
    // Follows the same underscore rule as eventPicture, with a "UI_pic_" prefix and the dialog
    // folder.
    return fmt::format("merge/images/atlas_ui/12/UI_pic_{}{}.png", word, level);
}

/// The top fountain always looks like the last level of the fountain chain.
constexpr int FOUNTAIN_MAX_PICTURE_LEVEL = 9;

}  // namespace

// ---- Level limits ----

int32_t itemTopLevel(int type, int index) {
    // A result of 0 has two meanings: an unknown type or index, or a type that has no levels, such
    // as an animal, a food or a wand. Callers that need to tell these apart should ask
    // isKnownKind. The index matters just for resources, unlock items, houses and trees; the other
    // types ignore it.
    switch (type) {
        case ITEM_RESOURCE:
            return isAnimalIndex(index) ? 3 : 0;
        case ITEM_UNLOCK:
            return unlockMaxLevelOf(index);
        case ITEM_HOUSE:
            return houseMaxLevelOf(index);
        case ITEM_TREE:
            // The dead stage counts as a level here, so a tree past its last name is still a known
            // kind with a picture name.
            return isAnimalIndex(index) ? TREE_DEAD_LEVEL : 0;
        case ITEM_DIAMOND:
        case ITEM_GOLD:
            return 7;
        case ITEM_MAGICBALL:
            return 5;
        case ITEM_BOX:
            return 4;
        case ITEM_WISH:
        case ITEM_FLOWER:
        case ITEM_FOUNTAIN:
            return 9;
        case ITEM_CHEST:
            return 3;
        case ITEM_ENERGY:
            return 4;
        case ITEM_DRAGON_RESOURCE1:
        case ITEM_DRAGON_RESOURCE2:
        case ITEM_ENERGY_RESOURCE:
            return 3;
        case ITEM_DRAGON:
            return 5;
        default:
            return 0;
    }
}

// The gate for the name and picture lookups below: it keeps their table subscripts in range.
// Animals and foods are judged by index alone, and the types that return true at once are accepted
// with any index and level. All others need a level from 1 to their top: a resource of index 3
// passes at level 3 and fails at levels 0 and 4.
bool isKnownKind(const MergeKind& k) {
    switch (k.type) {
        case ITEM_ANIMAL:
        case ITEM_FOOD:
            return isAnimalIndex(k.index);
        case ITEM_CAGE:
        case ITEM_BUBBLE:
        case ITEM_WAND:
        case ITEM_GLASS:
        case ITEM_FOUNTAIN_MAX:
            return true;
        default: {
            int32_t top = itemTopLevel(k.type, k.index);
            return top > 0 && k.level >= 1 && k.level <= top;
        }
    }
}

// ---- Names and pictures ----

std::string getItemName(const MergeKind& k) {
    if (!isKnownKind(k)) return {};
    // Either value can be -1 for a kind that doesn't use it, such as the level of an animal or the
    // index of a wish. Each case must therefore subscript only with what isKnownKind has checked
    // for its type.
    int i = k.index - 1, l = k.level - 1;
    switch (k.type) {
        case ITEM_ANIMAL:
            return gAnimalItemNames[i];
        case ITEM_RESOURCE:
            return gResourceItemNames[i][l];
        case ITEM_UNLOCK:
            // These rows can hold null, and building a std::string from null is undefined, so
            // text() turns such a slot into an empty name.
            return text(gUnlockItemNames[i][l]);
        case ITEM_HOUSE:
            return text(gHouseItemNames[i][l]);
        case ITEM_TREE:
            return k.level <= 4 ? gTreeItemNames[i][l] : std::string();  // no names past ripe
        case ITEM_FOOD:
            return gFoodItemNames[i];
        case ITEM_DIAMOND:
            // Diamonds, gold and magic balls have one name for all their levels.
            return "Diamond";
        case ITEM_GOLD:
            return "Gold";
        case ITEM_MAGICBALL:
            return "MagicBall";
        case ITEM_WISH:
            return gWishItemNames[l];
        case ITEM_FLOWER:
            return gFlowerItemNames[l];
        case ITEM_FOUNTAIN:
            return gFountainItemNames[l];
        case ITEM_CHEST:
            return gChestItemNames[l];
        // Known kinds end here too, among them boxes, cages, wands, energy and the dragon. An
        // empty name therefore doesn't prove that the kind is unknown.
        default:
            return {};
    }
}

// The result is either a picture (.png) or a scene file (.csb), and the caller has to handle both.
// Cages, castles, magic balls, bubbles and glasses give a .csb. An empty string means an unknown
// kind or a cell that draws nothing.
std::string getItemSpriteFrameName(const MergeKind& k) {
    if (!isKnownKind(k)) return {};
    switch (k.type) {
        case ITEM_ANIMAL:
            return themedPicture(k, "");
        case ITEM_RESOURCE:
            return themedPicture(k, fmt::format("Resource_{}", k.level));
        case ITEM_UNLOCK:
            return themedPicture(k, fmt::format("Unlock_{}", k.level));
        case ITEM_CAGE:
            // Index 1 has a cage file of its own; every other index, 0 included, shares the second
            // one.
            return k.index == 1 ? "merge/items/cage1.csb" : "merge/items/cage.csb";
        case ITEM_HOUSE:
            // The castle test comes before the slave test, so extra is consulted for castles
            // alone. An ordinary house keeps its picture whatever its extra holds.
            if (!isCastle(k)) return themedPicture(k, fmt::format("House_{}", k.level));
            if (isSlaveCell(k)) return {};
            return fmt::format("merge/items/castle{}.csb", k.index);
        case ITEM_TREE:
            return themedPicture(k, fmt::format("Food_{}", k.level));
        case ITEM_FOOD:
            // Foods use the trees' naming pattern with a fixed number, so the level has no effect:
            // index 1 gives "merge/images/atlas/1/AlpacaFood_7.png".
            return themedPicture(k, "Food_7");
        case ITEM_DIAMOND:
            return fmt::format("merge/images/atlas/Diamonds_{}.png", k.level);
        case ITEM_GOLD:
            return fmt::format("merge/images/atlas/Gold_{}.png", k.level);
        case ITEM_MAGICBALL:
            return fmt::format("merge/items/magicball{}.csb", k.level);
        case ITEM_BOX:
            return fmt::format("merge/images/atlas/Treasure_{}.png", k.level);
        case ITEM_BUBBLE:
            return "merge/items/bubble.csb";
        case ITEM_WAND:
            return "merge/images/ui/UI_icon_mine.png";
        case ITEM_GLASS:
            return "merge/items/glass.csb";
        case ITEM_WISH:
            return eventPicture("FlyingDragonMerge1_", k.level);
        case ITEM_FLOWER:
            return eventPicture("FlyingDragonMerge2_", k.level);
        case ITEM_FOUNTAIN:
            return eventPicture("FlyingDragonMerge3_", k.level);
        case ITEM_CHEST:
            return eventPicture("TreasureChest_", k.level);
        case ITEM_ENERGY:
            return eventPicture("Physical_", k.level);
        case ITEM_DRAGON_RESOURCE1:
            return eventPicture("FlyingDragonResource1_", k.level);
        case ITEM_DRAGON_RESOURCE2:
            return eventPicture("FlyingDragonResource2_", k.level);
        case ITEM_ENERGY_RESOURCE:
            return eventPicture("PhysicalResource_", k.level);
        case ITEM_DRAGON:
            // The one event word here without a trailing underscore; level 5 gives
            // "FlyingDragon5.png".
            return eventPicture("FlyingDragon", k.level);
        case ITEM_FOUNTAIN_MAX:
            // The kind's own level is ignored, since isKnownKind accepts this type at any level.
            return eventPicture("FlyingDragonMerge3_", FOUNTAIN_MAX_PICTURE_LEVEL);
        default:
            return {};
    }
}

// Gives a flat picture where the board may use a scene file. The cases cover each type for which
// getItemSpriteFrameName can return a .csb; a new type of that sort needs a case here, or the
// default would pass its .csb on.
std::string getItemUISpriteFrameName(const MergeKind& k) {
    if (!isKnownKind(k)) return {};
    switch (k.type) {
        case ITEM_CAGE:
            return "merge/images/atlas/Sealcage.png";
        case ITEM_HOUSE:
            // The three slave cells stay empty here as well, so a castle isn't pictured four
            // times.
            if (isCastle(k) && isSlaveCell(k)) return {};
            // A castle takes this path too and gets the "House_" picture of its level instead of
            // its scene file.
            return themedPicture(k, fmt::format("House_{}", k.level));
        case ITEM_MAGICBALL:
            return fmt::format("merge/images/atlas/Magicball_{}.png", k.level);
        case ITEM_BUBBLE:
            return "merge/images/ui/Anim_qipao_1.png";
        // A glass is a known kind but has no flat picture, so callers must cope with an empty
        // result.
        case ITEM_GLASS:
            return {};
        default:
            return getItemSpriteFrameName(k);  // the board picture is already a sheet frame
    }
}

// Names the dialog pictures. Unlike getItemUISpriteFrameName it doesn't fall back to the board
// picture: a type without a case, such as a glass, gives an empty string, so a new type needs its
// own line.
std::string getItemAtlasUISpriteFrameName(const MergeKind& k) {
    if (!isKnownKind(k)) return {};
    // Meaningful just for the themed types, whose index has been checked; the event types below
    // never use it.
    int i = k.index - 1;
    switch (k.type) {
        case ITEM_ANIMAL:
            return fmt::format("merge/images/atlas_ui/{}/UI_pic_{}.png", k.index, animalName(k));
        case ITEM_RESOURCE:
            return themedDialogPicture(k, gResourceAtlasUINames[i], k.level);
        case ITEM_UNLOCK:
            return themedDialogPicture(k, gUnlockAtlasUINames[i], k.level);
        case ITEM_CAGE:
            // Taken from the board's atlas folder, not from atlas_ui as most of the others are.
            return "merge/images/atlas/Sealcage.png";
        case ITEM_HOUSE:
            if (isCastle(k) && isSlaveCell(k)) return {};
            return themedDialogPicture(k, gHouseAtlasUINames[i], k.level);
        case ITEM_TREE:
            return themedDialogPicture(k, gTreeAtlasUINames[i], k.level);
        case ITEM_FOOD:
            // Borrows the tree's word with the number 7: index 1 gives
            // "merge/images/atlas_ui/1/UI_pic_Paddy_7.png".
            return themedDialogPicture(k, gTreeAtlasUINames[i], 7);
        case ITEM_DIAMOND:
            return fmt::format("merge/images/atlas_ui/UI_pic_Diamonds_{}.png", k.level);
        case ITEM_GOLD:
            return fmt::format("merge/images/atlas_ui/UI_pic_Gold_{}.png", k.level);
        case ITEM_MAGICBALL:
            return fmt::format("merge/images/atlas_ui/UI_pic_Magicball_{}.png", k.level);
        case ITEM_BOX:
            return fmt::format("merge/images/atlas_ui/UI_pic_Treasure_{}.png", k.level);
        // Bubble and wand reuse the pictures that getItemUISpriteFrameName gives for them.
        case ITEM_BUBBLE:
            return "merge/images/ui/Anim_qipao_1.png";
        case ITEM_WAND:
            return "merge/images/ui/UI_icon_mine.png";
        case ITEM_WISH:
            return eventDialogPicture("FlyingDragonMerge1_", k.level);
        case ITEM_FLOWER:
            return eventDialogPicture("FlyingDragonMerge2_", k.level);
        case ITEM_FOUNTAIN:
            return eventDialogPicture("FlyingDragonMerge3_", k.level);
        case ITEM_CHEST:
            return eventDialogPicture("TreasureChest_", k.level);
        case ITEM_ENERGY:
            return eventDialogPicture("Physical_", k.level);
        // The dialog names say "Resources" where the board names say "Resource", so the words
        // can't be shared between the two functions.
        case ITEM_DRAGON_RESOURCE1:
            return eventDialogPicture("FlyingDragonResources1_", k.level);
        case ITEM_DRAGON_RESOURCE2:
            return eventDialogPicture("FlyingDragonResources2_", k.level);
        case ITEM_ENERGY_RESOURCE:
            return eventDialogPicture("PhysicalResources_", k.level);
        case ITEM_DRAGON:
            return eventDialogPicture("FlyingDragon", k.level);
        // Shows level 9 of the fountain chain, as on the board.
        case ITEM_FOUNTAIN_MAX:
            return eventDialogPicture("FlyingDragonMerge3_", FOUNTAIN_MAX_PICTURE_LEVEL);
        default:
            return {};
    }
}

std::string getAnimalHeadSpriteFrameName(int index) {
    // Index 0 stands for the witch and has to be caught before the range check, which would
    // otherwise also guard a subscript of -1.
    if (index == 0) return "merge/images/atlas_ui/UI_pic_witch_Head.png";
    if (!isAnimalIndex(index)) return {};
    // Index 7 gives "merge/images/atlas_ui/7/UI_pic_Penguin_Head.png".
    return fmt::format("merge/images/atlas_ui/{}/UI_pic_{}_Head.png", index, gAnimalItemNames[index - 1]);
}

// Bonuses are named by their own type and not by an item kind, so isKnownKind plays no part; a
// type without a case gives an empty string.
std::string getBonusSpriteFrameNames(MergeBonusType type) {
    switch (type) {
        case BONUS_GOLD:
            return "merge/images/ui/UI_icon_gold.png";
        case BONUS_DIAMOND:
            return "merge/images/ui/UI_icon_Diamonds.png";
        case BONUS_ENERGY:
            return "merge/images/ui/UI_icon_power.png";
        case BONUS_EXP:
            return "merge/images/ui/UI_icon_exp.png";
        default:
            return {};
    }
}
