#pragma once

// Reads an array of records, each with the `from_json` of its type. An element that is no object ends the
// list, and a value that is no array gives an empty one.

#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

namespace qelvar {

template <class T>
std::vector<T> readRecords(const Json& array) {
    std::vector<T> records;
    for (const Json& element : recordsOf(array)) from_json(element, records.emplace_back());
    return records;
}

template <std::derived_from<engine::RefCounted> T>
std::vector<engine::RefPtr<T>> readSharedRecords(const Json& array) {
    std::vector<engine::RefPtr<T>> records;
    for (const Json& element : recordsOf(array))
        from_json(element, *records.emplace_back(engine::makeRef<T>()));
    return records;
}

}  // namespace qelvar
