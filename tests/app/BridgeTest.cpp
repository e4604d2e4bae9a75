// The account and Java bridges against the host's real Java side: each call gives Java's answer, what Java
// reports from its threads reaches the listener on the engine thread, and without Java everything is
// neutral.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JavaSide.h"
#include "app/QuilSDK.h"
#include "app/VellBridge.h"
#include "dialogs/GameDialog.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"

namespace jni = engine::jni;
using testing_support::WEB_ACCOUNT;

namespace {

/// Remembers what it heard, and on which thread.
struct Heard {
    std::vector<std::string> calls;
    bool offEngineThread = false;
    // The thread that constructs a Heard counts as the engine thread, so it must be made on the
    // test's thread, the one that also runs scheduler.update.
    std::thread::id engine = std::this_thread::get_id();
    void add(std::string call) {
        // The flag is sticky: one call from a wrong thread keeps it true, however many correct
        // calls follow.
        offEngineThread = offEngineThread || std::this_thread::get_id() != engine;
        calls.push_back(std::move(call));
    }
};

// Handed over with a bare new, since QuilSDK owns the notifier and deletes it when another
// replaces it. The Heard is held by reference only and has to outlive the notifier.
struct FakeWebLogin : WebLoginNotifier {
    FakeWebLogin(Heard& heard, bool* deleted = nullptr) : heard(heard), deleted(deleted) {}
    ~FakeWebLogin() override {
        if (deleted) *deleted = true;
    }
    // Type and id are joined with one space, so an empty id still leaves a mark: "google" with ""
    // is recorded as "google " with a trailing space.
    void onLoginSuccess(const char* type, const char* id) override { heard.add(std::string(type) + " " + id); }
    void onGoogleButton(bool enabled) override { heard.add(enabled ? "button on" : "button off"); }
    Heard& heard;
    bool* deleted;
};

struct FakeLogin : LoginNotifier {
    explicit FakeLogin(Heard& heard) : heard(heard) {}
    void onAnonymousLogin() override { heard.add("anonymous"); }
    Heard& heard;
};

/// A dialog that offers a video: registered as the receiver of its kind while it lives.
struct FakeDialog : engine::Object {
    // The Ref takes its own reference before release() gives up the one from new, so the returned
    // Ref is the sole owner. Releasing first would destroy the dialog before anyone held it.
    static engine::Ref<FakeDialog> open(Heard& heard, RewardVideoDialog kind) {
        auto* made = new FakeDialog(heard);
        engine::Ref<FakeDialog> dialog(made);
        made->release();
        // The handler captures a bare pointer, which is sound only because the dialog is also
        // passed as the owner: the bridge drops the registration once that owner dies.
        VellBridge::setRewardVideoListener(kind, made, [made](int value) { made->heard.add(std::to_string(value)); });
        return dialog;
    }
    explicit FakeDialog(Heard& heard) : heard(heard) {}
    Heard& heard;
};

class BridgeTest : public testing_support::JavaTest {
protected:
    void SetUp() override {
        JavaTest::SetUp();
        // Reports from Java are queued on this scheduler and run in its update(), so a test
        // decides by its ticks when a listener hears something.
        jni::setEngineScheduler(&scheduler);
    }
    void TearDown() override {
        // A test that stops at a failed ASSERT skips its own clearing, so both notifiers are
        // dropped here as well and cannot leak into the next test.
        QuilSDK::setWebLoginNotifier(nullptr);
        QuilSDK::setLoginNotifier(nullptr);
        JavaTest::TearDown();
    }
    engine::Scheduler scheduler;
};

TEST_F(BridgeTest, EachAccountCallGivesTheJavaAnswer) {
    // Without this the calls below would all give their neutral results, and the failures would
    // hide the real cause.
    ASSERT_TRUE(QuilSDK::isPrepared());
    // Characters beyond the basic plane cross both ways: an address and a password that differ from others
    // only there are told apart.
    const std::string email = "\U0001F984@example.org", password = "pass \U0001F600 word";
    std::string id = QuilSDK::registerEmail(email.c_str(), password.c_str());
    // rfind with position 0 tries the start of the string only, so this is a prefix check; the
    // rest of the id is up to the Java side.
    EXPECT_EQ(id.rfind("email-", 0), 0u) << id;
    EXPECT_EQ(QuilSDK::emailLogin(email.c_str(), password.c_str()), id);
    EXPECT_EQ(QuilSDK::emailLogin(email.c_str(), "pass \U0001F601 word"), "") << "a wrong password fails";
    EXPECT_EQ(QuilSDK::emailLogin("\U0001F985@example.org", password.c_str()), "");
    EXPECT_EQ(QuilSDK::registerEmail(email.c_str(), "other"), "") << "the address is taken";
    EXPECT_EQ(QuilSDK::registerEmail("no-address", "x"), "");

    std::string guest = QuilSDK::registerGuest();
    EXPECT_EQ(guest.rfind("guest-", 0), 0u) << guest;
    // Each registration makes a new guest, and the earlier name still signs in afterwards.
    EXPECT_NE(QuilSDK::registerGuest(), guest);
    EXPECT_EQ(QuilSDK::guestLogin(guest.c_str()), guest);
    EXPECT_EQ(QuilSDK::guestLogin(""), "") << "an empty name is an empty Java string, and no guest";
    EXPECT_EQ(QuilSDK::guestLogin(nullptr), "");
    EXPECT_TRUE(QuilSDK::logout());

    EXPECT_EQ(QuilSDK::getGoogleAuthUrl(), "local://sign-in/google");
    EXPECT_EQ(QuilSDK::getFacebookAuthUrl(), "local://sign-in/facebook");
    EXPECT_EQ(QuilSDK::getTwitterAuthUrl(), "local://sign-in/twitter");
    EXPECT_TRUE(QuilSDK::isProcessUrl("local://sign-in/\U0001F600"));
    EXPECT_FALSE(QuilSDK::isProcessUrl("https://example.org/"));
    EXPECT_EQ(QuilSDK::doUserOauthLogin("local://sign-in/google"), "");
    QuilSDK::setSwtichAccount();
}

TEST_F(BridgeTest, ReportsFromJavaThreadsReachTheListenerOfTheirMomentOnTheEngineThread) {
    Heard heard;
    bool firstDeleted = false;
    // Ownership passes to QuilSDK here; firstDeleted later shows that it really deletes the
    // object.
    QuilSDK::setWebLoginNotifier(new FakeWebLogin(heard, &firstDeleted));
    // The web sign-in answers from a Java thread a moment later.
    QuilSDK::showActivity();
    // The report can't be here yet, whatever the Java thread has done, because the scheduler has
    // not been ticked since the call.
    EXPECT_TRUE(heard.calls.empty());
    ASSERT_TRUE(tickUntil(scheduler, [&] { return !heard.calls.empty(); }));
    EXPECT_EQ(heard.calls, std::vector<std::string>{std::string("google ") + WEB_ACCOUNT});

    // A second listener replaces the first, which is deleted; reports reach only the second.
    Heard second;
    // Setting the new notifier deletes the old one at once, within the call, so the flag can be
    // read without a tick.
    QuilSDK::setWebLoginNotifier(new FakeWebLogin(second));
    EXPECT_TRUE(firstDeleted);
    // The service's own natives, as Java calls them: the text of setGoogleButton is not used, and its type
    // and id keep characters beyond the basic plane.
    jni::callStatic<void>("com/Quillorn/Manager/QuillornManager", "setGoogleButton", "(Ljava/lang/String;)V", "any");
    // These calls come from the test's own thread, yet their reports are queued like those from
    // any Java thread, which the empty list before the tick proves.
    jni::callStatic<void>("com/Quillorn/Manager/QuillornManager", "onWebLogin",
                          "(Ljava/lang/String;Ljava/lang/String;)V", "t\U0001F600", "id-\U0001F600");
    jni::callStatic<void>("com/Quillorn/Manager/WebViewClientImpl", "onWebLogin",
                          "(Ljava/lang/String;Ljava/lang/String;)V", "google", "");
    EXPECT_TRUE(second.calls.empty()) << "nothing runs before the engine's tick";
    scheduler.update(1.f / 60);
    // One tick delivers all three reports in the order of the calls. The button goes off although
    // Java passed "any".
    EXPECT_EQ(second.calls, (std::vector<std::string>{"button off", "t\U0001F600 id-\U0001F600", "google "}));
    EXPECT_EQ(heard.calls.size(), 1u);

    Heard anonymous;
    jni::callStatic<void>("com/Quillorn/Manager/push/PushReceiver", "onAnonymousLogin", "()V");
    scheduler.update(1.f / 60);  // no listener yet: dropped
    // The listener is set only after the first report was run and lost. The single entry expected
    // below shows that a report without a listener is not saved up for a later one.
    QuilSDK::setLoginNotifier(new FakeLogin(anonymous));
    jni::callStatic<void>("com/Quillorn/Manager/push/PushReceiver", "onAnonymousLogin", "()V");
    scheduler.update(1.f / 60);
    EXPECT_EQ(anonymous.calls, std::vector<std::string>{"anonymous"});
    EXPECT_FALSE(heard.offEngineThread || second.offEngineThread || anonymous.offEngineThread);
    // Both notifiers refer to Heard objects that are locals of this test, so they have to go
    // before the function returns.
    QuilSDK::setWebLoginNotifier(nullptr);
    QuilSDK::setLoginNotifier(nullptr);
}

TEST_F(BridgeTest, ARewardedVideoPaysEveryDialogThatAskedFromAJavaThread) {
    // As the dialogs' frame asks, once the application has started the bridge.
    VellBridge::init();
    // The first half guards the second: calling an empty std::function would throw instead of
    // failing the test.
    ASSERT_TRUE(GameDialog::rewardVideos.isReady && GameDialog::rewardVideos.isReady());
    struct Asked {
        RewardVideoDialog dialog;
        int code;
        std::string paid;
    };
    // For these codes the listener is paid the code itself, so the text expected is the code's
    // number.
    const Asked asked[] = {
        {RewardVideoDialog::Lottery, REWARD_VIDEO_LOTTERY, "4"},
        {RewardVideoDialog::ExtraWand, REWARD_VIDEO_EXTRA_WAND, "8"},
        {RewardVideoDialog::BuyFood, REWARD_VIDEO_BUY_FOOD, "32"},
        {RewardVideoDialog::CompleteStop, REWARD_VIDEO_FINISH_RESOURCE, "128"},
        {RewardVideoDialog::ExtraOffer, REWARD_VIDEO_EXTRA_OFFER, "256"},
    };
    // The vector gets its full size up front, because each dialog keeps a reference to its
    // element; growing it later would move the elements and leave those references dangling.
    std::vector<Heard> heard(std::size(asked));
    std::vector<engine::Ref<FakeDialog>> open;
    for (size_t i = 0; i < std::size(asked); ++i) {
        open.push_back(FakeDialog::open(heard[i], asked[i].dialog));
        // All requests are made before the first tick, so several videos are under way at once and
        // each reward has to find its own dialog.
        GameDialog::rewardVideos.show(asked[i].code);
    }
    Heard shop, extra;
    engine::Ref<FakeDialog> shopDialog = FakeDialog::open(shop, RewardVideoDialog::ShopEnergy);
    engine::Ref<FakeDialog> extraDialog = FakeDialog::open(extra, RewardVideoDialog::ExtraRewards);
    VellBridge::showRewardVideoAds(REWARD_VIDEO_SHOP_ENERGY);
    // The amount travels on top of the base code: base + 88 is sent, and the dialog is paid 88.
    VellBridge::showRewardVideoAds("gift", REWARD_VIDEO_EXTRA_REWARDS + 88);
    // Waits until each listener has heard at least one call; the exact lists compared afterwards
    // also rule out a second payment in that time.
    auto allPaid = [&] {
        for (const Heard& h : heard)
            if (h.calls.empty()) return false;
        return !shop.calls.empty() && !extra.calls.empty();
    };
    ASSERT_TRUE(tickUntil(scheduler, allPaid));
    for (size_t i = 0; i < std::size(asked); ++i) {
        EXPECT_EQ(heard[i].calls, std::vector<std::string>{asked[i].paid}) << asked[i].code;
        EXPECT_FALSE(heard[i].offEngineThread);
        VellBridge::removeRewardVideoListener(open[i].get());
    }
    EXPECT_EQ(shop.calls, std::vector<std::string>{"16"});
    EXPECT_EQ(extra.calls, std::vector<std::string>{"88"});
    EXPECT_FALSE(shop.offEngineThread || extra.offEngineThread);

    // The shop closes before its reward comes: the reward is dropped, and not kept for the next shop.
    shopDialog = nullptr;
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_SHOP_ENERGY);
    shopDialog = FakeDialog::open(shop, RewardVideoDialog::ShopEnergy);
    // If the reward had been queued, this tick would hand it to the new shop, which writes into
    // the same Heard; the count would then be 2.
    scheduler.update(1.f / 60);
    EXPECT_EQ(shop.calls.size(), 1u);
    VellBridge::removeRewardVideoListener(shopDialog.get());
    VellBridge::removeRewardVideoListener(extraDialog.get());
    // The hooks are static and would otherwise stay set for the tests that follow.
    GameDialog::rewardVideos = {};
}

