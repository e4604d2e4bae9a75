/*
 * Reports game events to static methods of one Java class through JNI. Calls with few values pass
 * them directly, while the level results, which have many, are packed into a dictionary and sent
 * as one JSON text by sendJson. Nothing is returned to the caller or kept here.
 */
#include "app/FirebaseAnalyticsHelper.h"

#include "app/JsonDictConverter.h"
#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {

// JNI form of the class name, with slashes for dots. Class, method names and signatures are plain
// strings resolved at run time, so a mismatch with the Java side still compiles; rename both sides
// together.
constexpr const char* HELPER = "com/hoofhaven/app/GAHelper";
// One String argument, no result.
constexpr const char* TEXT = "(Ljava/lang/String;)V";
// String, int, String, no result: the order in which sendCoins passes what, amount and where.
constexpr const char* COINS = "(Ljava/lang/String;ILjava/lang/String;)V";

// The dictionary becomes a single String argument, so a new member needs no new JNI signature,
// only a new key.
void sendJson(const char* method, const Dict& members) {
    if (!jni::vm()) return;  // nobody to tell: spare the JSON
    jni::callStatic<void>(HELPER, method, TEXT, JsonDictConverter::sharedConverter()->strFrom(members));
}

// Spending and earning differ only in the Java method name; the amount is passed on unchanged,
// with no sign added for spending.
void sendCoins(const char* method, const char* what, int amount, const char* where) {
    jni::callStatic<void>(HELPER, method, COINS, what, amount, where);
}

}  // namespace

void FirebaseAnalyticsHelper::logEvent(const char* event, const char* key, const char* value) {
    jni::callStatic<void>(HELPER, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", event, key,
                          value);
}

void FirebaseAnalyticsHelper::logLevelStart(int level) {
    // The signature stands for one int and no result.
    jni::callStatic<void>(HELPER, "logLevelStart", "(I)V", level);
}

void FirebaseAnalyticsHelper::logLevelUp(int levelId, int timeMillis, int score, int addMove, int remainMove,
                                         int useMove, const char* startBooster, const char* levelBooster,
                                         const char* generateElems, const char* activeElems) {
    // The strings on the left become the member names in the JSON, so renaming one changes the
    // data sent. Unlike the end and quit events, this one carries remainMove and useMove and has
    // no remainTargets.
    sendJson("logLevelUp", {{"levelId", levelId},
                            {"timeMillis", timeMillis},
                            {"score", score},
                            {"addMove", addMove},
                            {"remainMove", remainMove},
                            {"useMove", useMove},
                            {"startBooster", startBooster},
                            {"levelBooster", levelBooster},
                            {"generateElems", generateElems},
                            {"activeElems", activeElems}});
}

void FirebaseAnalyticsHelper::logLevelEnd(int levelId, int timeMillis, int score, int addMove,
                                          const char* remainTargets, const char* startBooster, const char* levelBooster,
                                          const char* generateElems, const char* activeElems) {
    // The leading 0 selects the end event. The four ints after it share a type, so swapping two of
    // them would compile and send wrong figures without any error.
    logLevelEndAndQuit(0, levelId, timeMillis, score, addMove, remainTargets, startBooster, levelBooster, generateElems,
                       activeElems);
}

void FirebaseAnalyticsHelper::logLevelQuit(int levelId, int timeMillis, int score, int addMove,
                                           const char* remainTargets, const char* startBooster,
                                           const char* levelBooster, const char* generateElems,
                                           const char* activeElems) {
    // The leading 1 selects the quit event; everything else is the same as for a level's end.
    logLevelEndAndQuit(1, levelId, timeMillis, score, addMove, remainTargets, startBooster, levelBooster, generateElems,
                       activeElems);
}

void FirebaseAnalyticsHelper::logLevelEndAndQuit(int quit, int levelId, int timeMillis, int score, int addMove,
                                                 const char* remainTargets, const char* startBooster,
                                                 const char* levelBooster, const char* generateElems,
                                                 const char* activeElems) {
    // Any nonzero quit chooses logLevelQuit. Both events have the same members, so the method name
    // alone tells them apart, and a member added here appears in both.
    sendJson(quit ? "logLevelQuit" : "logLevelEnd", {{"levelId", levelId},
                                                     {"timeMillis", timeMillis},
                                                     {"score", score},
                                                     {"addMove", addMove},
                                                     {"remainTargets", remainTargets},
                                                     {"startBooster", startBooster},
                                                     {"levelBooster", levelBooster},
                                                     {"generateElems", generateElems},
                                                     {"activeElems", activeElems}});
}

void FirebaseAnalyticsHelper::setCurrentScene(const char* scene) {
    jni::callStatic<void>(HELPER, "setCurrentScene", TEXT, scene);
}

void FirebaseAnalyticsHelper::setCurrentDialog(const char* dialog) {
    jni::callStatic<void>(HELPER, "setCurrentDialog", TEXT, dialog);
}

void FirebaseAnalyticsHelper::clickButton(const char* button) {
    jni::callStatic<void>(HELPER, "clickButton", TEXT, button);
}

void FirebaseAnalyticsHelper::spendCoin(const char* what, int amount, const char* where) {
    // The Java method is logSpendCoin, not the name used on this side.
    sendCoins("logSpendCoin", what, amount, where);
}

void FirebaseAnalyticsHelper::earnCoin(const char* what, int amount, const char* where) {
    sendCoins("logEarnCoin", what, amount, where);
}
