#pragma once
// What the application's start-up, login, splash and cloud-save code share for the whole process.
//
// The data-singleton pointers each name the live singleton or are null. Whoever deletes a singleton
// clears its pointer; deleteSingleton only deletes one that is still the live instance, so a pointer
// never leads to a deleted object twice. Engine thread only.

class DailyAchievementManager;
class MergeGameData;
class RewardManager;
class TaskManager;
namespace pro {
class Localization;
}

/// The cloud download of this splash visit has ended, whatever its outcome, or none is made.
extern bool g_downloadFinish;
/// The logged-in account is the one whose progress is stored here.
extern bool g_isEqualAccount;

extern pro::Localization* s_Localization;
extern MergeGameData* s_MergeGameData;
extern TaskManager* s_TaskManager;
extern RewardManager* s_RewardManager;
extern DailyAchievementManager* s_DailyAchieveManager;

/// Deletes the singleton a pointer names when it is still the live instance, and clears the pointer.
void deleteSingleton(MergeGameData*& pointer);
void deleteSingleton(TaskManager*& pointer);
void deleteSingleton(RewardManager*& pointer);
void deleteSingleton(DailyAchievementManager*& pointer);
