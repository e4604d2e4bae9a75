#include "engine/audio/AudioEngine.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

// A file this large (compressed) is a long piece, music say: it is streamed from the file as it plays
// rather than decoded whole, which would keep about 10 MB in memory for each minute of stereo.
constexpr std::uintmax_t kStreamBytes = 512 * 1024;

struct Clip {
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    float seconds = 0;
};

// The channel of a play of a streamed clip: the mixer streams one at a time, beside the channels.
constexpr int kStreamChannel = -2;

struct Play {
    int channel = -1;
    float volume = 1;
    float seconds = 0;
    bool paused = false;
};

constexpr int kChannels = 32;

std::recursive_mutex gMutex;
bool gOpen = false, gTried = false;
int gFrequency = 44100, gChannelsOut = 2;
Uint16 gFormat = AUDIO_S16SYS;
std::map<std::string, Clip> gClips;
std::map<int, Play> gPlays;
int gChannelOwner[kChannels];  // id playing on each channel, 0 for none
int gStreamOwner = 0;          // id of the streamed play, 0 for none
int gNextId = 1;

// Finished channels are noticed here rather than in the mixer's callback, which runs on the audio
// thread with the device locked and must not wait for our lock.
void reapFinished() {
    if (!gOpen) return;
    for (int c = 0; c < kChannels; ++c) {
        if (gChannelOwner[c] && !Mix_Playing(c)) {
            gPlays.erase(gChannelOwner[c]);
            gChannelOwner[c] = 0;
        }
    }
    if (gStreamOwner && !Mix_PlayingMusic()) {
        gPlays.erase(gStreamOwner);
        gStreamOwner = 0;
    }
}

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
        std::error_code error;
        auto bytes = std::filesystem::file_size(path, error);
        if (!error && bytes >= kStreamBytes) {
            c.stream = Mix_LoadMUS(path.c_str());
            if (c.stream) c.seconds = static_cast<float>(std::max(0.0, Mix_MusicDuration(c.stream)));
        } else {
            c.chunk = Mix_LoadWAV(path.c_str());
            int bytesPerFrame = (SDL_AUDIO_BITSIZE(gFormat) / 8) * gChannelsOut;
            if (c.chunk) c.seconds = static_cast<float>(c.chunk->alen) / static_cast<float>(bytesPerFrame * gFrequency);
        }
        if (!c.chunk && !c.stream) {
            fail("sound {} can't be read: {}", file, Mix_GetError());
            return nullptr;
        }
    }
    return &(gClips[file] = c);
}

Play* find(int id) {
    reapFinished();
    auto it = gPlays.find(id);
    return it == gPlays.end() ? nullptr : &it->second;
}

void haltAll() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    std::fill(std::begin(gChannelOwner), std::end(gChannelOwner), 0);
    gStreamOwner = 0;
}

int toMixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

}  // namespace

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
    Mix_QuerySpec(&gFrequency, &gFormat, &gChannelsOut);
    Mix_AllocateChannels(kChannels);
    std::fill(std::begin(gChannelOwner), std::end(gChannelOwner), 0);
    gOpen = true;
    return true;
}

void AudioEngine::end() {
    std::lock_guard lock(gMutex);
    if (gOpen) {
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
        gPlays.erase(gChannelOwner[channel]);
        gChannelOwner[channel] = id;
        Mix_Volume(channel, toMixVolume(volume));
        play.channel = channel;
    } else if (gOpen && c->stream) {
        // A new stream ends the one before.
        if (Mix_PlayMusic(c->stream, loop ? -1 : 1) != 0) return INVALID_AUDIO_ID;
        gPlays.erase(gStreamOwner);
        gStreamOwner = id;
        Mix_VolumeMusic(toMixVolume(volume));
        play.channel = kStreamChannel;
    }
    gPlays[id] = play;
    return id;
}

void AudioEngine::pause(int id) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->paused = true;
        if (p->channel >= 0) Mix_Pause(p->channel);
        if (p->channel == kStreamChannel) Mix_PauseMusic();
    }
}

void AudioEngine::resume(int id) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->paused = false;
        if (p->channel >= 0) Mix_Resume(p->channel);
        if (p->channel == kStreamChannel) Mix_ResumeMusic();
    }
}

void AudioEngine::stop(int id) {
    std::lock_guard lock(gMutex);
    Play* p = find(id);
    if (!p) return;
    int channel = p->channel;
    gPlays.erase(id);
    if (channel >= 0) {
        gChannelOwner[channel] = 0;
        Mix_HaltChannel(channel);
    } else if (channel == kStreamChannel) {
        gStreamOwner = 0;
        Mix_HaltMusic();
    }
}

void AudioEngine::stopAll() {
    std::lock_guard lock(gMutex);
    haltAll();
    gPlays.clear();
}

void AudioEngine::pauseAll() {
    std::lock_guard lock(gMutex);
    if (!gOpen) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void AudioEngine::resumeAll() {
    std::lock_guard lock(gMutex);
    if (!gOpen) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

void AudioEngine::setVolume(int id, float volume) {
    std::lock_guard lock(gMutex);
    if (Play* p = find(id)) {
        p->volume = std::clamp(volume, 0.f, 1.f);
        if (p->channel >= 0) Mix_Volume(p->channel, toMixVolume(volume));
        if (p->channel == kStreamChannel) Mix_VolumeMusic(toMixVolume(volume));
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
    haltAll();
    for (auto& [name, c] : gClips) {
        if (c.chunk) Mix_FreeChunk(c.chunk);
        if (c.stream) Mix_FreeMusic(c.stream);
    }
    gClips.clear();
    gPlays.clear();
}

}  // namespace engine
