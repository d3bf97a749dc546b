/*
 * Fans each event out to the analytics bridges, the game server's statistics and attribution, in
 * that order. A process-wide JSON object holds the common parameters, which are merged into each
 * event as it is sent; adding or clearing them therefore affects later events only. User
 * properties take a separate path and go to the two analytics services alone.
 */
#include "Classes/online/Stats.h"

#include <nlohmann/json.hpp>

#include "Classes/online/AttributionTokens.h"
#include "bridge/Analytics.h"
#include "engine/core/Singleton.h"
#include "framework/online/ZQStats.h"

namespace {

struct CommonParameters {
    // Starts as an empty object and not as null, since erasing a key from a JSON null throws.
    Json object = Json::object();
};

Json& commonParameters() {
    return engine::singleton<CommonParameters>().object;
}

// Works on its own copy, so the caller's object stays as it was. Common {"a":1} merged into
// {"a":2,"b":3} gives {"a":1,"b":3}. A null turns into an object on update; an array or a plain
// value would throw there, so it is passed on unmerged.
Json withCommonParameters(Json params) {
    const bool canMerge = params.is_null() || params.is_object();
    if (canMerge && !commonParameters().empty()) params.update(commonParameters());
    return params;
}

void reportForAttribution(const std::string& name) {
    // A null token means that the event is not meant for attribution.
    if (const char* token = getAdjustKey(name.c_str())) zumbra::onAdjustEvent(token, nullptr);
}

}  // namespace

void Stats::onAppLaunch() {
    qelvar::ZQStats::onAppLaunch();
}

void Stats::onAppEnterBackground() {
    qelvar::ZQStats::onAppEnterBackground();
}

void Stats::onAppEnterForeground() {
    qelvar::ZQStats::onAppEnterForeground();
}

void Stats::onEvent(const std::string& name) {
    // With common parameters set, even a bare event must carry them, so it goes through the other
    // overload with null, which the merge turns into an object.
    if (!commonParameters().empty()) {
        onEvent(name, nullptr);
        return;
    }
    zumbra::onFirebaseEvent(name);
    zumbra::onThinkingEvent(name);
    qelvar::ZQStats::onEvent(name);
    reportForAttribution(name);
}

void Stats::onEvent(const std::string& name, const Json& params) {
    const Json merged = withCommonParameters(params);
    zumbra::onFirebaseEvent(name, merged);
    zumbra::onThinkingEvent(name, merged);
    qelvar::ZQStats::onEvent(name, merged);
    reportForAttribution(name);
}

// The formatter is looked up by property name at each call, so precision rules must be set before
// the value is sent to have an effect on it.
void Stats::setUserProperty(const std::string& name, int value) {
    zumbra::setFirebaseUserProperty(name, UserPropertyFormatter::getFormatter(name).format(value));
    zumbra::setThinkingUserProperty(name, value);
}

void Stats::setUserProperty(const std::string& name, const std::string& value) {
    zumbra::setFirebaseUserProperty(name, value);
    zumbra::setThinkingUserProperty(name, value);
}

void Stats::setUserPropertyPrecision(const std::string& name, std::vector<UserPropertyPrecision> rules) {
    UserPropertyFormatter::setFormatter(name, std::move(rules));
}

void Stats::addCommonParameters(const Json& params) {
    // Anything but an object is ignored. A key that is already there gets the new value.
    if (params.is_object()) commonParameters().update(params);
}

void Stats::clearCommonParameter(const std::string& key) {
    // A key that is not there is no error.
    commonParameters().erase(key);
}

void Stats::clearCommonParameters(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) clearCommonParameter(key);
}
