#pragma once
// Calls into the host's Java side, and what native methods called from Java need.
//
// The VM is handed over once: by the library's JNI_OnLoad when Java loads it, or by a host that created
// the VM itself. Lookups go through the class loader of the thread that handed it over, so the
// application's classes are found from any thread, also from threads that Java never started.
//
// Every call is forgiving: without a VM, with a missing class or method, or when Java throws, the call
// yields the neutral result (0, false, 0.0, the empty text, a null object) and the game goes on. A Java
// exception is cleared and logged by class and method name only; what it says is never logged, since it
// may carry what the player typed.
//
//   bool ready = jni::callStatic<bool>("com/example/Ads", "hasVideo", "()Z");
//   std::string id = jni::call<std::string>(manager, "login", "(Ljava/lang/String;)Ljava/lang/String;", name);
//
// Arguments may be bool, int, int64_t, float, double, text (std::string, std::string_view, const char*) and
// jni::Object; text crosses as real UTF-16, characters beyond the basic plane included. The signature must
// agree with the argument and result types; a mismatch is a programming error and fails loudly.

#include <jni.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
class Scheduler;
}

namespace engine::jni {

/// The process's Java VM, or null when the game runs without Java.
JavaVM* vm();
/// Takes the VM (again: the same VM is kept) and the calling thread's class loader for later lookups.
void setVM(JavaVM* vm);
/// The calling thread's environment, attaching the thread first when it is not attached (a thread this
/// layer attached is detached when it ends). Null without a VM.
JNIEnv* env();

/// A global reference, shared by copies and released with the last of them.
class Object {
public:
    Object() = default;
    /// Makes a new global reference to `object` (which the caller still releases itself).
    Object(JNIEnv* env, jobject object);
    jobject get() const { return ref_ ? ref_.get() : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::shared_ptr<std::remove_pointer_t<jobject>> ref_;
};

/// A local reference released when it goes out of scope.
template <class T>
class Local {
public:
    Local(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~Local() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    T get() const { return ref_; }
    explicit operator bool() const { return ref_ != nullptr; }

private:
    JNIEnv* env_;
    T ref_;
};

/// UTF-8 to a new local Java string (malformed bytes become U+FFFD); null when Java is out of memory.
jstring newString(JNIEnv* env, std::string_view utf8);
/// A Java string as UTF-8 (a lone surrogate becomes U+FFFD); empty for null.
std::string toUtf8(JNIEnv* env, jstring text);
/// The conversions themselves, without Java.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view utf16);

/// Clears a pending exception and logs the exception's class with `where`; true when there was one.
bool clearException(JNIEnv* env, std::string_view where);

/// Binds native methods of a class explicitly (the usual way is exported `Java_<package>_<Class>_<method>`
/// functions, which Java finds by name once it has loaded the library). False when the class is missing.
bool registerNatives(const char* className, std::initializer_list<JNINativeMethod> methods);

/// Names the engine thread's scheduler (null when the engine stops). Native methods run on Java threads;
/// they hand their work to `postToEngine` and never touch a node themselves.
void setEngineScheduler(Scheduler* scheduler);
/// Safe from any thread: `fn` runs on the engine thread at its next tick. Dropped when no engine runs.
/// `fn` captures by value what it needs.
void postToEngine(std::function<void()> fn);

namespace detail {

struct Arg {
    char type;       // the signature letter: Z I J F D, or L for an object or a text
    jvalue value{};  // the primitive, or the object
    std::string_view text;
    bool isText = false;
};

inline Arg arg(bool v) { return {'Z', jvalue{.z = static_cast<jboolean>(v ? JNI_TRUE : JNI_FALSE)}}; }
inline Arg arg(int v) { return {'I', jvalue{.i = v}}; }
inline Arg arg(int64_t v) { return {'J', jvalue{.j = v}}; }
inline Arg arg(float v) { return {'F', jvalue{.f = v}}; }
inline Arg arg(double v) { return {'D', jvalue{.d = v}}; }
inline Arg arg(std::string_view v) { return {'L', {}, v, true}; }
inline Arg arg(const std::string& v) { return arg(std::string_view(v)); }
inline Arg arg(const char* v) { return arg(std::string_view(v ? v : "")); }
inline Arg arg(const Object& v) { return {'L', jvalue{.l = v.get()}}; }

struct Result {
    bool ok = false;
    jvalue value{};
    std::string text;
    Object object;
};

/// Calls a static method (target null, class by name) or an instance method of `target`.
Result invoke(const Object* target, const char* className, const char* method, const char* signature, char result,
              const Arg* args, size_t count);

template <class R>
constexpr char resultType() {
    if constexpr (std::is_void_v<R>)
        return 'V';
    else if constexpr (std::is_same_v<R, bool>)
        return 'Z';
    else if constexpr (std::is_same_v<R, int>)
        return 'I';
    else if constexpr (std::is_same_v<R, int64_t>)
        return 'J';
    else if constexpr (std::is_same_v<R, float>)
        return 'F';
    else if constexpr (std::is_same_v<R, double>)
        return 'D';
    else if constexpr (std::is_same_v<R, std::string>)
        return 's';
    else if constexpr (std::is_same_v<R, Object>)
        return 'L';
    else
        static_assert(!sizeof(R), "a result is void, bool, int, int64_t, float, double, std::string or Object");
}

template <class R>
R take(const Result& r, R fallback) {
    if (!r.ok) return fallback;
    if constexpr (std::is_same_v<R, bool>)
        return r.value.z == JNI_TRUE;
    else if constexpr (std::is_same_v<R, int>)
        return r.value.i;
    else if constexpr (std::is_same_v<R, int64_t>)
        return r.value.j;
    else if constexpr (std::is_same_v<R, float>)
        return r.value.f;
    else if constexpr (std::is_same_v<R, double>)
        return r.value.d;
    else if constexpr (std::is_same_v<R, std::string>)
        return r.text;
    else
        return r.object;
}

template <class R, class... A>
R call(R fallback, const Object* target, const char* className, const char* method, const char* signature,
       const A&... args) {
    Arg list[sizeof...(A) + 1] = {arg(args)...};
    return take<R>(invoke(target, className, method, signature, resultType<R>(), list, sizeof...(A)), fallback);
}

}  // namespace detail

/// Calls `className.method` (a slash-separated class path) and gives its result, or R's neutral value.
template <class R, class... A>
R callStatic(const char* className, const char* method, const char* signature, const A&... args) {
    if constexpr (std::is_void_v<R>) {
        detail::Arg list[sizeof...(A) + 1] = {detail::arg(args)...};
        detail::invoke(nullptr, className, method, signature, 'V', list, sizeof...(A));
    } else {
        return detail::call<R>(R{}, nullptr, className, method, signature, args...);
    }
}

/// The same with another neutral result (a banner's share of the screen is 75 when nobody answers).
template <class R, class... A>
R callStaticOr(R fallback, const char* className, const char* method, const char* signature, const A&... args) {
    return detail::call<R>(fallback, nullptr, className, method, signature, args...);
}

/// Calls an instance method of `target`; R's neutral value when `target` is null or the call fails.
template <class R, class... A>
R call(const Object& target, const char* method, const char* signature, const A&... args) {
    if constexpr (std::is_void_v<R>) {
        detail::Arg list[sizeof...(A) + 1] = {detail::arg(args)...};
        detail::invoke(&target, nullptr, method, signature, 'V', list, sizeof...(A));
    } else {
        return detail::call<R>(R{}, &target, nullptr, method, signature, args...);
    }
}

}  // namespace engine::jni
