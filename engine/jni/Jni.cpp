#include "engine/jni/Jni.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace engine::jni {

namespace {

constexpr jint VERSION = JNI_VERSION_1_6;

/// What the lookups share. Never destroyed: its global references must outlive static destruction.
struct Shared {
    std::mutex mutex;
    jobject loader = nullptr;  // global reference to the application's class loader
    jmethodID loadClass = nullptr;
    std::map<std::string, jclass, std::less<>> classes;  // global references, kept for the process
    std::map<std::string, jmethodID, std::less<>> methods;
    std::set<std::string, std::less<>> reported;  // lookups already reported missing

    std::mutex postMutex;
    Scheduler* scheduler = nullptr;
};

Shared& shared() {
    static Shared* s = new Shared;
    return *s;
}

std::atomic<JavaVM*> gVM{nullptr};

/// Detaches a thread that this layer attached, when the thread ends.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local Attachment tAttachment;

/// Reports a missing class or method once, loudly (the Java side and the library disagree).
void reportMissing(const std::string& what) {
    {
        std::lock_guard lock(shared().mutex);
        if (!shared().reported.insert(what).second) return;
    }
    fail("jni: {} is missing", what);
}

std::string nameOfClass(JNIEnv* e, jclass cls) {
    if (!cls) return "?";
    Local<jclass> classClass(e, e->GetObjectClass(cls));
    jmethodID getName = e->GetMethodID(classClass.get(), "getName", "()Ljava/lang/String;");
    if (!getName) {
        e->ExceptionClear();
        return "?";
    }
    Local<jstring> name(e, static_cast<jstring>(e->CallObjectMethod(cls, getName)));
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        return "?";
    }
    return toUtf8(e, name.get());
}

/// Logs a cleared exception by its class. Its message is left out on purpose: it may quote a password.
void reportThrown(JNIEnv* e, jthrowable thrown, std::string_view where) {
    std::string name = "?";
    if (thrown) {
        Local<jclass> cls(e, e->GetObjectClass(thrown));
        name = nameOfClass(e, cls.get());
    }
    fail("jni: {} threw {}", where, name);
}

/// The class by its slash-separated path, through the application's class loader; null when missing.
jclass findClass(JNIEnv* e, const char* name) {
    auto& s = shared();
    jobject loader;
    jmethodID loadClass;
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.classes.find(std::string_view(name)); it != s.classes.end()) return it->second;
        loader = s.loader;
        loadClass = s.loadClass;
    }
    jclass local = nullptr;
    if (loader) {
        std::string dotted = name;
        std::replace(dotted.begin(), dotted.end(), '/', '.');
        Local<jstring> binaryName(e, newString(e, dotted));
        if (binaryName) local = static_cast<jclass>(e->CallObjectMethod(loader, loadClass, binaryName.get()));
    } else {
        local = e->FindClass(name);
    }
    if (e->ExceptionCheck()) {
        e->ExceptionClear();  // ClassNotFoundException or NoClassDefFoundError: the caller reports it
        if (local) e->DeleteLocalRef(local);
        return nullptr;
    }
    if (!local) return nullptr;
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    std::lock_guard lock(s.mutex);
    auto [it, added] = s.classes.emplace(name, global);
    if (!added) e->DeleteGlobalRef(global);
    return it->second;
}

jmethodID findStaticMethod(JNIEnv* e, jclass cls, const std::string& key, const char* method, const char* signature) {
    auto& s = shared();
    {
        std::lock_guard lock(s.mutex);
        if (auto it = s.methods.find(key); it != s.methods.end()) return it->second;
    }
    jmethodID id = e->GetStaticMethodID(cls, method, signature);
    if (!id) return nullptr;  // an exception is pending: NoSuchMethodError, or the class failed to initialise
    std::lock_guard lock(s.mutex);
    s.methods.emplace(key, id);
    return id;
}

/// Skips one type in a signature; false at its end or on a type this layer does not pass.
bool nextType(const char*& at, char* type) {
    char c = *at;
    if (c == 'Z' || c == 'I' || c == 'J' || c == 'F' || c == 'D' || c == 'V') {
        *type = c;
        ++at;
        return true;
    }
    if (c == 'L' || c == '[') {
        while (*at == '[')
            ++at;
        if (*at == 'L') {
            while (*at && *at != ';')
                ++at;
            if (!*at) return false;
        } else if (!*at) {
            return false;
        }
        ++at;
        *type = 'L';
        return true;
    }
    return false;
}

/// Whether the signature takes exactly these arguments and gives this result ('s': a Java string).
bool fits(const char* signature, char result, const detail::Arg* args, size_t count) {
    const char* at = signature;
    if (*at++ != '(') return false;
    for (size_t i = 0; i < count; ++i) {
        char type;
        if (*at == ')' || !nextType(at, &type) || type == 'V' || type != args[i].type) return false;
    }
    if (*at++ != ')') return false;
    if (result == 's') return std::string_view(at) == "Ljava/lang/String;";
    char type;
    const char* end = at;
    return nextType(end, &type) && *end == '\0' && type == result;
}

