/*
 * Copies strings and arrays between C++ and a virtual machine. Text goes by way of a byte array
 * and Java's own UTF-8 conversion, so both string functions build on the byte functions. They
 * release their intermediate references themselves, while the array functions leave what they make
 * to the caller's frame. An exception is left pending for the caller to find.
 */
#include "engine/java/Jni.h"

namespace engine::jni {
namespace {

// Making a string takes all four: the byte array, the class, the charset's name and the result.
// Reading one takes three.
constexpr size_t kConversionReferences = 4;

// Each of these leaves its local references to the caller's frame.

jstring javaStringFromUtf8(JNIEnv* env, std::string_view text) {
    jbyteArray bytes = newBytes(env, asBytes(text));
    if (!bytes) return nullptr;
    jclass type = env->FindClass("java/lang/String");
    jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8")));
}

jbyteArray utf8BytesOfJavaString(JNIEnv* env, jstring string) {
    jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    jobject bytes = env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8"));
    // After an exception the returned reference means nothing; null takes its place and reads as
    // empty text.
    return env->ExceptionCheck() ? nullptr : static_cast<jbyteArray>(bytes);
}

}  // namespace

jstring newString(JNIEnv* env, std::string_view text) {
    if (env->PushLocalFrame(kConversionReferences) != JNI_OK) return nullptr;
    // Popping with a result carries that one reference over to the caller's frame and drops the
    // others.
    return static_cast<jstring>(env->PopLocalFrame(javaStringFromUtf8(env, text)));
}

std::string readString(JNIEnv* env, jstring string) {
    if (!string) return {};
    const LocalFrame frame(env, kConversionReferences);
    return std::string(asText(readBytes(env, utf8BytesOfJavaString(env, string))));
}

jbyteArray newBytes(JNIEnv* env, ByteView bytes) {
    const auto length = static_cast<jsize>(bytes.size());
    jbyteArray array = env->NewByteArray(length);
    if (array) env->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
    return array;
}

Bytes readBytes(JNIEnv* env, jbyteArray array) {
    if (!array) return {};
    const jsize length = env->GetArrayLength(array);
    Bytes bytes(length);
    env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

jintArray newInts(JNIEnv* env, const JavaInts& ints) {
    const auto length = static_cast<jsize>(ints.size());
    jintArray array = env->NewIntArray(length);
    if (array) env->SetIntArrayRegion(array, 0, length, ints.data());
    return array;
}

JavaInts readInts(JNIEnv* env, jintArray array) {
    if (!array) return {};
    const jsize length = env->GetArrayLength(array);
    JavaInts ints(length);
    env->GetIntArrayRegion(array, 0, length, ints.data());
    return ints;
}

}  // namespace engine::jni
