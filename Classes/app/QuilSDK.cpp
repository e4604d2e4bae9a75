#include "app/QuilSDK.h"

#include <atomic>
#include <memory>
#include <type_traits>

#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {

constexpr const char* MANAGER_CLASS = "com/Quillorn/Manager/QuillornManager";
constexpr const char* GET_INSTANCE = "()Lcom/Quillorn/Manager/QuillornManager;";
constexpr const char* NOTHING = "()V";
constexpr const char* TEXT = "()Ljava/lang/String;";
constexpr const char* TEXT_OF_TEXT = "(Ljava/lang/String;)Ljava/lang/String;";
constexpr const char* TEXT_OF_TWO = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

/// Set once the service has said it is ready; read by the engine thread, written by a Java thread.
std::atomic<bool> gPrepared{false};

/// The manager and the listeners. Engine thread only. Never destroyed: the manager's global reference
/// would otherwise be released during static destruction, when the VM may be gone.
struct State {
    jni::Object manager;
    std::unique_ptr<LoginNotifier> login;
    std::unique_ptr<WebLoginNotifier> web;
};

State& state() {
    static auto* s = new State;
    return *s;
}

/// The service's manager, fetched on first use and kept for the process; null without it.
const jni::Object& manager() {
    State& s = state();
    if (!s.manager) s.manager = jni::callStatic<jni::Object>(MANAGER_CLASS, "getInstance", GET_INSTANCE);
    return s.manager;
}

/// Calls a method of the manager once the service is ready; R's neutral value otherwise.
template <class R, class... A>
R callManager(const char* method, const char* signature, const A&... args) {
    if (!gPrepared.load(std::memory_order_acquire) || !jni::vm()) {
        if constexpr (std::is_void_v<R>)
            return;
        else
            return R{};
    }
    return jni::call<R>(manager(), method, signature, args...);
}

}  // namespace

void QuilSDK::setLoginNotifier(LoginNotifier* notifier) {
    if (state().login.get() != notifier) state().login.reset(notifier);
}

void QuilSDK::setWebLoginNotifier(WebLoginNotifier* notifier) {
    if (state().web.get() != notifier) state().web.reset(notifier);
}

bool QuilSDK::isPrepared() { return gPrepared.load(std::memory_order_acquire) && jni::vm(); }

std::string QuilSDK::guestLogin(const char* name) { return callManager<std::string>("guestLogin", TEXT_OF_TEXT, name); }

bool QuilSDK::logout() { return callManager<bool>("logoutUser", "()Z"); }

std::string QuilSDK::getGoogleAuthUrl() { return callManager<std::string>("getGoogleAuthUrl", TEXT); }

std::string QuilSDK::getFacebookAuthUrl() { return callManager<std::string>("getFacebookAuthUrl", TEXT); }

std::string QuilSDK::getTwitterAuthUrl() { return callManager<std::string>("getTwitterAuthUrl", TEXT); }

std::string QuilSDK::doUserOauthLogin(const char* url) {
    return callManager<std::string>("doUserOauthLogin", TEXT_OF_TEXT, url);
}

bool QuilSDK::isProcessUrl(const char* url) { return callManager<bool>("isProcessUrl", "(Ljava/lang/String;)Z", url); }

std::string QuilSDK::emailLogin(const char* email, const char* password) {
    return callManager<std::string>("emailLogin", TEXT_OF_TWO, email, password);
}

std::string QuilSDK::registerGuest() { return callManager<std::string>("registerGuest", TEXT); }

std::string QuilSDK::registerEmail(const char* email, const char* password) {
    return callManager<std::string>("registerEmail", TEXT_OF_TWO, email, password);
}

void QuilSDK::showActivity() { callManager<void>("showActivity", NOTHING); }

void QuilSDK::setSwtichAccount() { callManager<void>("setSwtichAccount", NOTHING); }

void QuilSDK::showPrivacePolicy() { callManager<void>("showPrivacePolicy", NOTHING); }

// The service's reports, on its Java threads. Each is handed to the engine thread, where the listener of
// that moment hears it: a listener may then touch the store and the scenes, and may be replaced at any time.

namespace {

void reportWebLogin(JNIEnv* env, jstring type, jstring id) {
    std::string provider = jni::toUtf8(env, type), account = jni::toUtf8(env, id);
    jni::postToEngine([provider, account] {
        if (WebLoginNotifier* web = state().web.get()) web->onLoginSuccess(provider.c_str(), account.c_str());
    });
}

}  // namespace

extern "C" JNIEXPORT void JNICALL Java_com_Quillorn_Manager_QuillornManager_prepared(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) jni::setVM(vm);
    gPrepared.store(true, std::memory_order_release);
}

extern "C" JNIEXPORT void JNICALL Java_com_Quillorn_Manager_QuillornManager_onWebLogin(JNIEnv* env, jclass,
                                                                                       jstring type, jstring id) {
    reportWebLogin(env, type, id);
}

extern "C" JNIEXPORT void JNICALL Java_com_Quillorn_Manager_WebViewClientImpl_onWebLogin(JNIEnv* env, jclass,
                                                                                         jstring type, jstring id) {
    reportWebLogin(env, type, id);
}

/// The service disables the web sign-in button while its sign-in runs; what the text says is not used.
extern "C" JNIEXPORT void JNICALL Java_com_Quillorn_Manager_QuillornManager_setGoogleButton(JNIEnv*, jclass, jstring) {
    jni::postToEngine([] {
        if (WebLoginNotifier* web = state().web.get()) web->onGoogleButton(false);
    });
}

extern "C" JNIEXPORT void JNICALL Java_com_Quillorn_Manager_push_PushReceiver_onAnonymousLogin(JNIEnv*, jclass) {
    jni::postToEngine([] {
        if (LoginNotifier* login = state().login.get()) login->onAnonymousLogin();
    });
}