jvalue callMethod(JNIEnv* e, jobject target, jclass cls, jmethodID id, char result, const jvalue* values) {
    jvalue v{};
    if (target) {
        switch (result) {
            case 'V':
                e->CallVoidMethodA(target, id, values);
                break;
            case 'Z':
                v.z = e->CallBooleanMethodA(target, id, values);
                break;
            case 'I':
                v.i = e->CallIntMethodA(target, id, values);
                break;
            case 'J':
                v.j = e->CallLongMethodA(target, id, values);
                break;
            case 'F':
                v.f = e->CallFloatMethodA(target, id, values);
                break;
            case 'D':
                v.d = e->CallDoubleMethodA(target, id, values);
                break;
            default:
                v.l = e->CallObjectMethodA(target, id, values);
                break;
        }
    } else {
        switch (result) {
            case 'V':
                e->CallStaticVoidMethodA(cls, id, values);
                break;
            case 'Z':
                v.z = e->CallStaticBooleanMethodA(cls, id, values);
                break;
            case 'I':
                v.i = e->CallStaticIntMethodA(cls, id, values);
                break;
            case 'J':
                v.j = e->CallStaticLongMethodA(cls, id, values);
                break;
            case 'F':
                v.f = e->CallStaticFloatMethodA(cls, id, values);
                break;
            case 'D':
                v.d = e->CallStaticDoubleMethodA(cls, id, values);
                break;
            default:
                v.l = e->CallStaticObjectMethodA(cls, id, values);
                break;
        }
    }
    return v;
}

}  // namespace

JavaVM* vm() { return gVM.load(std::memory_order_acquire); }

JNIEnv* env() {
    JavaVM* machine = vm();
    if (!machine) return nullptr;
    JNIEnv* e = nullptr;
    jint status = machine->GetEnv(reinterpret_cast<void**>(&e), VERSION);
    if (status == JNI_OK) return e;
    if (status != JNI_EDETACHED) return nullptr;
    char name[] = "hoofhaven native";
    JavaVMAttachArgs args{VERSION, name, nullptr};
    if (machine->AttachCurrentThread(reinterpret_cast<void**>(&e), &args) != JNI_OK) return nullptr;
    tAttachment.vm = machine;
    return e;
}

