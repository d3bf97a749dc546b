/*
 * Answers calls of static Java methods through JNI. `call` gets an env for its thread, finds the
 * class and the method, lets `invoke` convert the arguments and pick the JNI function by result
 * type, and turns an exception into a log line. Helpers that fail leave the exception pending, and
 * `call` has to clear it before it returns. The local frame around each call matters on native
 * threads, which do not return to Java and so would pile up references.
 */
#include "engine/java/VirtualMachine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/java/Java.h"
#include "engine/java/Jni.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
/// The local references that a call needs besides those of its arguments.
constexpr size_t kCallReferences = 16;

/// Detaches its thread when that ends.
struct Attachment {
    // Stays null on a thread that was attached already, which is then not detached here.
    JavaVM* vm = nullptr;
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

// Fills the `jvalue` member that fits the argument's type. Text and arrays become local
// references, or null with an exception pending.
struct ToJni {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int32_t value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(const std::string& value) const { return {.l = jni::newString(env, value)}; }
    jvalue operator()(const Bytes& value) const { return {.l = jni::newBytes(env, value)}; }
    jvalue operator()(const JavaInts& value) const { return {.l = jni::newInts(env, value)}; }
};

/// Calls a method that takes nothing. Null when it throws.
jobject callGetter(JNIEnv* env, jobject object, const char* name, const char* descriptor) {
    jobject result =
        env->CallObjectMethod(object, env->GetMethodID(env->GetObjectClass(object), name, descriptor));
    return env->ExceptionCheck() ? nullptr : result;
}

jobject classLoaderOfThread(JNIEnv* env) {
    jclass type = env->FindClass("java/lang/Thread");
    jmethodID currentThread = env->GetStaticMethodID(type, "currentThread", "()Ljava/lang/Thread;");
    jobject thread = env->CallStaticObjectMethod(type, currentThread);
    if (env->ExceptionCheck()) return nullptr;
    return callGetter(env, thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;");
}

/// Clears the pending exception, and says what it was.
std::string takeException(JNIEnv* env) {
    jthrowable exception = env->ExceptionOccurred();
    // `toString` can't be called while an exception is pending. The second clear below is for one
    // that `toString` itself throws, which leaves the description empty.
    env->ExceptionClear();
    jobject text = callGetter(env, exception, "toString", "()Ljava/lang/String;");
    std::string description = jni::readString(env, static_cast<jstring>(text));
    env->ExceptionClear();
    return description;
}

/// The result means nothing when it leaves an exception pending.
JavaValue invoke(JNIEnv* env, jclass type, jmethodID method, const JavaCall& call) {
    std::vector<jvalue> values;
    for (const JavaValue& argument : call.arguments) {
        values.push_back(std::visit(ToJni{env}, argument));
        // The method may not be called with an exception pending, so a failed conversion ends the
        // call here.
        if (env->ExceptionCheck()) return {};
    }
    const jvalue* args = values.data();
    const std::string_view result = call.resultType();
    if (result == javaType<void>()) {
        env->CallStaticVoidMethodA(type, method, args);
        return {};
    }
    // `jboolean` is an unsigned byte; the comparison makes a real bool, for which the variant has
    // its own alternative.
    if (result == javaType<bool>()) return env->CallStaticBooleanMethodA(type, method, args) != JNI_FALSE;
    if (result == javaType<int32_t>()) return env->CallStaticIntMethodA(type, method, args);
    if (result == javaType<int64_t>()) return env->CallStaticLongMethodA(type, method, args);
    if (result == javaType<float>()) return env->CallStaticFloatMethodA(type, method, args);
    if (result == javaType<double>()) return env->CallStaticDoubleMethodA(type, method, args);

    // Only objects are left. Anything but the two arrays is read as a string, so a descriptor must
    // name no other class as its result.
    jobject object = env->CallStaticObjectMethodA(type, method, args);
    if (env->ExceptionCheck()) return {};
    if (result == javaType<Bytes>()) return jni::readBytes(env, static_cast<jbyteArray>(object));
    if (result == javaType<JavaInts>()) return jni::readInts(env, static_cast<jintArray>(object));
    return jni::readString(env, static_cast<jstring>(object));
}

}  // namespace

VirtualMachine::VirtualMachine(JavaVM* vm) : _vm(vm) {
    JNIEnv* env = attachedEnv();
    const jni::LocalFrame frame(env, kCallReferences);
    // The local reference dies with the frame; the global one also serves calls on other threads.
    if (jobject loader = classLoaderOfThread(env)) _classLoader = env->NewGlobalRef(loader);
}

std::optional<JavaValue> VirtualMachine::call(const JavaCall& call) {
    JNIEnv* env = attachedEnv();
    if (!env) return std::nullopt;
    const jni::LocalFrame frame(env, kCallReferences + call.arguments.size());

    // JNI wants terminated strings, which a `string_view` does not promise.
    const std::string name(call.method);
    const std::string descriptor(call.descriptor);
    jclass type = findClass(env, call.className);
    jmethodID method = type ? env->GetStaticMethodID(type, name.c_str(), descriptor.c_str()) : nullptr;
    if (!method) {
        // A failed lookup leaves an exception such as NoSuchMethodError. Returning nothing makes
        // `JavaLink::send` log the miss.
        env->ExceptionClear();
        return std::nullopt;
    }

    JavaValue result = invoke(env, type, method, call);
    if (!env->ExceptionCheck()) return result;
    logError("Java method %s threw %s", call.signature().c_str(), takeException(env).c_str());
    // Null rather than nothing, or `JavaLink::send` would log a second line.
    return JavaValue();
}

JNIEnv* VirtualMachine::attachedEnv() const {
    thread_local Attachment attachment;
    void* env = nullptr;
    // A daemon thread does not hold up the virtual machine's shutdown.
    if (_vm->GetEnv(&env, kJniVersion) == JNI_EDETACHED &&
        _vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        attachment.vm = _vm;
    }
    return static_cast<JNIEnv*>(env);
}

jclass VirtualMachine::findClass(JNIEnv* env, std::string_view name) const {
    std::string dotted(name);
    // `Class.forName` wants "com.morbek.engine.Screen" for "com/morbek/engine/Screen".
    std::ranges::replace(dotted, '/', '.');
    jstring javaName = jni::newString(env, dotted);
    if (!javaName) return nullptr;
    jclass type = env->FindClass("java/lang/Class");
    jmethodID forName = env->GetStaticMethodID(
        type, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    jobject found = env->CallStaticObjectMethod(type, forName, javaName, JNI_TRUE, _classLoader);
    return env->ExceptionCheck() ? nullptr : static_cast<jclass>(found);
}

}  // namespace engine

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    // The link refers to the machine, so it is made second and, as statics end in reverse,
    // destroyed first.
    static engine::VirtualMachine machine(vm);
    static const engine::JavaLink link(machine);
    return engine::kJniVersion;
}
