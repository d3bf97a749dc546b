#pragma once

#include <jni.h>

#include "engine/java/JavaPart.h"

namespace engine {

/// The Java part on a real virtual machine, linked when that machine loads this library. A thread that it
/// does not know is attached at its first call and detached when it ends.
class VirtualMachine : public JavaPart {
public:
    /// On a Java thread of the app's, whose class loader it keeps for good: by itself, a native thread would
    /// find only the system's classes.
    explicit VirtualMachine(JavaVM* vm);

    std::optional<JavaValue> call(const JavaCall& call) override;

private:
    JNIEnv* attachedEnv() const;
    jclass findClass(JNIEnv* env, std::string_view name) const;

    JavaVM* _vm;
    jobject _classLoader = nullptr;
};

}  // namespace engine
