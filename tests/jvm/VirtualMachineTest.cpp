#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <thread>

#include "engine/java/EntryPoints.h"
#include "engine/java/Java.h"
#include "tests/support/LogCapture.h"

namespace tests {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kProbe = "tests/Probe";
const std::string kAwkwardText = "a\0é語😀"s;

jstring bracket(JNIEnv* env, jclass, jstring text) {
    return toJavaString(env, '[' + fromJavaString(env, text) + ']');
}

/// The machine prints nothing but what its checks find wrong.
jint failOnOutput(FILE*, const char* format, va_list arguments) {
    char text[512];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    ADD_FAILURE() << "the virtual machine says: " << text;
    return length;
}

/// A checking machine where, as on a phone, the app's classes have a loader of their own.
class Jvm : public testing::Test {
protected:
    static void SetUpTestSuite() {
        JavaVMOption options[] = {{const_cast<char*>("vfprintf"), reinterpret_cast<void*>(failOnOutput)},
                                  {const_cast<char*>("-Xcheck:jni")},
                                  {const_cast<char*>("-XX:+UseSerialGC")},
                                  {const_cast<char*>("-XX:-UsePerfData")}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, std::size(options), options, JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&_vm, reinterpret_cast<void**>(&_env), &arguments), JNI_OK);

        jclass probe = loadProbe();
        const JNINativeMethod native{const_cast<char*>("bracket"),
                                     const_cast<char*>("(Ljava/lang/String;)Ljava/lang/String;"),
                                     reinterpret_cast<void*>(bracket)};
        _env->RegisterNatives(probe, &native, 1);
        callStatic(probe, "load", "(Ljava/lang/String;)V", _env->NewStringUTF(GAME_LIBRARY));
    }

    static void TearDownTestSuite() { _vm->DestroyJavaVM(); }

    ~Jvm() override {
        EXPECT_EQ(callJava<int>(kProbe, "heldObjects"), 0) << "local references leaked";
        EXPECT_THAT(log.takeErrors(), testing::IsEmpty());
    }

    LogCapture log;

private:
    static jclass loadProbe() {
        jclass urlType = _env->FindClass("java/net/URL");
        jobject url = construct(urlType, "(Ljava/lang/String;)V", _env->NewStringUTF("file:" PROBE_CLASSES));
        jobject loader = construct(_env->FindClass("java/net/URLClassLoader"), "([Ljava/net/URL;)V",
                                   _env->NewObjectArray(1, urlType, url));
        jobject thread =
            callStatic(_env->FindClass("java/lang/Thread"), "currentThread", "()Ljava/lang/Thread;");
        call(thread, "setContextClassLoader", "(Ljava/lang/ClassLoader;)V", loader);
        return static_cast<jclass>(call(loader, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;",
                                        _env->NewStringUTF("tests.Probe")));
    }

    static jobject construct(jclass type, const char* descriptor, jobject argument) {
        return checked(_env->NewObject(type, _env->GetMethodID(type, "<init>", descriptor), argument));
    }

    static jobject call(jobject object, const char* name, const char* descriptor, jobject argument) {
        jmethodID method = _env->GetMethodID(_env->GetObjectClass(object), name, descriptor);
        if (!isVoid(descriptor)) return checked(_env->CallObjectMethod(object, method, argument));
        _env->CallVoidMethod(object, method, argument);
        return checked(nullptr);
    }

    static jobject callStatic(jclass type, const char* name, const char* descriptor,
                              jobject argument = nullptr) {
        jmethodID method = _env->GetStaticMethodID(type, name, descriptor);
        if (!isVoid(descriptor)) return checked(_env->CallStaticObjectMethod(type, method, argument));
        _env->CallStaticVoidMethod(type, method, argument);
        return checked(nullptr);
    }

    static bool isVoid(std::string_view descriptor) { return descriptor.ends_with('V'); }

    static jobject checked(jobject result) {
        if (_env->ExceptionCheck()) _env->FatalError("the probe could not be loaded");
        return result;
    }

    static inline JavaVM* _vm = nullptr;
    static inline JNIEnv* _env = nullptr;
};

TEST_F(Jvm, NumbersAndArraysCrossBothWays) {
    EXPECT_EQ(callJava<std::string>(kProbe, "describe", true, -7, int64_t{1} << 40, 0.5f, 0.1),
              "true -7 1099511627776 0.5 0.1");
    EXPECT_TRUE(callJava<bool>(kProbe, "negate", false));
    EXPECT_EQ(callJava<int>(kProbe, "negate", 7), -7);
    EXPECT_EQ(callJava<int64_t>(kProbe, "negate", INT64_MAX), -INT64_MAX);
    EXPECT_EQ(callJava<float>(kProbe, "negate", 0.5f), -0.5f);
    EXPECT_EQ(callJava<double>(kProbe, "negate", 0.1), -0.1);
    for (const Bytes& bytes : {Bytes{0, 128, 255}, Bytes()})
        EXPECT_EQ(callJava<Bytes>(kProbe, "echo", bytes), bytes);
    EXPECT_THAT(callJava<JavaInts>(kProbe, "echo", JavaInts{-1, 70000}), ElementsAre(-1, 70000));
    EXPECT_EQ(callJava<Bytes>(kProbe, "noBytes"), Bytes());
}

TEST_F(Jvm, TextIsTrueUtf8) {
    EXPECT_THAT(callJava<JavaInts>(kProbe, "codePoints", kAwkwardText),
                ElementsAre('a', 0, 0xE9, 0x8A9E, 0x1F600));
    EXPECT_THAT(callJava<JavaInts>(kProbe, "codePoints", "\xFFz"), ElementsAre(0xFFFD, 'z'));
    EXPECT_EQ(callJava<std::string>(kProbe, "echo", kAwkwardText), kAwkwardText);
    EXPECT_EQ(callJava<std::string>(kProbe, "echo", ""), "");
    EXPECT_EQ(callJava<std::string>(kProbe, "noText"), "");
}

TEST_F(Jvm, AnEntryPointAnswersJavaAndAHostAlike) {
    const std::string expected = '[' + kAwkwardText + ']';
    EXPECT_EQ(callJava<std::string>(kProbe, "callBracket", kAwkwardText), expected);
    EXPECT_EQ(callEntryPoint(bracket, kAwkwardText), expected);
    EXPECT_EQ(callEntryPoint(bracket, jstring()), "[]");
}

TEST_F(Jvm, AFailedCallGivesZeroAndOneLogLine) {
    EXPECT_EQ(callJava<int>(kProbe, "fail"), 0);
    EXPECT_EQ(callJava<std::string>(kProbe, "negate", 1), "");
    callJava("tests/Nobody", "anything");
    EXPECT_THAT(log.takeErrors(),
                ElementsAre(HasSubstr("IllegalStateException: out of order"),
                            HasSubstr("tests/Probe.negate(I)Ljava/lang/String;"), HasSubstr("tests/Nobody")));
}

TEST_F(Jvm, AWorkerFindsTheAppsClassesAndIsDetachedAtItsEnd) {
    std::thread([] {
        callJava(kProbe, "noteCaller");
        EXPECT_TRUE(callJava<bool>(kProbe, "isCallerAttached"));
    }).join();
    EXPECT_FALSE(callJava<bool>(kProbe, "isCallerAttached"));
}

}  // namespace
}  // namespace tests
