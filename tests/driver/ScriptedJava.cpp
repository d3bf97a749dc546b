#include "tests/driver/ScriptedJava.h"

#include <nlohmann/json.hpp>

#include "tests/driver/CallLog.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/JavaJson.h"

namespace tests {

using namespace engine;

namespace {

std::string selectorText(const JavaValue& argument) {
    const auto* text = std::get_if<std::string>(&argument);
    // A string is taken bare, without the quotes that `dump` would put around it.
    return text ? *text : toJson(argument).dump();
}

}  // namespace

ScriptedJava::ScriptedJava(const desktop::JavaStandInOptions& options, CallLog& log)
    : _standIn(withFixedInterstitials(options)), _log(log) {}

desktop::JavaStandInOptions ScriptedJava::withFixedInterstitials(desktop::JavaStandInOptions options) {
    // The lambda captures `this` while `_standIn` is being built, before the mutex and the table
    // exist, so it must not be called until construction is over.
    options.isInterstitialReady = [this](int unit) {
        const JavaValue arguments[] = {unit};
        // Without a fixed answer the optional is empty and compares unequal to true, so the
        // interstitial is not ready.
        return fixedAnswer({.method = "isAdReady", .arguments = arguments}) == JavaValue(true);
    };
    return options;
}

void ScriptedJava::fixAnswer(const std::string& selector, const nlohmann::json& answer) {
    // With no colon `find` gives npos, and `substr` then takes the whole selector.
    const std::string method = selector.substr(0, selector.find(':'));
    const std::optional<std::string> type = _standIn.resultTypeOf(method);
    if (!type) throw CommandError("the Java part has no method \"" + method + '"');
    JavaValue value = toJavaValue(answer, *type);
    const std::lock_guard lock(_mutex);
    _fixedAnswers[selector] = std::move(value);
}

std::optional<JavaValue> ScriptedJava::call(const JavaCall& call) {
    _log.noteJava(call);
    if (std::optional<JavaValue> answer = fixedAnswer(call)) return answer;
    return _standIn.call(call);
}

std::optional<JavaValue> ScriptedJava::fixedAnswer(const JavaCall& call) {
    const std::string method(call.method);
    const std::lock_guard lock(_mutex);
    auto found = _fixedAnswers.end();
    if (!call.arguments.empty()) found = _fixedAnswers.find(method + ':' + selectorText(call.arguments[0]));
    if (found == _fixedAnswers.end()) found = _fixedAnswers.find(method);
    if (found == _fixedAnswers.end()) return std::nullopt;
    return found->second;
}

}  // namespace tests
