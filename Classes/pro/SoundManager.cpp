/*
 * Plays one looping music track and short effects, and keeps two switches and two volumes in the
 * key-value store. init() comes first: it sets the tables that track and effect numbers index, and
 * reads the settings. currentMusicId is the track started last, whether playing or paused;
 * pendingMusicFile is a track asked for while music was off, which starts when music is switched
 * on.
 */
#include "pro/SoundManager.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"

namespace pro {

using engine::AudioEngine;

namespace {

constexpr const char* KEY_MUSIC_ON = "bgMusicOn";
constexpr const char* KEY_EFFECTS_ON = "effectsOn";
constexpr const char* KEY_MUSIC_VOLUME = "bgMusicVolume";
constexpr const char* KEY_EFFECTS_VOLUME = "effectsVolume";

bool valid(int id) { return id != AudioEngine::INVALID_AUDIO_ID; }

}  // namespace

void SoundManager::init(int musicCount, const char* const* music, int soundCount, const char* const* sounds) {
    // A missing table gets a count of 0, so the range checks reject every number before the table
    // is touched. The tables are kept by pointer, not copied, and must outlive their use here.
    _musicCount = music ? musicCount : 0;
    _musicFilenames = music;
    _soundCount = sounds ? soundCount : 0;
    _soundFilenames = sounds;
    readSettings();
    currentMusicId = AudioEngine::INVALID_AUDIO_ID;
    pendingMusicFile.clear();
}

void SoundManager::readSettings() {
    auto* store = engine::KeyValueStore::getInstance();
    _bgMusicOn = store->getBoolForKey(KEY_MUSIC_ON, true);
    _effectsOn = store->getBoolForKey(KEY_EFFECTS_ON, true);
    // A stored volume outside 0 to 1 is pulled to the nearer end, so 1.4 is read as 1.
    _bgMusicVolume = std::clamp(store->getFloatForKey(KEY_MUSIC_VOLUME, DEFAULT_VOLUME), 0.f, 1.f);
    _effectsVolume = std::clamp(store->getFloatForKey(KEY_EFFECTS_VOLUME, DEFAULT_VOLUME), 0.f, 1.f);
}

void SoundManager::saveSettings() {
    auto* store = engine::KeyValueStore::getInstance();
    store->setBoolForKey(KEY_MUSIC_ON, _bgMusicOn);
    store->setBoolForKey(KEY_EFFECTS_ON, _effectsOn);
    store->setFloatForKey(KEY_MUSIC_VOLUME, _bgMusicVolume);
    store->setFloatForKey(KEY_EFFECTS_VOLUME, _effectsVolume);
    store->flush();
}

void SoundManager::preloadSounds() {
    for (int i = 0; i < _musicCount; ++i) {
        if (_musicFilenames[i] && *_musicFilenames[i]) AudioEngine::preload(_musicFilenames[i]);
    }
    for (int i = 0; i < _soundCount; ++i) {
        if (_soundFilenames[i] && *_soundFilenames[i]) AudioEngine::preload(_soundFilenames[i]);
    }
}

void SoundManager::playBgMusic(int number) {
    // A bad number returns before the stop below, so the present track plays on.
    if (number < 0 || number >= _musicCount) return;
    if (valid(currentMusicId)) AudioEngine::stop(currentMusicId);
    const char* file = _musicFilenames[number] ? _musicFilenames[number] : "";
    if (_bgMusicOn) {
        currentMusicId = AudioEngine::play2d(file, true, _bgMusicVolume);
    } else {
        currentMusicId = AudioEngine::INVALID_AUDIO_ID;
        // Only the last request is remembered; asking for another track while music is off
        // replaces it.
        pendingMusicFile = file;
    }
}

void SoundManager::pauseBgMusic() {
    if (valid(currentMusicId)) AudioEngine::pause(currentMusicId);
}

void SoundManager::startPendingMusic() {
    if (pendingMusicFile.empty()) return;
    currentMusicId = AudioEngine::play2d(pendingMusicFile, true, _bgMusicVolume);
    // Cleared once started, so a later resume doesn't start the same track a second time.
    pendingMusicFile.clear();
}

void SoundManager::resumeBgMusic() {
    // While the switch is off this does nothing, so a general resume can't override the player's
    // choice.
    if (!_bgMusicOn) return;
    if (valid(currentMusicId)) {
        AudioEngine::resume(currentMusicId);
    } else {
        startPendingMusic();
    }
}

void SoundManager::setBgMusicVolume(float volume) {
    _bgMusicVolume = std::clamp(volume, 0.f, 1.f);
    // The playing track follows at once. The new value reaches the store only with the next
    // saveSettings().
    if (valid(currentMusicId)) AudioEngine::setVolume(currentMusicId, _bgMusicVolume);
}

// Used for effects started from now on; those already sounding keep their level.
void SoundManager::setEffectsVolume(float volume) { _effectsVolume = std::clamp(volume, 0.f, 1.f); }

int SoundManager::playEffectSound(int number) {
    // Every refusal gives the invalid id, which stopEffectSound() ignores, so callers may pass the
    // result on unchecked.
    if (!_effectsOn || number < 0 || number >= _soundCount || !_soundFilenames[number])
        return AudioEngine::INVALID_AUDIO_ID;
    return AudioEngine::play2d(_soundFilenames[number], false, _effectsVolume);
}

int SoundManager::playEffectSound(const std::string& file) {
    if (!_effectsOn || file.empty()) return AudioEngine::INVALID_AUDIO_ID;
    return AudioEngine::play2d(file, false, _effectsVolume);
}

void SoundManager::playEffectSoundDelay(int number, float delay, engine::Node* node) {
    if (delay <= 0) {
        playEffectSound(number);
        return;
    }
    // The wait runs as an action of the node, so without one a delayed effect is not played. The
    // switch and the volume are read when the wait ends, not when it is asked for.
    if (!node) return;
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::CallFunc::create([number] { playEffectSound(number); })}));
}

void SoundManager::stopEffectSound(int audioId) {
    if (valid(audioId)) AudioEngine::stop(audioId);
}

float SoundManager::getDuration(int audioId) { return AudioEngine::getDuration(audioId); }

void SoundManager::setBgMusicOn(bool on) {
    _bgMusicOn = on;
    if (on) {
        if (valid(currentMusicId)) {
            AudioEngine::resume(currentMusicId);
        } else {
            startPendingMusic();
        }
    } else if (valid(currentMusicId)) {
        // Paused rather than stopped: the id stays valid, so switching music on again continues
        // the same track where it was.
        AudioEngine::pause(currentMusicId);
    }
    saveSettings();
}

void SoundManager::setEffectsOn(bool on) {
    _effectsOn = on;
    saveSettings();
}

void SoundManager::pauseAll() { AudioEngine::pauseAll(); }

void SoundManager::resumeAll() { AudioEngine::resumeAll(); }

}  // namespace pro
