#pragma once

#include <jni.h>

#include <string>
#include <string_view>

#include "engine/java/JavaPart.h"

/// Values to and from a real virtual machine. A null reference reads as an empty value. What is made is a
/// local reference, or null with a Java exception pending.
namespace engine::jni {

/// Releases every local reference that is made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, size_t capacity)
        : _env(env), _pushed(env->PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
    ~LocalFrame() {
        if (_pushed) _env->PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* _env;
    bool _pushed;
};

// True UTF-8, which JNI's own string functions do not speak. Invalid sequences become U+FFFD.
jstring newString(JNIEnv* env, std::string_view text);
std::string readString(JNIEnv* env, jstring string);

jbyteArray newBytes(JNIEnv* env, ByteView bytes);
Bytes readBytes(JNIEnv* env, jbyteArray array);

jintArray newInts(JNIEnv* env, const JavaInts& ints);
JavaInts readInts(JNIEnv* env, jintArray array);

}  // namespace engine::jni
