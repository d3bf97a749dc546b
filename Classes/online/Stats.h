#pragma once

#include <string>
#include <vector>

#include "Classes/online/UserPropertyFormatter.h"
#include "framework/util/Json.h"

/// The one door for analytics. An event goes to the two analytics services, then to the game server if
/// `qelvar::ZQStats` keeps its name, then to the attribution service if its name has a token. Nothing is
/// reported back.
class Stats {
public:
    Stats() = delete;

    static void onAppLaunch();
    static void onAppEnterBackground();
    static void onAppEnterForeground();

    static void onEvent(const std::string& name);
    /// `params` is an object, or null. The attribution service never gets them.
    static void onEvent(const std::string& name, const Json& params);

    /// Firebase gets the value as the property's formatter writes it, and Thinking gets it exactly.
    static void setUserProperty(const std::string& name, int value);
    static void setUserProperty(const std::string& name, const std::string& value);
    static void setUserPropertyPrecision(const std::string& name, std::vector<UserPropertyPrecision> rules);

    /// The members of this object go with every later event, and win over the event's own.
    static void addCommonParameters(const Json& params);
    static void clearCommonParameter(const std::string& key);
    static void clearCommonParameters(const std::vector<std::string>& keys);
};
