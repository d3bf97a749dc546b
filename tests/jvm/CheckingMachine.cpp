/*
 * Starts a Java virtual machine inside the test process and turns whatever it prints into a test
 * failure. The probe class comes from a class loader made here, which also becomes the thread's
 * context loader, and the probe is then told to load the game library. The helpers find methods by
 * name and descriptor and end the process if Java has thrown. The environment kept here belongs to
 * the thread that called `start`, and is null before that and after `stop`.
 */
#include "tests/jvm/CheckingMachine.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <string_view>

namespace tests {
namespace {

/// The machine prints nothing but what its checks find wrong.
jint failOnOutput(FILE*, const char* format, va_list arguments) {
    // A longer message is cut to 511 characters, but the length returned is that of the whole, as
    // `vfprintf` would give it.
    char text[512];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "the virtual machine says: " << text;
    return length;
}

// A descriptor ends with its return type, and a class there ends in ";", so a last "V" can only
// mean void.
bool isVoid(std::string_view descriptor) {
    return descriptor.ends_with('V');
}

}  // namespace

jclass CheckingMachine::start() {
    JavaVMOption options[] = {{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(failOnOutput)},
                              {const_cast<char*>("-Xcheck:jni")},
                              {const_cast<char*>("-XX:+UseSerialGC")},
                              {const_cast<char*>("-XX:-UsePerfData")}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
    if (JNI_CreateJavaVM(&_vm, reinterpret_cast<void**>(&_env), &arguments) != JNI_OK) return nullptr;

    jclass urlType = _env->FindClass("java/net/URL");
    // `URLClassLoader` takes a URL for a folder only if it ends in "/", so the macro's path has to
    // end so.
    jobject url = construct(urlType, "(Ljava/lang/String;)V", _env->NewStringUTF("file:" PROBE_CLASSES));
    jobject loader = construct(_env->FindClass("java/net/URLClassLoader"), "([Ljava/net/URL;)V",
                               _env->NewObjectArray(1, urlType, url));
    jobject thread = callStatic(_env->FindClass("java/lang/Thread"), "currentThread", "()Ljava/lang/Thread;");
    call(thread, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V", loader);
    // `FindClass` would ask the system loader here, which is not told of the probe's folder, so
    // the class is asked of its own loader.
    auto* probe = static_cast<jclass>(call(loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                                           _env->NewStringUTF("tests.Probe")));
    callStatic(probe, "load", "(Ljava/lang/String;)V", _env->NewStringUTF(GAME_LIBRARY));
    return probe;
}

void CheckingMachine::stop() {
    if (_vm) _vm->DestroyJavaVM();
    _vm = nullptr;
    _env = nullptr;
}

jobject CheckingMachine::construct(jclass type, const char* descriptor, jobject argument) {
    return checked(_env->NewObject(type, _env->GetMethodID(type, "<init>", descriptor), argument));
}

jobject CheckingMachine::call(jobject object, const char* name, const char* descriptor, jobject argument) {
    jmethodID method = _env->GetMethodID(_env->GetObjectClass(object), name, descriptor);
    if (!isVoid(descriptor)) return checked(_env->CallObjectMethod(object, method, argument));
    _env->CallVoidMethod(object, method, argument);
    return checked(nullptr);
}

// For a descriptor with "()" the default null is passed but not read, as JNI reads only the
// arguments that the descriptor names.
jobject CheckingMachine::callStatic(jclass type, const char* name, const char* descriptor, jobject argument) {
    jmethodID method = _env->GetStaticMethodID(type, name, descriptor);
    if (!isVoid(descriptor)) return checked(_env->CallStaticObjectMethod(type, method, argument));
    _env->CallStaticVoidMethod(type, method, argument);
    return checked(nullptr);
}

// Comes straight after each call, since few JNI functions may be used while an exception is
// pending. `FatalError` does not return.
jobject CheckingMachine::checked(jobject result) {
    if (_env->ExceptionCheck()) _env->FatalError("the probe could not be loaded");
    return result;
}

}  // namespace tests
