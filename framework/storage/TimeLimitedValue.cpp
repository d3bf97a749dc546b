/*
 * Writes a count and its expiry as a JSON object and reads them back; a number that cannot be read
 * leaves its field as it was.
 */
#include "framework/storage/TimeLimitedValue.h"

#include <nlohmann/json.hpp>

namespace qelvar {

namespace {

template <class Integer>
void readNumber(const Json& json, const char* key, Integer& number) {
    const Json& value = member(json, key);
    // A boolean counts as a number here: true gives 1 and false 0.
    number = value.is_boolean() ? value.get<bool>() : valueOf<Integer>(value).value_or(number);
}

}  // namespace

void from_json(const Json& json, TimeLimitedValue& value) {
    readNumber(json, "c", value.count);
    readNumber(json, "t", value.expiry);
}

void to_json(Json& json, const TimeLimitedValue& value) {
    json = {{"c", value.count}, {"t", value.expiry}};
}

}  // namespace qelvar