void setVM(JavaVM* machine) {
    if (!machine) return;
    auto& s = shared();
    {
        std::lock_guard lock(s.mutex);
        if (vm() == machine && s.loader) return;
        gVM.store(machine, std::memory_order_release);
    }
    JNIEnv* e = env();
    if (!e) return;
    // The application's classes are visible to this thread's context class loader; keep it, so that a
    // thread Java never started (whose FindClass sees only the system's classes) finds them as well.
    Local<jclass> threadClass(e, e->FindClass("java/lang/Thread"));
    Local<jclass> loaderClass(e, e->FindClass("java/lang/ClassLoader"));
    if (clearException(e, "java.lang.Thread") || !threadClass || !loaderClass) return;
    jmethodID current = e->GetStaticMethodID(threadClass.get(), "currentThread", "()Ljava/lang/Thread;");
    jmethodID contextLoader = e->GetMethodID(threadClass.get(), "getContextClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID systemLoader =
        e->GetStaticMethodID(loaderClass.get(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = e->GetMethodID(loaderClass.get(), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (clearException(e, "java.lang.ClassLoader")) return;
    Local<jobject> thread(e, e->CallStaticObjectMethod(threadClass.get(), current));
    if (clearException(e, "java.lang.Thread.currentThread") || !thread) return;
    Local<jobject> loader(e, e->CallObjectMethod(thread.get(), contextLoader));
    if (clearException(e, "java.lang.Thread.getContextClassLoader")) return;
    Local<jobject> fallback(e, loader ? nullptr : e->CallStaticObjectMethod(loaderClass.get(), systemLoader));
    if (clearException(e, "java.lang.ClassLoader.getSystemClassLoader")) return;
    jobject chosen = loader ? loader.get() : fallback.get();
    if (!chosen) return;
    jobject global = e->NewGlobalRef(chosen);
    std::lock_guard lock(s.mutex);
    if (s.loader) {
        e->DeleteGlobalRef(global);
        return;
    }
    s.loader = global;
    s.loadClass = loadClass;
}

Object::Object(JNIEnv* env, jobject object) {
    if (!env || !object) return;
    jobject global = env->NewGlobalRef(object);
    if (!global) return;
    ref_.reset(global, [](jobject ref) {
        if (JNIEnv* e = jni::env()) e->DeleteGlobalRef(ref);
    });
}

std::u16string utf8ToUtf16(std::string_view in) {
    std::u16string out;
    out.reserve(in.size());
    auto byte = [&](size_t i) { return static_cast<unsigned char>(in[i]); };
    for (size_t i = 0; i < in.size();) {
        unsigned char c = byte(i);
        char32_t cp;
        size_t length;
        char32_t least;
        if (c < 0x80) {
            cp = c, length = 1, least = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F, length = 2, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, length = 3, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07, length = 4, least = 0x10000;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        size_t k = 1;
        for (; k < length && i + k < in.size() && (byte(i + k) & 0xC0) == 0x80; ++k)
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        // Truncated, overlong, surrogate or out-of-range sequences stand for one replacement character.
        if (k < length || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(u'\uFFFD');
            i += k;
            continue;
        }
        i += length;
        if (cp < 0x10000) {
            out.push_back(static_cast<char16_t>(cp));
        } else {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        }
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

jstring newString(JNIEnv* e, std::string_view utf8) {
    std::u16string units = utf8ToUtf16(utf8);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring s = e->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!s) e->ExceptionClear();  // OutOfMemoryError
    return s;
}

std::string toUtf8(JNIEnv* e, jstring text) {
    if (!text) return {};
    jsize length = e->GetStringLength(text);
    std::u16string units(static_cast<size_t>(length), u'\0');
    e->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (e->ExceptionCheck()) {
        e->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

bool clearException(JNIEnv* e, std::string_view where) {
    if (!e->ExceptionCheck()) return false;
    Local<jthrowable> thrown(e, e->ExceptionOccurred());
    e->ExceptionClear();
    reportThrown(e, thrown.get(), where);
    return true;
}

namespace detail {

Result invoke(const Object* target, const char* className, const char* method, const char* signature, char result,
              const Arg* args, size_t count) {
    Result r;
    if (!vm()) return r;  // the game runs without Java: every call is neutral, and quiet
    if (!fits(signature, result, args, count)) {
        fail("jni: {}.{} {} does not fit the arguments or the result", className ? className : "object", method,
             signature);
        return r;
    }
    if (target && !*target) return r;
    JNIEnv* e = env();
    if (!e) return r;

    jmethodID id = nullptr;
    jclass cls = nullptr;
    Local<jclass> own(e, target ? e->GetObjectClass(target->get()) : nullptr);
    // Named only when something goes wrong: an instance's class name costs a call into Java.
    auto where = [&] { return (target ? nameOfClass(e, own.get()) : std::string(className)) + "." + method; };
    if (target) {
        id = e->GetMethodID(own.get(), method, signature);
    } else {
        cls = findClass(e, className);
        if (!cls) {
            reportMissing(std::string("class ") + className);
            return r;
        }
        id = findStaticMethod(e, cls, std::string(className) + "." + method + signature, method, signature);
    }
    if (!id) {
        // NoSuchMethodError says only that it is missing; anything else (a failed static initialiser) is logged.
        Local<jthrowable> thrown(e, e->ExceptionOccurred());
        e->ExceptionClear();
        if (thrown) {
            Local<jclass> noSuchMethod(e, e->FindClass("java/lang/NoSuchMethodError"));
            if (!noSuchMethod || !e->IsInstanceOf(thrown.get(), noSuchMethod.get())) {
                e->ExceptionClear();
                reportThrown(e, thrown.get(), where());
                return r;
            }
        }
        reportMissing(where() + signature);
        return r;
    }

    std::vector<jvalue> values(count + 1);
    std::vector<jstring> strings;
    strings.reserve(count);
    bool ready = true;
    for (size_t i = 0; i < count && ready; ++i) {
        if (args[i].isText) {
            jstring s = newString(e, args[i].text);
            ready = s != nullptr;
            strings.push_back(s);
            values[i].l = s;
        } else {
            values[i] = args[i].value;
        }
    }
    jvalue v{};
    if (ready)
        v = callMethod(e, target ? target->get() : nullptr, cls, id, result == 's' ? 'L' : result, values.data());
    for (jstring s : strings)
        if (s) e->DeleteLocalRef(s);
    if (!ready) return r;
    if (e->ExceptionCheck()) {
        Local<jthrowable> thrown(e, e->ExceptionOccurred());
        e->ExceptionClear();
        reportThrown(e, thrown.get(), where());
        return r;
    }
    if (result == 's') {
        Local<jstring> text(e, static_cast<jstring>(v.l));
        r.text = toUtf8(e, text.get());
    } else if (result == 'L') {
        Local<jobject> object(e, v.l);
        r.object = Object(e, object.get());
    } else {
        r.value = v;
    }
    r.ok = true;
    return r;
}

}  // namespace detail

bool registerNatives(const char* className, std::initializer_list<JNINativeMethod> methods) {
    JNIEnv* e = env();
    if (!e) return false;
    jclass cls = findClass(e, className);
    if (!cls) {
        reportMissing(std::string("class ") + className);
        return false;
    }
    if (e->RegisterNatives(cls, methods.begin(), static_cast<jint>(methods.size())) != JNI_OK) {
        clearException(e, std::string(className) + ".registerNatives");
        return false;
    }
    return true;
}

void setEngineScheduler(Scheduler* scheduler) {
    std::lock_guard lock(shared().postMutex);
    shared().scheduler = scheduler;
}

void postToEngine(std::function<void()> fn) {
    std::lock_guard lock(shared().postMutex);
    if (shared().scheduler) shared().scheduler->performFunctionInMainThread(std::move(fn));
}

}  // namespace engine::jni

/// Java loaded the library (System.loadLibrary): keep the VM. A host that made the VM has handed it over
/// already, and the same VM is kept.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::jni::setVM(vm);
    return JNI_VERSION_1_6;
}
