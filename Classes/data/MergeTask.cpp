// One task: its record, the line it is saved as, and its icon.

#include "data/MergeTask.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "data/DataHelpers.h"

void MergeTask::init(TASK_ID id_, const MergeKind& kind_, int target_) {
    id = id_;
    kind = kind_;
    target = target_;
    progress = 0;
}

void MergeTask::serialize(char* buffer) const {
    // Six 32-bit numbers and five blanks take at most 71 characters, so the line is never cut.
    std::snprintf(buffer, TASK_LINE_SIZE + 1, "%d %d %d %d %d %d", static_cast<int>(id), kind.type, kind.index,
                  kind.level, target, progress);
}

std::string MergeTask::serialize() const {
    char line[TASK_LINE_SIZE + 1];
    serialize(line);
    return line;
}

// The members are cleared first and filled only after all six numbers pass, so a false result
// leaves an empty slot. Text after the sixth number is ignored.
bool MergeTask::parse(const char* text) {
    clear();
    if (!text) return false;
    long long v[6];
    const char* at = text;
    for (long long& value : v) {
        char* end = nullptr;
        value = std::strtoll(at, &end, 10);
        if (end == at) return false;
        at = end;
    }
    constexpr long long INT_TOP = INT32_MAX;
    // Checked as 64-bit values, before a cast could cut them. An empty slot is written as "14 0 0
    // 0 0 0" and fails here on id 14, so it reads back as empty.
    if (v[0] < 0 || v[0] >= TASK_ID_COUNT || v[1] < 0 || v[1] >= MERGE_ITEM_TYPE_COUNT || v[2] < 0 ||
        v[2] > ANIMAL_COUNT || v[3] < 0 || v[3] > INT_TOP || v[4] < 1 || v[4] > INT_TOP || v[5] < 0 || v[5] > INT_TOP) {
        return false;
    }
    id = static_cast<TASK_ID>(v[0]);
    kind = {static_cast<int32_t>(v[1]), static_cast<int32_t>(v[2]), static_cast<int32_t>(v[3]), 0, 0};
    target = static_cast<int32_t>(v[4]);
    progress = static_cast<int32_t>(std::min(v[5], v[4]));
    return true;
}

// The upper bound is raised to 0 for a negative target, because std::clamp needs ordered bounds.
// With target 10 and progress 8, adding 5 gives 10.
void MergeTask::proceed(int n) { progress = std::clamp(addSaturated(progress, n), 0, std::max(target, 0)); }

std::string MergeTask::getIconFilename() const {
    switch (id) {
        case TASK_MERGE_OBJECTS:
            return "merge/images/ui/UI_icon_merge1.png";
        case TASK_MERGE_FIVE:
            return "merge/images/ui/UI_icon_merge2.png";
        case TASK_ATTACK_WITCH:
        case TASK_DEFEAT_WITCH:
            return "merge/images/ui/UI_witch.png";
        case TASK_DISCOVER_ITEMS:
            return "merge/images/ui/UI_icon_archive.png";
        default:
            return "";
    }
}
