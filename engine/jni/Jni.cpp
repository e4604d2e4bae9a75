/*
 * Connects native threads to the Java VM and caches the classes and methods they look up. setVM()
 * has to come first: it stores the VM and a class loader, on which env() and findClass() then
 * depend. Lookups share one locked set of maps, while posting to the engine has a lock of its own.
 * Java exceptions are cleared here and reported by class name, so that later JNI calls can go
 * ahead.
 */
#include "engine/jni/Jni.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/jni/JniLookup.h"

namespace engine::jni {

namespace {

constexpr jint VERSION = JNI_VERSION_1_6;

/// What the lookups share. Never destroyed: its global references must outlive static destruction.
struct Shared {
    // Guards the loader pair, the caches and the reported set; postMutex below guards only the
    // scheduler, so posting never waits for a lookup.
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

// Read without a lock by env(); the release store in setVM() pairs with the acquire load in vm().
std::atomic<JavaVM*> gVM{nullptr};

/// Detaches a thread that this layer attached, when the thread ends.
struct Attachment {
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
// One for each thread, with vm left null unless env() did the attaching, so threads that Java owns
// are not detached by it.
thread_local Attachment tAttachment;

}  // namespace

void reportMissing(const std::string& what) {
    {
        // The lock covers only the insertion and is released before the message is logged. A name
        // already in the set returns silently.
        std::lock_guard lock(shared().mutex);
        if (!shared().reported.insert(what).second) return;
    }
    fail("jni: {} is missing", what);
}

// Asks Java through Class.getName(). No exception may be pending on entry, as this makes JNI
// calls; its own failures are cleared and give "?".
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

void reportThrown(JNIEnv* e, jthrowable thrown, std::string_view where) {
    std::string name = "?";
    if (thrown) {
        Local<jclass> cls(e, e->GetObjectClass(thrown));
        name = nameOfClass(e, cls.get());
    }
    fail("jni: {} threw {}", where, name);
}

// Returns a global reference owned by the cache, which callers must not delete, or null with no
// exception pending. Failures aren't cached, so a later call tries again.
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
        // loadClass() wants dots where FindClass() wants slashes: java/lang/String becomes
        // java.lang.String.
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
    // The lock was open during the lookup, so another thread may have stored the class first; its
    // reference wins and this one is released.
    if (!added) e->DeleteGlobalRef(global);
    return it->second;
}

// A cached key is returned without looking at the class, method or signature, so the key must tell
// all three apart. On failure the Java exception is left for the caller to clear.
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

JavaVM* vm() { return gVM.load(std::memory_order_acquire); }

// Gives the calling thread's environment, attaching the thread if needed. The result belongs to
// this thread and must not be handed to another. Null means that no VM is set or that attaching
// failed.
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
    // Recorded only after a successful attach, so that the thread's end detaches it exactly once.
    tAttachment.vm = machine;
    return e;
}

void setVM(JavaVM* machine) {
    if (!machine) return;
    auto& s = shared();
    {
        std::lock_guard lock(s.mutex);
        // A repeated call with the same VM does nothing once a loader is kept; if an earlier call
        // found none, the search runs again.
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
    // A thread may have no context class loader, in which case the system one is asked for.
    Local<jobject> fallback(e, loader ? nullptr : e->CallStaticObjectMethod(loaderClass.get(), systemLoader));
    if (clearException(e, "java.lang.ClassLoader.getSystemClassLoader")) return;
    jobject chosen = loader ? loader.get() : fallback.get();
    if (!chosen) return;
    jobject global = e->NewGlobalRef(chosen);
    std::lock_guard lock(s.mutex);
    // Two threads may both get this far, since no lock is held during the Java calls; the first
    // loader stays.
    if (s.loader) {
        e->DeleteGlobalRef(global);
        return;
    }
    // Both are set under the lock, so findClass() copies a loader together with its method.
    s.loader = global;
    s.loadClass = loadClass;
}

Object::Object(JNIEnv* env, jobject object) {
    if (!env || !object) return;
    jobject global = env->NewGlobalRef(object);
    if (!global) return;
    // The last owner may let go on any thread, so the deleter asks for that thread's own
    // environment instead of keeping the one passed in.
    ref_.reset(global, [](jobject ref) {
        if (JNIEnv* e = jni::env()) e->DeleteGlobalRef(ref);
    });
}

bool clearException(JNIEnv* e, std::string_view where) {
    if (!e->ExceptionCheck()) return false;
    // The order matters: the exception must be fetched before it is cleared, and cleared before
    // reportThrown() calls into Java for its name.
    Local<jthrowable> thrown(e, e->ExceptionOccurred());
    e->ExceptionClear();
    reportThrown(e, thrown.get(), where);
    return true;
}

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

// Pass null before destroying the scheduler: once this returns, no postToEngine() call is still
// using the old one.
void setEngineScheduler(Scheduler* scheduler) {
    std::lock_guard lock(shared().postMutex);
    shared().scheduler = scheduler;
}

void postToEngine(std::function<void()> fn) {
    // Held through the hand-over, so the scheduler can't be replaced between the test and the
    // call. With no scheduler set, fn is dropped.
    std::lock_guard lock(shared().postMutex);
    if (shared().scheduler) shared().scheduler->performFunctionInMainThread(std::move(fn));
}

}  // namespace engine::jni

/// Java loaded the library (System.loadLibrary): keep the VM. A host that made the VM has handed it over
/// already, and the same VM is kept.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // Runs on the thread that loads the library, so it is that thread's context class loader that
    // gets kept.
    engine::jni::setVM(vm);
    return JNI_VERSION_1_6;
}
