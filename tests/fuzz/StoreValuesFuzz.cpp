// The store's values: any value of any type under the keys the game reads, as a damaged or edited
// store.db would hold them. The player's data and the three managers load them without a crash, and
// what they read stays in the ranges the game relies on.
//
// Input: records of a key byte (an index into every key the game reads), a type byte and the value:
// eight bytes for an integer or a real, a length byte and that many bytes for a text.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"

namespace {

void writeValues(fuzz::Input& in) {
    auto* store = engine::KeyValueStore::getInstance();
    const auto& keys = fuzz::storeKeys();
    while (!in.empty()) {
        const std::string& key = keys[in.byte() % keys.size()];
        switch (in.byte() % 4) {
            case 0:
                store->setInt64ForKey(key, in.int64());
                break;
            case 1: {
                int64_t bits = in.int64();
                double value = 0;
                std::memcpy(&value, &bits, sizeof value);
                store->setDoubleForKey(key, value);
                break;
            }
            case 2:
                store->setStringForKey(key, in.bytes(in.byte()));
                break;
            default:
                store->setBoolForKey(key, in.byte() & 1);
                break;
        }
    }
    store->flush();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::workDir();
    fuzz::clearStore();
    fuzz::Input in(data, size);
    writeValues(in);

    MergeGameData* game = MergeGameData::getInstance();
    TaskManager* tasks = TaskManager::getInstance();
    DailyAchievementManager::getInstance();
    RewardManager::getInstance();
    // What the bars and dialogs read first.
    if (game->crownLevel < 1 || game->crownLevel > MAX_CROWN_LEVEL || game->wandCount > game->wandNumber ||
        game->powerCount < 0 || game->goldCount < 0 || game->diamondCount < 0) {
        std::abort();
    }
    for (int i = 0; i < ANIMAL_COUNT; ++i)
        if (game->getFoodCount(i) < 0) std::abort();
    tasks->getValidTaskCount();
    game->todayIsNewDay();
    game->isSignableNow();
    game->isNextWeek();
    game->getWeeklyActCount();
    game->hasNewlyUnlockItems();
    game->hasNewlyUnlockItems2();
    game->getMakeBuidling();
    game->getGetProc();
    game->isHaloweenday();
    GameData::getInstance()->getLastRateAbsDays();
    GameData::getInstance()->isRateClickOk();
    game->netRecord();
    fuzz::dropData();
    return 0;
}
