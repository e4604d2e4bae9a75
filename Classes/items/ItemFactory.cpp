/*
 * Turns a kind into a new item object in two steps. itemClassOf maps the kind's type to an
 * ItemClass, looking further into the kind just for houses, and createItemOfClass calls the
 * create() of the matching class. The object knows nothing of its kind yet, so the caller must
 * pass the same kind to initWithKind afterwards. A new family needs an enumerator and a case in
 * both switches.
 */
#include "items/ItemFactory.h"

#include "data/ItemLevelLimits.h"
#include "items/BoxMergeItem.h"
#include "items/BubbleMergeItem.h"
#include "items/CastleMergeItem.h"
#include "items/ChestMergeItem.h"
#include "items/DiamondMergeItem.h"
#include "items/DragonMergeItem.h"
#include "items/EnergyMergeItem.h"
#include "items/FlowerMergeItem.h"
#include "items/FoodMergeItem.h"
#include "items/FountainMaxMergeItem.h"
#include "items/FountainMergeItem.h"
#include "items/GoldMergeItem.h"
#include "items/HouseMergeItem.h"
#include "items/MergeItem.h"
#include "items/ResourceMergeItem.h"
#include "items/ResourceMergeItem2.h"
#include "items/WandMergeItem.h"
#include "items/WishMergeItem.h"

// Index and level are not validated here: a kind that isKnownKind would reject still gets the
// class of its type.
ItemClass itemClassOf(const MergeKind& kind) {
    switch (kind.type) {
        case ITEM_ANIMAL:
            return ItemClass::ANIMAL;
        case ITEM_RESOURCE:
            return ItemClass::RESOURCE;
        case ITEM_UNLOCK:
            return ItemClass::UNLOCK;
        case ITEM_CAGE:
            return ItemClass::CAGE;
        case ITEM_HOUSE:
            // Houses and castles share one type. An object can't change its class, so a house that
            // grows into a castle has to be replaced by a newly created item.
            return isCastle(kind) ? ItemClass::CASTLE : ItemClass::HOUSE;
        case ITEM_TREE:
            return ItemClass::TREE;
        case ITEM_FOOD:
            return ItemClass::FOOD;
        case ITEM_DIAMOND:
            return ItemClass::DIAMOND;
        case ITEM_GOLD:
            return ItemClass::GOLD;
        case ITEM_MAGICBALL:
            return ItemClass::MAGICBALL;
        case ITEM_BOX:
            return ItemClass::BOX;
        case ITEM_BUBBLE:
            return ItemClass::BUBBLE;
        case ITEM_WAND:
            return ItemClass::WAND;
        case ITEM_GLASS:
            return ItemClass::GLASS;
        case ITEM_WISH:
            return ItemClass::WISH;
        case ITEM_FLOWER:
            return ItemClass::FLOWER;
        case ITEM_FOUNTAIN:
            return ItemClass::FOUNTAIN;
        case ITEM_CHEST:
            return ItemClass::CHEST;
        case ITEM_ENERGY:
            return ItemClass::ENERGY;
        // These three types share one class; what tells them apart afterwards is the kind handed
        // to initWithKind.
        case ITEM_DRAGON_RESOURCE1:
        case ITEM_DRAGON_RESOURCE2:
        case ITEM_ENERGY_RESOURCE:
            return ItemClass::RESOURCE2;
        case ITEM_DRAGON:
            return ItemClass::DRAGON;
        case ITEM_FOUNTAIN_MAX:
            return ItemClass::FOUNTAIN_MAX;
        // A type without a case still gets a class, so an unfamiliar kind ends as a plain item and
        // not as a failure.
        default:
            return ItemClass::PLAIN;
    }
}

// One line for each class. A family whose class is not built yet stands as the plain item (a castle as
// the plain four-cell item) until its line names its own create().
// NOLINTBEGIN(bugprone-branch-clone): until every family is built, several lines name the plain item
MergeItem* createItemOfClass(ItemClass itemClass) {
    // NOLINTBEGIN(bugprone-branch-clone): one line for each class, alike until its family lands
    switch (itemClass) {
        // The switch has no default, so a compiler that checks enum switches can report a class
        // added to ItemClass but forgotten here.
        case ItemClass::ANIMAL:
            return MergeItem::create();
        case ItemClass::RESOURCE:
            // Returning a derived pointer as MergeItem* needs the complete class, hence the
            // include for each class named in this switch.
            return ResourceMergeItem::create();
        case ItemClass::RESOURCE2:
            return ResourceMergeItem2::create();
        case ItemClass::UNLOCK:
            return MergeItem::create();
        case ItemClass::CAGE:
            return MergeItem::create();
        case ItemClass::HOUSE:
            return HouseMergeItem::create();
        case ItemClass::CASTLE:
            return CastleMergeItem::create();
        case ItemClass::TREE:
            return MergeItem::create();
        case ItemClass::FOOD:
            return FoodMergeItem::create();
        case ItemClass::DIAMOND:
            return DiamondMergeItem::create();
        case ItemClass::GOLD:
            return GoldMergeItem::create();
        case ItemClass::MAGICBALL:
            return MergeItem::create();
        case ItemClass::BOX:
            return BoxMergeItem::create();
        case ItemClass::BUBBLE:
            return BubbleMergeItem::create();
        case ItemClass::WAND:
            return WandMergeItem::create();
        case ItemClass::GLASS:
            return MergeItem::create();
        case ItemClass::WISH:
            return WishMergeItem::create();
        case ItemClass::FLOWER:
            return FlowerMergeItem::create();
        case ItemClass::FOUNTAIN:
            return FountainMergeItem::create();
        case ItemClass::CHEST:
            return ChestMergeItem::create();
        case ItemClass::ENERGY:
            return EnergyMergeItem::create();
        case ItemClass::DRAGON:
            return DragonMergeItem::create();
        case ItemClass::FOUNTAIN_MAX:
            return FountainMaxMergeItem::create();
        // Leaves the switch for the return at the end, which also catches a value outside the
        // enumeration.
        case ItemClass::PLAIN:
            break;
    }
    // NOLINTEND(bugprone-branch-clone)
    return MergeItem::create();
}
// NOLINTEND(bugprone-branch-clone)