TEST_F(BridgeTest, TheActivityAndStoreCallsGiveTheJavaAnswers) {
    ::testing::internal::CaptureStderr();
    // 1000 and 1001 lie on either side of the limit: the first must leave no trace in the log and
    // the second must.
    VellBridge::sendUMPlayerLevel(1000);
    VellBridge::sendUMPlayerLevel(1001);
    VellBridge::sendUMLogEvent("open", "\U0001F600");
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find("player level 1000"), std::string::npos) << "smaller levels are dropped";
    EXPECT_NE(log.find("player level 1001"), std::string::npos) << log;
    EXPECT_NE(log.find("analytics: open \U0001F600"), std::string::npos) << log;

    EXPECT_FALSE(VellBridge::isUpdateAppFromStore());
    EXPECT_EQ(VellBridge::getVersion(), "1.0");
    // The fallback is 75, so an answer of 0 can only have come from Java.
    EXPECT_EQ(VellBridge::getBannerInScreenRate(), 0.f) << "the Java side's answer, not the fallback";
    EXPECT_TRUE(VellBridge::hasInterstitialAd());
    EXPECT_FALSE(VellBridge::hasNativeAds());
    EXPECT_FALSE(VellBridge::hasBigBanner());
    EXPECT_FALSE(VellBridge::isBigBanner());
    EXPECT_EQ(jni::callStatic<int>("com/hoofhaven/app/AdsController", "getTopLevel", "()I"), 1);

    // Runs whatever the calls above left queued, so that nothing old can set the flag after it is
    // cleared on the next line.
    scheduler.update(1.f / 60);
    VellBridge::_hasNewVersion = false;
    jni::callStatic<void>("com/hoofhaven/app/AppActivity", "onAppUpdateNotice", "()V");
    EXPECT_FALSE(VellBridge::_hasNewVersion) << "set on the engine thread";
    scheduler.update(1.f / 60);
    EXPECT_TRUE(VellBridge::_hasNewVersion);
    VellBridge::_hasNewVersion = false;
}

