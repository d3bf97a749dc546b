/*
 * Pairs a JSON value with its path from the document's root, so that a failure can say where it
 * arose. Fields for nested values come from `elements`, `members`, `find` and `require`, which go
 * through `child` to lengthen the path. The typed getters check the value before they hand it out
 * and leave through `fail`, which throws. No JSON is copied: a field only points into the parsed
 * document.
 */
#include "engine/skeleton/JsonField.h"

#include <nlohmann/json.hpp>

#include "engine/io/FormatError.h"
#include "engine/io/JsonValues.h"

namespace engine {
namespace {

constexpr float kLargestNumber = 1e6;
/// Names are looked up one by one, which this keeps cheap whatever a file holds.
constexpr size_t kMostEntries = 4096;

}  // namespace

void JsonField::fail(const std::string& reason) const {
    // The root has no place, so its errors carry the reason alone; deeper ones read like `at /a/3:
    // expected a name`.
    throw FormatError(_place.empty() ? reason : "at " + _place + ": " + reason);
}

bool JsonField::isNull() const {
    return _value->is_null();
}

bool JsonField::isNumber() const {
    return _value->is_number();
}

bool JsonField::isText() const {
    return _value->is_string();
}

bool JsonField::flag() const {
    if (!_value->is_boolean()) fail("expected true or false");
    return _value->get<bool>();
}

float JsonField::number() const {
    if (!isNumber()) fail("expected a number");
    const auto value = floatFrom(*_value, kLargestNumber);
    if (!value) fail("the number is too large");
    return *value;
}

Vec2 JsonField::pair() const {
    const auto both = elements();
    if (both.size() != 2) fail("expected two numbers");
    return {both[0].number(), both[1].number()};
}

const std::string& JsonField::name() const {
    const auto* text = _value->get_ptr<const std::string*>();
    if (!text || text->empty()) fail("expected a name");
    return *text;
}

std::vector<JsonField> JsonField::elements() const {
    if (!_value->is_array()) fail("expected a list");
    if (_value->size() > kMostEntries) fail("too many entries");
    std::vector<JsonField> fields;
    fields.reserve(_value->size());
    for (const auto& element : *_value) fields.push_back(child(element, std::to_string(fields.size())));
    return fields;
}

std::vector<JsonField> JsonField::members() const {
    if (!_value->is_object()) fail("expected an object");
    if (_value->size() > kMostEntries) fail("too many entries");
    std::vector<JsonField> fields;
    fields.reserve(_value->size());
    // The library keeps an object's keys sorted, so members come by name and not in the order of
    // the file.
    for (const auto& [key, value] : _value->get_ref<const nlohmann::json::object_t&>()) {
        if (key.empty()) fail("a name is empty");
        // The path gets the printable form for messages, while the key stays exact for comparing.
        fields.push_back(child(value, printable(key), key));
    }
    return fields;
}

void JsonField::allowOnly(std::initializer_list<std::string_view> keys) const {
    for (const JsonField& member : members()) {
        if (std::ranges::find(keys, member.key()) == keys.end()) member.fail("unknown key");
    }
}

std::optional<JsonField> JsonField::find(std::string_view key) const {
    // On a value that is no object this finds nothing instead of throwing, so `require` then
    // reports the key as missing.
    const auto member = _value->find(key);
    if (member == _value->end()) return std::nullopt;
    // Takes the key from the document, since `_key` is only a view and the argument's text may be
    // gone sooner.
    return child(*member, member.key(), member.key());
}

JsonField JsonField::require(std::string_view key) const {
    auto member = find(key);
    if (!member) fail(inQuotes(key) + " is missing");
    return std::move(*member);
}

JsonField JsonField::child(const nlohmann::json& value, const std::string& step, std::string_view key) const {
    JsonField field(value);
    field._place = _place + '/' + step;
    field._key = key;
    return field;
}

}  // namespace engine
