#include <nlohmann/json.hpp>

#include <set>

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
    const std::set<std::string> endings = {"watch", "skip", "fail", "silent"};
    const std::string choice = "watch, skip, fail or silent";
    if (!endings.contains(arguments.word(choice))) throw CommandError("expected " + choice);
    arguments.expectEnd();
    throw CommandError("this build has no advertisements yet");
}

json Driver::native(Arguments& arguments) {
    const std::string name = arguments.word("an entry point");
    for (const NativeMethod& method : appNativeMethods()) {
        if (method.name != name) continue;
        return {{"result", method.call(arguments.isAtEnd() ? json::array() : arguments.json())}};
    }
    throw CommandError("unknown entry point \"" + name + '"');
}

json Driver::calls(Arguments& arguments) {
    arguments.expectEnd();
    return {{"calls", _calls.take()}};
}

}  // namespace tests
