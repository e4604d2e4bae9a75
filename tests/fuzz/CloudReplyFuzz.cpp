// The cloud reply: whatever body the service (or anything in its place) sends back to the download, the
// game neither crashes nor keeps a board file it can't read; the restored values then load as any start
// would load them.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "app/CloudSave.h"
#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/MergeGameState.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"
#include "engine/storage/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::workDir();
    fuzz::clearStore();
    std::string path = MergeGameStateBase::getPath(1);
    engine::FileUtils::removeFile(path);
    // Half the inputs come to a player who changed account, whose local values go first.
    std::string_view body(reinterpret_cast<const char*>(data), size);
    if (!body.empty() && (body.back() & 1)) engine::KeyValueStore::getInstance()->setBoolForKey("Duplicated", true);

    CloudSave::applyDownload(body);
    int crown = 0, exp = 0;
    std::string record(body);
    CloudSave::getCrownAndExp(record.c_str(), crown, exp);

    // The next start: the player's data, and the board file when one was written.
    MergeGameData::getInstance();
    TaskManager::getInstance();
    DailyAchievementManager::getInstance();
    RewardManager::getInstance();
    fuzz::dropData();
    if (engine::FileUtils::isRegularFile(path)) {
        auto state = std::make_unique<MergeGameState1>();
        state->initWithInfo(1, fuzz::islandLayout());
        state->load();
    }
    return 0;
}
