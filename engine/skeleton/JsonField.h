#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// A value of a skeleton file that knows where it stands. Whatever finds the value unfit throws a
/// `FormatError` that names the place. The document must outlive it.
class JsonField {
public:
    explicit JsonField(const nlohmann::json& document) : _value(&document) {}

    [[noreturn]] void fail(const std::string& reason) const;

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;

    bool flag() const;
    /// Within a million of zero.
    float number() const;
    /// Written as `[x, y]`.
    Vec2 pair() const;
    /// A text that is not empty.
    const std::string& name() const;

    std::vector<JsonField> elements() const;
    std::vector<JsonField> members() const;
    /// Of a member: what its object calls it.
    std::string_view key() const { return _key; }

    /// Makes sure that this is an object with no other keys, which catches slips of the pen.
    void allowOnly(std::initializer_list<std::string_view> keys) const;
    std::optional<JsonField> find(std::string_view key) const;
    JsonField require(std::string_view key) const;

private:
    JsonField child(const nlohmann::json& value, const std::string& step, std::string_view key = {}) const;

    const nlohmann::json* _value;
    std::string _place;
    std::string_view _key;
};

}  // namespace engine
