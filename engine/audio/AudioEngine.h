#pragma once
// Sound effects and music by file name, each play with an id.
//
// Ids are positive; INVALID_AUDIO_ID (-1) means nothing plays. Without a sound device the engine plays
// on silently: calls still hand out ids and report durations, and nothing is heard.

#include <string>

namespace engine {

class AudioEngine {
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    /// Opens the sound device (safe to call again); false when there is none.
    static bool lazyInit();
    static void end();

    /// Plays a file (MP3, Ogg, WAV) once or looped at a volume 0..1.
    static int play2d(const std::string& file, bool loop = false, float volume = 1.0f);
    static void pause(int id);
    static void resume(int id);
    static void stop(int id);
    static void stopAll();
    static void pauseAll();
    static void resumeAll();
    static void setVolume(int id, float volume);
    static float getVolume(int id);
    static bool isPlaying(int id);
    /// Seconds; 0 for an unknown id or file.
    static float getDuration(int id);
    /// Loads a file into memory ahead of its first play. Safe from any thread.
    static void preload(const std::string& file);
    static void uncacheAll();
};

}  // namespace engine
