#pragma once

#include <jni.h>

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// The exported functions that the Java part calls. They use their `JNIEnv` only through the two conversions
/// here, so that a host with no virtual machine can call the very same functions with `callEntryPoint`.
namespace engine {

/// UTF-8; empty for a null string.
std::string fromJavaString(JNIEnv* env, jstring string);
/// A string to return from an entry point, which does not release it.
jstring toJavaString(JNIEnv* env, std::string_view text);

/// With no virtual machine, owns the strings that its thread makes for as long as it is the newest there.
class EntryPointFrame {
public:
    EntryPointFrame();
    ~EntryPointFrame();
    EntryPointFrame(const EntryPointFrame&) = delete;
    EntryPointFrame& operator=(const EntryPointFrame&) = delete;

    static jstring newString(std::string_view text);
    static const std::string& textOf(jstring string);

private:
    struct String : _jstring {
        std::string text;
    };

    EntryPointFrame* _outer;
    std::deque<String> _strings;
};

/// Calls an entry point as Java would, with text where it takes a `jstring`. A `jstring` result comes back as
/// an optional text, a `jboolean` as a bool.
template <class Result, class... Params, class... Args>
auto callEntryPoint(Result (*function)(JNIEnv*, jclass, Params...), const Args&... args) {
    const EntryPointFrame frame;
    [[maybe_unused]] const auto pass = []<class Arg>(const Arg& arg) {
        if constexpr (std::is_convertible_v<Arg, std::string_view>) {
            return EntryPointFrame::newString(arg);
        } else {
            return arg;
        }
    };
    const auto call = [&] { return function(nullptr, nullptr, pass(args)...); };
    if constexpr (std::is_same_v<Result, jstring>) {
        const jstring result = call();
        return result ? std::optional(EntryPointFrame::textOf(result)) : std::nullopt;
    } else if constexpr (std::is_same_v<Result, jboolean>) {
        return call() != JNI_FALSE;
    } else {
        return call();
    }
}

}  // namespace engine
