#pragma once

#include <array>
#include <type_traits>

#include "engine/java/JavaPart.h"

namespace engine {

/// How a descriptor writes the type `T`.
template <class T>
constexpr std::string_view javaType() {
    if constexpr (std::is_void_v<T>) {
        return "V";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "Z";
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return "I";
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return "J";
    } else if constexpr (std::is_same_v<T, float>) {
        return "F";
    } else if constexpr (std::is_same_v<T, double>) {
        return "D";
    } else if constexpr (std::is_same_v<T, Bytes>) {
        return "[B";
    } else if constexpr (std::is_same_v<T, JavaInts>) {
        return "[I";
    } else {
        static_assert(std::is_convertible_v<T, std::string>, "Java has no such type");
        return "Ljava/lang/String;";
    }
}

template <class Result, class... Args>
std::string javaDescriptor() {
    std::string descriptor = "(";
    (descriptor.append(javaType<Args>()), ...);
    return descriptor.append(")").append(javaType<Result>());
}

/// Calls the static method that has these very argument and result types, from any thread. A null result
/// gives zero, false or an empty value; so does a method that is missing or throws, with one log line.
template <class Result = void, class... Args>
Result callJava(std::string_view className, std::string_view method, const Args&... args) {
    static const std::string descriptor = javaDescriptor<Result, Args...>();
    const std::array<JavaValue, sizeof...(Args)> arguments{JavaValue(args)...};
    JavaValue answer = JavaLink::send({className, method, descriptor, arguments});
    if constexpr (!std::is_void_v<Result>) {
        Result* result = std::get_if<Result>(&answer);
        return result ? std::move(*result) : Result();
    }
}

/// The engine's own class in the app's Java part.
inline constexpr std::string_view kScreenJavaClass = "com/morbek/engine/Screen";

/// The pixels that a display cutout takes at the bottom, left, right and top; zeros when there is none.
std::array<int32_t, 4> querySafeInsets();

}  // namespace engine