TEST_F(BridgeTest, AMissingClassOrAThrowingMethodGivesTheNeutralResult) {
    // This test provokes failures on purpose and reads their reports from failures.
    expectQuiet = false;
    // A name of its own: a missing class is reported once a process.
    constexpr const char* NOWHERE = "com/hoofhaven/app/NoBridgeHere";
    EXPECT_FALSE(callStaticBoolMethodBoolean(NOWHERE, "hasRewardVideoAds"));
    EXPECT_EQ(callStaticIntMethod(NOWHERE, "getTopLevel"), 0);
    EXPECT_EQ(callStaticStringMethod(NOWHERE, "ApkVersion"), "");
    EXPECT_EQ(callStaticFloatMethodVoid(NOWHERE, "getBannerInScreenRate"), 75.f);
    // Here the class exists and only the method is missing; the fallback is the same 75 as for a
    // missing class.
    EXPECT_EQ(callStaticFloatMethodVoid("com/hoofhaven/app/AdsController", "getNoSuchRate"), 75.f);
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.front(), std::string("jni: class ") + NOWHERE + " is missing");

    // Throws UnsatisfiedLinkError: cleared, and named without its message.
    failures.clear();
    // Only the exception's class may show up in the report: the expected text names
    // UnsatisfiedLinkError but not the library that was asked for.
    callStaticVoidMethodWithString("java/lang/System", "loadLibrary", "no-such-library-\U0001F600");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "jni: java/lang/System.loadLibrary threw java.lang.UnsatisfiedLinkError");
    EXPECT_EQ(VellBridge::getVersion(), "1.0") << "no exception is left pending";
}

