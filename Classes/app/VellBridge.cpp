/*
 * Carries calls from the game to static methods of three Java classes and brings Java's reports
 * back to the engine thread. Most functions are a single call that names the class, the method and
 * its JNI signature. Rewarded videos make a round trip: a dialog registers through
 * setRewardVideoListener, showRewardVideoAds sends a code to Java, and the code comes back through
 * rewardedVideoOnRedward and postToEngine to dispatchRewardVideo, which looks up the dialog and
 * calls its handler. The table of receivers has no lock, so registering, removing and dispatching
 * must stay on the engine thread.
 */
#include "app/VellBridge.h"

#include <array>
#include <utility>

#include "dialogs/GameDialog.h"
#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {

// Class names in JNI form, with slashes. Classes, methods and signatures are found by text at run
// time, so a rename on the Java side must be repeated here; the C++ compiler can't notice a
// mismatch.
constexpr const char* ACTIVITY = "com/hoofhaven/app/AppActivity";
constexpr const char* ADS = "com/hoofhaven/app/AdsController";
constexpr const char* CP = "com/hoofhaven/app/CPController";

constexpr const char* NOTHING = "()V";
constexpr const char* TEXT = "(Ljava/lang/String;)V";

/// Levels below this are not worth the application's analytics.
constexpr int FIRST_REPORTED_PLAYER_LEVEL = 1001;
/// A banner's share of the screen, in percent, when nobody answers.
constexpr float DEFAULT_BANNER_RATE = 75.f;

/// The dialog of each code below the extra rewards; any other code is ignored.
struct RouteEntry {
    // The number that is sent to Java with the request and comes back with the reward.
    RewardVideoType code;
    RewardVideoDialog dialog;
};
// Both FINISH codes lead to the same dialog; its handler tells them apart by the value it gets,
// which is the code itself.
constexpr RouteEntry ROUTES[] = {
    {REWARD_VIDEO_LOTTERY, RewardVideoDialog::Lottery},
    {REWARD_VIDEO_EXTRA_WAND, RewardVideoDialog::ExtraWand},
    {REWARD_VIDEO_SHOP_ENERGY, RewardVideoDialog::ShopEnergy},
    {REWARD_VIDEO_BUY_FOOD, RewardVideoDialog::BuyFood},
    {REWARD_VIDEO_FINISH_HOUSE, RewardVideoDialog::CompleteStop},
    {REWARD_VIDEO_FINISH_RESOURCE, RewardVideoDialog::CompleteStop},
    {REWARD_VIDEO_EXTRA_OFFER, RewardVideoDialog::ExtraOffer},
};

// Right only while ExtraRewards is the last enumerator: a dialog added after it would index past
// the end of the array.
constexpr size_t DIALOG_COUNT = static_cast<size_t>(RewardVideoDialog::ExtraRewards) + 1;

/// The receiver of a kind of dialog: watched, never owned.
struct Receiver {
    // Weak, so a registered dialog can be destroyed without unregistering; dispatchRewardVideo
    // then finds no owner.
    engine::WeakRef<engine::Object> owner;
    std::function<void(int)> handler;
};

/// Engine thread only.
std::array<Receiver, DIALOG_COUNT>& receivers() {
    // One slot for each kind of dialog, indexed by the enumerator's value and built on first use.
    static std::array<Receiver, DIALOG_COUNT> slots{};
    return slots;
}

}  // namespace

// Turns a code into a dialog and the value for its handler. From REWARD_VIDEO_EXTRA_REWARDS
// upwards the value is the distance from that base, so base + 3 gives ExtraRewards with 3. Any
// other listed code is passed on unchanged.
std::optional<RewardVideoRoute> rewardVideoRoute(int code) {
    // This open range is tested before the table, so a code added to ROUTES must lie below the
    // base to be found.
    if (code >= REWARD_VIDEO_EXTRA_REWARDS)
        return RewardVideoRoute{RewardVideoDialog::ExtraRewards, code - REWARD_VIDEO_EXTRA_REWARDS};
    for (const auto& route : ROUTES)
        if (route.code == code) return RewardVideoRoute{route.dialog, code};
    return std::nullopt;
}

// Written on the engine thread by the update notice below, so a plain bool is enough as long as
// its readers are on that thread too.
bool VellBridge::_hasNewVersion = false;
pro::List<VellBridge::PromotionEntry> VellBridge::BlockLinker;

// Must run before a dialog offers a video, since these two functions are its way to the ads. The
// second goes to the overload that takes only a code.
void VellBridge::init() {
    // The dialogs offer videos through the frame they share, which cannot call up to the application.
    GameDialog::rewardVideos = {
        .isReady = [] { return hasRewardVideoAds(); },
        .show = [](int code) { showRewardVideoAds(code); },
    };
}

// Rewarded videos and other ads

bool VellBridge::hasRewardVideoAds() { return jni::callStatic<bool>(ADS, "hasRewardVideoAds", "()Z"); }

void VellBridge::showRewardVideoAds(int type) { jni::callStatic<void>(ADS, "showRewardVideoAds", "(I)V", type); }

