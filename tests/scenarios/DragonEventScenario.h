#pragma once
// What the dragon event's scenarios share: a player of level 9 whose event window is open, and the script
// lines that go to the event's board and home again.

#include <functional>
#include <string>

#include "data/TaskManager.h"
#include "engine/storage/KeyValueStore.h"
#include "scenarios/PlayScenario.h"
#include "scenarios/ScenarioHelpers.h"

namespace dragon_event {

using namespace scenario;

/// The midnight before the scenarios' clock starts (PlayScenario's noon).
inline constexpr int64_t MIDNIGHT = 1709942400;

class DragonEventScenarioTest : public PlayScenarioTest {
protected:
    /// A player of level 9 past the tutorial, whose event window is open; when dragonLevel is set, the
    /// event began at midnight and the dragon has reached that level.
    fs::path levelNine(const std::string& name, int dragonLevel = -1) {
        fs::path data = freshData(name, {MergeTask(TASK_MERGE_OBJECTS, {}, 3)});
        withStore(data, [dragonLevel] {
            auto* store = engine::KeyValueStore::getInstance();
            store->setIntegerForKey("cro", 9);
            if (dragonLevel < 0) return;
            store->setIntegerForKey("cr2", dragonLevel);
            store->setIntegerForKey("dst", MIDNIGHT);
        });
        return data;
    }
    /// Runs fn with the data directory's store and files as the process's own.
    static void withStore(const fs::path& data, const std::function<void()>& fn) {
        editStore(data, [&](engine::KeyValueStore&) { fn(); });
    }
};

inline constexpr const char* ENTER = "tap RightBar/btn_draon\nwait 4\n";
inline constexpr const char* HOME = "tap node_return/btn\nwait 4\n";

}  // namespace dragon_event