TEST(RewardVideoRoutes, EachCodeReachesItsDialogOrNone) {
    using D = RewardVideoDialog;
    struct Case {
        int code;
        std::optional<RewardVideoRoute> route;
    };
    // Codes are matched whole and not as bits: 130 is 128 + 2 and goes nowhere. From 512 on the
    // rest is the amount, so 600 gives 600 - 512 = 88 and 512 itself gives 0, while 511 has no
    // route. 64 and 128 share one dialog, which tells them apart by the value.
    const Case cases[] = {
        {0, std::nullopt},
        {1, std::nullopt},
        {2, std::nullopt},
        {3, std::nullopt},
        {4, RewardVideoRoute{D::Lottery, 4}},
        {8, RewardVideoRoute{D::ExtraWand, 8}},
        {16, RewardVideoRoute{D::ShopEnergy, 16}},
        {32, RewardVideoRoute{D::BuyFood, 32}},
        {64, RewardVideoRoute{D::CompleteStop, 64}},
        {128, RewardVideoRoute{D::CompleteStop, 128}},
        {130, std::nullopt},
        {256, RewardVideoRoute{D::ExtraOffer, 256}},
        {511, std::nullopt},
        {512, RewardVideoRoute{D::ExtraRewards, 0}},
        {600, RewardVideoRoute{D::ExtraRewards, 88}},
        {-16, std::nullopt},
    };
    Heard heard;
    std::vector<engine::Ref<FakeDialog>> dialogs;
    // Opens one dialog of each kind, which relies on the enumerators running from 0 without gaps
    // up to ExtraRewards. They share one Heard, so a reward paid to two dialogs would show as two
    // entries.
    for (int d = 0; d <= static_cast<int>(D::ExtraRewards); ++d)
        dialogs.push_back(FakeDialog::open(heard, static_cast<D>(d)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rewardVideoRoute(c.code), c.route);
        heard.calls.clear();
        // Dispatching calls the handler directly, so the result can be checked with no scheduler
        // and no tick.
        VellBridge::dispatchRewardVideo(c.code);
        EXPECT_EQ(heard.calls,
                  c.route ? std::vector<std::string>{std::to_string(c.route->value)} : std::vector<std::string>{});
    }
    // A newer dialog of a kind takes the rewards; one that removed itself, or died, hears nothing.
    Heard newer;
    // The older ShopEnergy dialog is still alive in dialogs, but a kind has one receiver and the
    // latest registration wins.
    engine::Ref<FakeDialog> second = FakeDialog::open(newer, D::ShopEnergy);
    heard.calls.clear();
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_SHOP_ENERGY);
    EXPECT_EQ(newer.calls, std::vector<std::string>{"16"});
    VellBridge::removeRewardVideoListener(second.get());
    // Destroys the first set of dialogs, while second lives on without a registration. The codes
    // below thus cover both ways of leaving: 16 meets a kind whose receiver removed itself, the
    // others meet dead owners.
    dialogs.clear();
    for (int code : {4, 8, 16, 32, 64, 256, 600})
        VellBridge::dispatchRewardVideo(code);
    EXPECT_TRUE(heard.calls.empty());
    EXPECT_EQ(newer.calls.size(), 1u);

    // A handler may close its own dialog, which then goes during the call.
    Heard closing;
    // No Ref is made, so the reference from new is the only one and the release() in the handler
    // destroys the dialog while the bridge is still calling it.
    auto* made = new FakeDialog(closing);
    VellBridge::setRewardVideoListener(D::Lottery, made, [made](int value) {
        // The note has to come before release(), after which made points to a destroyed object.
        made->heard.add(std::to_string(value));
        made->release();
    });
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_LOTTERY);
    // The second reward finds no receiver, so the list keeps its single entry.
    VellBridge::dispatchRewardVideo(REWARD_VIDEO_LOTTERY);
    EXPECT_EQ(closing.calls, std::vector<std::string>{"4"});
}

