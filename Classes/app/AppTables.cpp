/*
 * Constant tables that AppDelegate::initialize passes to the sound manager and the localization.
 * Position alone ties an entry to its number, so moving a line changes which file that number
 * means.
 */
#include "app/AppTables.h"

const char* const gszMusicFilenames[MUSIC_TRACK_COUNT] = {"merge/sounds/main.ogg", ""};

// The order has to match the effect numbers. An extra name would not compile, but a missing one
// would silently leave a null pointer at the end.
const char* const gszSoundFilenames[SOUND_EFFECT_COUNT] = {
    "merge/sounds/Click-Button.mp3",   "merge/sounds/animal_lock.mp3",   "merge/sounds/animal_unlock.mp3",
    "merge/sounds/bubble_click.mp3",   "merge/sounds/bubble_create.mp3", "merge/sounds/build_done.mp3",
    "merge/sounds/build_levelup.mp3",  "merge/sounds/build_xp.mp3",      "merge/sounds/dandelion.mp3",
    "merge/sounds/food_create.mp3",    "merge/sounds/food_get.mp3",      "merge/sounds/magic.mp3",
    "merge/sounds/merge.mp3",          "merge/sounds/mine.mp3",          "merge/sounds/mine_done.mp3",
    "merge/sounds/open_box.mp3",       "merge/sounds/thunder.mp3",       "merge/sounds/tile_click.mp3",
    "merge/sounds/tile_move.mp3",      "merge/sounds/walk.mp3",          "merge/sounds/witch_attack.mp3",
    "merge/sounds/witch_attacked.mp3", "merge/sounds/witch_come.mp3",    "merge/sounds/witch_dead.mp3",
    "merge/sounds/witch_shock.mp3",
};

using pro::Language;
// Paired by index with the files below: index 4 is CHINESE here and cn.xml there. Since the index
// is stored, inserting a language in the middle would switch players to another one.
const Language gLanguageTypes[LANGUAGE_COUNT] = {Language::ENGLISH, Language::JAPANESE, Language::GERMAN,
                                                 Language::FRENCH,  Language::CHINESE,  Language::KOREAN,
                                                 Language::SPANISH};
const char* const gszLanguageFiles[LANGUAGE_COUNT] = {"merge/texts/en.xml", "merge/texts/jp.xml", "merge/texts/de.xml",
                                                      "merge/texts/fr.xml", "merge/texts/cn.xml", "merge/texts/ko.xml",
                                                      "merge/texts/es.xml"};
