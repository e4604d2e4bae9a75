#pragma once
// FirebaseAnalyticsHelper: game events for the application's analytics helper on the Java side. Level
// events carry their parameters as one JSON object (see JsonDictConverter), members in the order of the
// parameters. Without Java, or when the helper lacks a method, an event is dropped; nothing is queued.

class FirebaseAnalyticsHelper {
public:
    static void logEvent(const char* event, const char* key, const char* value);
    static void logLevelStart(int level);
    /// "levelId", "timeMillis", "score", "addMove", "remainMove", "useMove", then "startBooster",
    /// "levelBooster", "generateElems", "activeElems".
    static void logLevelUp(int levelId, int timeMillis, int score, int addMove, int remainMove, int useMove,
                           const char* startBooster, const char* levelBooster, const char* generateElems,
                           const char* activeElems);
    /// "levelId", "timeMillis", "score", "addMove", then "remainTargets", "startBooster", "levelBooster",
    /// "generateElems", "activeElems".
    static void logLevelEnd(int levelId, int timeMillis, int score, int addMove, const char* remainTargets,
                            const char* startBooster, const char* levelBooster, const char* generateElems,
                            const char* activeElems);
    /// The same members as logLevelEnd.
    static void logLevelQuit(int levelId, int timeMillis, int score, int addMove, const char* remainTargets,
                             const char* startBooster, const char* levelBooster, const char* generateElems,
                             const char* activeElems);
    /// A level's end when `quit` is zero, its abandonment otherwise.
    static void logLevelEndAndQuit(int quit, int levelId, int timeMillis, int score, int addMove,
                                   const char* remainTargets, const char* startBooster, const char* levelBooster,
                                   const char* generateElems, const char* activeElems);
    static void setCurrentScene(const char* scene);
    static void setCurrentDialog(const char* dialog);
    static void clickButton(const char* button);
    static void spendCoin(const char* what, int amount, const char* where);
    static void earnCoin(const char* what, int amount, const char* where);
};
