#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <mutex>

#include "desktop/java/JavaStandIn.h"

namespace tests {

class CallLog;

/// The desktop's stand-in for the Java part, with each call noted and some answers fixed by the test.
class ScriptedJava : public engine::JavaPart {
public:
    ScriptedJava(const desktop::JavaStandInOptions& options, CallLog& log);

    desktop::JavaStandIn& standIn() { return _standIn; }

    /// `selector` is "METHOD", or "METHOD:FIRST_ARGUMENT", which comes first where both match. Throws a
    /// `CommandError` when there is no such method or it cannot give that answer.
    void fixAnswer(const std::string& selector, const nlohmann::json& answer);

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    /// So that the stand-in shows the interstitials which a fixed answer calls ready.
    desktop::JavaStandInOptions withFixedInterstitials(desktop::JavaStandInOptions options);
    std::optional<engine::JavaValue> fixedAnswer(const engine::JavaCall& call);

    desktop::JavaStandIn _standIn;
    CallLog& _log;
    std::mutex _mutex;
    /// By selector.
    std::map<std::string, engine::JavaValue> _fixedAnswers;
};

}  // namespace tests