/// Runs in a fresh copy of the test program, where no Java VM was ever made.
TEST(BridgeWithoutJava, EveryCallIsNeutralAndCallsNothing) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The threadsafe style starts the test program anew for the statement. A plain fork would
    // inherit a Java VM made by an earlier test, and jni::vm() would not be null.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child must both exit with 0 and print "neutral". The void calls run after the answers
    // are gathered, and a crash in one of them would end the child before it prints.
    EXPECT_EXIT(
        {
            bool neutral = !jni::vm() && !QuilSDK::isPrepared() && QuilSDK::guestLogin("g").empty() &&
                           !QuilSDK::logout() && QuilSDK::getGoogleAuthUrl().empty() &&
                           QuilSDK::emailLogin("a@b.c", "p").empty() && QuilSDK::registerGuest().empty() &&
                           QuilSDK::registerEmail("a@b.c", "p").empty() && !QuilSDK::isProcessUrl("x") &&
                           !VellBridge::hasRewardVideoAds() && VellBridge::getBannerInScreenRate() == 75.f &&
                           VellBridge::getVersion().empty() && !VellBridge::isUpdateAppFromStore() &&
                           !VellBridge::hasNativeAds() && callStaticIntMethod("a/B", "c") == 0;
            QuilSDK::showActivity();
            QuilSDK::showPrivacePolicy();
            VellBridge::showRewardVideoAds(REWARD_VIDEO_SHOP_ENERGY);
            VellBridge::sendUMPlayerLevel(1001);
            std::fputs(neutral ? "neutral\n" : "answered\n", stderr);
            std::exit(neutral ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "neutral");
    // The flag is global to the process, so the former style is put back for later death tests.
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
