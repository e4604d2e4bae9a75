// The sound manager on the dummy device: settings and their defaults, music asked for while it is off,
// pause and resume, and effects out of range.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "pro/SoundManager.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioEngine;
using pro::SoundManager;

/// Seconds of silence as a WAV file.
void writeWav(const fs::path& path, int seconds) {
    const int rate = 8000;
    // Zero-filled 16-bit mono samples: 3 seconds give 24000 of them, 48000 bytes.
    std::vector<int16_t> samples(static_cast<size_t>(rate) * seconds);
    // Both helpers copy the value's bytes as the host holds them, which is the order WAV needs on
    // a little-endian host.
    auto le32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    auto bytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size counts what follows it: the 36 remaining header bytes plus the samples, so
    // 48036 for 3 seconds. The format chunk is 16 bytes long and says PCM, one channel.
    o.write("RIFF", 4), le32(o, 36 + bytes), o.write("WAVEfmt ", 8), le32(o, 16), le16(o, 1), le16(o, 1);
    // Byte rate and block size follow from 2 bytes a sample: 16000 bytes a second, 2 a block.
    le32(o, rate), le32(o, rate * 2), le16(o, 2), le16(o, 16), o.write("data", 4), le32(o, bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time apart; a leftover directory
        // from an earlier process with the same id is cleared first.
        dir = fs::temp_directory_path() / ("hoofhaven-sound-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::FileUtils::getInstance()->setWritablePath(dir.string());
        music = (dir / "main.wav").string();
        click = (dir / "click.wav").string();
        writeWav(music, 3);
        writeWav(click, 1);
        // The tables hold bare pointers into music and click, so those strings must not change or
        // die while the manager uses the tables.
        musicTable = {music.c_str(), ""};
        soundTable = {click.c_str(), click.c_str()};
    }
    void TearDown() override {
        // The manager keeps the tables it was given; they die with this fixture.
        SoundManager::init(0, nullptr, 0, nullptr);
        AudioEngine::stopAll();
        AudioEngine::end();
        // Dropping the store and then the directory keeps the settings saved by one test out of
        // the next, which may expect the defaults.
        engine::KeyValueStore::destroyInstance();
        fs::remove_all(dir);
    }
    // Kept out of SetUp so that a test can put settings into the store before the manager starts.
    // The counts must match the table sizes.
    void start() { SoundManager::init(2, musicTable.data(), 2, soundTable.data()); }
    engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

    fs::path dir;
    std::string music, click;
    std::vector<const char*> musicTable, soundTable;
};

TEST_F(SoundManagerTest, FirstStartHasEverythingOnAtSevenTenths) {
    start();
    EXPECT_TRUE(SoundManager::isBgMusicOn());
    EXPECT_TRUE(SoundManager::isEffectsOn());
    EXPECT_FLOAT_EQ(SoundManager::getBgMusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(SoundManager::getEffectsVolume(), 0.7f);
    SoundManager::playBgMusic(0);
    int id = SoundManager::getCurrentMusicId();
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(AudioEngine::isPlaying(id));
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.7f);
    // Going to the background and back.
    SoundManager::pauseBgMusic();
    // Pausing keeps the id valid, so the same id can be asked again after the resume.
    EXPECT_FALSE(AudioEngine::isPlaying(id));
    SoundManager::resumeBgMusic();
    EXPECT_TRUE(AudioEngine::isPlaying(id));
}

TEST_F(SoundManagerTest, MusicAskedForWhileOffStartsWhenSwitchedOn) {
    store()->setBoolForKey("bgMusicOn", false);
    start();
    SoundManager::playBgMusic(0);  // the scene enters: nothing plays
    EXPECT_EQ(SoundManager::getCurrentMusicId(), AudioEngine::INVALID_AUDIO_ID);
    // The request is not lost: the file is remembered until music is switched on.
    EXPECT_EQ(SoundManager::getPendingMusicFile(), music);
    SoundManager::resumeBgMusic();  // back from the background with music off: still nothing
    EXPECT_EQ(SoundManager::getCurrentMusicId(), AudioEngine::INVALID_AUDIO_ID);

    // Switching on starts the remembered file, forgets it and saves the setting, as the next
    // checks show.
    SoundManager::toggleBgMusicOn();
    int id = SoundManager::getCurrentMusicId();
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_TRUE(AudioEngine::isPlaying(id));
    EXPECT_TRUE(SoundManager::getPendingMusicFile().empty());
    // The fallback is the opposite of the expected value, so a key that was never saved fails the
    // check. The later store checks do the same where they pass a fallback.
    EXPECT_TRUE(store()->getBoolForKey("bgMusicOn", false));
    SoundManager::toggleBgMusicOn();  // off pauses, on again continues the same music
    EXPECT_FALSE(AudioEngine::isPlaying(id));
    SoundManager::toggleBgMusicOn();
    // An unchanged id shows that the paused music went on and was not started afresh.
    EXPECT_EQ(SoundManager::getCurrentMusicId(), id);
    EXPECT_TRUE(AudioEngine::isPlaying(id));
}

TEST_F(SoundManagerTest, EffectsSwitchAndVolumesAreSavedTogether) {
    start();
    struct Case {
        int number;
        bool plays;
    };
    // With two entries in the table, 0 and 1 play; 2 is the first number past the end and -1 lies
    // below the start. Both give the invalid id, as 25 does.
    for (auto [number, plays] : {Case{0, true}, Case{1, true}, Case{2, false}, Case{25, false}, Case{-1, false}})
        EXPECT_EQ(SoundManager::playEffectSound(number) != AudioEngine::INVALID_AUDIO_ID, plays) << number;
    EXPECT_EQ(SoundManager::playEffectSound(std::string()), AudioEngine::INVALID_AUDIO_ID);

    // Volumes are clamped to 0..1: 1.5 becomes 1 and -0.2 becomes 0.
    SoundManager::setBgMusicVolume(1.5f);
    SoundManager::setEffectsVolume(-0.2f);
    EXPECT_FLOAT_EQ(SoundManager::getBgMusicVolume(), 1);
    EXPECT_FLOAT_EQ(SoundManager::getEffectsVolume(), 0);
    EXPECT_FALSE(store()->hasKey("bgMusicVolume"));  // not saved until the next save
    // One toggle writes all the settings, including the two volumes set above and the music
    // switch, which this test never touches.
    SoundManager::toggleEffectsOn();
    EXPECT_FALSE(store()->getBoolForKey("effectsOn", true));
    EXPECT_FLOAT_EQ(store()->getFloatForKey("bgMusicVolume"), 1);
    EXPECT_FLOAT_EQ(store()->getFloatForKey("effectsVolume", 1), 0);
    EXPECT_TRUE(store()->getBoolForKey("bgMusicOn", false));
    // Number 0 played before; with effects off it gives the same invalid id as a bad number.
    EXPECT_EQ(SoundManager::playEffectSound(0), AudioEngine::INVALID_AUDIO_ID);
    SoundManager::toggleEffectsOn();
    EXPECT_TRUE(store()->getBoolForKey("effectsOn", false));
    // Reading back must keep a saved volume of 0 and not take it for a missing one, which would
    // give the default 0.7.
    SoundManager::readSettings();
    EXPECT_TRUE(SoundManager::isEffectsOn());
    EXPECT_FLOAT_EQ(SoundManager::getEffectsVolume(), 0);
}

}  // namespace
