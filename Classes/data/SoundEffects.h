#pragma once
// The sounds by number: every part of the game plays its effects by these names, and the application's
// start-up hands the files to the sound manager in this order.

/// Effect numbers 0..24.
enum SoundEffect : int {
    SOUND_CLICK = 0,  // every button
    SOUND_ANIMAL_LOCK,
    SOUND_ANIMAL_UNLOCK,  // a cage opens
    SOUND_BUBBLE_CLICK,   // a bubble is tapped
    SOUND_BUBBLE_CREATE,  // a reward bubble appears
    SOUND_BUILD_DONE,     // a building is finished
    SOUND_BUILD_LEVELUP,  // a castle gains a star
    SOUND_BUILD_XP,       // a castle is activated
    SOUND_DANDELION,
    SOUND_FOOD_CREATE,  // a tree ripens
    SOUND_FOOD_GET,     // a harvest, a collected food
    SOUND_MAGIC,        // a magic ball is thrown
    SOUND_MERGE,        // a merge, a collect flight
    SOUND_MINE,         // a producer starts a step
    SOUND_MINE_DONE,    // a producer's result is ready
    SOUND_OPEN_BOX,     // a box or chest opens
    SOUND_THUNDER,
    SOUND_TILE_CLICK,  // an item is tapped
    SOUND_TILE_MOVE,   // an item is dropped
    SOUND_WALK,        // a dialog opens
    SOUND_WITCH_ATTACK,
    SOUND_WITCH_ATTACKED,
    SOUND_WITCH_COME,  // the witch arrives; the music pauses while it plays
    SOUND_WITCH_DEAD,
    SOUND_WITCH_SHOCK,
    SOUND_EFFECT_COUNT,
};

/// Music numbers.
enum MusicTrack : int {
    MUSIC_MAIN = 0,  // both game scenes
    MUSIC_TRACK_COUNT = 2,
};
