#pragma once

#include <jni.h>

namespace tests {

/// A virtual machine that checks every call across the boundary and fails the test on anything it says. As on
/// a phone, the app's classes (ours, in the probe's folder) have a loader of their own, which has loaded the
/// game library. A process can start only one.
class CheckingMachine {
public:
    /// Gives the class "tests.Probe".
    static jclass start();
    static void stop();
    static JNIEnv* env() { return _env; }

private:
    static jobject construct(jclass type, const char* descriptor, jobject argument);
    static jobject call(jobject object, const char* name, const char* descriptor, jobject argument);
    static jobject callStatic(jclass type, const char* name, const char* descriptor,
                              jobject argument = nullptr);
    static jobject checked(jobject result);

    static inline JavaVM* _vm = nullptr;
    static inline JNIEnv* _env = nullptr;
};

}  // namespace tests
