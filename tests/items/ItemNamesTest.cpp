// Item names and pictures: the naming rules of every type, and a walk over every kind a board can hold (and
// many it cannot) that checks each known kind gets its texts and every other kind gets none.

#include <gtest/gtest.h>

#include <string>

#include "items/ItemNames.h"

namespace {

using Namer = std::string (*)(const MergeKind&);

// One row of the table below. The four naming functions share a signature, so a pointer picks
// which one the row tests, and rule only labels a failure.
struct NameCase {
    const char* rule;
    Namer namer;
    MergeKind kind;
    const char* expected;
};

// Builds a kind with time 0. The default extra of 0 matters for castles: it marks the master cell,
// the one that has a picture.
MergeKind K(int type, int index, int level, int extra = 0) { return {type, index, level, extra, 0}; }

TEST(ItemNamesTest, EachTypeFollowsItsNamingRule) {
    // Texts are compared letter by letter, spacing included, as in "Two - story Fountain", so a
    // changed key or path fails here. Several rows pin cases where the level in the kind is not
    // the number in the path: food of level 0 gives a picture ending in _7, an animal's picture
    // has no level, and a top fountain of level 1 or 3 gives _9. A castle or magic ball is a .csb
    // layout on the board but a .png in the UI.
    const NameCase cases[] = {
        // Display keys.
        {"castle of index 1", getItemName, K(5, 1, 6), "Violet Villa"},
        {"no house above the castle", getItemName, K(5, 1, 7), ""},
        {"last house of the last index", getItemName, K(5, 11, 12), "Unicorn Palace"},
        {"top unlock item", getItemName, K(3, 1, 2), "Magic Key"},
        {"no unlock item above the top", getItemName, K(3, 1, 3), ""},
        {"unlock item of index 11", getItemName, K(3, 11, 10), "Sweet Harp"},
        {"ripe tree", getItemName, K(6, 11, 4), "Rainbow tree"},
        {"no name past the ripe tree", getItemName, K(6, 1, 5), ""},
        {"producer", getItemName, K(2, 10, 3), "Myriad flowers"},
        {"animal", getItemName, K(1, 9, 0), "Dinosaur"},
        {"food", getItemName, K(7, 10, 0), "ButterflyFood"},
        {"diamond", getItemName, K(8, 0, 1), "Diamond"},
        {"gold", getItemName, K(9, 0, 7), "Gold"},
        {"magic ball", getItemName, K(10, 0, 5), "MagicBall"},
        {"wish", getItemName, K(15, 0, 4), "Engraved Magic Wang"},
        {"flower", getItemName, K(16, 0, 9), "Plain Note"},
        {"fountain", getItemName, K(17, 0, 6), "Two - story Fountain"},
        {"chest", getItemName, K(18, 0, 3), "Large Starry Sky Chest"},
        {"box has no name", getItemName, K(11, 0, 1), ""},
        {"energy has no name", getItemName, K(19, 0, 1), ""},
        // Board pictures.
        {"castle master", getItemSpriteFrameName, K(5, 2, 7, 0), "merge/items/castle2.csb"},
        {"castle's other cell", getItemSpriteFrameName, K(5, 2, 7, 253), ""},
        {"highest house", getItemSpriteFrameName, K(5, 2, 6), "merge/images/atlas/2/SlothHouse_6.png"},
        {"tree", getItemSpriteFrameName, K(6, 3, 4), "merge/images/atlas/3/ParrotFood_4.png"},
        {"dead tree", getItemSpriteFrameName, K(6, 5, 6), "merge/images/atlas/5/OstrichFood_6.png"},
        {"food", getItemSpriteFrameName, K(7, 3, 0), "merge/images/atlas/3/ParrotFood_7.png"},
        {"animal", getItemSpriteFrameName, K(1, 1, 1), "merge/images/atlas/1/Alpaca.png"},
        {"producer", getItemSpriteFrameName, K(2, 4, 2), "merge/images/atlas/4/SquirrelResource_2.png"},
        {"unlock item", getItemSpriteFrameName, K(3, 11, 10), "merge/images/atlas/11/UnicornUnlock_10.png"},
        {"first cage", getItemSpriteFrameName, K(4, 1, 1), "merge/items/cage1.csb"},
        {"other cage", getItemSpriteFrameName, K(4, 5, 1), "merge/items/cage.csb"},
        {"diamonds", getItemSpriteFrameName, K(8, 0, 7), "merge/images/atlas/Diamonds_7.png"},
        {"gold", getItemSpriteFrameName, K(9, 0, 3), "merge/images/atlas/Gold_3.png"},
        {"magic ball", getItemSpriteFrameName, K(10, 0, 2), "merge/items/magicball2.csb"},
        {"box", getItemSpriteFrameName, K(11, 0, 4), "merge/images/atlas/Treasure_4.png"},
        {"bubble", getItemSpriteFrameName, K(12, 0, 0), "merge/items/bubble.csb"},
        {"wand", getItemSpriteFrameName, K(13, 0, 0), "merge/images/ui/UI_icon_mine.png"},
        {"glass", getItemSpriteFrameName, K(14, 0, 0), "merge/items/glass.csb"},
        {"wish", getItemSpriteFrameName, K(15, 0, 9), "merge/images/atlas/12/FlyingDragonMerge1_9.png"},
        {"flower", getItemSpriteFrameName, K(16, 0, 1), "merge/images/atlas/12/FlyingDragonMerge2_1.png"},
        {"fountain", getItemSpriteFrameName, K(17, 0, 5), "merge/images/atlas/12/FlyingDragonMerge3_5.png"},
        {"chest", getItemSpriteFrameName, K(18, 0, 2), "merge/images/atlas/12/TreasureChest_2.png"},
        {"energy", getItemSpriteFrameName, K(19, 0, 4), "merge/images/atlas/12/Physical_4.png"},
        {"wish producer", getItemSpriteFrameName, K(20, 0, 1), "merge/images/atlas/12/FlyingDragonResource1_1.png"},
        {"flower producer", getItemSpriteFrameName, K(21, 0, 2), "merge/images/atlas/12/FlyingDragonResource2_2.png"},
        {"energy producer", getItemSpriteFrameName, K(22, 0, 3), "merge/images/atlas/12/PhysicalResource_3.png"},
        {"dragon", getItemSpriteFrameName, K(23, 0, 5), "merge/images/atlas/12/FlyingDragon5.png"},
        {"top fountain at any level", getItemSpriteFrameName, K(24, 0, 1),
         "merge/images/atlas/12/FlyingDragonMerge3_9.png"},
        // Board-sheet pictures for UI.
        {"animal", getItemUISpriteFrameName, K(1, 2, 0), "merge/images/atlas/2/Sloth.png"},
        {"cage", getItemUISpriteFrameName, K(4, 3, 1), "merge/images/atlas/Sealcage.png"},
        {"castle master shows its house", getItemUISpriteFrameName, K(5, 2, 7, 0),
         "merge/images/atlas/2/SlothHouse_7.png"},
        {"castle's other cell", getItemUISpriteFrameName, K(5, 2, 7, 254), ""},
        {"magic ball", getItemUISpriteFrameName, K(10, 0, 3), "merge/images/atlas/Magicball_3.png"},
        {"bubble", getItemUISpriteFrameName, K(12, 0, 0), "merge/images/ui/Anim_qipao_1.png"},
        {"glass", getItemUISpriteFrameName, K(14, 0, 0), ""},
        {"producer as on the board", getItemUISpriteFrameName, K(20, 0, 2),
         "merge/images/atlas/12/FlyingDragonResource1_2.png"},
        // Dialog pictures.
        {"food", getItemAtlasUISpriteFrameName, K(7, 1, 0), "merge/images/atlas_ui/1/UI_pic_Paddy_7.png"},
        {"producer", getItemAtlasUISpriteFrameName, K(2, 2, 3), "merge/images/atlas_ui/2/UI_pic_Tree_3.png"},
        {"animal", getItemAtlasUISpriteFrameName, K(1, 6, 0), "merge/images/atlas_ui/6/UI_pic_Panda.png"},
        {"unlock item", getItemAtlasUISpriteFrameName, K(3, 1, 2), "merge/images/atlas_ui/1/UI_pic_Magickey_2.png"},
        {"castle master", getItemAtlasUISpriteFrameName, K(5, 6, 10, 0),
         "merge/images/atlas_ui/6/UI_pic_Pandahouse_10.png"},
        {"castle's other cell", getItemAtlasUISpriteFrameName, K(5, 6, 10, 255), ""},
        {"tree", getItemAtlasUISpriteFrameName, K(6, 2, 6), "merge/images/atlas_ui/2/UI_pic_Apple_6.png"},
        {"cage", getItemAtlasUISpriteFrameName, K(4, 1, 1), "merge/images/atlas/Sealcage.png"},
        {"diamonds", getItemAtlasUISpriteFrameName, K(8, 0, 1), "merge/images/atlas_ui/UI_pic_Diamonds_1.png"},
        {"gold", getItemAtlasUISpriteFrameName, K(9, 0, 6), "merge/images/atlas_ui/UI_pic_Gold_6.png"},
        {"magic ball", getItemAtlasUISpriteFrameName, K(10, 0, 4), "merge/images/atlas_ui/UI_pic_Magicball_4.png"},
        {"box", getItemAtlasUISpriteFrameName, K(11, 0, 2), "merge/images/atlas_ui/UI_pic_Treasure_2.png"},
        {"bubble", getItemAtlasUISpriteFrameName, K(12, 0, 0), "merge/images/ui/Anim_qipao_1.png"},
        {"wand", getItemAtlasUISpriteFrameName, K(13, 0, 0), "merge/images/ui/UI_icon_mine.png"},
        {"glass", getItemAtlasUISpriteFrameName, K(14, 0, 0), ""},
        {"wish producer", getItemAtlasUISpriteFrameName, K(20, 0, 1),
         "merge/images/atlas_ui/12/UI_pic_FlyingDragonResources1_1.png"},
        {"energy producer", getItemAtlasUISpriteFrameName, K(22, 0, 3),
         "merge/images/atlas_ui/12/UI_pic_PhysicalResources_3.png"},
        {"dragon", getItemAtlasUISpriteFrameName, K(23, 0, 2), "merge/images/atlas_ui/12/UI_pic_FlyingDragon2.png"},
        {"top fountain at any level", getItemAtlasUISpriteFrameName, K(24, 0, 3),
         "merge/images/atlas_ui/12/UI_pic_FlyingDragonMerge3_9.png"},
    };
    // EXPECT_EQ doesn't stop the loop, so one run reports every row that fails, each with its rule
    // and kind.
    for (const NameCase& c : cases)
        EXPECT_EQ(c.namer(c.kind), c.expected) << c.rule << " {" << c.kind.type << ", " << c.kind.index << ", "
                                               << c.kind.level << ", " << c.kind.extra << "}";
}

// Index 0 is a head of its own, the witch, and the animals follow from 1 to 11. The values just
// outside, 12 and -1, must give an empty string.
TEST(ItemNamesTest, HeadsAndBonusIconsCoverTheirRangeOnly) {
    EXPECT_EQ(getAnimalHeadSpriteFrameName(0), "merge/images/atlas_ui/UI_pic_witch_Head.png");
    EXPECT_EQ(getAnimalHeadSpriteFrameName(1), "merge/images/atlas_ui/1/UI_pic_Alpaca_Head.png");
    EXPECT_EQ(getAnimalHeadSpriteFrameName(11), "merge/images/atlas_ui/11/UI_pic_Unicorn_Head.png");
    EXPECT_EQ(getAnimalHeadSpriteFrameName(12), "");
    EXPECT_EQ(getAnimalHeadSpriteFrameName(-1), "");

    EXPECT_EQ(getBonusSpriteFrameNames(BONUS_GOLD), "merge/images/ui/UI_icon_gold.png");
    EXPECT_EQ(getBonusSpriteFrameNames(BONUS_DIAMOND), "merge/images/ui/UI_icon_Diamonds.png");
    EXPECT_EQ(getBonusSpriteFrameNames(BONUS_ENERGY), "merge/images/ui/UI_icon_power.png");
    EXPECT_EQ(getBonusSpriteFrameNames(BONUS_EXP), "merge/images/ui/UI_icon_exp.png");
    // Numbers that belong to no bonus are cast to the enum to reach the fallback, which has to
    // answer with an empty string.
    EXPECT_EQ(getBonusSpriteFrameNames(static_cast<MergeBonusType>(4)), "");
    EXPECT_EQ(getBonusSpriteFrameNames(static_cast<MergeBonusType>(-1)), "");
}

// Checks sample rows from the first index to the last, which is enough to notice titles that have
// slipped by a place.
TEST(ItemNamesTest, BookRowTitlesByIndex) {
    const struct {
        int index;
        const char *house, *resource;
    } cases[] = {{1, "Violet", "Grass"},          {3, "Flower", "Rock"},
                 {4, "Grass11", "Stump"},         {5, "Stone11", "StoneResource"},
                 {9, "Volcanic Rock", "Volcano"}, {11, "UnicornHouse", "UnicornResource"}};
    for (const auto& c : cases) {
        // Indices count from 1 and the array from 0, so index 11 reads slot 10. STREQ compares the
        // characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(gHouseTitles[c.index - 1], c.house) << c.index;
        EXPECT_STREQ(gResourceTitles[c.index - 1], c.resource) << c.index;
    }
}

// A castle is a house at exactly the top level of its index, so the level that makes one differs:
// 6 for index 1, 12 for index 11.
TEST(ItemNamesTest, LevelLimitsMarkCastlesAndTopKeys) {
    EXPECT_TRUE(isCastle(K(5, 1, 6)));
    // The extra value doesn't matter to isCastle: a cell marked 255 still belongs to the castle,
    // though it is a slave cell.
    EXPECT_TRUE(isCastle(K(5, 11, 12, 255)));
    EXPECT_FALSE(isCastle(K(5, 1, 5)));
    EXPECT_FALSE(isCastle(K(5, 0, 6)));  // no index 0
    EXPECT_FALSE(isCastle(K(3, 1, 6)));  // an unlock item of that level is no castle
    // Level 12 is a castle for index 11, but index 12 has no limit of its own and so no castle.
    EXPECT_FALSE(isCastle(K(5, 12, 12)));
    // Slave marks start at 253. The value just below, 252, is an ordinary extra, so these two
    // lines pin the lower edge.
    EXPECT_TRUE(isCastleSlave(K(5, 3, 8, 253)));
    EXPECT_FALSE(isCastleSlave(K(5, 3, 8, 252)));
    EXPECT_EQ(houseMaxLevelOf(8), 11);
    EXPECT_EQ(unlockMaxLevelOf(5), 7);
    // An index outside the table gives a limit of 0, below any real level, so a comparison with
    // levels from 1 up finds nothing valid.
    EXPECT_EQ(houseMaxLevelOf(0), 0);
    EXPECT_EQ(unlockMaxLevelOf(12), 0);
    // Ties the name tables to the limit tables. Slots count from 0, so index 1 with six house
    // levels must have names in slots 0 to 5 and null in 6 to 11. A name added without raising the
    // limit fails, and so does a raised limit without a name.
    for (int i = 0; i < ANIMAL_COUNT; ++i) {
        // Each index has exactly as many house and unlock names as levels.
        for (int l = 0; l < 12; ++l)
            EXPECT_EQ(gHouseItemNames[i][l] != nullptr, l < houseMaxLevel[i]) << i + 1 << " " << l + 1;
        // The unlock rows are shorter, with ten slots. Index 1 has two levels, so only slots 0 and
        // 1 are filled there.
        for (int l = 0; l < 10; ++l)
            EXPECT_EQ(gUnlockItemNames[i][l] != nullptr, l < unlockMaxLevel[i]) << i + 1 << " " << l + 1;
        // The first subscript picks the stage (ripe, regrow, dead) and the second the animal. Each
        // animal must agree with the shared constants, because other code, hasName below included,
        // uses the constants without looking at the index.
        EXPECT_EQ(treeLevels[0][i], TREE_RIPE_LEVEL);
        EXPECT_EQ(treeLevels[1][i], TREE_REGROW_LEVEL);
        EXPECT_EQ(treeLevels[2][i], TREE_DEAD_LEVEL);
    }
}

/// Types whose display key the rules give (trees only up to the ripe level).
bool hasName(const MergeKind& k) {
    // States the naming rule a second time, apart from getItemName, so that the walk below can
    // hold one against the other. It looks at the type, and at the level for trees alone, so its
    // answer means something only for a kind that isKnownKind has accepted. A type that gains a
    // display key needs a case here too, or the walk fails.
    switch (k.type) {
        case ITEM_TREE:
            // A tree past the ripe level still has a picture but no name, so a known kind may
            // rightly be nameless.
            return k.level <= TREE_RIPE_LEVEL;
        case ITEM_ANIMAL:
        case ITEM_RESOURCE:
        case ITEM_UNLOCK:
        case ITEM_HOUSE:
        case ITEM_FOOD:
        case ITEM_DIAMOND:
        case ITEM_GOLD:
        case ITEM_MAGICBALL:
        case ITEM_WISH:
        case ITEM_FLOWER:
        case ITEM_FOUNTAIN:
        case ITEM_CHEST:
            return true;
        // Types such as the cage, box, glass and energy land here: known kinds with pictures and
        // no display key.
        default:
            return false;
    }
}

// Goes through the kinds in and around the valid ranges and checks that the four naming functions
// agree with isKnownKind and isCastleSlave. The walk relies on those two for its verdicts, so the
// limits themselves are checked against fixed cases after it.
TEST(ItemNamesTest, EveryKnownKindHasItsTextsAndNoOtherKindHasAny) {
    int known = 0;
    // Each range starts at -1 and runs past its end, so that lookups by type, index and level are
    // also tried outside their tables. Of the extras, 0 and 1 are ordinary, 252 and 253 lie on
    // either side of the first slave mark, and 255 and 256 are the last value of a byte and the
    // one after. Levels and extras alone make 16 * 6 = 96 kinds for each pair of type and index.
    for (int type = -1; type <= MERGE_ITEM_TYPE_COUNT + 1; ++type)
        for (int index = -1; index <= ANIMAL_COUNT + 1; ++index)
            for (int level = -1; level <= 14; ++level)
                for (int extra : {0, 1, 252, 253, 255, 256}) {
                    MergeKind k = K(type, index, level, extra);
                    // All four functions are called before the kind is judged, so they also have
                    // to cope with negative and oversized values without reading outside their
                    // tables.
                    std::string name = getItemName(k), board = getItemSpriteFrameName(k),
                                ui = getItemUISpriteFrameName(k), dialog = getItemAtlasUISpriteFrameName(k);
                    // The label is built once and streamed into each check, since without it a
                    // failure deep in four loops wouldn't tell which kind it was.
                    const auto where = testing::Message()
                                       << "{" << type << ", " << index << ", " << level << ", " << extra << "}";
                    // An unknown kind must get nothing from any function; a stray text from only
                    // one of them is enough to fail.
                    if (!isKnownKind(k)) {
                        // All four are empty; any that isn't shows in the message.
                        // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a test's check
                        EXPECT_EQ(name + board + ui + dialog, "") << where;
                        continue;
                    }
                    // Counts the kinds that reach the checks below. Without the count, an
                    // isKnownKind that refused everything would skip them all and the walk could
                    // still pass.
                    ++known;
                    bool slave = isCastleSlave(k);
                    // The slave flag plays no part in this check: a castle's other cell keeps the
                    // name of its house and lacks only the pictures.
                    EXPECT_EQ(!name.empty(), hasName(k)) << where << " name '" << name << "'";
                    // On the board only slave cells go without a picture, as the master draws the
                    // castle. The glass does have one here, glass.csb, unlike in the two UI checks
                    // that follow.
                    EXPECT_EQ(board.empty(), slave) << where;
                    EXPECT_EQ(ui.empty(), slave || type == ITEM_GLASS) << where;
                    EXPECT_EQ(dialog.empty(), slave || type == ITEM_GLASS) << where;
                    // rfind with position 0 can match only at the start, so this tests for the
                    // prefix. Empty strings pass, having been judged above.
                    for (const std::string& s : {board, ui, dialog})
                        EXPECT_TRUE(s.empty() || s.rfind("merge/", 0) == 0) << where << " " << s;
                }
    // Every chain walked to its top: the themed chains per index, the others once per index tried.
    EXPECT_GT(known, 0);
    // Confirms the limits of the themed chains by index, counted from 1, hence the index - 1 when
    // reading the tables.
    for (int index = 1; index <= ANIMAL_COUNT; ++index) {
        for (int level = 1; level <= houseMaxLevel[index - 1]; ++level)
            EXPECT_TRUE(isKnownKind(K(ITEM_HOUSE, index, level))) << index << " " << level;
        // One level past the castle must be unknown: for index 1 that is level 7.
        EXPECT_FALSE(isKnownKind(K(ITEM_HOUSE, index, houseMaxLevel[index - 1] + 1)));
        EXPECT_FALSE(isKnownKind(K(ITEM_UNLOCK, index, unlockMaxLevel[index - 1] + 1)));
        // Trees are known up to the dead level, further than they are named, and that limit is the
        // same for each index.
        EXPECT_TRUE(isKnownKind(K(ITEM_TREE, index, TREE_DEAD_LEVEL)));
        EXPECT_FALSE(isKnownKind(K(ITEM_TREE, index, TREE_DEAD_LEVEL + 1)));
    }
    // The top levels of the untethered chains, where a shifted limit would show.
    const struct {
        // The tops are written as plain numbers, not taken from the tables under test, so a
        // changed limit shows up as a difference. Extending a chain means changing its number here
        // as well.
        int type, top;
    } tops[] = {{ITEM_DIAMOND, 7},
                {ITEM_GOLD, 7},
                {ITEM_MAGICBALL, 5},
                {ITEM_BOX, 4},
                {ITEM_WISH, 9},
                {ITEM_FLOWER, 9},
                {ITEM_FOUNTAIN, 9},
                {ITEM_CHEST, 3},
                {ITEM_ENERGY, 4},
                {ITEM_DRAGON_RESOURCE1, 3},
                {ITEM_ENERGY_RESOURCE, 3},
                {ITEM_DRAGON, 5}};
    for (const auto& t : tops) {
        // Three checks fix each limit from both sides. For diamonds the top must read 7, level 7
        // must be known and level 8 must not. Index 0 is used throughout, as these chains belong
        // to no animal.
        EXPECT_EQ(itemTopLevel(t.type, 0), t.top) << t.type;
        EXPECT_TRUE(isKnownKind(K(t.type, 0, t.top))) << t.type;
        EXPECT_FALSE(isKnownKind(K(t.type, 0, t.top + 1))) << t.type;
    }
}

}  // namespace
