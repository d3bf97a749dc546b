#pragma once

#include <string>
#include <vector>

#include "framework/util/Json.h"

namespace qelvar {

/// The game server's own event log. It keeps the events whose names begin with "Game" or "Notification", or
/// that the app's `getZQelvarKey` knows, and uploads them in batches that outlast a failure and a restart.
/// Every call returns at once; the worker does the rest.
class ZQStats {
public:
    ZQStats() = delete;

    static void onAppLaunch();
    /// Adds "end_session", with the length of the session, unless that was very short.
    static void onAppEnterBackground();
    static void onAppEnterForeground();

    static void onEvent(const std::string& name);
    static void onEvent(const std::string& name, const Json& params);
    /// A text that is not JSON is logged, and the event goes with null parameters.
    static void onEvent(const std::string& name, const std::string& paramsText);

    /// These events do not wait for their batch to fill, even in the background.
    static void setRealTimeEvents(std::vector<std::string> names);
};

}  // namespace qelvar
