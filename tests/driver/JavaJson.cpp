/*
 * Converts between JSON and Java values. `toJson` goes by the type that the variant holds,
 * `toJavaValue` by the type that the Java side expects, and a value that does not fit throws a
 * `CommandError`.
 */
#include "tests/driver/JavaJson.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "engine/io/JsonValues.h"
#include "engine/java/Java.h"
#include "tests/driver/CommandError.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

void require(bool fits, const std::string& what) {
    if (!fits) throw CommandError("expected " + what);
}

template <class Integer>
Integer toInteger(const json& value) {
    const auto integer = engine::integerFrom<Integer>(value);
    // The size gives the width in the message: `int32_t` reads "an integer of 32 bits".
    require(integer.has_value(), "an integer of " + std::to_string(8 * sizeof(Integer)) + " bits");
    return *integer;
}

template <class Real>
Real toReal(const json& value) {
    // The type test comes first, since `get` throws its own exception for anything but a number.
    // The range is compared as a double before narrowing: 1e39 is refused as a float and accepted
    // as a double.
    require(value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<Real>::max(),
            "a number");
    return value.get<Real>();
}

template <class Integer>
std::vector<Integer> toArray(const json& value) {
    require(value.is_array(), "an array");
    std::vector<Integer> array;
    for (const json& element : value) array.push_back(toInteger<Integer>(element));
    return array;
}

}  // namespace

json toJson(const JavaValue& value) {
    const auto convert = []<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return json();
        } else {
            return json(held);
        }
    };
    return std::visit(convert, value);
}

JavaValue toJavaValue(const json& value, std::string_view type) {
    if (type == javaType<int32_t>()) return toInteger<int32_t>(value);
    if (type == javaType<int64_t>()) return toInteger<int64_t>(value);
    if (type == javaType<float>()) return toReal<float>(value);
    if (type == javaType<double>()) return toReal<double>(value);
    if (type == javaType<bool>()) {
        require(value.is_boolean(), "true or false");
        return value.get<bool>();
    }
    // The place of this line matters: numbers and booleans are settled above, so null is an error
    // for them, while void, strings and arrays accept it.
    if (value.is_null()) return {};
    require(type != javaType<void>(), "null: the method returns nothing");
    if (type == javaType<Bytes>()) return toArray<uint8_t>(value);
    if (type == javaType<JavaInts>()) return toArray<int32_t>(value);
    // Whatever type is left is treated as a string.
    require(value.is_string(), "a string");
    return value.get<std::string>();
}

}  // namespace tests
