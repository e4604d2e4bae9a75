#pragma once
// VellBridge: the game's one gateway to the application's Java side (ads and rewarded videos, store pages,
// the application's analytics, system dialogs), to the cloud-save service and to promotional downloads.
//
// Every Java call is forgiving: without Java, with a missing class or method, or when Java throws, the
// call gives its neutral result (nothing, false, 0, the empty text, 75 for a banner's share of the screen)
// and the game goes on. Calls are made on the engine thread. What Java reports back (a rewarded video's
// reward, an update notice) arrives on a Java thread and is handed to the engine thread before it touches
// anything.
//
// Rewarded videos: a dialog asks `hasRewardVideoAds()`, then `showRewardVideoAds(code)`. When it opens it
// registers itself as the receiver of its kind of dialog, from its source file:
//
//     VellBridge::setRewardVideoListener(RewardVideoDialog::ShopEnergy, this, [this](int) { getADEnergy(); });
//
// The reward reaches the receiver of that moment, on the engine thread; once the dialog is gone (or has
// removed itself) a reward is dropped, and nothing is kept for a later dialog.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "pro/List.h"

namespace engine {
class Node;
}

/// The code a rewarded video is asked for with and reported back with.
using RewardVideoType = int;
constexpr RewardVideoType REWARD_VIDEO_LOTTERY = 4;
constexpr RewardVideoType REWARD_VIDEO_EXTRA_WAND = 8;
constexpr RewardVideoType REWARD_VIDEO_SHOP_ENERGY = 16;
constexpr RewardVideoType REWARD_VIDEO_BUY_FOOD = 32;
constexpr RewardVideoType REWARD_VIDEO_FINISH_HOUSE = 64;
constexpr RewardVideoType REWARD_VIDEO_FINISH_RESOURCE = 128;
constexpr RewardVideoType REWARD_VIDEO_EXTRA_OFFER = 256;
/// Plus the gift row of the extra-rewards dialog.
constexpr RewardVideoType REWARD_VIDEO_EXTRA_REWARDS = 512;

/// The dialogs a rewarded video's reward can go to, one listener slot each.
enum class RewardVideoDialog { Lottery, ExtraWand, ShopEnergy, BuyFood, CompleteStop, ExtraOffer, ExtraRewards };

/// Where a reward goes: the dialog, and what its handler is given (the gift row for the extra rewards,
/// the code itself for the others).
struct RewardVideoRoute {
    RewardVideoDialog dialog;
    int value;
    bool operator==(const RewardVideoRoute&) const = default;
};
/// The route of a reported code; none for a code no dialog handles (1, 2, 130, negative ones...).
std::optional<RewardVideoRoute> rewardVideoRoute(int code);

class VellBridge {
public:
    /// A promotional download: a label (unused by the download), the archive's URL and the folder under the
    /// writable directory that the archive unpacks; done once the folder exists or the archive was unpacked.
    struct PromotionEntry {
        std::string label;
        std::string url;
        std::string folder;
        bool done = false;
    };

    /// The activity reported an update of the application. Engine thread.
    static bool _hasNewVersion;
    /// The promotional downloads. Engine thread.
    static pro::List<PromotionEntry> BlockLinker;

    /// Start-up hook of the application: wires the dialogs' rewarded videos to this bridge.
    static void init();

