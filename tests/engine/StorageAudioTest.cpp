// The key-value store on disk, and sound on the dummy device.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs the store, the atomic file write and the audio engine against real files under the system's
// temporary directory. StoreTest makes an empty directory, named after the process id, the
// writable path before a test asks for the store, because getInstance opens the store there on
// demand. TearDown destroys that singleton before the directory goes, so no instance carries over
// to the next test. The audio test writes its own WAV file and deletes it once the engine has
// ended.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hoofhaven-store-" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left; a stale store would
        // upset the checks for absent keys and the count of files set aside.
        fs::remove_all(dir);
        fs::create_directories(dir);
        FileUtils::getInstance()->setWritablePath(dir.string());
    }
    void TearDown() override {
        KeyValueStore::destroyInstance();
        fs::remove_all(dir);
    }
    fs::path dir;
};

TEST_F(StoreTest, ValuesOfEveryTypeSurviveAReopen) {
    auto* store = KeyValueStore::getInstance();
    store->setBoolForKey("music", false);
    store->setIntegerForKey("gol", -42);
    // Too big for 32 bits: the maximum there is 2147483647, and plain truncation would give
    // 705032704, which the later 32-bit read of this key rules out.
    store->setInt64ForKey("lst", 5000000000LL);
    store->setFloatForKey("volume", 0.7f);
    store->setStringForKey("username", "zoë \"quoted\"");
    store->flush();
    // Without this, the reads below could be answered from the memory of the instance that took
    // the writes. The old pointer is dead afterwards, hence the second getInstance.
    KeyValueStore::destroyInstance();
    store = KeyValueStore::getInstance();
    // The default is the opposite of the stored value, so a lost key would read true and fail.
    EXPECT_FALSE(store->getBoolForKey("music", true));
    EXPECT_EQ(store->getIntegerForKey("gol"), -42);
    EXPECT_EQ(store->getInt64ForKey("lst"), 5000000000LL);
    EXPECT_NEAR(store->getFloatForKey("volume"), 0.7f, 1e-6);
    EXPECT_EQ(store->getStringForKey("username"), "zoë \"quoted\"");
    EXPECT_EQ(store->getIntegerForKey("absent", 7), 7);
    // A 64-bit value read as a 32-bit one saturates instead of wrapping.
    EXPECT_EQ(store->getIntegerForKey("lst"), INT32_MAX);
    store->deleteValueForKey("gol");
    EXPECT_FALSE(store->hasKey("gol"));
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndAFreshStoreStarts) {
    std::ofstream(dir / "store.db") << "this is not a database, just some bytes that got in the way";
    auto* store = KeyValueStore::getInstance();
    store->setIntegerForKey("exp", 3);
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("exp"), 3);
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir))
        aside += e.path().filename().string().find("damaged") != std::string::npos;
    EXPECT_EQ(aside, 1);
}

TEST_F(StoreTest, WritesFromManyThreadsAllLand) {
    auto* store = KeyValueStore::getInstance();
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([store, t] {
            for (int i = 0; i < 200; ++i) {
                // Keys do not collide between threads: thread 3 writes k3000 to k3199, so k3199
                // must end as 199.
                store->setIntegerForKey("k" + std::to_string(t * 1000 + i), i);
                if (i % 50 == 0) store->flush();
            }
        });
    }
    for (auto& th : threads)
        th.join();
    store->flush();
    EXPECT_EQ(store->getIntegerForKey("k3199"), 199);
    EXPECT_EQ(store->getIntegerForKey("k0"), 0);
}

TEST(FileUtilsTest, AtomicWriteReplacesOrLeavesTheOldFile) {
    fs::path file = fs::temp_directory_path() / ("hoofhaven-atomic-" + std::to_string(::getpid()));
    ASSERT_TRUE(FileUtils::writeFileAtomically(file.string(), "first"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(file.string(), "second"));
    EXPECT_EQ(FileUtils::readFile(file.string()), "second");
    EXPECT_FALSE(FileUtils::writeFileAtomically("/nonexistent-dir/x", "data"));
    fs::remove(file);
}

/// A second of silence as a WAV file.
std::string writeWav(const fs::path& path, int seconds) {
    const int rate = 22050;
    std::vector<int16_t> samples(static_cast<size_t>(rate) * seconds);
    auto le32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(path, std::ios::binary);
    // Two bytes per mono sample: 2 seconds make 44100 samples and 88200 bytes.
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out the first 8 bytes of the 44-byte header, hence 36 plus the data:
    // 88236 for 2 seconds.
    o.write("RIFF", 4), le32(o, 36 + bytes), o.write("WAVEfmt ", 8), le32(o, 16), le16(o, 1), le16(o, 1);
    le32(o, rate), le32(o, rate * 2), le16(o, 2), le16(o, 16), o.write("data", 4), le32(o, bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), bytes);
    return path.string();
}

TEST(AudioTest, PlaysWithIdsOnTheDummyDeviceAndIsLoudAboutMissingFiles) {
    fs::path wav = fs::temp_directory_path() / ("hoofhaven-" + std::to_string(::getpid()) + ".wav");
    std::string file = writeWav(wav, 2);
    int id = AudioEngine::play2d(file, true, 0.5f);
    ASSERT_NE(id, AudioEngine::INVALID_AUDIO_ID);
    EXPECT_NEAR(AudioEngine::getDuration(id), 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(AudioEngine::getVolume(id), 0.5f);
    AudioEngine::pause(id);
    EXPECT_FALSE(AudioEngine::isPlaying(id));
    AudioEngine::resume(id);
    EXPECT_TRUE(AudioEngine::isPlaying(id));
    AudioEngine::stop(id);
    EXPECT_FALSE(AudioEngine::isPlaying(id));

    std::vector<std::string> trouble;
    setFailureHandler([&](const std::string& what) { trouble.push_back(what); });
    EXPECT_EQ(AudioEngine::play2d("merge/sounds/none.mp3"), AudioEngine::INVALID_AUDIO_ID);
    // The handler holds a reference to the local vector, so it has to be taken out before that
    // vector goes out of scope.
    setFailureHandler(nullptr);
    ASSERT_EQ(trouble.size(), 1u);
    EXPECT_NE(trouble[0].find("none.mp3"), std::string::npos);
    AudioEngine::end();
    fs::remove(wav);
}

}  // namespace
