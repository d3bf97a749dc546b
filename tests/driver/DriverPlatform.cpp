/*
 * Plays the phone's side of the game: `java` and `ads` choose later answers, `native` calls an
 * entry point, and `calls` empties the log. All of them work before launch, so answers can be in
 * place when the game starts.
 */
#include <nlohmann/json.hpp>

#include <map>

#include "tests/driver/Arguments.h"
#include "tests/driver/CommandError.h"
#include "tests/driver/Driver.h"
#include "tests/driver/NativeMethod.h"

namespace tests {

using nlohmann::json;

json Driver::java(Arguments& arguments) {
    const std::string selector = arguments.word("a method");
    _java.fixAnswer(selector, arguments.json());
    return {};
}

json Driver::ads(Arguments& arguments) {
    using enum ScriptedAds::Ending;
    const std::map<std::string, ScriptedAds::Ending> endings = {
        {"watch", Watch}, {"skip", Skip}, {"fail", Fail}, {"silent", Silent}};
    const std::string choice = "watch, skip, fail or silent";
    const auto ending = endings.find(arguments.word(choice));
    if (ending == endings.end()) throw CommandError("expected " + choice);
    // Checked before the ending is set, so a malformed line changes nothing.
    arguments.expectEnd();
    _ads.setEnding(ending->second);
    return {};
}

json Driver::native(Arguments& arguments) {
    const std::string name = arguments.word("an entry point");
    for (const NativeMethod& method : appNativeMethods()) {
        if (method.name != name) continue;
        // A bare name stands for an empty array; `call` refuses it when the entry point takes
        // parameters.
        return {{"result", method.call(arguments.isAtEnd() ? json::array() : arguments.json())}};
    }
    throw CommandError("unknown entry point \"" + name + '"');
}

json Driver::calls(Arguments& arguments) {
    arguments.expectEnd();
    return {{"calls", _calls.take()}};
}

}  // namespace tests
