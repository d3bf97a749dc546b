/*
 * Turns what leaves the game into JSON objects and appends them to one list, which `take` hands
 * over and empties. The lock covers that list alone.
 */
#include "tests/driver/CallLog.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "tests/driver/JavaJson.h"

namespace tests {

using nlohmann::json;

// Defined here because the header sees only a forward declaration of the JSON type that the vector
// holds.
CallLog::CallLog() = default;
CallLog::~CallLog() = default;

void CallLog::noteJava(const engine::JavaCall& call) {
    json arguments = json::array();
    for (const engine::JavaValue& argument : call.arguments) arguments.push_back(toJson(argument));
    note({{"java", call.method}, {"args", std::move(arguments)}});
}

void CallLog::noteSound(const std::string& path) {
    note({{"sound", path}});
}

void CallLog::noteRequest(const engine::HttpRequest& request) {
    note({{"http", engine::methodName(request.method)},
          {"url", request.url},
          {"headers", request.headers},
          {"body", request.body}});
}

json CallLog::take() {
    const std::lock_guard lock(_mutex);
    // Without calls this gives [], not null.
    return std::exchange(_calls, {});
}

void CallLog::note(json call) {
    const std::lock_guard lock(_mutex);
    _calls.push_back(std::move(call));
}

}  // namespace tests
