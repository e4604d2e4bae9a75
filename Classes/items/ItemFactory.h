#pragma once
// The one place that knows which class stands for which kind: the board's factory
// (MergeBoardBase::spawnNewItem) asks it for a new, uninitialised item.

#include "data/MergeKind.h"

class MergeItem;

/// The item classes, one for each family of kinds.
enum class ItemClass : int {
    PLAIN,  // no behaviour of its own
    ANIMAL,
    RESOURCE,
    RESOURCE2,
    UNLOCK,
    CAGE,
    HOUSE,
    CASTLE,
    TREE,
    FOOD,
    DIAMOND,
    GOLD,
    MAGICBALL,
    BOX,
    BUBBLE,
    WAND,
    GLASS,
    WISH,
    FLOWER,
    FOUNTAIN,
    CHEST,
    ENERGY,
    DRAGON,
    FOUNTAIN_MAX,
};

/// The class of a kind (a house at its castle level is a castle).
ItemClass itemClassOf(const MergeKind& kind);
/// A new item of the kind's class, autoreleased, before initWithKind; null when it can't be made.
MergeItem* createItemOfClass(ItemClass itemClass);
