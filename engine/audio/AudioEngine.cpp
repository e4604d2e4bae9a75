/*
 * Plays sound files on a fixed set of mixer channels and keeps the books that tie each play's id
 * to its channel. play2d opens the device if needed, gets the file through the clip cache, starts
 * a channel and records the play; the calls that take an id then look it up. gPlays and
 * gChannelOwner refer to each other, and finished channels are cleared from both at the next
 * lookup or play. One lock guards these tables. When the device can't be opened, plays are
 * recorded without a channel.
 */
#include "engine/audio/AudioEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

struct Clip {
    Mix_Chunk* chunk = nullptr;
    float seconds = 0;
};

struct Play {
    int channel = -1;
    float volume = 1;
    float seconds = 0;
    bool paused = false;
};

constexpr int kChannels = 32;

// Recursive because methods that hold it call others that lock again: play2d calls clip, end calls
// uncacheAll.
std::recursive_mutex gMutex;
bool gOpen = false, gTried = false;
int gFrequency = 44100, gChannelsOut = 2;
Uint16 gFormat = AUDIO_S16SYS;
std::map<std::string, Clip> gClips;
std::map<int, Play> gPlays;
int gChannelOwner[kChannels];  // id playing on each channel, 0 for none
int gNextId = 1;

// Finished channels are noticed here rather than in the mixer's callback, which runs on the audio
// thread with the device locked and must not wait for our lock.
void reapFinished() {
    if (!gOpen) return;
    for (int c = 0; c < kChannels; ++c) {
        // A paused channel still counts as playing to the mixer, so a paused play keeps its id.
        if (gChannelOwner[c] && !Mix_Playing(c)) {
            gPlays.erase(gChannelOwner[c]);
            gChannelOwner[c] = 0;
        }
    }
}

// The pointer leads into the map, whose entries stay put until uncacheAll, so use it only under
// the lock. A file that fails isn't cached, and each new try reports it again.
Clip* clip(const std::string& file) {
    std::lock_guard lock(gMutex);
    auto it = gClips.find(file);
    if (it != gClips.end()) return &it->second;
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (path.empty()) {
        fail("sound {} is missing", file);
        return nullptr;
    }
    Clip c;
    if (gOpen) {
        c.chunk = Mix_LoadWAV(path.c_str());
        if (!c.chunk) {
            fail("sound {} can't be read: {}", file, Mix_GetError());
            return nullptr;
        }
        // The chunk was converted to the device's format on loading, so its length is measured in
        // that: 16-bit stereo at 44100 Hz takes 4 bytes a frame, and 352800 bytes make 2 seconds.
        int bytesPerFrame = (SDL_AUDIO_BITSIZE(gFormat) / 8) * gChannelsOut;
        c.seconds = static_cast<float>(c.chunk->alen) / static_cast<float>(bytesPerFrame * gFrequency);
    }
    return &(gClips[file] = c);
}

Play* find(int id) {
    reapFinished();
    auto it = gPlays.find(id);
    return it == gPlays.end() ? nullptr : &it->second;
}

int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

// Tries once: a failure is remembered too, and later calls return false at once until end resets
// gTried.
bool AudioEngine::lazyInit() {
    std::lock_guard lock(gMutex);
    if (gTried) return gOpen;
    gTried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("no sound: {}", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log("no sound device: {}", Mix_GetError());
        return false;
    }
    // The device may have opened with other settings than those asked for, and clip needs the real
    // ones to work out durations.
    Mix_QuerySpec(&gFrequency, &gFormat, &gChannelsOut);
    Mix_AllocateChannels(kChannels);
    std::fill(std::begin(gChannelOwner), std::end(gChannelOwner), 0);
    gOpen = true;
    return true;
}

void AudioEngine::end() {
    std::lock_guard lock(gMutex);
    if (gOpen) {
        Mix_HaltChannel(-1);
        // Chunks are freed after their channels have stopped and while the mixer is still open.
        uncacheAll();
        Mix_CloseAudio();
        Mix_Quit();
    }
    gPlays.clear();
    gOpen = gTried = false;
}

int AudioEngine::play2d(const std::string& file, bool loop, float volume) {
    lazyInit();
    std::lock_guard lock(gMutex);
    reapFinished();
    Clip* c = clip(file);
    if (!c) return INVALID_AUDIO_ID;
    int id = gNextId++;
    Play play;
    play.volume = volume;
    play.seconds = c->seconds;
    if (gOpen && c->chunk) {
        int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
        if (channel < 0) return INVALID_AUDIO_ID;  // every channel busy
        // The channel may have run out since reapFinished and still name its old play. An owner of
        // 0 erases nothing, as ids start at 1.
        gPlays.erase(gChannelOwner[channel]);
        gChannelOwner[channel] = id;
        Mix_Volume(channel, toMixVolume(volume));
        play.channel = channel;
    }
    gPlays[id] = play;
    return id;
}

void AudioEngine::pause(int id) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->paused = true;
        if (p->channel >= 0) Mix_Pause(p->channel);
    }
}

void AudioEngine::resume(int id) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->paused = false;
        if (p->channel >= 0) Mix_Resume(p->channel);
    }
}

void AudioEngine::stop(int id) {
    std::lock_guard lock(gMutex);
    Play* p = find(id);
    if (!p) return;
    // Copied first, since erasing the play leaves p dangling.
    int channel = p->channel;
    gPlays.erase(id);
    if (channel >= 0) {
        gChannelOwner[channel] = 0;
        Mix_HaltChannel(channel);
    }
}

void AudioEngine::stopAll() {
    std::lock_guard lock(gMutex);
    if (gOpen) Mix_HaltChannel(-1);
    gPlays.clear();
}

void AudioEngine::pauseAll() {
    std::lock_guard lock(gMutex);
    if (gOpen) Mix_Pause(-1);
}

void AudioEngine::resumeAll() {
    std::lock_guard lock(gMutex);
    if (gOpen) Mix_Resume(-1);
}

void AudioEngine::setVolume(int id, float volume) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->volume = std::clamp(volume, 0.f, 1.f);
        if (p->channel >= 0) Mix_Volume(p->channel, toMixVolume(volume));
    }
}

float AudioEngine::getVolume(int id) {
    std::lock_guard lock(gMutex);
    Play* p = find(id);
    return p ? p->volume : 0;
}

bool AudioEngine::isPlaying(int id) {
    std::lock_guard lock(gMutex);
    Play* p = find(id);
    return p && !p->paused;
}

float AudioEngine::getDuration(int id) {
    std::lock_guard lock(gMutex);
    Play* p = find(id);
    return p ? p->seconds : 0;
}

void AudioEngine::preload(const std::string& file) {
    lazyInit();
    clip(file);
}

void AudioEngine::uncacheAll() {
    std::lock_guard lock(gMutex);
    if (gOpen) Mix_HaltChannel(-1);
    for (auto& [name, c] : gClips) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
    }
    gClips.clear();
    gPlays.clear();
}

}  // namespace engine
