/*
 * Carries one Java call from the templates in Jni.h into the VM and back. The call first has its
 * signature text compared with the C++ argument and result types, then its class and method
 * resolved, its texts turned into Java strings, and its result converted. Every early return
 * leaves Result::ok false, which take answers with the fallback. A Java exception is cleared
 * before the lookups and reports that follow it, since most JNI functions must not run while one
 * is pending.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/jni/Jni.h"
#include "engine/jni/JniLookup.h"

namespace engine::jni {

namespace {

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
            // An unclosed class name stops at the terminator; stepping on would read past the
            // string.
            if (!*at) return false;
        } else if (!*at) {
            return false;
        }
        ++at;
        *type = 'L';
        return true;
    }
    // B, C and S end here, since no Arg carries them; an array such as "[B" has already passed
    // above as L.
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

// A non-null target selects the instance call and cls is ignored; otherwise the static call uses
// cls. An object result is a new local reference that the caller must release, and after a throw
// the value means nothing, so the caller checks for an exception before using it.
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
    // Checked after the signature, so a mismatch is reported even when the target is null, while a
    // null target itself stays quiet.
    if (target && !*target) return r;
    JNIEnv* e = env();
    if (!e) return r;

    jmethodID id = nullptr;
    jclass cls = nullptr;
    // For a static call this holds null and releases nothing; cls comes from findClass and is not
    // released here.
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
        // The signature is part of the key, as in "com/example/Ads.hasVideo()Z", so overloads
        // don't share an entry.
        id = findStaticMethod(e, cls, std::string(className) + "." + method + signature, method, signature);
    }
    if (!id) {
        // NoSuchMethodError says only that it is missing; anything else (a failed static initialiser) is logged.
        Local<jthrowable> thrown(e, e->ExceptionOccurred());
        // The exception must be cleared before FindClass; the local reference in thrown keeps it
        // available for the checks below.
        e->ExceptionClear();
        if (thrown) {
            Local<jclass> noSuchMethod(e, e->FindClass("java/lang/NoSuchMethodError"));
            if (!noSuchMethod || !e->IsInstanceOf(thrown.get(), noSuchMethod.get())) {
                // FindClass may itself have thrown; that is cleared too, because the report and
                // where() call into Java.
                e->ExceptionClear();
                reportThrown(e, thrown.get(), where());
                return r;
            }
        }
        reportMissing(where() + signature);
        return r;
    }

    // One spare element gives the call a real array even without arguments.
    std::vector<jvalue> values(count + 1);
    // Holds only the strings made here. Object arguments belong to the caller and must not be
    // deleted with them.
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
    // Runs also when a string could not be made or the method threw; DeleteLocalRef is allowed
    // with an exception pending. On a native thread that stays attached, these references would
    // otherwise pile up.
    for (jstring s : strings)
        if (s) e->DeleteLocalRef(s);
    if (!ready) return r;
    if (e->ExceptionCheck()) {
        Local<jthrowable> thrown(e, e->ExceptionOccurred());
        e->ExceptionClear();
        reportThrown(e, thrown.get(), where());
        return r;
    }
    // A null Java string becomes the empty text with ok true, so it counts as an answer and
    // callStaticOr does not use its fallback.
    if (result == 's') {
        Local<jstring> text(e, static_cast<jstring>(v.l));
        r.text = toUtf8(e, text.get());
    } else if (result == 'L') {
        // Object takes its own global reference before the local one is released at the end of
        // this block.
        Local<jobject> object(e, v.l);
        r.object = Object(e, object.get());
    } else {
        r.value = v;
    }
    r.ok = true;
    return r;
}

}  // namespace detail

}  // namespace engine::jni
