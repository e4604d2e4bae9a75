/*
 * Defines the process-wide flags and singleton pointers with their starting values, and keeps the
 * check before a delete in one template that the four deleteSingleton overloads share.
 */
#include "app/AppGlobals.h"

#include "data/DailyAchievementManager.h"
#include "data/MergeGameData.h"
#include "data/RewardManager.h"
#include "data/TaskManager.h"

bool g_downloadFinish = false;
bool g_isEqualAccount = false;

pro::Localization* s_Localization = nullptr;
MergeGameData* s_MergeGameData = nullptr;
TaskManager* s_TaskManager = nullptr;
RewardManager* s_RewardManager = nullptr;
DailyAchievementManager* s_DailyAchieveManager = nullptr;

namespace {

template <class T>
void deleteLive(T*& pointer) {
    // One deleted elsewhere meanwhile (its destructor cleared _instance) is not deleted again.
    if (pointer && pointer == T::_instance) delete pointer;
    // Cleared even when nothing was deleted, so a second call with the same pointer finds null and
    // does nothing.
    pointer = nullptr;
}

}  // namespace

void deleteSingleton(MergeGameData*& pointer) { deleteLive(pointer); }
void deleteSingleton(TaskManager*& pointer) { deleteLive(pointer); }
void deleteSingleton(RewardManager*& pointer) { deleteLive(pointer); }
void deleteSingleton(DailyAchievementManager*& pointer) { deleteLive(pointer); }
