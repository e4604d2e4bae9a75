#pragma once
// The classes and static methods the Java calls look up, kept for the process, and the loud reports of
// what went wrong on the Java side. For the calls of this folder; code calls Java through Jni.h.

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

/// The class by its slash-separated path, through the application's class loader; null when missing.
jclass findClass(JNIEnv* e, const char* name);
/// A static method of cls, kept under `key` once found; null with an exception pending when missing.
jmethodID findStaticMethod(JNIEnv* e, jclass cls, const std::string& key, const char* method, const char* signature);
/// Reports a missing class or method once, loudly (the Java side and the library disagree).
void reportMissing(const std::string& what);
/// Logs a cleared exception by its class. Its message is left out on purpose: it may quote a password.
void reportThrown(JNIEnv* e, jthrowable thrown, std::string_view where);
/// The Java name of a class; "?" when it can't be had.
std::string nameOfClass(JNIEnv* e, jclass cls);

}  // namespace engine::jni
