#pragma once
// pro::SoundManager: the game's one front end to the audio engine.
//
// One looping music and short effects, both chosen by number from the two tables handed over at launch
// (effect 0 is the button click). A music switch, an effects switch and two volumes live in the key-value
// store ("bgMusicOn", "effectsOn", "bgMusicVolume", "effectsVolume", saved together). Music asked for while
// music is off is remembered and starts when music is switched on. Engine thread only, except
// `preloadSounds`, which the splash scene's loader runs while nothing plays.

#include <string>

namespace engine {
class Node;
}

namespace pro {

class SoundManager {
public:
    static constexpr float DEFAULT_VOLUME = 0.7f;

    /// Keeps the tables (not copied: they must outlive the manager) and reads the settings.
    static void init(int musicCount, const char* const* music, int soundCount, const char* const* sounds);
    static void readSettings();
    /// Writes all four settings and flushes the store.
    static void saveSettings();
    /// Loads every music file, then every effect file, ahead of their first play.
    static void preloadSounds();

    /// Stops the music playing and plays another, looped; with music off it is only remembered.
    static void playBgMusic(int number);
    static void pauseBgMusic();
    /// With music on: resumes the music, or starts the one remembered.
    static void resumeBgMusic();
    /// 0..1, applied to the music at once; saved with the next save.
    static void setBgMusicVolume(float volume);
    /// 0..1, for effects started afterwards; saved with the next save.
    static void setEffectsVolume(float volume);
    static float getBgMusicVolume() { return _bgMusicVolume; }
    static float getEffectsVolume() { return _effectsVolume; }

    /// Plays an effect once; the invalid id when effects are off or the number is out of range.
    static int playEffectSound(int number);
    static int playEffectSound(const std::string& file);
    /// Plays an effect after a delay, run on node (removing the node first cancels it).
    static void playEffectSoundDelay(int number, float delay, engine::Node* node);
    static void stopEffectSound(int audioId);
    /// Seconds.
    static float getDuration(int audioId);

    static bool isBgMusicOn() { return _bgMusicOn; }
    static bool isEffectsOn() { return _effectsOn; }
    static void toggleBgMusicOn() { setBgMusicOn(!_bgMusicOn); }
    static void toggleEffectsOn() { setEffectsOn(!_effectsOn); }
    /// Switching music off pauses it, so switching it on again goes on where it was. Saves.
    static void setBgMusicOn(bool on);
    /// Effects already playing go on. Saves.
    static void setEffectsOn(bool on);

    static void pauseAll();
    static void resumeAll();

    /// The music playing or paused, or the invalid id.
    static int getCurrentMusicId() { return currentMusicId; }
    static const std::string& getPendingMusicFile() { return pendingMusicFile; }

private:
    static void startPendingMusic();

    static inline int _musicCount = 0;
    static inline const char* const* _musicFilenames = nullptr;
    static inline int _soundCount = 0;
    static inline const char* const* _soundFilenames = nullptr;
    static inline bool _bgMusicOn = true;
    static inline bool _effectsOn = true;
    static inline float _bgMusicVolume = DEFAULT_VOLUME;
    static inline float _effectsVolume = DEFAULT_VOLUME;
    static inline int currentMusicId = -1;
    static inline std::string pendingMusicFile;
};

}  // namespace pro
