// The JNI layer in a real Java VM, made once a process with -Xcheck:jni, running the host's Java side:
// calls both ways with text beyond the basic plane, neutral results for what is missing or throws, native
// methods called on Java threads that hand their work to the engine thread, the local accounts and the
// keystore.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "JavaSide.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/Jni.h"

namespace fs = std::filesystem;
namespace jni = engine::jni;

namespace {

// Drives the JNI wrapper from C++ and checks each result against what Java itself would answer.
// Most tests go through the wrapper's static and instance calls, which return plain values, and
// read the fixture's list of logged failures where a call is meant to fail. Work that Java threads
// post reaches C++ state only when the test ticks a scheduler it has registered. The account and
// keystore tests also look at the files left on disk, and the last test converts text without the
// fixture.
constexpr const char* ADS = "com/hoofhaven/app/AdsController";
constexpr const char* SECRETS = "com/hoofhaven/app/SecretStore";
constexpr const char* MANAGER = "com/Quillorn/Manager/QuillornManager";
constexpr const char* CHARACTER = "java/lang/Character";
// Eight UTF-8 bytes (1 + 4 + 3) but four UTF-16 units: the letter at index 0, the emoji's
// surrogate pair at 1 and 2, the CJK character at 3. The indices used in the tests below depend on
// this layout.
const std::string TEXT = "a\U0001F600\u4E2D";  // an emoji beyond the basic plane, and a CJK character

using testing_support::javaSide;
using testing_support::WEB_ACCOUNT;

/// The bytes of a padded Base64 text; empty when it is not one.
std::string fromBase64(const std::string& text) {
    // Padded Base64 comes in groups of four characters. Turning away empty text here also keeps
    // the two reads from the end of the string further down within bounds.
    if (text.empty() || text.size() % 4 != 0) return {};
    std::string bytes(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return {};
    // EVP_DecodeBlock counts padding as zero bytes, so each '=' takes one byte off. "YWJjZA=="
    // decodes to 6 bytes and is cut to the 4 of "abcd".
    bytes.resize(static_cast<size_t>(n) - static_cast<size_t>(text.end()[-1] == '=') -
                 static_cast<size_t>(text.end()[-2] == '='));
    return bytes;
}

class JniTest : public testing_support::JavaTest {
protected:
    // Asks Java for the instance through its static getter on each call; the signature has to
    // spell out the returned class in full.
    static jni::Object manager() {
        return jni::callStatic<jni::Object>(MANAGER, "getInstance", "()Lcom/Quillorn/Manager/QuillornManager;");
    }
};

// Each call carries its JNI signature by hand, and the C++ template type has to agree with the
// return type in it. The Java methods are standard library ones with known answers, so a wrong
// value points at the conversion.
TEST_F(JniTest, TextIntegersAndBooleansCrossBothWays) {
    // Into Java: the text arrives as four UTF-16 units holding three characters.
    EXPECT_EQ(jni::callStatic<int>(CHARACTER, "codePointCount", "(Ljava/lang/CharSequence;II)I", TEXT, 0, 4), 3);
    // Index 1 is the first half of the surrogate pair, and codePointAt joins it with the unit
    // after it. Had the emoji arrived as anything but a proper pair, this would not be 0x1F600.
    EXPECT_EQ(jni::callStatic<int>(CHARACTER, "codePointAt", "(Ljava/lang/CharSequence;I)I", TEXT, 1), 0x1F600);
    EXPECT_EQ(jni::callStatic<int>(CHARACTER, "codePointAt", "(Ljava/lang/CharSequence;I)I", TEXT, 3), 0x4E2D);
    // Out of Java, and the round trip.
    EXPECT_EQ(jni::callStatic<std::string>(CHARACTER, "toString", "(I)Ljava/lang/String;", 0x1F600), "\U0001F600");
    // The text is passed where the signature asks for an Object, and valueOf hands back the same
    // characters. The added letter takes two bytes in UTF-8 and one unit in UTF-16, so one- to
    // four-byte forms all make the round trip.
    EXPECT_EQ(jni::callStatic<std::string>("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;",
                                           TEXT + " \u00FC"),
              TEXT + " \u00FC");
    EXPECT_EQ(jni::callStatic<std::string>("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", ""),
              "");
    EXPECT_EQ(jni::callStatic<int>("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "-42"), -42);
    // 1 << 40 does not fit in 32 bits, so an argument or result cut to an int would lose it: its
    // low 32 bits are zero.
    EXPECT_EQ(jni::callStatic<int64_t>("java/lang/Math", "multiplyExact", "(JJ)J", int64_t{3}, int64_t{1} << 40),
              int64_t{3} << 40);
    EXPECT_TRUE(jni::callStatic<bool>("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "TRUE"));
    EXPECT_FALSE(jni::callStatic<bool>("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "no"));
    // The host's Java side answers for itself.
    EXPECT_TRUE(jni::callStatic<bool>(ADS, "hasRewardVideoAds", "()Z"));
    // The fallback of 75 differs from the expected 0, so a 0 can only be Java's own answer and not
    // the fallback.
    EXPECT_EQ(jni::callStaticOr(75.f, ADS, "getBannerInScreenRate", "()F"), 0.f);
    // From a thread that Java never saw: attached for the call, detached when it ends.
    bool fromThread = false;
    // The join comes before the flag is read, so a plain bool is enough.
    std::thread([&] { fromThread = jni::callStatic<bool>(ADS, "hasRewardVideoAds", "()Z"); }).join();
    EXPECT_TRUE(fromThread);
    EXPECT_EQ(jni::callStatic<std::string>("com/hoofhaven/app/CPController", "ApkVersion", "()Ljava/lang/String;"),
              "1.0");
}

// Every call here must come back to C++ with a usable value, whatever went wrong in Java: false,
// 0, empty text or the caller's own fallback.
TEST_F(JniTest, WhatIsMissingOrThrowsGivesTheNeutralResult) {
    expectQuiet = false;
    struct Case {
        const char* cls;
        const char* method;
        const char* signature;
        const char* trouble;  // what the failure names
    };
    // Three separate ways to miss: no such class, no such method name, and a real method name
    // asked for with parameters it does not take.
    const Case cases[] = {
        {"com/hoofhaven/app/Nowhere", "hasRewardVideoAds", "()Z", "class com/hoofhaven/app/Nowhere is missing"},
        {ADS, "hasNoSuchAds", "()Z", "com/hoofhaven/app/AdsController.hasNoSuchAds()Z is missing"},
        {ADS, "hasRewardVideoAds", "(I)Z", "com/hoofhaven/app/AdsController.hasRewardVideoAds(I)Z is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trouble);
        // The check below reads the first entry, so what the case before logged must be gone.
        failures.clear();
        // The arguments have to match the signature, and only "(I)Z" takes one.
        if (std::string(c.signature) == "(I)Z") {
            EXPECT_FALSE(jni::callStatic<bool>(c.cls, c.method, c.signature, 1));
        } else {
            EXPECT_FALSE(jni::callStatic<bool>(c.cls, c.method, c.signature));
        }
        // The same name with other return types is missing as well, which shows the neutral value
        // follows the C++ type asked for: empty text here, the given 75 on the next line.
        EXPECT_EQ(jni::callStatic<std::string>(c.cls, c.method, "()Ljava/lang/String;"), "");
        EXPECT_EQ(jni::callStaticOr(75.f, c.cls, c.method, "()F"), 75.f);
        ASSERT_FALSE(failures.empty());
        // Only the first entry is compared, because the two later calls ask for other signatures
        // and would be named differently.
        EXPECT_EQ(failures.front(), std::string("jni: ") + c.trouble);
    }

    // A throwing method: cleared, neutral, logged by name without its message (which quotes the input).
    failures.clear();
    EXPECT_EQ(jni::callStatic<int>("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "hunter2"), 0);
    // JNI allows hardly any call while an exception is pending, so this ordinary call works only
    // if the wrapper cleared the one from parseInt.
    EXPECT_EQ(
        jni::callStatic<std::string>("java/lang/String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;", "next"),
        "next")
        << "the exception was cleared";
    // Exactly one entry: the failed parse is logged and the good call after it adds nothing.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "jni: java/lang/Integer.parseInt threw java.lang.NumberFormatException");

    // An instance method that throws, and calls on a null object.
    failures.clear();
    // The object is the one-character string "7", so index 0 exists and a substring from 5 does
    // not.
    jni::Object text = jni::callStatic<jni::Object>("java/lang/String", "valueOf", "(I)Ljava/lang/String;", 7);
    ASSERT_TRUE(text);
    // The signature returns a char while the template asks for an int. A call that went through
    // would give 55, the code of '7', so 0 shows the mismatch was caught first.
    EXPECT_EQ(jni::call<int>(text, "charAt", "(I)C", 0), 0) << "a signature that does not fit is refused";
    EXPECT_EQ(jni::call<std::string>(text, "substring", "(I)Ljava/lang/String;", 5), "");
    EXPECT_EQ(jni::call<std::string>(jni::Object(), "toString", "()Ljava/lang/String;"), "");
    // Three calls but two entries: the one on a null object gives empty text without logging.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("does not fit"), std::string::npos);
    // The caller passed an object and no class name here, and the name appears in Java's dotted
    // form, unlike the slashed names above.
    EXPECT_EQ(failures[1], "jni: java.lang.String.substring threw java.lang.StringIndexOutOfBoundsException");
}

// The native functions run on whatever thread Java calls them from and only post; the posted work
// runs when this test ticks the scheduler.
TEST_F(JniTest, NativeMethodsCalledOnJavaThreadsPostToTheEngineThread) {
    engine::Scheduler scheduler;
    jni::setEngineScheduler(&scheduler);
    // JNI takes plain function pointers, which cannot capture, so the natives reach the test
    // through statics. The two that are touched across threads are atomic.
    static std::atomic<int> reported{0};
    static std::atomic<bool> onJavaThread{false};
    static std::string webType, webId;
    static std::thread::id engineThread;
    // Set again on each run, because statics keep their values if the test is repeated in one
    // process.
    engineThread = std::this_thread::get_id();
    reported = 0;
    struct Natives {
        static void reward(JNIEnv*, jclass, jint type) {
            onJavaThread = std::this_thread::get_id() != engineThread;
            jni::postToEngine([type] { reported = type; });
        }
        static void webLogin(JNIEnv* env, jclass, jstring type, jstring id) {
            // Both texts are copied to C++ strings before posting: a jstring argument is a local
            // reference, valid only during this native call, and env belongs to the calling
            // thread.
            std::string t = jni::toUtf8(env, type), i = jni::toUtf8(env, id);
            jni::postToEngine([t, i] {
                webType = t;
                webId = i;
            });
        }
    };
    // The name and signature fields of JNINativeMethod may be non-const char pointers, which a
    // string literal does not convert to, hence the arrays.
    char rewardName[] = "rewardedVideoOnRedward", rewardSig[] = "(I)V";
    char webName[] = "onWebLogin", webSig[] = "(Ljava/lang/String;Ljava/lang/String;)V";
    ASSERT_TRUE(jni::registerNatives(ADS, {{rewardName, rewardSig, reinterpret_cast<void*>(&Natives::reward)}}));
    ASSERT_TRUE(jni::registerNatives("com/Quillorn/Manager/WebViewClientImpl",
                                     {{webName, webSig, reinterpret_cast<void*>(&Natives::webLogin)}}));

    // Back to the library's own natives afterwards (found by name), for the tests that follow in this process.
    struct Unbind {
        // Done in a destructor so that it also happens when an ASSERT returns from the test early.
        ~Unbind() {
            JNIEnv* e = jni::env();
            for (const char* name : {"com/hoofhaven/app/AdsController", "com/Quillorn/Manager/WebViewClientImpl"}) {
                jni::Local<jclass> cls(e, e->FindClass(name));
                if (cls) e->UnregisterNatives(cls.get());
            }
        }
    } unbind;

    jni::callStatic<void>(ADS, "showRewardVideoAds", "(I)V", 16);
    // Nothing has ticked the scheduler yet, so even a report already posted from the Java thread
    // cannot have changed the value.
    EXPECT_EQ(reported, 0) << "the reward comes a moment later, on the engine thread";
    EXPECT_TRUE(tickUntil(scheduler, [] { return reported != 0; }));
    EXPECT_EQ(reported, 16);
    EXPECT_TRUE(onJavaThread);

    jni::call<void>(manager(), "showActivity", "()V");
    // Waiting for webId is enough for both texts, since one posted task sets webType first and
    // webId after it.
    EXPECT_TRUE(tickUntil(scheduler, [] { return !webId.empty(); }));
    EXPECT_EQ(webType, "google");
    EXPECT_EQ(webId, WEB_ACCOUNT);

    // With no engine running, a report is dropped rather than run on the thread that made it.
    jni::setEngineScheduler(nullptr);
    // The scheduler is put back and updated once after the thread has ended, so a report that had
    // merely been kept for later would run now and set the flag.
    bool ran = false;
    std::thread([&] { jni::postToEngine([&] { ran = true; }); }).join();
    jni::setEngineScheduler(&scheduler);
    scheduler.update(1.f / 60);
    EXPECT_FALSE(ran);
}

// Failed account calls answer with empty text and successful ones with the account's id, so most
// checks compare ids.
TEST_F(JniTest, AccountsAreLocalAndPasswordsAreChecked) {
    jni::Object sdk = manager();
    ASSERT_TRUE(sdk);
    const char* twoTexts = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    const std::string password = "p\u00E455 \U0001F600 word";
    std::string id = jni::call<std::string>(sdk, "registerEmail", twoTexts, "Ann@Example.org", password);
    EXPECT_EQ(id.rfind("email-", 0), 0u) << id;
    // The address differs from the registered one only in upper and lower case, so it counts as
    // the same account, whatever the password.
    EXPECT_EQ(jni::call<std::string>(sdk, "registerEmail", twoTexts, "ann@example.org", "other"), "") << "taken";
    EXPECT_EQ(jni::call<std::string>(sdk, "registerEmail", twoTexts, "no-address", "x"), "");
    EXPECT_EQ(jni::call<std::string>(sdk, "registerEmail", twoTexts, "bo@example.org", ""), "");
    // Logging in ignores case and the spaces around the address, and gives the id from
    // registration.
    EXPECT_EQ(jni::call<std::string>(sdk, "emailLogin", twoTexts, " ann@example.ORG ", password), id);
    // This password lacks only the emoji and one space, so characters beyond the basic plane do
    // count when passwords are compared.
    EXPECT_EQ(jni::call<std::string>(sdk, "emailLogin", twoTexts, "ann@example.org", "p\u00E455 word"), "");
    EXPECT_EQ(jni::call<std::string>(sdk, "emailLogin", twoTexts, "ann@example.org", ""), "");
    EXPECT_EQ(jni::call<std::string>(sdk, "emailLogin", twoTexts, "nobody@example.org", password), "");
    EXPECT_TRUE(jni::call<bool>(sdk, "logoutUser", "()Z"));

    std::string guest = jni::call<std::string>(sdk, "registerGuest", "()Ljava/lang/String;");
    std::string other = jni::call<std::string>(sdk, "registerGuest", "()Ljava/lang/String;");
    // "guest-" and 32 more characters make 38.
    EXPECT_EQ(guest.size(), std::string("guest-").size() + 32) << guest;
    EXPECT_NE(guest, other);
    const char* oneText = "(Ljava/lang/String;)Ljava/lang/String;";
    EXPECT_EQ(jni::call<std::string>(sdk, "guestLogin", oneText, guest), guest);
    EXPECT_EQ(jni::call<std::string>(sdk, "guestLogin", oneText, "guest-0"), "");
    EXPECT_EQ(jni::call<std::string>(sdk, "guestLogin", oneText, ""), "");

    fs::path file = javaSide().dataDir / "accounts.properties";
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    // Looks for the plain ASCII end of the password, which would be found even if the file escaped
    // the other characters. A property key containing "word" would fail this check too.
    EXPECT_EQ(text.str().find("word"), std::string::npos) << "only a hash of the password is kept";
}

// Sealed text is "v1:" followed by Base64. Opening gives back the secret, or empty text for
// anything it cannot accept.
TEST_F(JniTest, TheKeystoreSealsUnderAKeyOnlyTheUserCanRead) {
    const std::string secret = "p\u00E455 \U0001F600 \u4E2D";
    const char* sig = "(Ljava/lang/String;)Ljava/lang/String;";
    std::string sealed = jni::callStatic<std::string>(SECRETS, "seal", sig, secret);
    ASSERT_EQ(sealed.rfind("v1:", 0), 0u) << sealed;
    // Nonce, cipher text and tag, in which the secret's bytes do not stand. (The Base64 text itself may hold
    // any short piece of an ASCII secret by chance.)
    const std::string payload = fromBase64(sealed.substr(3));
    // The secret is 14 bytes in UTF-8, so 12 + 14 + 16 makes 42 bytes; the cipher text is as long
    // as the secret.
    EXPECT_EQ(payload.size(), 12 + secret.size() + 16) << sealed;
    EXPECT_EQ(payload.find(secret), std::string::npos);
    EXPECT_NE(jni::callStatic<std::string>(SECRETS, "seal", sig, secret), sealed) << "a fresh nonce each time";
    EXPECT_EQ(jni::callStatic<std::string>(SECRETS, "open", sig, sealed), secret);

    std::string altered = sealed;
    // Swapping in 'A', or 'B' where an 'A' already stands, always changes the character. Of the 59
    // characters this is index 29, the 26th place counted from 0 in the Base64, which falls in
    // bytes 19 and 20 of the payload: inside the cipher text, which spans bytes 12 to 25.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    // After the altered text come a prefix with nothing behind it, text without the prefix, and a
    // prefix followed by characters that are not Base64.
    for (const std::string& bad : {altered, std::string("v1:"), std::string("plain"), std::string("v1:%%%")})
        EXPECT_EQ(jni::callStatic<std::string>(SECRETS, "open", sig, bad), "") << bad;

    fs::path key = javaSide().keyDir / "secret.key";
    struct stat info {};
    ASSERT_EQ(::stat(key.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 32);
    // A directory needs the execute bit to be entered, hence 0700 where the file has 0600.
    ASSERT_EQ(::stat(javaSide().keyDir.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Only looks the methods up and calls none, so it is free of side effects such as opening a page.
// A method renamed or given other parameters on the Java side shows up here by name.
TEST_F(JniTest, TheJavaSideHasEveryMethodOfTheBridge) {
    constexpr const char* APP = "com/hoofhaven/app/AppActivity";
    constexpr const char* CP = "com/hoofhaven/app/CPController";
    constexpr const char* GA = "com/hoofhaven/app/GAHelper";
    constexpr const char* S = "(Ljava/lang/String;)V";
    constexpr const char* SS = "(Ljava/lang/String;Ljava/lang/String;)V";
    constexpr const char* SIS = "(Ljava/lang/String;ILjava/lang/String;)V";
    constexpr const char* TEXT_OF_TEXT = "(Ljava/lang/String;)Ljava/lang/String;";
    constexpr const char* TEXT_OF_TWO = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    // Stands for any method without parameters that returns text; registerGuest uses it as well.
    constexpr const char* URL = "()Ljava/lang/String;";
    struct Method {
        const char* cls;
        const char* name;
        const char* signature;
        // Rows that leave this out describe static methods; instance methods end with false. The
        // two kinds have separate lookups in JNI, and neither finds the other's methods.
        bool isStatic = true;
    };
    const Method methods[] = {
        {APP, "sendUmengPlayerLevel", "(I)V"},
        {APP, "sendUmengLogEvent", SS},
        {APP, "sendLevelLog", "(II)V"},
        {APP, "restartApp", "()V"},
        {APP, "sendFeedback", "()V"},
        {APP, "showMessage", S},
        {APP, "isUpdateAppFromStore", "()Z"},
        {APP, "gotoGooglePlayStore", "()V"},
        {APP, "onAppUpdateNotice", "()V"},
        {ADS, "hasRewardVideoAds", "()Z"},
        {ADS, "showRewardVideoAds", "(I)V"},
        {ADS, "showRewardVideoAds", "(Ljava/lang/String;I)V"},
        {ADS, "showInterstitial", "()V"},
        {ADS, "delayShowInterstitial", "(F)V"},
        {ADS, "delayShowInterstitial", "(FI)V"},
        {ADS, "showBanner", "()V"},
        {ADS, "hideBanner", "()V"},
        {ADS, "getBannerInScreenRate", "()F"},
        {ADS, "showNativeAds", S},
        {ADS, "loadNewNativeAds", "()V"},
        {ADS, "hideNativeAds", "()V"},
        {ADS, "hasNativeAds", "()Z"},
        {ADS, "showBigBanner", S},
        {ADS, "loadNewBigBanner", "()V"},
        {ADS, "hideBigBanner", "()V"},
        {ADS, "hasBigBanner", "()Z"},
        {ADS, "isAdsBigBanner", "()Z"},
        {ADS, "rewardedVideoOnRedward", "(I)V"},
        {ADS, "getTopLevel", "()I"},
        {CP, "openGooglePlayApp", S},
        {CP, "shareThisApp", S},
        {CP, "rateApp", "()V"},
        {CP, "exitAlert", "()V"},
        {CP, "showPopWindow", "()V"},
        {CP, "ApkVersion", "()Ljava/lang/String;"},
        {GA, "logEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"},
        {GA, "logLevelStart", "(I)V"},
        {GA, "logLevelUp", S},
        {GA, "logLevelEnd", S},
        {GA, "logLevelQuit", S},
        {GA, "setCurrentScene", S},
        {GA, "setCurrentDialog", S},
        {GA, "clickButton", S},
        {GA, "logSpendCoin", SIS},
        {GA, "logEarnCoin", SIS},
        {SECRETS, "seal", TEXT_OF_TEXT},
        {SECRETS, "open", TEXT_OF_TEXT},
        {MANAGER, "getInstance", "()Lcom/Quillorn/Manager/QuillornManager;"},
        {MANAGER, "prepared", "()V"},
        {MANAGER, "onWebLogin", SS},
        {MANAGER, "setGoogleButton", S},
        {MANAGER, "guestLogin", TEXT_OF_TEXT, false},
        {MANAGER, "logoutUser", "()Z", false},
        {MANAGER, "getGoogleAuthUrl", URL, false},
        {MANAGER, "getFacebookAuthUrl", URL, false},
        {MANAGER, "getTwitterAuthUrl", URL, false},
        {MANAGER, "doUserOauthLogin", TEXT_OF_TEXT, false},
        {MANAGER, "isProcessUrl", "(Ljava/lang/String;)Z", false},
        {MANAGER, "emailLogin", TEXT_OF_TWO, false},
        {MANAGER, "registerGuest", URL, false},
        {MANAGER, "registerEmail", TEXT_OF_TWO, false},
        {MANAGER, "showActivity", "()V", false},
        {MANAGER, "setSwtichAccount", "()V", false},
        {MANAGER, "showPrivacePolicy", "()V", false},
        {"com/Quillorn/Manager/WebViewClientImpl", "onWebLogin", SS},
        {"com/Quillorn/Manager/push/PushReceiver", "onAnonymousLogin", "()V"},
    };
    JNIEnv* e = jni::env();
    for (const auto& m : methods) {
        jni::Local<jclass> cls(e, e->FindClass(m.cls));
        // A missing class leaves the id null without a lookup on a null class, so it is reported
        // below like a missing method.
        jmethodID id = !cls         ? nullptr
                       : m.isStatic ? e->GetStaticMethodID(cls.get(), m.name, m.signature)
                                    : e->GetMethodID(cls.get(), m.name, m.signature);
        // A failed lookup leaves an exception pending, which has to go before the next FindClass.
        // EXPECT then lets the loop go on, so one run lists all that is missing.
        e->ExceptionClear();
        EXPECT_NE(id, nullptr) << m.cls << "." << m.name << m.signature;
    }
}

// Works on C++ strings alone, so it uses TEST without the Java fixture.
TEST(JniText, Utf16ConversionHandlesSurrogatesAndMalformedInput) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    // Each pair is checked in both directions. U+10FFFF is the highest code point there is, four
    // bytes in UTF-8 and the last possible surrogate pair in UTF-16.
    const Case both[] = {
        {"", u""},
        {"a\u00FC\u4E2D", u"a\u00FC\u4E2D"},
        {"\U0001F600\U0010FFFF", u"\U0001F600\U0010FFFF"},
    };
    for (const auto& c : both) {
        EXPECT_EQ(jni::utf8ToUtf16(c.utf8), c.utf16);
        EXPECT_EQ(jni::utf16ToUtf8(c.utf16), c.utf8);
    }
    // Malformed UTF-8: a stray continuation, an overlong form, an encoded surrogate (modified UTF-8), a cut end.
    EXPECT_EQ(jni::utf8ToUtf16("\x80"
                               "a"),
              u"\uFFFDa");
    // C0 AF would be '/' written in two bytes instead of one; the pair gives a single replacement
    // character.
    EXPECT_EQ(jni::utf8ToUtf16("\xC0\xAF"), u"\uFFFD");
    // These six bytes are the surrogates D83D and DE00 encoded separately, as modified UTF-8
    // writes U+1F600. Each group of three becomes one replacement character, and they are not
    // joined into the emoji.
    EXPECT_EQ(jni::utf8ToUtf16("\xED\xA0\xBD\xED\xB8\x80"), u"\uFFFD\uFFFD");
    // The first three bytes of U+1F600 without the last: the whole cut sequence becomes one
    // replacement character, not three.
    EXPECT_EQ(jni::utf8ToUtf16("a\xF0\x9F\x98"), u"a\uFFFD");
    // Lone surrogates from Java.
    EXPECT_EQ(jni::utf16ToUtf8(std::u16string(1, u'\xD83D') + u"x"), "\uFFFDx");
    EXPECT_EQ(jni::utf16ToUtf8(std::u16string(1, u'\xDE00')), "\uFFFD");
}

}  // namespace
