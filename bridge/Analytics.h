#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace zumbra {

// Parameters travel as compact JSON text, in which U+FFFD replaces whatever is not UTF-8.

void onFirebaseEvent(const std::string& name);
void onFirebaseEvent(const std::string& name, const nlohmann::json& params);
void setFirebaseUserProperty(const std::string& name, const std::string& value);
void showFirebaseInstallationToken();
void showFirebaseRemoteConfigs();

void onThinkingEvent(const std::string& name);
void onThinkingEvent(const std::string& name, const nlohmann::json& params);
void setThinkingUserProperty(const std::string& name, int value);
void setThinkingUserProperty(const std::string& name, double value);
void setThinkingUserProperty(const std::string& name, const std::string& value);
std::string getThinkingDistinctId();
void showThinkingDeviceId();

/// Here alone, null parameters go as an empty text and not as "null".
void onAdjustEvent(const std::string& token, const nlohmann::json& params);

}  // namespace zumbra
