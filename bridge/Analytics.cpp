/*
 * Sends events and user properties for three analytics services to the one Java platform class.
 * Parameters are first turned into text by `compactText`, so that a single string crosses the
 * bridge however deeply they are nested.
 */
#include "bridge/Analytics.h"

#include <nlohmann/json.hpp>

#include "bridge/JavaClasses.h"
#include "engine/java/Java.h"

namespace zumbra {

using engine::callJava;

namespace {

std::string compactText(const nlohmann::json& value) {
    constexpr int kNoIndent = -1;
    // The default error handler would throw on text that is not UTF-8, and an event would then
    // bring down its caller. The `false` keeps non-ASCII characters as they are instead of
    // escaping them.
    return value.dump(kNoIndent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void onFirebaseEvent(const std::string& name) {
    callJava(kPlatformClass, "onFirebaseEvent", name);
}

void onFirebaseEvent(const std::string& name, const nlohmann::json& params) {
    callJava(kPlatformClass, "onFirebaseEvent", name, compactText(params));
}

void setFirebaseUserProperty(const std::string& name, const std::string& value) {
    callJava(kPlatformClass, "setFirebaseUserProperty", name, value);
}

void showFirebaseInstallationToken() {
    callJava(kPlatformClass, "showFirebaseInstallationToken");
}

void showFirebaseRemoteConfigs() {
    callJava(kPlatformClass, "showFirebaseRemoteConfigs");
}

void onThinkingEvent(const std::string& name) {
    callJava(kPlatformClass, "onThinkingEvent", name);
}

void onThinkingEvent(const std::string& name, const nlohmann::json& params) {
    callJava(kPlatformClass, "onThinkingEvent", name, compactText(params));
}

// Whole and fractional numbers have separate overloads, so each reaches Java in its own type. An
// `int64_t` argument is ambiguous between them and needs a cast.
void setThinkingUserProperty(const std::string& name, int value) {
    callJava(kPlatformClass, "setThinkingUserProperty", name, value);
}

void setThinkingUserProperty(const std::string& name, double value) {
    callJava(kPlatformClass, "setThinkingUserProperty", name, value);
}

void setThinkingUserProperty(const std::string& name, const std::string& value) {
    callJava(kPlatformClass, "setThinkingUserProperty", name, value);
}

std::string getThinkingDistinctId() {
    return callJava<std::string>(kPlatformClass, "getThinkingDistinctId");
}

void showThinkingDeviceId() {
    callJava(kPlatformClass, "showThinkingDeviceId");
}

void onAdjustEvent(const std::string& token, const nlohmann::json& params) {
    // Only null is special: an empty object still goes as "{}".
    callJava(kPlatformClass, "onAdjustEvent", token, params.is_null() ? std::string() : compactText(params));
}

}  // namespace zumbra