    // Rewarded videos and other ads (AdsController).
    /// Whether a rewarded video is ready; false without Java.
    static bool hasRewardVideoAds();
    /// Plays a rewarded video; its reward comes back later with the same code.
    static void showRewardVideoAds(int type);
    static void showRewardVideoAds(const char* placement, int type);
    /// Makes `owner` the receiver of `dialog`'s rewards, replacing the one before: `handler` gets the value
    /// of the reward's route. Only a weak hold is kept: the slot empties by itself when the owner dies.
    static void setRewardVideoListener(RewardVideoDialog dialog, engine::Object* owner,
                                       std::function<void(int value)> handler);
    /// Empties every slot that `owner` holds (a dialog that stops offering its video while it stays).
    static void removeRewardVideoListener(const engine::Object* owner);
    /// Engine thread: hands a reported reward to the listener of its route, or drops it.
    static void dispatchRewardVideo(int code);
    /// Always true: interstitials are never waited for.
    static bool hasInterstitialAd();
    static void showInterstitialAd();
    static void delayShowInterstitialAd(float seconds);
    static void delayShowInterstitialAd(float seconds, int type);
    static void showBanner();
    static void hideBanner();
    /// The banner's share of the screen in percent; 75 without Java.
    static float getBannerInScreenRate();
    static void showNativeAds(const char* placement);
    static void LoadNativeAds();
    static void hideNativeAds();
    static bool hasNativeAds();
    static void showBigBanner(const char* placement);
    static void loadBigBanner();
    static void hideBigBanner();
    static bool hasBigBanner();
    static bool isBigBanner();

    // The activity (AppActivity): application analytics, restart, feedback, messages, the store.
    /// Reports levels from 1001 on; smaller ones are dropped.
    static void sendUMPlayerLevel(int level);
    static void sendUMLogEvent(const char* event, const char* value);
    static void sendUMEvent(int level, int stage);
    static void restartApp();
    static void sendFeedback();
    static void showMessage(const char* message);
    static bool isUpdateAppFromStore();
    static void gotoGooglePlayStore();

    // Store pages and sharing (CPController).
    static void openGooglePlayApp(const char* app);
    static void shareThisApp(const char* text);
    static void rateApp();
    static void exitCP();
    static void showPopWindow();
    /// The application's version text; empty without Java.
    static std::string getVersion();

    // System dialogs.
    /// Engine thread: the anonymous-login warning on the running scene; nothing without one.
    static void showWarningDialog();
    /// Shows the update dialog on `node` at the next tick.
    static void showupdatedlg(engine::Node* node);

    // Cloud save.
    /// Asks the service for the account's record; the reply decides on the engine thread whether the cloud
    /// copy replaces the local progress, and ends the splash scene's wait. The flag is unused.
    static void download_data(const char* username, bool flag);
    /// Sends the cloud-save text of the account; the reply is only logged.
    static void upload_data(std::string username, std::string data);
    /// Forwards to upload_data.
    static void upload_client(std::string username, std::string data);
    /// upload_data with two empty texts.
    static void uploadData();
    /// A downloaded record's crown level and experience (into the references) and its witch level.
    static int getCrownAndExp(const char* fields, int& crown, int& exp);

    // Promotions.
    /// Starts the download of every promotion whose folder is missing; returns at once.
    static void downloadImage();
};

/// The second front end of delayed interstitials.
class AdsControl {
public:
    static void delayFullAds(float seconds, int type);
};

// Static Java methods by class path and name, each with its signature fixed; neutral results as above.
void callStaticVoidMethod(const char* cls, const char* method);
int callStaticIntMethod(const char* cls, const char* method);
std::string callStaticStringMethod(const char* cls, const char* method);
bool callStaticBoolMethodBoolean(const char* cls, const char* method);
float callStaticFloatMethodVoid(const char* cls, const char* method);
void callStaticVoidMethodWithString(const char* cls, const char* method, const char* text);
void callStaticVoidMethodWithStringAndInt(const char* cls, const char* method, const char* text, int n);
void callStaticVoidMethodWithStringAndString(const char* cls, const char* method, const char* a, const char* b);
void callStaticVoidMethodWithInt(const char* cls, const char* method, int n);
void callStaticVoidMethodWithFloat(const char* cls, const char* method, float f);
void callStaticVoidMethodWithFloatInt(const char* cls, const char* method, float f, int n);
void callStaticVoidMethodWithFloatFloat(const char* cls, const char* method, float a, float b);
void callStaticVoidMethodWithIntAndInt(const char* cls, const char* method, int a, int b);