// The same Java method name as the overload above; the signature is what selects the Java overload
// with a placement.
void VellBridge::showRewardVideoAds(const char* placement, int type) {
    jni::callStatic<void>(ADS, "showRewardVideoAds", "(Ljava/lang/String;I)V", placement, type);
}

// Each kind of dialog has one receiver, and a later registration replaces the earlier one. A null
// owner empties the slot, handler included.
void VellBridge::setRewardVideoListener(RewardVideoDialog dialog, engine::Object* owner,
                                        std::function<void(int value)> handler) {
    Receiver& slot = receivers()[static_cast<size_t>(dialog)];
    slot.owner = owner;
    slot.handler = owner ? std::move(handler) : nullptr;
}

// Goes through all the slots, because one owner may have registered for several kinds. A slot that
// another owner has taken over meanwhile is left as it is.
void VellBridge::removeRewardVideoListener(const engine::Object* owner) {
    // An empty slot has a null owner too, so null would match slots that belong to nobody.
    if (!owner) return;
    for (Receiver& slot : receivers())
        if (slot.owner.get() == owner) slot = {};
}

// Delivers one reward. Code base + 2 calls the ExtraRewards handler with 2, while
// REWARD_VIDEO_LOTTERY calls the Lottery handler with that same code. The slot stays filled
// afterwards, so the dialog can show another video without registering again.
void VellBridge::dispatchRewardVideo(int code) {
    std::optional<RewardVideoRoute> route = rewardVideoRoute(code);
    if (!route) return;
    Receiver& slot = receivers()[static_cast<size_t>(route->dialog)];
    // A dialog gone meanwhile leaves nobody to pay: the reward is dropped. The receiver is held, and its
    // handler copied, for the call: the handler may close the dialog or hand the slot to another.
    engine::Ref<engine::Object> owner = slot.owner.lock();
    // Calling an empty std::function throws, so the handler is checked as well as the owner.
    if (!owner || !slot.handler) return;
    std::function<void(int)> handler = slot.handler;
    handler(route->value);
}

// A constant: Java is not asked, so true doesn't mean that an ad is loaded.
bool VellBridge::hasInterstitialAd() { return true; }

void VellBridge::showInterstitialAd() { jni::callStatic<void>(ADS, "showInterstitial", NOTHING); }

void VellBridge::delayShowInterstitialAd(float seconds) {
    jni::callStatic<void>(ADS, "delayShowInterstitial", "(F)V", seconds);
}

// The type is an extra argument for Java; the signature (FI)V selects the overload that takes it.
void VellBridge::delayShowInterstitialAd(float seconds, int type) {
    jni::callStatic<void>(ADS, "delayShowInterstitial", "(FI)V", seconds, type);
}

void VellBridge::showBanner() { jni::callStatic<void>(ADS, "showBanner", NOTHING); }

void VellBridge::hideBanner() { jni::callStatic<void>(ADS, "hideBanner", NOTHING); }

// callStaticOr takes the fallback as its first argument, so without an answer the banner counts as
// 75 percent.
float VellBridge::getBannerInScreenRate() {
    return jni::callStaticOr(DEFAULT_BANNER_RATE, ADS, "getBannerInScreenRate", "()F");
}

void VellBridge::showNativeAds(const char* placement) { jni::callStatic<void>(ADS, "showNativeAds", TEXT, placement); }

void VellBridge::LoadNativeAds() { jni::callStatic<void>(ADS, "loadNewNativeAds", NOTHING); }

void VellBridge::hideNativeAds() { jni::callStatic<void>(ADS, "hideNativeAds", NOTHING); }

bool VellBridge::hasNativeAds() { return jni::callStatic<bool>(ADS, "hasNativeAds", "()Z"); }

void VellBridge::showBigBanner(const char* placement) { jni::callStatic<void>(ADS, "showBigBanner", TEXT, placement); }

void VellBridge::loadBigBanner() { jni::callStatic<void>(ADS, "loadNewBigBanner", NOTHING); }

void VellBridge::hideBigBanner() { jni::callStatic<void>(ADS, "hideBigBanner", NOTHING); }

bool VellBridge::hasBigBanner() { return jni::callStatic<bool>(ADS, "hasBigBanner", "()Z"); }

bool VellBridge::isBigBanner() { return jni::callStatic<bool>(ADS, "isAdsBigBanner", "()Z"); }

void AdsControl::delayFullAds(float seconds, int type) { VellBridge::delayShowInterstitialAd(seconds, type); }

// The activity

void VellBridge::sendUMPlayerLevel(int level) {
    // Level 1000 is dropped here without a call to Java, 1001 is the first one sent.
    if (level >= FIRST_REPORTED_PLAYER_LEVEL) jni::callStatic<void>(ACTIVITY, "sendUmengPlayerLevel", "(I)V", level);
}

void VellBridge::sendUMLogEvent(const char* event, const char* value) {
    callStaticVoidMethodWithStringAndString(ACTIVITY, "sendUmengLogEvent", event, value);
}

