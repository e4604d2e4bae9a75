#pragma once
// The files the application hands to the foundation services at launch: music, effects and languages,
// each in the order of its numbers.

#include "data/SoundEffects.h"
#include "pro/Localization.h"

extern const char* const gszMusicFilenames[MUSIC_TRACK_COUNT];
extern const char* const gszSoundFilenames[SOUND_EFFECT_COUNT];

constexpr int LANGUAGE_COUNT = 7;
/// The engine's language codes, index for index with the files; the index is what "cur_lang_index" stores.
extern const pro::Language gLanguageTypes[LANGUAGE_COUNT];
extern const char* const gszLanguageFiles[LANGUAGE_COUNT];
