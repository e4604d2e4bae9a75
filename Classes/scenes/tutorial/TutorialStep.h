#pragma once
// The steps of the first tutorial on the main island, as MergeGameData::tutorialStep counts them. The code
// that finishes a step raises the number by one and calls the scene's showTutorial(), which shows what
// belongs to the new step and lets the board set up its guidance.

#include "data/MergeGameData.h"

enum TutorialStep : int {
    TUTORIAL_STORY = 0,           // the opening story
    TUTORIAL_HELP_MERGE = 1,      // help card: merge three keys
    TUTORIAL_HELP_ADVENTURE = 2,  // help card: read and continue
    TUTORIAL_HELP_CAGE = 3,       // help card: open the cage with the key
    TUTORIAL_THANKS = 4,          // the freed alpaca and the witch talk; the crop task
    TUTORIAL_MERGE_TREES = 5,     // 5, 6, 7: three guided merges of saplings
    TUTORIAL_PUMPKIN_PATCH = 8,   // tap the grown tree
    TUTORIAL_COLLECT = 9,         // 9, 10: collect every pumpkin
    TUTORIAL_FEED_TASK = 11,      // the feed-animals task; tap the alpaca
    TUTORIAL_ATTACK = 13,         // throw the magic ball at the witch
    TUTORIAL_WITCH_FLEES = 14,    // the witch runs; the wand task
    TUTORIAL_WANDS = 15,          // tap the producer with the wands
    TUTORIAL_HELP_CLEAN = 16,     // help card: clean the grass; the building task
    TUTORIAL_OVER = TUTORIAL_ENDED,
};