// The Java method has another name, sendLevelLog, and takes level and stage in this order; both
// are ints, so swapping them would go unnoticed.
void VellBridge::sendUMEvent(int level, int stage) {
    jni::callStatic<void>(ACTIVITY, "sendLevelLog", "(II)V", level, stage);
}

void VellBridge::restartApp() { jni::callStatic<void>(ACTIVITY, "restartApp", NOTHING); }

void VellBridge::sendFeedback() { jni::callStatic<void>(ACTIVITY, "sendFeedback", NOTHING); }

void VellBridge::showMessage(const char* message) { jni::callStatic<void>(ACTIVITY, "showMessage", TEXT, message); }

bool VellBridge::isUpdateAppFromStore() { return jni::callStatic<bool>(ACTIVITY, "isUpdateAppFromStore", "()Z"); }

void VellBridge::gotoGooglePlayStore() { jni::callStatic<void>(ACTIVITY, "gotoGooglePlayStore", NOTHING); }

// Store pages and sharing

void VellBridge::openGooglePlayApp(const char* app) { jni::callStatic<void>(CP, "openGooglePlayApp", TEXT, app); }

void VellBridge::shareThisApp(const char* text) { jni::callStatic<void>(CP, "shareThisApp", TEXT, text); }

void VellBridge::rateApp() { jni::callStatic<void>(CP, "rateApp", NOTHING); }

// Reaches Java as exitAlert; search for that name on the Java side.
void VellBridge::exitCP() { jni::callStatic<void>(CP, "exitAlert", NOTHING); }

void VellBridge::showPopWindow() { jni::callStatic<void>(CP, "showPopWindow", NOTHING); }

std::string VellBridge::getVersion() { return jni::callStatic<std::string>(CP, "ApkVersion", "()Ljava/lang/String;"); }

// The generic helpers

void callStaticVoidMethod(const char* cls, const char* method) { jni::callStatic<void>(cls, method, NOTHING); }

int callStaticIntMethod(const char* cls, const char* method) { return jni::callStatic<int>(cls, method, "()I"); }

std::string callStaticStringMethod(const char* cls, const char* method) {
    return jni::callStatic<std::string>(cls, method, "()Ljava/lang/String;");
}

bool callStaticBoolMethodBoolean(const char* cls, const char* method) {
    return jni::callStatic<bool>(cls, method, "()Z");
}

// Shares the banner's fallback: without an answer the result is 75 for whichever method is named,
// not 0.
float callStaticFloatMethodVoid(const char* cls, const char* method) {
    return jni::callStaticOr(DEFAULT_BANNER_RATE, cls, method, "()F");
}

// This helper and those below fix the signature, so the Java method must have exactly these
// parameters and return void. The result type is part of the signature: a method that returns a
// value is not found under V.
void callStaticVoidMethodWithString(const char* cls, const char* method, const char* text) {
    jni::callStatic<void>(cls, method, TEXT, text);
}

void callStaticVoidMethodWithStringAndInt(const char* cls, const char* method, const char* text, int n) {
    jni::callStatic<void>(cls, method, "(Ljava/lang/String;I)V", text, n);
}

void callStaticVoidMethodWithStringAndString(const char* cls, const char* method, const char* a, const char* b) {
    jni::callStatic<void>(cls, method, "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
}

void callStaticVoidMethodWithInt(const char* cls, const char* method, int n) {
    jni::callStatic<void>(cls, method, "(I)V", n);
}

void callStaticVoidMethodWithFloat(const char* cls, const char* method, float f) {
    jni::callStatic<void>(cls, method, "(F)V", f);
}

void callStaticVoidMethodWithFloatInt(const char* cls, const char* method, float f, int n) {
    jni::callStatic<void>(cls, method, "(FI)V", f, n);
}

void callStaticVoidMethodWithFloatFloat(const char* cls, const char* method, float a, float b) {
    jni::callStatic<void>(cls, method, "(FF)V", a, b);
}

void callStaticVoidMethodWithIntAndInt(const char* cls, const char* method, int a, int b) {
    jni::callStatic<void>(cls, method, "(II)V", a, b);
}

// What the Java side reports, on its threads: handed to the engine thread, where every effect happens.

extern "C" JNIEXPORT void JNICALL Java_com_hoofhaven_app_AdsController_rewardedVideoOnRedward(JNIEnv*, jclass,
                                                                                              jint type) {
    // Only a plain int crosses to the engine thread. The JNIEnv belongs to the calling thread and
    // must not be captured.
    int code = type;
    jni::postToEngine([code] { VellBridge::dispatchRewardVideo(code); });
}

/// Answered at once on the calling thread; the Java side only needs a level to exist.
extern "C" JNIEXPORT jint JNICALL Java_com_hoofhaven_app_AdsController_getTopLevel(JNIEnv*, jclass) { return 1; }

// The VM finds this function by its exported name, made of package, class and method; a rename on
// either side must be made on both.
extern "C" JNIEXPORT void JNICALL Java_com_hoofhaven_app_AppActivity_onAppUpdateNotice(JNIEnv*, jclass) {
    // The flag only goes up, so repeated notices change nothing.
    jni::postToEngine([] { VellBridge::_hasNewVersion = true; });
}
